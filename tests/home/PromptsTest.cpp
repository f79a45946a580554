/*
 * Tests two popups of the home: the rating prompt, with its rule for opening and its place in the
 * popup queue, and the item overview opened with the A key. The rule is checked directly from a
 * level and a stored count, the rest through a home that is really open.
 */
#include <gtest/gtest.h>

#include "core/GameItem.h"
#include "core/KeyValue.h"
#include "core/LevelProgress.h"
#include "core/lives/LayerLives.h"
#include "engine/events/EventDispatcher.h"
#include "engine/platform/LocalTime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "home/LayerHomeKeyPopup.h"
#include "home/prompts/LayerRateUs.h"
#include "names/KeyNames.h"
#include "support/HomeFixture.h"

namespace {

using Prompts = HomeTest;

// rated is the value stored under good_time, the count that a tap on the rate button raises by
// one.
struct RateCase {
    int level, rated;
    bool opens;
};

class RateAt : public Prompts, public ::testing::WithParamInterface<RateCase> {};

TEST_P(RateAt, OpensOnlyAtItsLevelsUntilRatedTwice) {
    setCurrentLevel(GetParam().level);
    setIntValue(keys::good_time, GetParam().rated);
    EXPECT_EQ(LayerRateUs::shouldAutoShow(), GetParam().opens);
}

// Levels 20 and 21 with the same count show that the level decides. Level 150 still opens after
// one rating, and a count of 2 gives no prompt.
INSTANTIATE_TEST_SUITE_P(Cases, RateAt,
                         ::testing::Values(RateCase{20, 0, true}, RateCase{21, 0, false}, RateCase{150, 1, true},
                                           RateCase{7, 2, false}));

TEST_F(Prompts, RatingCountsAsksTheHostAndMovesTheQueueOn) {
    int steps = 0;
    // Only this test's entries: the store's sale (due from level 19) stays out.
    homeHooks().popups = {};
    homeHooks().popups[static_cast<int>(HomePopup::RateUs)] = {[] { return LayerRateUs::shouldAutoShow(); },
                                                               [](engine::Node* h) { h->addChild(LayerRateUs::create()); }};
    // Shell is the entry after the prompt, so its counter shows whether the queue moved on. The
    // test posts no notification itself: the tap on the rate button has to do it.
    homeHooks().popups[static_cast<int>(HomePopup::Shell)] = {[] { return true; }, [&steps](engine::Node*) { ++steps; }};
    openHome(kEnterAfterLeavingLevel, 20);
    seconds(1.0f);
    LayerRateUs* rate = nullptr;
    for (engine::Node* n : home->getChildren())
        if (auto* r = dynamic_cast<LayerRateUs*>(n)) rate = r;
    ASSERT_NE(rate, nullptr);
    EXPECT_NE(textChild(rate->rateButton)->getString(), textChild(rate->laterButton)->getString());
    tap(rate->rateButton);
    seconds(0.5f);
    EXPECT_EQ(getIntValue(keys::good_time, 0), 1);
    ASSERT_FALSE(host_.messages.empty());
    EXPECT_EQ(host_.messages.back(), 30);
    EXPECT_EQ(steps, 1) << "the next popup of the queue";
    // The level is still 20, where the prompt had opened.
    EXPECT_FALSE(LayerRateUs::shouldAutoShow()) << "once a run";
}

TEST_F(Prompts, TheAKeyOpensAnItemOverviewEachTime) {
    engine::LocalTime::setLocal(2026, 5, 1, 12, 0, 0);  // a clock that stands still
    LayerLives::addUnlimitedLivesTime(90);
    openHome(kEnterAfterLeavingLevel, 12);
    auto* events = engine::Director::getInstance()->getEventDispatcher();
    // Two popups are expected from these four events. The B key opens nothing, and of the three A
    // events only the two with false as second argument open one.
    events->handleKey(engine::KeyCode::KEY_B, false);
    events->handleKey(engine::KeyCode::KEY_A, true);
    events->handleKey(engine::KeyCode::KEY_A, false);
    events->handleKey(engine::KeyCode::KEY_A, false);
    frames(1);
    int popups = 0;
    LayerHomeKeyPopup* popup = nullptr;
    for (engine::Node* n : home->getChildren())
        if (auto* p = dynamic_cast<LayerHomeKeyPopup*>(n)) {
            ++popups;
            popup = p;
        }
    EXPECT_EQ(popups, 2);
    ASSERT_NE(popup, nullptr);
    engine::Node* panel = LayerHomeKeyPopup::child(popup->root(), {pool::panel_frame, pool::panel});
    std::vector<engine::Node*> icons;
    for (engine::Node* n : panel->getChildren())
        if (n->getName() == "item") icons.push_back(n);
    ASSERT_EQ(icons.size(), 39u);
    // Icons stand six to a row, 90 apart across and 100 down. Index 38 is row 6, column 2, so x is
    // 80 + 2 * 90 = 260 and y is 333 - 6 * 100 = -267.
    EXPECT_EQ(icons[0]->getPosition(), engine::Vec2(80, 333));
    EXPECT_EQ(icons[6]->getPosition(), engine::Vec2(80, 233));
    EXPECT_EQ(icons[38]->getPosition(), engine::Vec2(260, -267));
    // The icons follow the order of the item ids, so an id serves as index. The 90 seconds added
    // above read as 01:30 because the clock does not move.
    ASSERT_NE(textChild(icons[kItemUnlimitedLives]), nullptr);
    EXPECT_EQ(textChild(icons[kItemUnlimitedLives])->getString(), "01:30");
}

}  // namespace
