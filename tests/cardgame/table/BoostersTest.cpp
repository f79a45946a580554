/*
 * Deals real levels with boosters picked beforehand and checks the table, the stock and the item
 * counts they leave. The picks live in LayerPlayLevel::choices() and the owned items in
 * ItemManager, both outside the table, so a test fills them first and then starts the level,
 * during which the boosters act. Once the start returns, the tests read the piles, or run more
 * frames until a win or a flight has finished. Reward cards and the dice booster are also called
 * directly on a dealt table, without a pick.
 */
#include <algorithm>
#include <string>

#include "cardgame/LevelSession.h"
#include "cardgame/cards/NodeCard.h"
#include "cardgame/cards/NodeCardSpecial.h"
#include "cardgame/levelstart/LayerPlayLevel.h"
#include "core/GameItem.h"
#include "core/ItemManager.h"
#include "engine/base/NotificationCenter.h"
#include "support/GameNamespaces.h"
#include "support/TableFixture.h"

namespace {

// Six free plain cards (none at x 0) and a seventh under the first; five stock cards, one of them
// drawn at the deal.
const char* kSixFree =
    "[{\"id\":1,\"t\":0,\"special\":{\"num\":4},\"x\":-300,\"y\":100,\"z\":2},"
    "{\"id\":2,\"t\":1,\"special\":{\"num\":6},\"x\":-180,\"y\":100,\"z\":2},"
    "{\"id\":3,\"t\":2,\"special\":{\"num\":8},\"x\":-60,\"y\":100,\"z\":2},"
    "{\"id\":4,\"t\":3,\"special\":{\"num\":10},\"x\":60,\"y\":100,\"z\":2},"
    "{\"id\":5,\"t\":0,\"special\":{\"num\":1},\"x\":180,\"y\":100,\"z\":2},"
    "{\"id\":6,\"t\":1,\"special\":{\"num\":3},\"x\":300,\"y\":100,\"z\":2},"
    "{\"id\":7,\"t\":2,\"special\":{\"num\":5},\"x\":-300,\"y\":40,\"z\":1,\"o\":[1]}]";
// Pile sizes of a kSixFree deal before a booster acts. Expected sizes are written relative to
// them: kTable - 3 is four cards left, kStock + 2 is six in the stock.
constexpr size_t kTable = 7, kStock = 4;
constexpr int kLevel = 30;

class Boosters : public TableTest {
protected:
    void SetUp() override {
        TableTest::SetUp();
        // The choices are static state that outlives a test, so a pick or video prize left by one
        // test would otherwise act in the next one's deal.
        LayerPlayLevel::choices() = {};
    }
    // Reaches an exact count through addCount by adding the difference, which may be negative:
    // with 3 held and 1 wanted it adds -2.
    void setOwned(int kind, int n) { ItemManager::addCount(kind, n - ItemManager::getCount(kind)); }
    LayerCardTable* startWith(const char* desk) {
        writeLevel(kLevel, levelJson(desk, 5));
        return start(kLevel);
    }
    static size_t countOfType(const std::vector<NodeCard*>& cards, int type) {
        return static_cast<size_t>(
            std::count_if(cards.begin(), cards.end(), [type](NodeCard* c) { return c->cardData.type == type; }));
    }
};

struct BoosterCase {
    const char* name;
    int item;
    bool chosen;
    int owned;
    bool timed;      // its timed form runs
    int video;       // the booster won by the level-start video, -1 none
    // One below owned just when the booster was chosen and no timed form runs; a timer or a video
    // win leaves the count as it was.
    int ownedAfter;
    size_t tableAfter;
    size_t tableWilds;
    // Both ends are equal except for the dice, which may pay 1 to 6 cards: from a stock of 4 the
    // size may be 5 to 10.
    size_t stockMin, stockMax;
    size_t stockColourWilds;
};

class PreLevelBooster : public Boosters, public ::testing::WithParamInterface<BoosterCase> {};

TEST_P(PreLevelBooster, ChangesTheDealtTableAndTakesOneItemWhenChosen) {
    const BoosterCase& c = GetParam();
    setOwned(c.item, c.owned);
    // The timed form is an item of its own, numbered four above its booster. With it running, the
    // chosen remove booster works and the 2 owned items stay 2.
    if (c.timed) ItemManager::addCount(c.item + 4, 30);
    LayerPlayLevel::select(c.item, c.chosen);
    LayerPlayLevel::choices().videoFinalBooster = c.video;

    LayerCardTable* t = startWith(kSixFree);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(LevelSession::get().isForbid, 0) << c.name << ": input opens after the boosters";
    EXPECT_EQ(t->pendingSteps(), 0) << c.name;

    const auto table = tableNodes(t), stock = stockNodes(t);
    EXPECT_EQ(table.size(), c.tableAfter) << c.name;
    EXPECT_EQ(countOfType(table, CardType::Wild), c.tableWilds) << c.name;
    EXPECT_GE(stock.size(), c.stockMin) << c.name;
    EXPECT_LE(stock.size(), c.stockMax) << c.name;
    EXPECT_EQ(countOfType(stock, CardType::WildRed) + countOfType(stock, CardType::WildBlack), c.stockColourWilds) << c.name;
    for (size_t i = 0; i < stock.size(); ++i)
        EXPECT_EQ(stock[i]->getPosition(), LayerCardTable::stockSlotPosition(static_cast<int>(i))) << c.name << " stock " << i;
    for (NodeCard* card : table) {
        EXPECT_EQ(card->getPosition(), engine::Vec2(card->cardData.x, card->cardData.y)) << c.name << " card " << card->cardData.id;
        // State and node have to lead to each other, also for a wild that replaced a dealt card.
        EXPECT_EQ(t->nodeOf(card->state()), card) << c.name;
    }
    EXPECT_EQ(ItemManager::getCount(c.item), c.ownedAfter) << c.name;
    EXPECT_FALSE(LayerPlayLevel::selected(c.item)) << c.name << ": the choice is spent";
    EXPECT_EQ(LayerPlayLevel::choices().videoFinalBooster, -1) << c.name;
}

// The "owned only" row is the control: an item neither chosen nor won by video must leave the deal
// and the count alone. The video rows have chosen false, so they show that a video prize works
// without a pick.
INSTANTIATE_TEST_SUITE_P(
    Cases, PreLevelBooster,
    ::testing::Values(
        BoosterCase{"remove chosen", kItemRemoveBooster, true, 1, false, -1, 0, kTable - 3, 0, kStock, kStock, 0},
        BoosterCase{"remove on its timer", kItemRemoveBooster, true, 2, true, -1, 2, kTable - 3, 0, kStock, kStock, 0},
        BoosterCase{"remove by video", kItemRemoveBooster, false, 1, false, kItemRemoveBooster, 1, kTable - 3, 0, kStock, kStock, 0},
        BoosterCase{"remove owned only", kItemRemoveBooster, false, 1, false, -1, 1, kTable, 0, kStock, kStock, 0},
        BoosterCase{"start wild chosen", kItemStartWildBooster, true, 2, false, -1, 1, kTable, 1, kStock, kStock, 0},
        BoosterCase{"start wild by video", kItemStartWildBooster, false, 0, false, kItemStartWildBooster, 0, kTable, 1, kStock, kStock, 0},
        BoosterCase{"dice chosen", kItemDiceBooster, true, 1, false, -1, 0, kTable, 0, kStock + 1, kStock + 6, 0},
        BoosterCase{"dice by video", kItemDiceBooster, false, 0, false, kItemDiceBooster, 0, kTable, 0, kStock + 1, kStock + 6, 0},
        BoosterCase{"shape chosen", kItemShapeBooster, true, 3, false, -1, 2, kTable, 0, kStock + 2, kStock + 2, 2},
        BoosterCase{"shape by video", kItemShapeBooster, false, 0, false, kItemShapeBooster, 0, kTable, 0, kStock + 2, kStock + 2, 2}));

TEST_F(Boosters, TheStartWildTakesOverAFreeCardsPlaceIdAndCovers) {
    LayerPlayLevel::select(kItemStartWildBooster, true);
    LayerCardTable* t = startWith(kSixFree);
    ASSERT_NE(t, nullptr);
    const auto table = tableNodes(t);
    // Which free card is replaced is not fixed, so the wild is found by type and ids 1 to 6 are
    // accepted; id 7 lies under card 1 and must not be taken.
    auto wild = std::find_if(table.begin(), table.end(), [](NodeCard* c) { return c->cardData.type == CardType::Wild; });
    ASSERT_NE(wild, table.end());
    const int id = (*wild)->cardData.id;
    EXPECT_GE(id, 1);
    EXPECT_LE(id, 6) << "only a free card is taken";
    EXPECT_NE((*wild)->cardData.x, 0.0f);
    // The old id must now lead to the wild, or a cover list that names it, such as card 7's list
    // with id 1, would point at no card.
    EXPECT_EQ(cardById(t, id), *wild);
    // The wild plays like any table card: on any waste top.
    t->onCardTapped(*wild);
    settle(t);
    EXPECT_EQ(cardById(t, id), nullptr);
    EXPECT_EQ(wasteNodes(t).back(), *wild);
}

TEST_F(Boosters, AllFourRunInTheirOrderEachTakingOneItem) {
    // The loop relies on the four booster items having consecutive numbers from remove to shape.
    for (int item = kItemRemoveBooster; item <= kItemShapeBooster; ++item) {
        setOwned(item, 2);
        LayerPlayLevel::select(item, true);
    }
    LayerCardTable* t = startWith(kSixFree);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(LevelSession::get().isForbid, 0);
    const auto table = tableNodes(t), stock = stockNodes(t);
    // The wild replaces a card and so leaves the count alone; the three removals take 7 down to 4.
    EXPECT_EQ(table.size(), kTable - 3);
    EXPECT_EQ(countOfType(table, CardType::Wild), 1u) << "the remove booster leaves the new wild alone";
    // The shape booster adds 2 and the dice 1 to 6, so the stock of 4 grows to between 7 and 12.
    EXPECT_GE(stock.size(), kStock + 3);
    EXPECT_LE(stock.size(), kStock + 8);
    for (int item = kItemRemoveBooster; item <= kItemShapeBooster; ++item) EXPECT_EQ(ItemManager::getCount(item), 1) << item;
}

TEST_F(Boosters, ARestartedTryUsesOnlyWhatIsChosenAgain) {
    setOwned(kItemRemoveBooster, 2);
    LayerPlayLevel::select(kItemRemoveBooster, true);
    LayerCardTable* t = startWith(kSixFree);
    ASSERT_NE(t, nullptr);
    ASSERT_EQ(tableNodes(t).size(), kTable - 3);
    // The first deal spent the pick and one of the two items. The restart deals again with no
    // pick, so all seven cards must stand and the count must stay at 1.
    engine::NotificationCenter::getInstance()->postNotification("restart_game");
    settle(t);
    EXPECT_EQ(tableNodes(t).size(), kTable);
    EXPECT_EQ(ItemManager::getCount(kItemRemoveBooster), 1);
}

// Fewer free cards than the remove booster's three charges: the table empties and the level is won.
TEST_F(Boosters, TheRemoveBoosterOnTooFewCardsClearsTheTableAndWins) {
    const char* twoFree =
        "[{\"id\":1,\"t\":0,\"special\":{\"num\":4},\"x\":-100,\"y\":100,\"z\":1},"
        "{\"id\":2,\"t\":2,\"special\":{\"num\":6},\"x\":100,\"y\":100,\"z\":1}]";
    LayerPlayLevel::select(kItemRemoveBooster, true);
    LayerCardTable* t = startWith(twoFree);
    ASSERT_NE(t, nullptr);
    for (int i = 0; i < 60 * 10 && !t->winReached; ++i) frames(1);
    EXPECT_TRUE(tableNodes(t).empty());
    EXPECT_TRUE(t->winReached);
    EXPECT_EQ(LevelSession::get().isForbid, 1) << "the boosters do not open input during the win";
    // Three charges less the two cards taken leaves one unspent.
    EXPECT_EQ(t->removeCharges, 1);
}

// The start wild passes over a card at x 0 and a card with coins; the remove booster takes the
// first, passes over the second and keeps shaking on. No booster card is left lying on the table.
TEST_F(Boosters, CardsTheBoostersMayNotTakeStay) {
    const char* desk =
        "[{\"id\":1,\"t\":0,\"special\":{\"num\":4},\"x\":0,\"y\":100,\"z\":1},"
        "{\"id\":2,\"t\":2,\"special\":{\"num\":6},\"g\":3,\"x\":200,\"y\":100,\"z\":1}]";
    LayerPlayLevel::select(kItemStartWildBooster, true);
    LayerPlayLevel::choices().videoFinalBooster = kItemRemoveBooster;
    LayerCardTable* t = startWith(desk);
    ASSERT_NE(t, nullptr);
    // The extra time gives a late removal the chance to show in the checks below.
    seconds(2.0f);
    EXPECT_EQ(LevelSession::get().isForbid, 0);
    ASSERT_EQ(tableNodes(t).size(), 1u);
    EXPECT_EQ(tableNodes(t).front()->cardData.id, 2);
    EXPECT_EQ(tableNodes(t).front()->cardData.type, 2);
    // Card 1 used one of the three charges and the coin card none, so two remain.
    EXPECT_EQ(t->removeCharges, 2);
    // Counts the visible card nodes among the table's children, whichever pile they belong to. A
    // booster card left lying would belong to no pile and push the count too high.
    size_t cards = 0;
    for (engine::Node* child : t->getChildren())
        if (auto* card = dynamic_cast<NodeCard*>(child); card != nullptr && card->isVisible()) ++cards;
    EXPECT_EQ(cards, tableNodes(t).size() + stockNodes(t).size() + 1) << "table, stock and the waste top";
}

TEST_F(Boosters, RewardCardsNeverBecomeTheNextCardDrawn) {
    LayerCardTable* t = startWith(kSixFree);
    ASSERT_NE(t, nullptr);
    // The second pass builds on the first: the stock grows from 4 to 7 and then to 10, so the
    // front card and the size are read afresh each time.
    for (bool wild : {false, true}) {
        NodeCard* front = stockNodes(t).front();
        const size_t before = stockNodes(t).size();
        t->addRewardCardsToStock(3, wild, engine::Vec2(640, 600));
        // Checked before any frame runs, since the new cards must not hold the front place even
        // while they are on their way.
        EXPECT_EQ(stockNodes(t).front(), front);
        settle(t);
        seconds(2.0f);
        const auto stock = stockNodes(t);
        ASSERT_EQ(stock.size(), before + 3);
        EXPECT_EQ(countOfType(stock, CardType::Wild), wild ? 3u : 0u);
        for (size_t i = 0; i < stock.size(); ++i)
            EXPECT_EQ(stock[i]->getPosition(), LayerCardTable::stockSlotPosition(static_cast<int>(i))) << i;
        EXPECT_EQ(t->getLocalZOrder(), 1);
    }
}

}  // namespace

