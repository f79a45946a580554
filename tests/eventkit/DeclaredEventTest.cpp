/*
 * Takes a small declared event through the game: its icon on home, its tickets on dealt cards, the
 * HUD counter they fly to and the won panel that banks them. The tests set the local time by hand
 * and start a run relative to it, so the seconds left are exact numbers. Tickets won in a level
 * sit in NodeEventTickets::count until the panel moves them into the demo's stored record, and the
 * table tests check both sides of that move. A separate table of cases checks which clock and type
 * combinations declareEvent accepts.
 */
#include <gtest/gtest.h>

#include <string>

#include "cardgame/cards/attachments/TicketsAttachment.h"
#include "cardgame/layers/LayerWin.h"
#include "cardgame/layers/LevelQuitHooks.h"
#include "core/GameClock.h"
#include "core/StringPool.h"
#include "core/TextFormat.h"
#include "engine/base/RandomSource.h"
#include "engine/platform/LocalTime.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "eventkit/TicketBar.h"
#include "support/CalendarFixture.h"
#include "support/HomeFixture.h"
#include "support/TableFixture.h"
#include "eventkit/DemoEvent.h"

namespace {

using peaks::eventkit::NodeEventTickets;
using peaks::eventkit::TicketBar;

// The demo event's icon takes its place on home, counts down and shows its badge.
TEST_F(HomeTest, ADeclaredEventShowsItsIconWithItsCountdownAndBadge) {
    engine::LocalTime::setLocal(2026, 6, 1, 12, 0, 0);
    ASSERT_TRUE(demo::declare());
    holdOtherEvents({});
    // The end is stored as now plus 5000 seconds, so the time has to be set first; from 12:00:00
    // the run ends at 13:23:20.
    demo::startRun(5000);
    demo::state().record.set(demo::kTickets, 23);
    SceneHome* scene = openHome(kEnterFromOtherScene, 40);
    ASSERT_NE(scene, nullptr);
    EXPECT_TRUE(scene->iconPlace(HomeIcon::Shell)->isVisible());
    auto* icon = dynamic_cast<demo::DemoIcon*>(scene->getChildByName("DemoIcon"));
    ASSERT_NE(icon, nullptr);
    ASSERT_NE(icon->countdown(), nullptr);
    EXPECT_EQ(icon->countdown()->getString(), formatDaysTime(5000));
    // Two seconds on, 5000 - 2 = 4998 are left, but the label follows only when the icon ticks, so
    // a little over a second of frames runs before it is read.
    engine::LocalTime::setLocal(2026, 6, 1, 12, 0, 2);
    seconds(1.1f);
    EXPECT_EQ(icon->countdown()->getString(), formatDaysTime(4998));
    ASSERT_NE(icon->badge(), nullptr);
    EXPECT_TRUE(icon->badge()->isVisible());
    // At ten to a fill, 23 tickets make 23 / 10 = 2 whole fills; the other 3 do not count in the
    // badge.
    EXPECT_EQ(icon->badgeText()->getString(), "2");
    // Over: the icon goes with the next tick.
    engine::LocalTime::setLocal(2026, 6, 1, 14, 0, 0);
    seconds(1.1f);
    EXPECT_FALSE(scene->iconPlace(HomeIcon::Shell)->isVisible());
}

TEST_F(HomeTest, AnUndeclaredEventStaysHidden) {
    engine::LocalTime::setLocal(2026, 6, 1, 12, 0, 0);
    // The run is live in the stored state, so the missing icon comes from the missing declaration
    // alone.
    demo::startRun(5000);
    SceneHome* scene = openHome(kEnterFromOtherScene, 40);
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->getChildByName("DemoIcon"), nullptr);
}

// An event on its own clock shows its icon by that clock and never enters the calendar.
TEST_F(HomeTest, AnOwnClockEventShowsByItsClockWithoutACalendarEntry) {
    engine::LocalTime::setLocal(2026, 6, 1, 12, 0, 0);
    ASSERT_TRUE(demo::declareOwnClock());
    EXPECT_FALSE(ActivitiesManager::isRegistered(peaks::eventkit::kFirstOwnClockType));
    holdOtherEvents({});
    demo::startRun(5000);
    SceneHome* scene = openHome(kEnterFromOtherScene, 40);
    ASSERT_NE(scene, nullptr);
    auto* icon = dynamic_cast<demo::DemoIcon*>(scene->getChildByName("DemoIcon"));
    ASSERT_NE(icon, nullptr);
    EXPECT_TRUE(scene->iconPlace(HomeIcon::Shell)->isVisible());
    EXPECT_EQ(icon->countdown()->getString(), formatDaysTime(5000));
}

