/*
 * Checks how level text becomes the LevelData model, from single cards up to whole files. Card
 * tests parse a snippet and pass its root to LevelData::readCard; file tests write a level through
 * the fixture, call loadLevel and then read the one shared model behind LevelData::get(). Because
 * that model outlives a load, several tests load twice to see what a second file replaces or
 * leaves alone. The remaining tests cover the byte scrambling and the clamping of the stored
 * current level.
 */
#include <gtest/gtest.h>

#include <ctime>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "cardgame/LevelData.h"
#include "engine/base/Engine.h"
#include "engine/base/RandomSource.h"
#include "core/KeyValue.h"
#include "core/LevelProgress.h"
#include "names/KeyNames.h"
#include "support/GameNamespaces.h"
#include "support/LevelFixture.h"

namespace {

// The parsed document ends with this call, so the returned card must own its values and not point
// into the text.
CardData readCardText(const std::string& json) {
    FlatJson doc;
    EXPECT_TRUE(doc.parse(json)) << json;
    return LevelData::readCard(doc, doc.root());
}

// A complete level; the markers are replaced to vary one part.
std::string levelText(const std::string& desk = R"([{"id":1,"x":10,"y":20},{"id":2,"x":-10,"y":20,"o":[1]}])",
                      const std::string& extra = "") {
    // The desk text becomes the value of "desk", and extra lands between it and the closing brace.
    // A non-empty extra must therefore begin with a comma, as the "spare" tables further down do.
    return R"({"bottomNum":12,"bottomCardRewardCoins":[25,30],"bottomCardRewardScores":[200,300],)"
           R"("continuousRewardCoins":[1,2,3],"continuousRewardScores":[100,200,300],"bottomCardCost":[900,1900],)"
           R"("cancelCost":[100,200],"boosterCost":[2000,2100,2200,2300],"wildCost":[1500],)"
           R"("starScores":[1000,2000,3000],"boosterType":[3,4],"passRate":0.75,"sendCardPosY":440,)"
           R"("cardSendInterval":18,"cardFlyInterval":150,"desk":)" +
           desk + extra + "}";
}

}  // namespace

