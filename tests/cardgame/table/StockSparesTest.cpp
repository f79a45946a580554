#include <algorithm>
#include <vector>

#include "cardgame/LevelSession.h"
#include "cardgame/cards/NodeCard.h"
#include "cardgame/table/StockSpares.h"
#include "core/KeyValue.h"
#include "names/KeyNames.h"
#include "support/GameNamespaces.h"
#include "support/TableFixture.h"

namespace {

// Two free plain cards and a stock of four, one of them drawn at the deal.
const char* kTwoFree =
    "[{\"id\":1,\"t\":0,\"special\":{\"num\":4},\"x\":-120,\"y\":100,\"z\":1},"
    "{\"id\":2,\"t\":1,\"special\":{\"num\":9},\"x\":120,\"y\":100,\"z\":1}]";
// An add-three card: its inserts are prepared too.
const char* kWithAdd3 =
    "[{\"id\":1,\"t\":10,\"x\":-120,\"y\":100,\"z\":1},"
    "{\"id\":2,\"t\":1,\"special\":{\"num\":9},\"x\":120,\"y\":100,\"z\":1}]";
constexpr int kLevel = 31;
const engine::Vec2 kBarPoint(640, 600);

class StockSparesTest : public TableTest {
protected:
    LayerCardTable* startWith(const char* desk) {
        // The draws pass over playable cards; the guide teaching that would take the next tap.
        setIntValue(keys::miss_guide, 1);
        writeLevel(kLevel, levelJson(desk, 5));
        return start(kLevel);
    }
    // Pays one reward card into the stock and lets it land; the new card.
    NodeCard* reward(LayerCardTable* t, bool wild) {
        const auto before = stockNodes(t);
        t->addRewardCardsToStock(1, wild, kBarPoint);
        seconds(2.0f);
        for (NodeCard* c : stockNodes(t))
            if (std::find(before.begin(), before.end(), c) == before.end()) return c;
        return nullptr;
    }
    void drawUntilFront(LayerCardTable* t, NodeCard* card) {
        for (int i = 0; i < 20 && !t->model().stock.empty() && stockNodes(t).front() != card; ++i) {
            t->drawStock(false);
            settle(t);
        }
    }
    static size_t spares(const LayerCardTable* t, StockSpares::Kind kind) { return t->stockSpares().count(kind); }
};

// A card just made and a spare handed out are alike in all a player or the table can tell.
TEST_F(StockSparesTest, ASpareIsHandedOutAsAFreshlyMadeCard) {
    for (StockSpares::Kind kind : {StockSpares::kPlain, StockSpares::kWild}) {
        engine::RefPtr<NodeCard> fresh(kind == StockSpares::kWild ? StockSpares::makeWild() : StockSpares::makePlain());
        StockSpares spares;
        ASSERT_NE(spares.prepareOne(kind, 1), nullptr);
        EXPECT_EQ(spares.prepareOne(kind, 1), nullptr) << "one is enough";
        engine::RefPtr<NodeCard> spare(spares.take(kind));
        ASSERT_NE(spare.get(), nullptr);
        EXPECT_EQ(spares.count(kind), 0u);
        EXPECT_EQ(spares.take(kind), nullptr);
        const NodeCard& a = *fresh.get();
        const NodeCard& b = *spare.get();
        EXPECT_EQ(b.cardData.type, a.cardData.type) << kind;
        EXPECT_EQ(b.cardData.num, a.cardData.num) << kind;
        EXPECT_EQ(b.cardData.bomb + b.cardData.coins + b.cardData.lock + b.cardData.medusa + b.cardData.drift, 0) << kind;
        EXPECT_EQ(b.origin, a.origin) << kind;
        EXPECT_TRUE(b.coverIds.empty());
        EXPECT_EQ(b.getPosition(), a.getPosition());
        EXPECT_EQ(b.getLocalZOrder(), a.getLocalZOrder());
        EXPECT_EQ(b.getScale(), a.getScale());
        EXPECT_EQ(b.getRotation(), a.getRotation());
        EXPECT_EQ(b.isVisible(), a.isVisible());
        EXPECT_EQ(b.getParent(), nullptr) << "a spare lies off the scene";
        EXPECT_FALSE(b.isRunning());
        ASSERT_NE(b.timeline, nullptr);
        EXPECT_EQ(b.timeline->getCurrentFrame(), a.timeline->getCurrentFrame());
        ASSERT_NE(b.touchButton, nullptr);
        EXPECT_EQ(b.touchButton->isTouchEnabled(), a.touchButton->isTouchEnabled());
        EXPECT_EQ(b.getChildrenCount(), a.getChildrenCount());
        EXPECT_NE(b.state(), a.state()) << "each card has its own record";
    }
}

// Spares a level did not use go with it: nothing (the action manager running a spare's timeline,
// the touch dispatcher) keeps one alive after the table is gone.
TEST_F(StockSparesTest, UnusedSparesAreFreedWithTheTable) {
    engine::RefPtr<NodeCard> kept;
    {
        StockSpares spares;
        kept.reset(spares.prepareOne(StockSpares::kPlain, 1));
        ASSERT_NE(kept.get(), nullptr);
        ASSERT_NE(kept->layoutRoot, nullptr);
        frames(1);  // the creation's autorelease is drained
        EXPECT_GT(kept->layoutRoot->getNumberOfRunningActions(), 0u) << "a spare has its timeline, as a new card";
    }
    EXPECT_EQ(kept->layoutRoot->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(kept->layoutRoot->getReferenceCount(), 1u) << "only the card holds its layout";
    EXPECT_EQ(kept->getReferenceCount(), 1u) << "only this test holds the card";
}

// The spares are made with the level and counted for what its cards may add to the stock.
TEST_F(StockSparesTest, TheLevelsAddCardsCardsGetTheirSparesToo) {
    LayerCardTable* plainLevel = startWith(kTwoFree);
    ASSERT_NE(plainLevel, nullptr);
    const size_t plain = spares(plainLevel, StockSpares::kPlain), wild = spares(plainLevel, StockSpares::kWild);
    EXPECT_EQ(plainLevel->stockSpares().glowCount(), 0u) << "no three-cards card, no glow";
    EXPECT_GE(plain, 6u) << "streak rewards and a +5";
    EXPECT_GE(wild, 1u);
    LayerCardTable* add3Level = startWith(kWithAdd3);
    ASSERT_NE(add3Level, nullptr);
    EXPECT_EQ(spares(add3Level, StockSpares::kPlain), plain + 3);
    EXPECT_EQ(spares(add3Level, StockSpares::kWild), wild + 1);
    EXPECT_EQ(add3Level->stockSpares().glowCount(), 4u) << "a glow for each card of its insert";
    // A restart makes up for the spares the try before used.
    add3Level->addRewardCardsToStock(2, false, kBarPoint);
    EXPECT_EQ(spares(add3Level, StockSpares::kPlain), plain + 1);
    add3Level->onRestartGame();
    settle(add3Level);
    EXPECT_EQ(spares(add3Level, StockSpares::kPlain), plain + 3);
}

struct PlayCase {
    const char* name;
    bool wild;
    bool sparesUsedUp;  // the card is made when it comes, as every card was before spares
};

class RewardCardPlay : public StockSparesTest, public ::testing::WithParamInterface<PlayCase> {};

// A reward card, from the spares or made on the spot, rests on its slot, is drawn by a tap on the
// stock through the real dispatch, lands face up with a number, and an undo brings it back.
TEST_P(RewardCardPlay, IsDrawnPlayedAndTakenBackAsAnyStockCard) {
    const PlayCase& c = GetParam();
    LayerCardTable* t = startWith(kTwoFree);
    ASSERT_NE(t, nullptr);
    const StockSpares::Kind kind = c.wild ? StockSpares::kWild : StockSpares::kPlain;
    if (c.sparesUsedUp) {
        t->addRewardCardsToStock(static_cast<int>(spares(t, kind)), c.wild, kBarPoint);
        settle(t);
        seconds(2.0f);
    }
    const size_t left = spares(t, kind);
    NodeCard* card = reward(t, c.wild);
    ASSERT_NE(card, nullptr) << c.name;
    EXPECT_EQ(spares(t, kind), c.sparesUsedUp ? 0u : left - 1) << c.name;
    EXPECT_EQ(card->getParent(), t);
    EXPECT_EQ(card->origin, kOriginStock);
    EXPECT_EQ(card->cardData.type, c.wild ? CardType::Wild : CardType::Hearts) << c.name;
    const auto stock = t->model().stock;
    const auto at = std::find(stock.begin(), stock.end(), card->state());
    ASSERT_NE(at, stock.end());
    const int index = static_cast<int>(at - stock.begin());
    EXPECT_GT(index, 0) << "never the next card drawn";
    EXPECT_EQ(card->getPosition(), LayerCardTable::stockSlotPosition(index)) << c.name;
    EXPECT_EQ(card->getLocalZOrder(), t->stockSlotZOrder(index));
    EXPECT_EQ(card->getScale(), 1.0f);
    EXPECT_EQ(card->getRotation(), 0.0f);

    drawUntilFront(t, card);
    ASSERT_EQ(stockNodes(t).front(), card) << c.name;
    EXPECT_EQ(LevelSession::get().isForbid, 0);
    tap(card->touchButton);
    settle(t);
    ASSERT_EQ(wasteNodes(t).back(), card) << c.name << ": a tap on the stock draws it";
    EXPECT_EQ(card->getPosition(), LayerCardTable::wastePosition());
    if (!c.wild) {
        EXPECT_GE(card->cardData.num, 0) << c.name;
        EXPECT_LE(card->cardData.num, 12) << c.name;
        EXPECT_TRUE(card->state()->isPlainSuit());
    }
    const size_t stockLeft = t->model().stock.size();
    ASSERT_TRUE(t->canUndo()) << c.name;
    t->undo();
    settle(t);
    seconds(1.0f);
    ASSERT_EQ(t->model().stock.size(), stockLeft + 1) << c.name;
    EXPECT_EQ(stockNodes(t).front(), card) << c.name << ": back on the stock's front";
    EXPECT_EQ(card->getPosition(), LayerCardTable::stockSlotPosition(0));
}

INSTANTIATE_TEST_SUITE_P(Cards, RewardCardPlay,
                         ::testing::Values(PlayCase{"spare plain", false, false}, PlayCase{"spare wild", true, false},
                                           PlayCase{"made plain", false, true}, PlayCase{"made wild", true, true}),
                         [](const auto& info) { return std::string(info.param.wild ? "Wild" : "Plain") +
                                                       (info.param.sparesUsedUp ? "MadeWhenItComes" : "FromTheSpares"); });

// More cards asked for than are prepared: the spares go first, the rest are made, and every card
// lands on its slot.
TEST_F(StockSparesTest, MoreCardsThanPreparedAllComeIn) {
    LayerCardTable* t = startWith(kTwoFree);
    ASSERT_NE(t, nullptr);
    for (bool wild : {false, true}) {
        const StockSpares::Kind kind = wild ? StockSpares::kWild : StockSpares::kPlain;
        const size_t before = t->model().stock.size();
        const int asked = static_cast<int>(spares(t, kind)) + 3;
        t->addRewardCardsToStock(asked, wild, kBarPoint);
        EXPECT_EQ(spares(t, kind), 0u);
        settle(t);
        seconds(2.5f);
        const auto stock = stockNodes(t);
        ASSERT_EQ(stock.size(), before + static_cast<size_t>(asked)) << wild;
        for (size_t i = 0; i < stock.size(); ++i) {
            ASSERT_NE(stock[i], nullptr) << i;
            EXPECT_EQ(stock[i]->getParent(), t) << i;
            EXPECT_NE(stock[i]->layoutRoot, nullptr) << i;
            EXPECT_EQ(stock[i]->getPosition(), LayerCardTable::stockSlotPosition(static_cast<int>(i))) << wild << " " << i;
        }
    }
}

}  // namespace