// A declaration runs by exactly one clock, of the kind its type calls for.
using DeclareEventClockTest = HomeTest;
TEST_F(DeclareEventClockTest, OneClockOfItsTypesKind) {
    using peaks::eventkit::EventDeclaration;
    const std::function<int()> clock = [] { return 10; };
    struct Case {
        // An int, because the table also tries values outside both ranges: one past the last
        // own-clock type, and -1.
        int type;
        bool calendar, own, declared;
    } cases[] = {
        {kActivityShell, true, false, true},
        {kActivityShell, false, true, false},
        {kActivityShell, true, true, false},
        {peaks::eventkit::kFirstOwnClockType, false, true, true},
        {peaks::eventkit::kFirstOwnClockType, true, false, false},
        {peaks::eventkit::kFirstOwnClockType, true, true, false},
        {peaks::eventkit::kFirstOwnClockType + peaks::eventkit::kOwnClockTypes, false, true, false},
        {-1, false, true, false},
    };
    for (const Case& c : cases) {
        EventDeclaration d;
        d.type = static_cast<EActivitiesType>(c.type);
        if (c.calendar) d.calendar.getLeftTime = clock;
        if (c.own) d.ownClock = clock;
        EXPECT_EQ(peaks::eventkit::declareEvent(d), c.declared) << c.type << " " << c.calendar << c.own;
    }
}

// A card without the attachment counts as zero tickets, so any node on the table can be asked.
int demoTickets(NodeCard* card) {
    auto* t = card->attachment<TicketsAttachment>();
    return t ? t->counts[demo::kTicketKind] : 0;
}

class DeclaredEventTableTest : public TableTest {
protected:
    // The time is set before startRun, which adds its 5000 seconds to the current time. The fixed
    // seed makes random choices repeat from run to run. If the ASSERT fails here, GoogleTest skips
    // the test body but still runs TearDown.
    void SetUp() override {
        TableTest::SetUp();
        engine::LocalTime::setLocal(2026, 6, 1, 12, 0, 0);
        engine::RandomSource::get().fixSeed(11);
        ASSERT_TRUE(demo::declare());
        demo::startRun(5000);
    }
    void TearDown() override {
        engine::LocalTime::useSystemClock();
        TableTest::TearDown();
    }
};

// Ten bare plain cards in a row, all free.
std::string rowOfCards(int n) {
    // Ids start at 1 and t cycles through 0 to 3. With n = 10, x runs from -480 to 240 in steps of
    // 80.
    std::string desk = "[";
    for (int i = 0; i < n; ++i)
        desk += std::string(i ? "," : "") + "{\"id\":" + std::to_string(i + 1) + ",\"t\":" + std::to_string(i % 4) +
                ",\"x\":" + std::to_string(-480 + 80 * i) + ",\"y\":100,\"z\":1}";
    return desk + "]";
}

// Laid on cards at the deal, flown to the HUD counter when played, lost by a quit.
TEST_F(DeclaredEventTableTest, ItsTicketsRideOnCardsAndFlyToItsCounter) {
    writeLevel(40, levelJson(rowOfCards(10), 8));
    LayerCardTable* t = start(40);
    ASSERT_NE(t, nullptr);
    NodeCard* carrier = nullptr;
    int carriers = 0;
    for (NodeCard* card : tableNodes(t))
        if (demoTickets(card) > 0) {
            ++carriers;
            carrier = card;
        }
    EXPECT_GE(carriers, 1);
    EXPECT_LE(carriers, 5);
    ASSERT_NE(carrier, nullptr);
    auto* counter = NodeEventTickets::current(demo::kTicketKind);
    ASSERT_NE(counter, nullptr);
    EXPECT_TRUE(counter->placeholder()->isVisible());
    EXPECT_EQ(counter->text()->getString(), "x0");
    const int n = demoTickets(carrier);
    // Gives the waste card the rank just below the carrier's, so that the tap is a legal play: 5
    // gives 17 % 13 = 4, and 0 wraps round to 12.
    wasteNodes(t).back()->setNumberAndSuit((carrier->cardData.num + 12) % 13, 0);
    t->onCardTapped(carrier);
    seconds(2.5f);
    EXPECT_EQ(NodeEventTickets::count(demo::kTicketKind), n);
    EXPECT_EQ(counter->text()->getString(), "x" + std::to_string(n));
    EXPECT_EQ(quitLossCount(QuitLoss::WishWheelTickets), n);
    EXPECT_EQ(demo::tickets(), 0) << "banked only by a win";
}