// Signs are treated differently per word. A negative "fl", "h", "tu" or "st" reads as 0, while
// "b", "l", "s" and "g" keep theirs. A "num" of -1 turns into 100, but a missing one stays -1, so
// the two remain distinguishable. Fractions are cut toward zero (12.7 gives 12, -3.9 gives -3),
// and a number written as a string counts as 0.
TEST(LevelCard, WordsFollowTheirReadingRules) {
    struct Case {
        const char* json;
        // Returning double lets int and float fields share one table. Some rows fold several
        // fields into one number: rotation -30, zOrder 7 and dealOrder 4 give -3000 + 70 + 4 =
        // -2926, and 2 + 1 + 6 + 4 + 30 + 3 gives 46.
        std::function<double(const CardData&)> word;
        double expected;
    };
    const std::vector<Case> cases = {
        {R"({"special":{"num":-1}})", [](const CardData& c) { return c.num; }, 100},
        {R"({"special":{"num":7}})", [](const CardData& c) { return c.num; }, 7},
        {R"({"special":{}})", [](const CardData& c) { return c.num; }, -1},
        {R"({})", [](const CardData& c) { return c.num; }, -1},
        {R"({"special":3})", [](const CardData& c) { return c.num; }, -1},
        {R"({"fl":-2})", [](const CardData& c) { return c.flowers; }, 0},
        {R"({"fl":2})", [](const CardData& c) { return c.flowers; }, 2},
        {R"({"h":0,"tu":-1,"st":-4})", [](const CardData& c) { return c.countdown + c.tumbler + c.medusa; }, 0},
        {R"({"var":2,"w":1,"sn":6,"sf":4,"ti":30,"cl":3})",
         [](const CardData& c) { return c.drift + c.woodpecker + c.sun + c.snow + c.wildMaker + c.leaves; }, 46},
        {R"({"b":-2})", [](const CardData& c) { return c.bomb; }, -2},
        {R"({"l":-1,"s":-3,"g":-4})", [](const CardData& c) { return c.wheat + c.sandglass + c.coins; }, -8},
        {R"({"r":-30,"z":7,"i":4})", [](const CardData& c) { return c.rotation * 100 + c.zOrder * 10 + c.dealOrder; }, -2926},
        {R"({"x":12.7})", [](const CardData& c) { return c.x; }, 12},
        {R"({"y":-3.9})", [](const CardData& c) { return c.y; }, -3},
        {R"({"x":"12"})", [](const CardData& c) { return c.x; }, 0},
        {R"({"id":"7"})", [](const CardData& c) { return c.id; }, 0},
        {R"({"id":42})", [](const CardData& c) { return c.id; }, 42},
        {R"({"t":29})", [](const CardData& c) { return c.type; }, 29},
        {R"({"t":2})", [](const CardData& c) { return c.type; }, 2},
        {R"({})", [](const CardData& c) { return c.stone + c.ice + c.lock; }, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(c.word(readCardText(c.json)), c.expected) << c.json;
}

// The suit of a card without a usable "t" follows the clock's second, so the four cards must agree
// when read within the same one. Up to three attempts are made to get such an undisturbed second.
TEST(LevelCard, MissingOrNegativeTypeGivesOneSuitPerSecond) {
    for (int attempt = 0; attempt < 3; ++attempt) {
        const std::time_t before = std::time(nullptr);
        std::vector<int> suits;
        for (const char* json : {R"({})", R"({"t":-3})", R"({"id":5})", R"({"t":-1})"}) suits.push_back(readCardText(json).type);
        if (std::time(nullptr) != before) continue;  // a second ticked over; the suits may differ
        for (int s : suits) {
            EXPECT_GE(s, 0);
            EXPECT_LE(s, 3);
            EXPECT_EQ(s, suits.front());
        }
        return;
    }
}

TEST(LevelCard, ReadingCardsLeavesTheRandomSequenceRunning) {
    engine::resetEngine();  // no fixed seed
    for (int attempt = 0; attempt < 3; ++attempt) {
        const std::time_t before = std::time(nullptr);
        readCardText(R"({})");
        const int first = engine::rand();
        readCardText(R"({})");
        const int second = engine::rand();
        // The two draws prove something only within one second: reseeding from two different
        // seconds would give different draws as well and hide the mistake.
        if (std::time(nullptr) != before) continue;
        // A reseed from the clock per card would restart the sequence and repeat the draw.
        EXPECT_NE(first, second);
        return;
    }
}

// The first entry wins even when its value is unusable. "fl" is first the string "no", which reads
// as 0, and the later 2 is not used as a fallback.
TEST(LevelCard, FirstOfARepeatedKeyCounts) {
    const CardData c = readCardText(R"({"id":4,"x":3,"id":9,"fl":"no","fl":2,"o":[1],"o":[2]})");
    EXPECT_EQ(c.id, 4);
    EXPECT_EQ(c.x, 3.0f);
    EXPECT_EQ(c.flowers, 0);
    EXPECT_EQ(c.coverIds, std::vector<int>{1});
}

// Entries that are not numbers are dropped without leaving a gap, so [5,3,"x",9] becomes 5, 3, 9.
// faceCodes holds only the codes present: with "inversedDown" alone, 40 sits at index 0, so a
// position does not tell which key it came from.
TEST(LevelCard, ListsKeepFileOrder) {
    CardData c = readCardText(R"({"o":[5,3,"x",9],"special":{"num":4,"inversedUp":14,"inversedDown":40}})");
    EXPECT_EQ(c.coverIds, (std::vector<int>{5, 3, 9}));
    EXPECT_EQ(c.faceCodes, (std::vector<int>{14, 40}));
    EXPECT_EQ(readCardText(R"({"special":{"inversedDown":40}})").faceCodes, std::vector<int>{40});
    EXPECT_TRUE(readCardText(R"({"o":7})").coverIds.empty());
}

TEST(LevelCard, CopyTakesEverything) {
    CardData a = readCardText(R"({"id":3,"x":5,"y":6,"b":4,"o":[1,2],"special":{"inversedUp":1,"inversedDown":2}})");
    // Set by hand so that the copy must also take a value that did not come from the card text.
    a.stone = 2;
    CardData b;
    b.copy(a);
    EXPECT_EQ(b.id, 3);
    EXPECT_EQ(b.bomb, 4);
    EXPECT_EQ(b.stone, 2);
    EXPECT_EQ(b.x, 5.0f);
    EXPECT_EQ(b.coverIds, a.coverIds);
    EXPECT_EQ(b.faceCodes, a.faceCodes);
}

TEST(LevelFileFormatTest, ScrambleIsItsOwnInverse) {
    EXPECT_EQ(levelFileKey.size(), 30u);
    for (char ch : levelFileKey) EXPECT_TRUE((ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z'));
    const std::string plain = levelText();
    std::string bytes = plain;
    scrambleLevelBytes(bytes);
    EXPECT_NE(bytes, plain);
    // The key repeats every 30 bytes, so byte 31 is combined with key letter 31 - 30 = 1. XOR with
    // the same letter twice restores the byte, which is why one function both scrambles and
    // unscrambles.
    EXPECT_EQ(static_cast<unsigned char>(bytes[31]), static_cast<unsigned char>(plain[31] ^ levelFileKey[1]));
    scrambleLevelBytes(bytes);
    EXPECT_EQ(bytes, plain);
    EXPECT_EQ(levelFilePath(17), "exactly/canada17.data");
}

TEST_F(LevelFileTest, ScrambledFileLoadsIntoTheModel) {
    writeLevel(5, levelText());
    LevelData::get().loadLevel(5);
    EXPECT_EQ(LevelData::get().bottomNum, 12);
    // The file holds a list here, [25,30], but the model keeps only its first entry. The wild
    // price is read the same way, from [1500].
    EXPECT_EQ(LevelData::get().bottomCardRewardCoins, 25);
    EXPECT_EQ(LevelData::get().bottomCardRewardScores, (std::vector<int>{200, 300}));
    EXPECT_EQ(LevelData::get().continuousRewardCoins, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(LevelData::get().continuousRewardScores, (std::vector<int>{100, 200, 300}));
    EXPECT_EQ(LevelData::get().boosterCost, (std::vector<int>{2000, 2100, 2200, 2300}));
    EXPECT_EQ(LevelData::get().wildCost, 1500);
    EXPECT_EQ(LevelData::get().starScores, (std::vector<int>{1000, 2000, 3000}));
    EXPECT_EQ(LevelData::get().boosterType, (std::vector<int>{3, 4}));
    EXPECT_FLOAT_EQ(LevelData::get().passRate, 0.75f);
    EXPECT_EQ(LevelData::get().sendCardPosY, 440);
    EXPECT_EQ(LevelData::get().cardSendInterval, 18);
    EXPECT_EQ(LevelData::get().cardFlyInterval, 150);
    ASSERT_EQ(LevelData::get().cards.size(), 2u);
    EXPECT_EQ(LevelData::get().cards[1].id, 2);
    EXPECT_EQ(LevelData::get().cards[1].x, -10.0f);
    EXPECT_EQ(LevelData::get().cards[1].coverIds, std::vector<int>{1});
}

// The second load must start its lists afresh. Appending would leave 3 cards, 6 star scores and 4
// cancel costs.
TEST_F(LevelFileTest, ReloadReplacesListsInsteadOfAppending) {
    writeLevel(1, levelText());
    writeLevel(2, levelText(R"([{"id":9}])"));
    LevelData::get().loadLevel(1);
    LevelData::get().loadLevel(2);
    EXPECT_EQ(LevelData::get().cards.size(), 1u);
    EXPECT_EQ(LevelData::get().starScores.size(), 3u);
    EXPECT_EQ(LevelData::get().cancelCost.size(), 2u);
}

// A load is all or nothing: the file must prove usable before the model changes. It needs readable
// scrambled JSON with an object at the top, at least one real card in the main table and a
// non-empty wild price.
TEST_F(LevelFileTest, UnusableFileKeepsThePreviousModel) {
    struct Case {
        const char* what;
        bool present;
        std::string bytes;
        bool scrambled;
    };
    const std::string good = levelText();
    const std::vector<Case> cases = {
        {"absent file", false, "", true},
        {"empty file", true, "", true},
        {"damaged JSON", true, good.substr(0, good.size() / 2), true},
        {"file not scrambled", true, good, false},
        {"not an object", true, "[1,2,3]", true},
        {"no main table", true, R"({"bottomNum":3,"wildCost":[10]})", true},
        {"main table without cards", true, levelText("[]"), true},
        {"main table of non-cards", true, levelText("[1,2]"), true},
        {"no wild price", true, R"({"bottomNum":3,"desk":[{"id":1}]})", true},
        {"empty wild price", true, R"({"bottomNum":3,"wildCost":[],"desk":[{"id":1}]})", true},
    };
    for (const Case& c : cases) {
        // Every case starts from a good level 1, so the values checked below are known and do not
        // depend on the case before.
        writeLevel(1, levelText());
        LevelData::get().loadLevel(1);
        // Clears the file left by the previous case. Removing a path that does not exist just
        // returns false, so the first case passes here too.
        std::filesystem::remove(dir_ / levelFilePath(2));
        if (c.present) c.scrambled ? writeLevel(2, c.bytes) : writeRaw(2, c.bytes);
        LevelData::get().loadLevel(2);
        // Three of the refused texts carry a bottomNum of 3, so a load that gave up halfway would
        // show 3 here instead of 12.
        EXPECT_EQ(LevelData::get().bottomNum, 12) << c.what;
        EXPECT_EQ(LevelData::get().cards.size(), 2u) << c.what;
        EXPECT_EQ(LevelData::get().wildCost, 1500) << c.what;
        EXPECT_EQ(LevelData::get().starScores.size(), 3u) << c.what;
    }
}

TEST_F(LevelFileTest, AbsentValuesTakeDefaults) {
    // The wild price and the single card are the least a file needs to be accepted; the rest is
    // missing, empty or of the wrong type.
    writeLevel(3, R"({"wildCost":[700,800],"bottomCardRewardCoins":[],"bottomNum":"x","desk":[{"id":1}]})");
    LevelData::get().loadLevel(3);
    EXPECT_EQ(LevelData::get().bottomNum, 0);
    EXPECT_EQ(LevelData::get().wildCost, 700);
    EXPECT_EQ(LevelData::get().bottomCardRewardCoins, 10);
    EXPECT_FLOAT_EQ(LevelData::get().passRate, 0.0f);
    EXPECT_TRUE(LevelData::get().starScores.empty());
    EXPECT_TRUE(LevelData::get().boosterCost.empty());
    // With no price list at all, the getters fall back to fixed prices, 1000 and 100, and not to
    // 0.
    EXPECT_EQ(LevelData::get().getAdd5Cost(0), 1000);
    EXPECT_EQ(LevelData::get().getUndoCost(3), 100);
    EXPECT_EQ(LevelData::get().getTableCount(), 1);
}

TEST_F(LevelFileTest, PricesAndRewardsClampTheirIndex) {
    writeLevel(4, levelText());
    LevelData::get().loadLevel(4);
    struct Case {
        // A pointer to member lets one table run through five getters that share a signature.
        int (LevelData::*price)(int);
        int index;
        int expected;
    };
    // An index past the end takes the last entry: undo 7 reads 200 from [100,200]. For getAdd5Cost
    // a negative index also takes the last entry, so -1 gives 1900 and not 900.
    const std::vector<Case> cases = {
        {&LevelData::getUndoCost, 0, 100},         {&LevelData::getUndoCost, 7, 200},
        {&LevelData::getAdd5Cost, -1, 1900},       {&LevelData::getAdd5Cost, 1, 1900},
        {&LevelData::getAdd5Cost, 0, 900},         {&LevelData::continuousCoinsAt, 0, 1},
        {&LevelData::continuousCoinsAt, 12, 3},    {&LevelData::continuousScoreAt, 2, 300},
        {&LevelData::bottomCardScoreAt, 9, 300},   {&LevelData::bottomCardScoreAt, 0, 200},
    };
    for (const Case& c : cases) EXPECT_EQ((LevelData::get().*c.price)(c.index), c.expected) << c.index;
}

// A level file with short or empty reward lists must not make a combo read outside them.
TEST_F(LevelFileTest, EmptyRewardListsPayNothing) {
    // The one-entry coin list shows the clamp at its smallest: index 6 still pays 5. An empty
    // score list has no last entry to clamp to and must give 0.
    writeLevel(4, R"({"wildCost":[1],"continuousRewardCoins":[5],"continuousRewardScores":[],)"
                  R"("bottomCardRewardScores":[],"desk":[{"id":1}]})");
    LevelData::get().loadLevel(4);
    EXPECT_EQ(LevelData::get().continuousCoinsAt(6), 5);
    EXPECT_EQ(LevelData::get().continuousScoreAt(6), 0);
    EXPECT_EQ(LevelData::get().bottomCardScoreAt(0), 0);
    EXPECT_EQ(LevelData::get().bottomCardScoreAt(3), 0);
}

TEST_F(LevelFileTest, TablesAreChosenByNumber) {
    writeLevel(6, levelText());
    LevelData::get().loadLevel(6);
    EXPECT_EQ(LevelData::get().getTableCount(), 1);
    // A table number out of range falls back to the main table, so table 3 of a one-table level
    // reports its 2 cards.
    EXPECT_EQ(LevelData::get().getTableCardCount(3), 2);

    // Table 0 is "desk", and the extra tables follow in file order, counting only those with
    // cards. Of the four entries the second is empty and the third has no "desk", so the fourth
    // becomes table 2, with ids 21 and 22.
    writeLevel(7, levelText(R"([{"id":1},{"id":2},{"id":3}])",
                            R"(,"spare":{"desks":[{"desk":[{"id":11}]},{"desk":[]},{"other":1},)"
                            R"({"desk":[{"id":21},{"id":22}]}]})"));
    LevelData::get().loadLevel(7);
    // Extra tables without cards are left out: they could never be cleared.
    EXPECT_EQ(LevelData::get().getTableCount(), 3);
    EXPECT_EQ(LevelData::get().getTableCardCount(0), 3);
    EXPECT_EQ(LevelData::get().getTableCardCount(1), 1);
    EXPECT_EQ(LevelData::get().getTableCardCount(2), 2);
    EXPECT_EQ(LevelData::get().getTableCardCount(3), 3);
    EXPECT_EQ(LevelData::get().getTableCardCount(-1), 3);
    EXPECT_EQ(LevelData::get().tableCard(2, 1).id, 22);
    EXPECT_EQ(LevelData::get().tableCard(1, 0).id, 11);
    // Only the table number falls back: table 5 means the main table, whose card 2 has id 3. A bad
    // card index gives a default card instead, as the next two checks show.
    EXPECT_EQ(LevelData::get().tableCard(5, 2).id, 3);
    EXPECT_EQ(LevelData::get().tableCard(1, 1).num, -1);  // past the end: a default card
    EXPECT_EQ(LevelData::get().tableCard(0, -1).id, 0);
}

// With nothing stored the level is 1. Clamping to 1 through 4600 happens on reading only, so 5000
// stays stored as it is and merely reads as 4600.
TEST_F(LevelFileTest, CurrentLevelIsClampedWhenRead) {
    EXPECT_EQ(currentLevel(), 1);
    struct Case {
        int stored;
        int read;
        bool after7;
    };
    // 7 and 8 sit on either side of the isAfterLevel7 switch, which is still off at 7 itself.
    for (const Case& c : std::vector<Case>{{0, 1, false}, {-5, 1, false}, {7, 7, false}, {8, 8, true},
                                          {4600, 4600, true}, {5000, 4600, true}}) {
        setCurrentLevel(c.stored);
        EXPECT_EQ(getIntValue(keys::card_level, 1), c.stored);
        EXPECT_EQ(currentLevel(), c.read) << c.stored;
        EXPECT_EQ(isAfterLevel7(), c.after7) << c.stored;
    }
}