namespace {

// The wilds the start-wild and shape boosters make pop up through their cards' own timelines and
// stand at full size, upright, once in place.
TEST_F(Boosters, TheBoostersWildsPopUpThroughTheirTimelinesAndStandAtFullSize) {
    LayerPlayLevel::select(kItemStartWildBooster, true);
    LayerPlayLevel::select(kItemShapeBooster, true);
    setOwned(kItemStartWildBooster, 1);
    setOwned(kItemShapeBooster, 1);
    LayerCardTable* t = startWith(kSixFree);
    ASSERT_NE(t, nullptr);
    // The order matters: the start wild from the table goes in first and the shape's two from the
    // stock after it, so the last loop can start at index 1.
    std::vector<NodeCard*> made;
    for (NodeCard* c : tableNodes(t))
        if (c->cardData.type == CardType::Wild) made.push_back(c);
    for (NodeCard* c : stockNodes(t))
        if (c->cardData.type == CardType::WildRed || c->cardData.type == CardType::WildBlack) made.push_back(c);
    ASSERT_EQ(made.size(), 3u);
    for (NodeCard* c : made) {
        ASSERT_NE(c->timeline, nullptr);
        // The checks read the inner face rather than the card node, whose own scale can differ:
        // the dice card below stands at 1.5 with its face at 1.
        engine::Node* face = c->layoutRoot == nullptr ? nullptr : c->layoutRoot->getChildren().front();
        ASSERT_NE(face, nullptr);
        EXPECT_FLOAT_EQ(face->getScaleX(), 1.0f) << c->cardData.type;
        EXPECT_FLOAT_EQ(face->getRotation(), 0.0f) << c->cardData.type;
    }
    for (size_t k = 1; k < made.size(); ++k) EXPECT_EQ(made[k]->timeline->getCurrentFrame(), 290) << "the shape's wilds";
}

}  // namespace

