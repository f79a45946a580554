#include <gtest/gtest.h>
#include <memory>
#include <set>
#include <vector>

#include "cardgame/model/TableModel.h"
#include "engine/base/Engine.h"
#include "engine/base/RandomSource.h"
#include "support/GameNamespaces.h"

namespace {

using Card = TableModel::Card;

Card card(int id, int num, std::vector<int> coverIds = {}) {
    auto c = std::make_shared<TableCard>();
    c->data.id = id;
    c->data.num = num;
    c->data.type = CardType::Hearts;
    c->data.coverIds = coverIds;
    c->covers = coverIds;
    return c;
}

std::set<int> coveringIdsOf(const std::vector<Card>& cards) {
    std::set<int> ids;
    for (const auto& c : cards) ids.insert(c->data.coverIds.begin(), c->data.coverIds.end());
    return ids;
}

// A model with no scene: cards 1 and 3 lie on top, 2 lies under 1, 4 under 1 and 3; a 5 on the waste.
class TableModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::resetEngine();
        engine::RandomSource::get().fixSeed(3);
        model.currentLevel = 40;
        std::vector<Card> desk = {card(1, 4), card(2, -1, {1}), card(3, 9), card(4, 7, {1, 3})};
        model.dealDesk(desk, coveringIdsOf(desk), false);
        waste = card(9, 5);
        waste->origin = kOriginStock;
        model.putOnWaste(waste);
    }
    void TearDown() override { engine::resetEngine(); }

    Card onTable(int id) const {
        for (const auto& c : model.table)
            if (c->data.id == id) return c;
        return nullptr;
    }

    TableModel model;
    Card waste;
};

TEST_F(TableModelTest, APlayUncoversItsCardsAndUndoCoversThemAgain) {
    const Card one = onTable(1), two = onTable(2), four = onTable(4);
    ASSERT_TRUE(model.canPlay(*one));
    EXPECT_FALSE(model.canPlay(*onTable(3)));

    const TableModel::Play play = model.playToWaste(one);
    model.countMove();
    EXPECT_EQ(play.combo, 0);
    EXPECT_EQ(play.wasteIndex, 1u);
    ASSERT_EQ(play.turnedUp, std::vector<TableCard*>{two.get()});
    EXPECT_GE(two->data.num, 0) << "an unnumbered card gets its number when it turns up";
    EXPECT_EQ(four->covers, std::vector<int>{3});
    EXPECT_EQ(model.combo, 1);
    ASSERT_TRUE(model.canUndo());

    std::vector<TableCard*> coveredAgain;
    EXPECT_EQ(model.undoTablePlay(coveredAgain), one);
    EXPECT_EQ(coveredAgain, std::vector<TableCard*>{two.get()}) << "only a card left with one cover turns down";
    EXPECT_EQ(two->covers, std::vector<int>{1});
    EXPECT_EQ(four->covers, (std::vector<int>{3, 1}));
    EXPECT_EQ(model.combo, 0);
    EXPECT_EQ(model.tableMoves, 0);
    EXPECT_EQ(model.waste().back(), waste);
    EXPECT_FALSE(model.canUndo()) << "the last waste card is never taken back";
}

// A card a play uncovered is swapped for another (a wild maker's wild): undoing that play covers
// the new card, or it would lie free under the card put back on it.
TEST_F(TableModelTest, UndoCoversACardThatReplacedOneThePlayUncovered) {
    const Card one = onTable(1), two = onTable(2);
    model.playToWaste(one);
    ASSERT_TRUE(two->isUncovered());
    const Card wild = card(2, two->data.num);
    wild->data.type = CardType::Wild;
    ASSERT_TRUE(model.replaceOnTable(two.get(), wild));

    std::vector<TableCard*> coveredAgain;
    EXPECT_EQ(model.undoTablePlay(coveredAgain), one);
    EXPECT_EQ(coveredAgain, std::vector<TableCard*>{wild.get()});
    EXPECT_EQ(wild->covers, std::vector<int>{1});
    EXPECT_FALSE(wild->isUncovered());
}

