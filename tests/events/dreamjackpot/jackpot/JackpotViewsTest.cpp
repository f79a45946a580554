/*
 * Drives the jackpot's home icon, its panel for won tickets and its entry in home's popup queue
 * through the fixture, then compares what is drawn with what is stored. The tests first write an
 * end time, tickets and free drops, and only afterwards open home or create the panel, because
 * conversion and display start from the stored values. Five tickets make one free drop, and this
 * rule links the texts, the badge, the bar and the two counters checked throughout.
 */
#include <gtest/gtest.h>

#include "core/GameClock.h"
#include "core/GameItem.h"
#include "core/HomeHooks.h"
#include "core/ItemManager.h"
#include "core/KeyValue.h"
#include "core/events/ActivitiesManager.h"
#include "engine/base/RandomSource.h"
#include "engine/platform/LocalTime.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "events/dreamjackpot/jackpot/GameJackpot.h"
#include "events/dreamjackpot/jackpot/LayerJackpotIcon.h"
#include "events/dreamjackpot/jackpot/LayerJackpotTickets.h"
#include "names/KeyNames.h"
#include "events/dreamjackpot/jackpot/JackpotHomeFixture.h"

namespace {

using peaks::jackpot::GameJackpot;
using peaks::jackpot::LayerJackpotIcon;
using peaks::jackpot::LayerJackpotTickets;

class JackpotViewsTest : public JackpotHomeTest {
protected:
    // Looks only at home's direct children and returns the first one of the type. The result is
    // null when home holds no icon, so callers assert on it before use.
    LayerJackpotIcon* icon() const {
        for (engine::Node* c : home->getChildren())
            if (auto* i = dynamic_cast<LayerJackpotIcon*>(c)) return i;
        return nullptr;
    }
};

TEST_F(JackpotViewsTest, TheIconShowsWhileRunningAndTurnsFiveTicketsIntoADrop) {
    struct Case { int endIn, tickets, drops; bool shown; int dropsAfter, ticketsAfter; };
    const Case cases[] = {
        {5000, 7, 0, true, 1, 0},    // seven read as five: one drop, the two above are lost
        {5000, 4, 2, true, 2, 4},    // four stay tickets
        {172801, 5, 0, false, 1, 0}, // an end more than two days ahead is not running
    };
    // The cases share one fixture, and a conversion changes both counters. Each pass therefore
    // writes the end time, the tickets and the drops again before home is opened.
    for (const Case& c : cases) {
        endIn(c.endIn);
        setIntValue(keys::jackpot_ticket, c.tickets);
        setIntValue(keys::dropFreeCount, c.drops);
        openHome(kEnterFromOtherScene, 40);
        LayerJackpotIcon* shown = icon();
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(home->iconPlace(HomeIcon::Jackpot)->isVisible(), c.shown) << c.endIn;
        // In the third case the place is hidden, yet five tickets still become one drop, so the
        // conversion does not depend on the icon being shown.
        EXPECT_EQ(GameJackpot::getFreeDrops(), c.dropsAfter);
        // A missing key would read as -1, so expecting 0 also demands that the ticket count is
        // still stored after a conversion.
        EXPECT_EQ(getIntValue(keys::jackpot_ticket, -1), c.ticketsAfter);
        EXPECT_EQ(shown->badge()->isVisible(), c.dropsAfter > 0) << "the badge shows the new drop at once";
        if (c.dropsAfter > 0) { EXPECT_EQ(shown->badgeText()->getString(), std::to_string(c.dropsAfter)); }
        if (c.shown) {
            shoot("jackpot_icon");
            EXPECT_EQ(standInPixels(), 0);
        }
    }
}

TEST_F(JackpotViewsTest, TheWonPanelFillsTheNewestTicketAndConvertsAFullBar) {
    struct Case { int stored, shownFrom, dropsAfter, ticketsAfter; };
    // A stored 9 is shown as 4, which leaves one place for the won ticket: 4/5 becomes 5/5, and
    // that gives one drop and no tickets. A stored 3 just becomes 4.
    const Case cases[] = {{0, 0, 0, 1}, {3, 3, 0, 4}, {4, 4, 1, 0}, {9, 4, 1, 0}};
    for (const Case& c : cases) {
        endIn(5000);
        setIntValue(keys::jackpot_ticket, c.stored);
        setIntValue(keys::dropFreeCount, 0);
        auto* scene = engine::Scene::create();
        engine::Director::getInstance()->replaceScene(scene);
        frames(1);
        auto* panel = LayerJackpotTickets::create();
        ASSERT_NE(panel, nullptr);
        scene->addChild(panel);
        // The argument is not added to the tickets: with 3 stored, the panel goes from 3/5 to 4/5.
        panel->bank(3);
        // Read before any time passes, so the panel must still show the old count right after
        // banking.
        EXPECT_EQ(panel->ticketText()->getString(), std::to_string(c.shownFrom) + "/5") << c.stored;
        panel->setPosition(652, 400);
        seconds(1);
        shoot("jackpot_won_panel");
        EXPECT_EQ(standInPixels(), 0);
        seconds(1.2f);
        EXPECT_EQ(panel->ticketText()->getString(), std::to_string(c.shownFrom + 1) + "/5") << "the count steps up at the end";
        // One ticket is 20 percent of the bar. From 4 it ends at 100 and stays there, although the
        // stored tickets are already back at 0.
        EXPECT_FLOAT_EQ(panel->bar()->getPercent(), (c.shownFrom + 1) * 20.0f) << "a conversion does not pull the bar back";
        EXPECT_EQ(GameJackpot::getFreeDrops(), c.dropsAfter);
        EXPECT_EQ(GameJackpot::getTickets(), c.ticketsAfter);
        EXPECT_EQ(panel->badge()->isVisible(), c.dropsAfter > 0);
    }
}

TEST_F(JackpotViewsTest, FreeDropsGrantedAsItemsLandInTheCount) {
    endIn(5000);
    setIntValue(keys::dropFreeCount, 1);
    // Adding this kind goes to the drop counter, 1 + 3 = 4, and leaves the booster key of the same
    // kind at 0.
    ItemManager::addCount(kItemJackpotFreeDrops, 3);
    EXPECT_EQ(GameJackpot::getFreeDrops(), 4);
    EXPECT_EQ(getIntValue(keys::booster_count(kItemJackpotFreeDrops), 0), 0) << "not kept as a booster";
}

TEST_F(JackpotViewsTest, TheCalendarStartsTheJackpotAndTheQueueOpensItsScene) {
    // Declared on the kit: the calendar knows the jackpot's time left.
    EXPECT_TRUE(ActivitiesManager::isRegistered(kActivityJackpot));
    endIn(5000);
    setIntValue(keys::dropFreeCount, 2);
    // A last show time of 0 puts the previous showing far in the past, so the waiting time cannot
    // keep the entry from being due.
    setIntValue(keys::last_jack_showtime, 0);
    openHome(kEnterFromOtherScene, 40);
    const HomeHooks::Popup& entry = homeHooks().popups[static_cast<int>(HomePopup::Jackpot)];
    // Both members are called below, so an unset one has to end the test here.
    ASSERT_TRUE(entry.isDue && entry.open);
    EXPECT_TRUE(entry.isDue()) << "two free drops make the jackpot due";
    entry.open(home);
    seconds(1);
    EXPECT_NE(running(), nullptr) << "the queue opens the jackpot's scene";
    // The two free drops were enough to make the entry due before, so it is the show time written
    // on opening that now holds it back.
    EXPECT_FALSE(entry.isDue()) << "not again within 780 s";
    EXPECT_EQ(getIntValue(keys::last_jack_showtime, 0), getNowSecs());
}

}  // namespace
