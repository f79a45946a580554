/*
 * Plays the wheel through its buttons and compares what the screen shows with what WishWheel has
 * stored. One fixture opens the wheel from an icon on the home, the other puts it straight into a
 * store scene where the test drives the purchase poll by hand. In both, SetUp sets an end time
 * ahead of now and resets the wheel, so a test that needs other tickets or another bonus stores
 * them before it builds the screen. Taps change the stored values first and the texts follow after
 * the animation, which is why the tests let time run between the two checks.
 */
#include <gtest/gtest.h>

#include "core/GameClock.h"
#include "core/HomeHooks.h"
#include "core/StoreProduct.h"
#include "core/ItemCoinsCount.h"
#include "core/ItemManager.h"
#include "core/StringPool.h"
#include "engine/base/RandomSource.h"
#include "engine/platform/LocalTime.h"
#include "engine/ui/Text.h"
#include "eventkit/NodeEventTickets.h"
#include "events/tickets/wishwheel/LayerWishWheel.h"
#include "events/tickets/wishwheel/WishWheel.h"
#include "events/tickets/wishwheel/WishWheelViews.h"
#include "core/ui/PopupArbiter.h"
#include "host/TestHost.h"
#include "names/PoolNames.h"
#include "support/CalendarFixture.h"
#include "events/tickets/TicketHomeFixture.h"
#include "support/StoreFixture.h"
#include "support/TestDriver.h"

namespace {

using tickets::LayerWishWheel;
using tickets::WishWheel;

class WishWheelScreenTest : public TicketHomeTest {
protected:
    void SetUp() override {
        TicketHomeTest::SetUp();
        // The wheel counts as running until this time, and the home's icon place shows only while
        // it runs.
        store()->setDoubleForKey("wish_wheel_endtime", getNowSecs() + 5000);
        WishWheel::reset();
    }
    // Returns null when the icon or the wheel is not found, so callers assert on the result. The
    // check in here is an EXPECT because gtest's fatal assertions need a function that returns
    // void.
    LayerWishWheel* openWheel() {
        openQuietHome();
        EXPECT_TRUE(home->iconPlace(HomeIcon::WishWheel)->isVisible()) << "the icon shows while the wheel runs";
        // The icon on a place of its own, clear of the home's other icons.
        engine::Node* place = engine::Node::create();
        place->setPosition(640, 360);
        home->addChild(place, 50);
        // Calls the hook the home registered for this icon, with the test's own node as the place,
        // so the tap below cannot land on a neighbouring icon.
        homeHooks().icons[static_cast<int>(HomeIcon::WishWheel)](place, home);
        tickets::WishWheelIcon* icon = nullptr;
        for (engine::Node* c : home->getChildren())
            if (auto* i = dynamic_cast<tickets::WishWheelIcon*>(c); i && i->button() && i->button()->getParent()->getParent() == place) icon = i;
        if (icon == nullptr) return nullptr;
        testdriver::tap(icon->button());
        frames(40);
        return dynamic_cast<LayerWishWheel*>(home->getChildByName(getPoolString(pool::node_1003x)));
    }
    // Wheel-coloured pixels (the sectors' saturated fills) in a box, y down.
    int colourful(int x0, int y0, int x1, int y1) const {
        return count(x0, y0, x1, y1, [](engine::Color4B c) {
            const int hi = std::max({c.r, c.g, c.b}), lo = std::min({c.r, c.g, c.b});
            // The gap between the strongest and weakest channel stands for saturation: (220, 60,
            // 40) has a gap of 180 and counts, a greyish (120, 110, 90) has 30 and does not.
            return hi - lo > 90;
        });
    }
};

TEST_F(WishWheelScreenTest, TheIconOpensTheWheelShowingTicketsBonusAndPack) {
    LayerWishWheel* screen = openWheel();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->bonusText()->getString(), "30%");
    EXPECT_EQ(screen->ticketText()->getString(), "10/10");
    EXPECT_TRUE(screen->spinButton()->isEnabled());
    shoot("wish_wheel");
    EXPECT_EQ(standInPixels(), 0);
    EXPECT_LT(canvas_->getPixel(20, 300).r, 150) << "the home is dimmed behind the wheel";
    EXPECT_GT(colourful(170, 110, 610, 560), 60000) << "the wheel";
    EXPECT_GT(colourful(760, 130, 1120, 420), 20000) << "the bonus and the pack";
}

TEST_F(WishWheelScreenTest, ASpinTakesTenTicketsAndLandsOnItsSector) {
    // Stored before the home and the wheel open, so the screen starts out with 23 tickets: enough
    // for two spins, with 3 left over.
    store()->setIntegerForKey("wwt", 23);
    LayerWishWheel* screen = openWheel();
    ASSERT_NE(screen, nullptr);
    testdriver::tap(screen->spinButton());
    EXPECT_TRUE(screen->isSpinning());
    EXPECT_EQ(WishWheel::tickets(), 13) << "stored as the spin starts";
    EXPECT_EQ(WishWheel::spinTimes(), 1);
    EXPECT_FALSE(screen->spinButton()->isEnabled());
    seconds(10.0f);
    EXPECT_FALSE(screen->isSpinning());
    // Full turns are dropped first, then the angle becomes a sector index: a rest at 1935 degrees
    // is 1935 % 360 = 135, and 135 / 45 = 3, the sector of 30 percent.
    const int s = static_cast<int>(std::lround(screen->wheel()->getRotation())) % 360 / 45;
    // Asked with 0 spins, the count at the time of the draw; by now spinTimes() is already 1.
    EXPECT_TRUE(WishWheel::isSectorAllowed(s, 0)) << "a first spin hits a small sector";
    // The bonus starts at 30 and changes only when beaten, so landing on 30 leaves it there and
    // landing on 90 raises it to 90.
    EXPECT_EQ(WishWheel::bonus(), std::max(30, WishWheel::sectorPercent(s)));
    // The text shows the whole count over the price of a spin; it does not wrap at 10.
    EXPECT_EQ(screen->ticketText()->getString(), "13/10");
    EXPECT_EQ(screen->bonusText()->getString(), std::to_string(WishWheel::bonus()) + "%");
    EXPECT_TRUE(screen->spinButton()->isEnabled());
    testdriver::tap(screen->spinButton());
    seconds(10.0f);
    EXPECT_EQ(WishWheel::tickets(), 3);
    testdriver::tap(screen->spinButton());
    EXPECT_FALSE(screen->isSpinning()) << "three tickets pay no spin";
    EXPECT_EQ(WishWheel::spinTimes(), 2);
}