// Once the next desk is dealt, the play that cleared the last one is not taken back: its card
// would go back among the new desk's cards, under them and out of reach. The new desk's own plays
// are taken back as before.
TEST_F(TableModelTest, APlayOfAnEarlierDeskIsNotTakenBack) {
    const Card one = onTable(1);
    model.playToWaste(one);
    const std::vector<Card> next = {card(20, 3), card(21, 8, {20})};
    model.dealDesk(next, coveringIdsOf(next), false);
    EXPECT_FALSE(model.canUndo());
    std::vector<TableCard*> coveredAgain;
    EXPECT_EQ(model.undoTablePlay(coveredAgain), nullptr);
    EXPECT_EQ(model.waste().back(), one);
    EXPECT_EQ(model.table.size(), 2u);

    model.playToWaste(next[0]);
    ASSERT_TRUE(model.canUndo());
    EXPECT_EQ(model.undoTablePlay(coveredAgain), next[0]);
    EXPECT_EQ(next[1]->covers, std::vector<int>{20});
    EXPECT_FALSE(model.canUndo()) << "back at the desk's first waste card";
}

// A special card plays card 2 while card 1 still lies on it. Taking that play back puts it under
// card 1 again, unless card 1 has left the table for good meanwhile (pulled, pecked, thrown at).
TEST_F(TableModelTest, AnUndoneCardPlayedFromUnderAnotherLiesUnderItAgain) {
    const struct {
        const char* name;
        bool coverLeaves;
        std::vector<int> coversAfterUndo;
    } cases[] = {{"the cover stays", false, {1}}, {"the cover left for good", true, {}}};
    for (const auto& c : cases) {
        model = TableModel();
        SetUp();
        const Card one = onTable(1), two = onTable(2);
        model.reserve(two);
        model.playToWaste(two);
        EXPECT_GE(two->data.num, 0) << c.name << ": it shows a number on the waste";
        if (c.coverLeaves) model.removeFromTable(one.get());

        std::vector<TableCard*> coveredAgain;
        ASSERT_EQ(model.undoTablePlay(coveredAgain), two) << c.name;
        model.returnToTable(two);
        EXPECT_EQ(two->covers, c.coversAfterUndo) << c.name;
    }
}

TEST_F(TableModelTest, KeysGoOnTheFreeCardsAndCoversOfMissingCardsAreDropped) {
    const std::vector<Card> desk = {card(1, 4), card(2, 5, {1, 77}), card(3, 6)};
    model.dealDesk(desk, coveringIdsOf(desk), true);
    EXPECT_EQ(model.keysLeft, 2);
    EXPECT_FALSE(desk[0]->hasKey) << "card 1 lies on card 2";
    EXPECT_TRUE(desk[1]->hasKey);
    EXPECT_TRUE(desk[2]->hasKey);
    EXPECT_EQ(desk[1]->covers, std::vector<int>{1}) << "no card 77 was dealt, so it never covers";

    model.dealDesk(desk, coveringIdsOf(desk), false);
    EXPECT_EQ(model.keysLeft, 0);
}

TEST_F(TableModelTest, ADrawTurnsTheFrontCardAndEndsTheCombo) {
    model.combo = 3;
    const Card front = card(30, -1), second = card(31, -1);
    front->origin = second->origin = kOriginStock;
    model.addToStock(front);
    model.addToStock(second);
    EXPECT_EQ(model.drawFront(), front);
    EXPECT_EQ(model.combo, 0);
    EXPECT_GE(front->data.num, 0);
    EXPECT_LE(front->data.num, 12);
    ASSERT_EQ(model.stock.size(), 1u);
    model.putOnWaste(front);

    EXPECT_EQ(model.undoDraw(), front);
    EXPECT_EQ(model.stock.front(), front) << "an undone draw goes back to the stock's front";
    EXPECT_EQ(model.waste().back(), waste);
    EXPECT_EQ(model.undoDraw(), nullptr);
}

