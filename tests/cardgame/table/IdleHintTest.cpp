/*
 * Deals small levels and checks when the idle hint shows, where it points and what hides it. The
 * fixture writes a level, starts it, then sets the waste top's number so that the free 4 either
 * plays or does not. Simulated time is then stepped to either side of the five-second mark. The
 * waste must be set after the deal and again after a draw, since a new top replaces it.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/KeyValue.h"
#include "names/KeyNames.h"
#include "support/GameNamespaces.h"
#include "support/TableFixture.h"

namespace {

const char* kOneFree = "[{\"id\":1,\"t\":0,\"special\":{\"num\":4},\"x\":0,\"y\":100,\"z\":1}]";
// A second card keeps the level going after a play.
const char* kTwoFree =
    "[{\"id\":1,\"t\":0,\"special\":{\"num\":4},\"x\":-100,\"y\":100,\"z\":1},"
    "{\"id\":2,\"t\":2,\"special\":{\"num\":9},\"x\":100,\"y\":100,\"z\":1}]";

class IdleHint : public TableTest {
protected:
    LayerCardTable* startLevel(int level, int stock = 5, const char* desk = kOneFree) {
        setIntValue(keys::miss_guide, 1);
        setIntValue(keys::streak_guide, 1);
        writeLevel(level, levelJson(desk, stock));
        return start(level);
    }
    // A hint that is null counts as not shown, the same as a hidden one.
    static bool shown(const LayerCardTable* t) { return t->idleHint() != nullptr && t->idleHint()->isVisible(); }
    // The waste top made to match the free card, or not.
    static void matchWaste(LayerCardTable* t, bool playable) { wasteNodes(t).back()->setNumberAndSuit(playable ? 3 : 10, 0); }
};

struct HintCase {
    int level;
    bool atDeal;     // the second level points at once
    bool afterIdle;  // the first four levels point after 5 s without a move
};

// Deriving keeps the parameter off the plain IdleHint, whose TEST_F cases take none.
class IdleHintLevels : public IdleHint, public ::testing::WithParamInterface<HintCase> {};

TEST_P(IdleHintLevels, PointsAfterFiveIdleSecondsOnTheFirstLevelsOnly) {
    const HintCase& c = GetParam();
    LayerCardTable* t = startLevel(c.level);
    ASSERT_NE(t, nullptr);
    matchWaste(t, true);
    EXPECT_EQ(shown(t), c.atDeal);
    seconds(4.8f);
    EXPECT_EQ(shown(t), c.atDeal) << "not before five seconds";
    // 4.8 + 0.4 = 5.2 s, just past the mark.
    seconds(0.4f);
    EXPECT_EQ(shown(t), c.afterIdle);
    // shown() allows for a null hint but the position check does not, so levels expecting none
    // stop here.
    if (!c.afterIdle) return;
    EXPECT_EQ(t->idleHint()->getPosition(), cardById(t, 1)->getPosition() + engine::Vec2(0, 70))
        << "just above the card that plays";
}

// Levels 4 and 5 sit on either side of the cutoff.
INSTANTIATE_TEST_SUITE_P(Levels, IdleHintLevels,
                         ::testing::Values(HintCase{1, false, true}, HintCase{2, true, true}, HintCase{3, false, true},
                                           HintCase{4, false, true}, HintCase{5, false, false},
                                           HintCase{30, false, false}),
                         [](const auto& info) { return "Level" + std::to_string(info.param.level); });

TEST_F(IdleHint, WithNoPlayableCardItPointsAtTheStockAndWithNoStockNowhere) {
    // With a stock of 2, a single draw empties it, as asserted below.
    LayerCardTable* t = startLevel(3, 2);
    ASSERT_NE(t, nullptr);
    matchWaste(t, false);
    seconds(5.2f);
    ASSERT_TRUE(shown(t));
    EXPECT_EQ(t->idleHint()->getPosition(), stockNodes(t).front()->getPosition() + engine::Vec2(0, 70));
    t->drawStock(false);
    settle(t);
    EXPECT_FALSE(shown(t)) << "a draw hides it";
    ASSERT_TRUE(stockNodes(t).empty());
    // The drawn card is now the top and might match the 4, so it is made a 10.
    matchWaste(t, false);
    seconds(5.5f);
    EXPECT_FALSE(shown(t));
}

TEST_F(IdleHint, APlayAndAnUndoHideItAndStartTheClockAgain) {
    LayerCardTable* t = startLevel(4, 5, kTwoFree);
    ASSERT_NE(t, nullptr);
    matchWaste(t, true);
    seconds(5.2f);
    ASSERT_TRUE(shown(t));
    t->onCardTapped(cardById(t, 1));
    EXPECT_FALSE(shown(t));
    settle(t);
    seconds(1.0f);
    t->undo();
    settle(t);
    seconds(1.0f);
    EXPECT_FALSE(shown(t));
    // 1.0 + 4.5 = 5.5 s since the undo settled, enough for a restarted clock.
    seconds(4.5f);
    EXPECT_TRUE(shown(t));
}

}  // namespace