// The store's scene runs the purchase poll once a second, as the home scene does.
class WishWheelPurchaseTest : public StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        app::GameApplication::setUpAssets();
        engine::LocalTime::setLocal(2026, 6, 1, 12, 0, 0);
        store()->setDoubleForKey("wish_wheel_endtime", getNowSecs() + 5000);
        WishWheel::reset();
    }
};

TEST_F(WishWheelPurchaseTest, ABoughtPackIsGrantedOnceAndShown) {
    // Must be stored before the screen is created; at 90 percent the pack holds 34000 coins and 3
    // of each booster.
    store()->setIntegerForKey("wwreward", 90);
    auto* screen = LayerWishWheel::create();
    ASSERT_NE(screen, nullptr);
    scene->addChild(screen, 0, getPoolString(pool::node_1003x));
    frames(40);
    const int coins = ItemCoinsCount::count(), boosters = ItemManager::getCount(2);
    EXPECT_EQ(dynamic_cast<engine::ui::Text*>(screen->buyButton()->getChildByName("Text"))->getString(), "Buy");
    // The host's answer is scripted before the tap, so it is ready when the shop asks.
    host_.scriptPurchase(host::PurchaseOutcome::Complete);
    testdriver::tap(screen->buyButton());
    EXPECT_NE(purchaseContext(WishWheel::kProduct), "") << "the shop asked the host";
    // The tap only starts the purchase; the grant is checked after this poll has run.
    poll();
    frames(30);
    EXPECT_EQ(ItemCoinsCount::count(), coins + 34000);
    EXPECT_EQ(ItemManager::getCount(2), boosters + 3);
    EXPECT_EQ(WishWheel::bonus(), 30) << "the wheel starts over";
    EXPECT_EQ(screen->bonusText()->getString(), "30%");
    auto* done = dynamic_cast<tickets::LayerWishWheelComplete*>(scene->getChildByName("LayerWishWheelComplete"));
    ASSERT_NE(done, nullptr);
    EXPECT_EQ(done->shownItems(), WishWheel::kPackEntries);
    // Further polls find the purchase already settled: a second grant would raise the coins again,
    // by 23000 at the reset bonus.
    poll();
    poll();
    EXPECT_EQ(ItemCoinsCount::count(), coins + 34000) << "granted once";
    testdriver::tap(done->okButton());
    seconds(1.0f);
    EXPECT_NE(scene->getChildByName("LayerWishWheelKeepSpining"), nullptr);
}

TEST_F(WishWheelScreenTest, TheWonPanelBanksTheLevelsTicketsAndFillsTheBar) {
    store()->setIntegerForKey("wwt", 7);
    openQuietHome();
    // count() returns a reference to a counter shared outside any panel, so the test can set the
    // level's tickets directly.
    tickets::NodeWishWheelTicket::count() = 5;
    auto* panel = tickets::LayerWishWheelTickets::create();
    ASSERT_NE(panel, nullptr);
    panel->setPosition(652, 655);
    home->addChild(panel, 100);
    // Adds the counter to the stored tickets, 7 + 5 = 12, and clears it so that the same tickets
    // cannot be banked twice. Both happen at once, before the panel's animation.
    panel->bank(3);
    EXPECT_EQ(WishWheel::tickets(), 12);
    EXPECT_EQ(tickets::NodeWishWheelTicket::count(), 0);
    seconds(3.0f);
    // The bar shows the part towards the next spin, 12 % 10 = 2, and the full ten show up as a
    // spin beside it.
    EXPECT_EQ(panel->progressText()->getString(), "2/10");
    EXPECT_TRUE(panel->spins()->isVisible());
    shoot("wish_wheel_won_panel");
    EXPECT_EQ(standInPixels(), 0);
}

}  // namespace

namespace {

TEST_F(WishWheelScreenTest, TheIconRocksWhileASpinIsHeldAndCarriesItsCaption) {
    struct Case {
        int tickets;
        bool rocks;
    };
    for (const Case& c : {Case{9, false}, Case{10, true}}) {
        SCOPED_TRACE(c.tickets);
        // The tickets are stored before the home opens, so the new icon meets this case's count.
        // Ten pay for a spin and nine do not, which puts the two cases on either side of the
        // limit.
        store()->setIntegerForKey("wwt", c.tickets);
        openQuietHome();
        auto* icon = dynamic_cast<tickets::WishWheelIcon*>(home->getChildByName("WishWheelIcon"));
        ASSERT_NE(icon, nullptr);
        seconds(1.1f);
        EXPECT_EQ(icon->isRocking(), c.rocks);
        ASSERT_NE(icon->caption(), nullptr);
        EXPECT_EQ(icon->caption()->getString(), "Wish Wheel");
    }
}

}  // namespace