// The suits of many seeded reveals against the chances: the suit a free bottle wants comes 5 points
// more often with each retry (35 % on the first play, every time from the 13th retry on), the quest's
// suit 39 % of the time while the welcome-back quests run; a covered bottle or no quest leans nothing.
TEST_F(TableModelTest, RevealedSuitsLeanToTheBottleByRetriesAndToTheWelcomeBackQuest) {
    constexpr int kWanted = CardType::Clubs, kQuest = CardType::Diamonds, kDraws = 20000;
    const struct {
        int playTimes;
        bool bottleFree;
        int quest;  // -1: no lean
        double wantedShare, questShare;  // expected shares of the bottle's and the quest's suit
    } cases[] = {
        {0, true, -1, 0.35 + 0.65 / 4, 0.65 / 4},
        {3, true, -1, 0.50 + 0.50 / 4, 0.50 / 4},
        {8, true, -1, 0.75 + 0.25 / 4, 0.25 / 4},
        {13, true, -1, 1.0, 0.0},
        {40, true, -1, 1.0, 0.0},
        {5, false, -1, 0.25, 0.25},
        {0, false, kQuest, 0.61 / 4, 0.39 + 0.61 / 4},
        // The bottle decides last: it takes its share of every draw, the quest's included.
        {0, true, kQuest, 0.35 + 0.65 * 0.61 / 4, 0.65 * (0.39 + 0.61 / 4)},
    };
    for (const auto& c : cases) {
        model = TableModel();
        SetUp();
        const Card bottle = card(50, 0, c.bottleFree ? std::vector<int>{} : std::vector<int>{3});
        bottle->data.type = CardType::Bottle;
        model.table.push_back(bottle);
        model.difficulty.playTimes = c.playTimes;
        model.suitHelp.wantedSuitOf = [&](const TableCard& b) { return &b == bottle.get() ? kWanted : -1; };
        model.suitHelp.questSuit = [&] { return c.quest; };
        int counts[4] = {};
        for (int i = 0; i < kDraws; ++i) {
            const int suit = model.revealSuit();
            ASSERT_GE(suit, 0);
            ASSERT_LT(suit, 4);
            counts[suit] += 1;
        }
        const double wanted = double(counts[kWanted]) / kDraws, quest = double(counts[kQuest]) / kDraws;
        EXPECT_NEAR(wanted, c.wantedShare, 0.015) << "tries " << c.playTimes << ", bottle free " << c.bottleFree;
        EXPECT_NEAR(quest, c.questShare, 0.015) << "tries " << c.playTimes << ", quest " << c.quest;
    }
}

// The reveal gives a turned-up card the leant suit; a bottle that answers no suit leans nothing.
TEST_F(TableModelTest, ATurnedUpCardTakesTheSuitTheBottleWants) {
    const Card bottle = card(50, 0);
    bottle->data.type = CardType::Bottle;
    model.table.push_back(bottle);
    model.difficulty.playTimes = 13;
    int answer = CardType::Spades;
    model.suitHelp.wantedSuitOf = [&](const TableCard&) { return answer; };
    const Card two = onTable(2);
    model.playToWaste(onTable(1));
    EXPECT_EQ(two->data.type, CardType::Spades);

    answer = -1;
    for (int i = 0; i < 200; ++i) ASSERT_GE(model.revealSuit(), 0) << "no suit -1 is ever dealt";
}

// A card with a number drift keeps its suit whatever number it is given.
TEST(TableCardTest, ADriftingCardKeepsItsSuit) {
    TableCard c;
    c.data.type = CardType::Spades;
    c.data.drift = 1;
    c.setNumberAndSuit(4, CardType::Hearts);
    EXPECT_EQ(c.data.num, 4);
    EXPECT_EQ(c.data.type, CardType::Spades);
    c.data.drift = 0;
    c.setNumberAndSuit(6, CardType::Hearts);
    EXPECT_EQ(c.data.type, CardType::Hearts);
}

}  // namespace
