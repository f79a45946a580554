// Marks that count moves, played out by taps to their end: snow that freezes free cards, a medusa
// that turns to stone, a sandglass that holds a card back; and attachments that take one matching
// card per layer before the card itself plays.
#include <functional>
#include <string>

#include "cardgame/LevelSession.h"
#include "cardgame/cards/NodeCard.h"
#include "support/GameNamespaces.h"
#include "support/SpecialTableFixture.h"

namespace {

using specialtable::card;
using specialtable::desk;

class Marks : public SpecialTable {
protected:
    // Makes the waste top the number below the card's, so the card matches it.
    void matchTop(LayerCardTable* t, NodeCard* c) {
        t->model().waste().back()->setNumberAndSuit((c->cardData.num + 12) % 13, 2);
    }
    int frozen(LayerCardTable* t) {
        int n = 0;
        for (NodeCard* c : tableNodes(t)) n += c->cardData.ice;
        return n;
    }
};

// Snow under a card still melts; when it runs out it freezes free numbered cards, two at most,
// holding the input until the snowballs land; a frozen card takes a match to thaw, then plays.
TEST_F(Marks, SnowFreezesTwoFreeCardsAndAMatchThawsEach) {
    LayerCardTable* t = play(desk({card(1, 0, 4, -450, 150), card(2, 1, 9, -300, 0, ",\"sf\":1,\"o\":[3]"),
                                   card(3, 2, 2, -300, 150), card(4, 3, 6, 0, 150), card(5, 0, 11, 300, 150)}),
                             6);
    ASSERT_NE(t, nullptr);
    tap(cardById(t, 1)->touchButton);
    seconds(0.5f);
    EXPECT_EQ(LevelSession::get().isForbid, 1) << "the snowballs are on their way";
    EXPECT_EQ(frozen(t), 2);
    EXPECT_EQ(cardById(t, 2)->cardData.ice, 0) << "a covered card is no target";
    settle(t);
    EXPECT_EQ(LevelSession::get().isForbid, 0);

    NodeCard* ice = nullptr;
    for (NodeCard* c : tableNodes(t))
        if (c->cardData.ice > 0) ice = c;
    ASSERT_NE(ice, nullptr);
    const int id = ice->cardData.id;
    matchTop(t, ice);
    press(t, ice);
    EXPECT_EQ(ice->cardData.ice, 0) << "the match thawed it";
    ASSERT_EQ(cardById(t, id), ice) << "and it stays";
    matchTop(t, ice);
    press(t, ice);
    EXPECT_EQ(wasteIds(t).back(), id) << "now it plays";
}

// One free numbered card left: the snow freezes just that one.
TEST_F(Marks, SnowWithOneFreeCardFreezesOnlyIt) {
    LayerCardTable* t = play(desk({card(1, 0, 4, -300, 150), card(2, 1, 9, 0, 0, ",\"sf\":1,\"o\":[3]"), card(3, 2, 2, 0, 150)}));
    ASSERT_NE(t, nullptr);
    press(t, cardById(t, 1));
    EXPECT_EQ(cardById(t, 3)->cardData.ice, 1);
    EXPECT_EQ(frozen(t), 1);
    EXPECT_EQ(LevelSession::get().isForbid, 0);
}

// Snow and a sun running out in the same move: the sun takes the cards the snow has just frozen,
// which leave the scene before their ice has settled. The level still ends.
TEST_F(Marks, ASunTakesCardsTheSnowOfTheSameMoveFroze) {
    LayerCardTable* t = play(desk({card(1, 0, 4, -450, 150), card(2, 1, 9, -150, 0, ",\"sf\":1,\"o\":[5]"),
                                   card(3, 26, -1, 450, 150, ",\"sn\":1"), card(4, 2, 2, 150, 150), card(5, 3, 6, -150, 150)}));
    ASSERT_NE(t, nullptr);
    press(t, cardById(t, 1));
    for (int i = 0; i < 60 * 6 && !t->winReached; ++i) frames(1);
    EXPECT_TRUE(t->model().isCleared());
    EXPECT_TRUE(t->winReached);
}

// A medusa's last tick turns it to stone; two matching cards break the stone, the third match plays it.
TEST_F(Marks, MedusaTurnsToStoneThatTakesTwoMatchesToBreak) {
    LayerCardTable* t = play(desk({card(1, 0, 4, -300, 150), card(2, 1, 9, 0, 150, ",\"st\":1"), card(3, 2, 11, 300, 150)}), 6);
    ASSERT_NE(t, nullptr);
    NodeCard* medusa = cardById(t, 2);
    press(t, cardById(t, 1));
    ASSERT_EQ(medusa->cardData.stone, 2);
    for (int left : {1, 0}) {
        matchTop(t, medusa);
        press(t, medusa);
        EXPECT_EQ(medusa->cardData.stone, left);
        ASSERT_EQ(cardById(t, 2), medusa);
    }
    matchTop(t, medusa);
    press(t, medusa);
    EXPECT_EQ(wasteIds(t).back(), 2);
}

// A sandglass holds a matching card back until the moves have run it out.
TEST_F(Marks, ASandglassHoldsTheCardUntilItRunsOut) {
    LayerCardTable* t = play(desk({card(1, 0, 4, -450, 150), card(2, 1, 8, -150, 150), card(3, 2, 11, 150, 150, ",\"s\":2"),
                                   card(4, 3, 1, 450, 150)}),
                             6);
    ASSERT_NE(t, nullptr);
    NodeCard* held = cardById(t, 3);
    for (int id : {1, 2}) {
        matchTop(t, held);
        press(t, held);
        EXPECT_EQ(cardById(t, 3), held) << "still held";
        matchTop(t, cardById(t, id));
        press(t, cardById(t, id));
    }
    EXPECT_EQ(held->cardData.sandglass, 0);
    matchTop(t, held);
    press(t, held);
    EXPECT_EQ(wasteIds(t).back(), 3);
}

struct LayersCase {
    const char* name;
    const char* mark;
    std::function<void(CardData&)> setUp;
    int spends;  // matching taps the attachment takes before the card plays
};

class Layers : public Marks, public ::testing::WithParamInterface<LayersCase> {};

TEST_P(Layers, EachMatchTakesOneLayerThenTheCardPlays) {
    const LayersCase& c = GetParam();
    LayerCardTable* t = play(desk({card(1, 0, 4, -300, 150, c.mark), card(2, 2, 9, 300, 150)}), 8);
    ASSERT_NE(t, nullptr);
    NodeCard* layered = cardById(t, 1);
    if (c.setUp) c.setUp(layered->cardData);
    for (int i = 0; i < c.spends; ++i) {
        matchTop(t, layered);
        press(t, layered);
        ASSERT_EQ(cardById(t, 1), layered) << c.name << ": spend " << i + 1;
    }
    matchTop(t, layered);
    press(t, layered);
    EXPECT_EQ(wasteIds(t).back(), 1) << c.name;
    EXPECT_EQ(t->model().tableMoves, 1) << c.name << ": the spends were no moves";
}

INSTANTIATE_TEST_SUITE_P(
    Attachments, Layers,
    ::testing::Values(LayersCase{"wheat", ",\"l\":1", nullptr, 1}, LayersCase{"three_leaves", ",\"cl\":3", nullptr, 3},
                      LayersCase{"countdown", ",\"h\":6", nullptr, 1},
                      LayersCase{"ice", "", [](CardData& d) { d.ice = 1; }, 1},
                      LayersCase{"stone", "", [](CardData& d) { d.stone = 2; }, 2}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