namespace {

// The dice booster's card throws its die through its own frames 100..221, then settles on the
// face of the number it threw, shows that number and pays it into the stock.
TEST_F(Boosters, TheDiceBoostersDieIsThrownByItsCardsFrames) {
    LayerCardTable* t = startWith(kSixFree);
    ASSERT_NE(t, nullptr);
    const size_t stock = stockNodes(t).size();
    t->useDiceBooster();
    NodeCardAddRand* dice = nullptr;
    for (engine::Node* c : t->getChildren())
        if (auto* d = dynamic_cast<NodeCardAddRand*>(c)) dice = d;
    ASSERT_NE(dice, nullptr);
    ASSERT_NE(dice->timeline, nullptr);
    EXPECT_EQ(dice->timeline->getStartFrame(), 100);
    EXPECT_EQ(dice->timeline->getEndFrame(), 221);
    engine::Node* face = dice->layoutRoot->getChildren().front();
    engine::Node* rolling = dice->facePanel->getChildByName("rolling_die");
    ASSERT_NE(rolling, nullptr);
    // The number is already fixed before the die rolls, so it can be read now and compared with
    // the face shown at the end.
    const int thrown = dice->cardData.num;
    seconds(1.0f);
    EXPECT_TRUE(dice->isVisible());
    // At 60 frames a second, one second from frame 100 reaches 160, in the middle of the throw.
    EXPECT_EQ(dice->timeline->getCurrentFrame(), 160);
    EXPECT_TRUE(rolling->isVisible()) << "the die tumbles";
    EXPECT_FALSE(dice->diceSprite->isVisible());
    EXPECT_FALSE(dice->numberSprite->isVisible()) << "the number waits for the die";
    // The 121 frames from 100 to 221 take about 2.02 seconds, so 2.05 in total passes the end by a
    // small margin.
    seconds(1.05f);
    EXPECT_FALSE(dice->timeline->isPlaying());
    EXPECT_EQ(dice->timeline->getCurrentFrame(), 221);
    EXPECT_FALSE(rolling->isVisible());
    EXPECT_TRUE(dice->diceSprite->isVisible());
    EXPECT_EQ(dice->diceSprite->getSpriteFrame()->getName(), "costume/redice" + std::to_string(thrown) + ".png");
    EXPECT_TRUE(dice->numberSprite->isVisible());
    EXPECT_FLOAT_EQ(face->getScaleX(), 1.0f) << "the card stands whole";
    EXPECT_FLOAT_EQ(face->getScaleY(), 1.0f);
    EXPECT_EQ(face->getOpacity(), 255);
    EXPECT_FLOAT_EQ(dice->getScale(), 1.5f);
    // Settling comes last because the checks above need the card still standing. A throw of 4 then
    // takes the stock from 4 to 8.
    settle(t);
    EXPECT_EQ(stockNodes(t).size(), stock + static_cast<size_t>(thrown));
}

}  // namespace