// A won level opens the won layer with the event's panel, which banks the level's tickets.
TEST_F(DeclaredEventTableTest, AWonLevelBanksItsTicketsThroughItsPanel) {
    demo::state().record.set(demo::kTickets, 3);
    writeLevel(20, levelJson(rowOfCards(1), 3));
    LayerCardTable* t = start(20);
    ASSERT_NE(t, nullptr);
    engine::Node* won = winWithTickets(t, demo::kTicketKind, 6);
    ASSERT_NE(won, nullptr);
    frames(5);
    auto* panel = dynamic_cast<demo::DemoPanel*>(won->getChildByName(getPoolString(pool::win_panel_shell)));
    ASSERT_NE(panel, nullptr);
    // Three held and six won make nine. The record has them without waiting for the bar, and the
    // level count is 0 because the demo's levelTickets swaps it for zero as it reads it, so the
    // same tickets cannot be banked twice.
    EXPECT_EQ(demo::tickets(), 9);
    EXPECT_EQ(NodeEventTickets::count(demo::kTicketKind), 0);
    seconds(2.5f);
    EXPECT_EQ(panel->progressText()->getString(), "9/10");
    EXPECT_FLOAT_EQ(panel->bar()->getPercent(), 90);
}

// The stored total is held + won; text and bar show what is left of it after whole fills, and
// badge tells whether a fill was completed. With 7 held and 5 won the total is 12: text 2/10, bar
// 20, badge shown.
struct PanelCase {
    const char* name;
    int held, won;
    const char* text;
    float bar;
    bool badge;
};

// The panel's bar by itself: where it stands halfway and where it lands.
TEST_F(DeclaredEventTableTest, ThePanelsBarFillsWrapsAndLandsExactly) {
    const PanelCase cases[] = {
        {"fills", 3, 4, "7/10", 70, false},
        {"wraps", 7, 5, "2/10", 20, true},
        {"lands on full", 6, 4, "0/10", 0, true},
        {"nothing won", 5, 0, "5/10", 50, false},
    };
    auto* scene = engine::Scene::create();
    director()->replaceScene(scene);
    frames(1);
    for (const auto& c : cases) {
        demo::state().record.set(demo::kTickets, c.held);
        // count() returns a reference, so this sets the level's tickets without playing a level.
        NodeEventTickets::count(demo::kTicketKind) = c.won;
        auto* panel = demo::DemoPanel::create();
        ASSERT_NE(panel, nullptr) << c.name;
        scene->addChild(panel);
        panel->bank(3);
        // Before the delay the bar shows what was held.
        seconds(TicketBar::kStartDelay - 0.1f);
        EXPECT_FLOAT_EQ(panel->bar()->getPercent(), TicketBar::percentOf(c.held, demo::kPerFill)) << c.name;
        seconds(2);
        EXPECT_EQ(panel->progressText()->getString(), c.text) << c.name;
        EXPECT_FLOAT_EQ(panel->bar()->getPercent(), c.bar) << c.name;
        EXPECT_FLOAT_EQ(panel->marker()->getPositionX(), TicketBar::markerX(c.bar)) << c.name;
        EXPECT_EQ(panel->spins()->isVisible(), c.badge) << c.name;
        // The record keeps the whole total, 12 in the wrapping case, although the text reads 2/10.
        EXPECT_EQ(demo::tickets(), c.held + c.won) << c.name;
        panel->removeFromParent();
    }
}

}  // namespace
