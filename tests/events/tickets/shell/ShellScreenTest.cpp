/*
 * Plays the shell climb through its screen as a player would: open it from the home icon, start,
 * pick shells, meet the ghost, then collect or give up. Each test first writes the stored floor,
 * tickets or finds, so that the screen opens in the middle of a climb without playing up to it. It
 * then taps the nodes and lets the animations run before it reads both the widgets and ShellEvent.
 * The stored state must be in place before openShell(), and a test must wait out a pick before it
 * taps again. Pictures are taken along the way and checked for colours in fixed boxes.
 */
#include <gtest/gtest.h>

#include "cardgame/layers/LevelWonHooks.h"
#include "core/GameClock.h"
#include "core/HomeHooks.h"
#include "core/ItemCoinsCount.h"
#include "core/ItemManager.h"
#include "core/StringPool.h"
#include "core/lives/LayerLives.h"
#include "engine/ui/Text.h"
#include "events/tickets/TicketHomeFixture.h"
#include "events/tickets/shell/LayerShell.h"
#include "events/tickets/shell/ShellEvent.h"
#include "events/tickets/shell/ShellViews.h"
#include "names/PoolNames.h"
#include "support/TestDriver.h"

namespace {

using tickets::LayerShell;
using tickets::ShellEvent;

// Long enough for a whole pick to play, from the shells opening to the climb or the ghost; after
// it the screen must no longer be picking.
constexpr float kPickSeconds = 4.0f;

// Keeps the event running and offers helpers to open the screen and to read or write the stored
// finds.
class ShellScreenTest : public TicketHomeTest {
protected:
    // The show time is set to now because the climb can open by itself when it was last shown more
    // than 900 seconds ago, and a screen opened that way would get in the way of the one the test
    // opens.
    void SetUp() override {
        TicketHomeTest::SetUp();
        store()->setDoubleForKey("shell_endTime", getNowSecs() + 5000);
        store()->setIntegerForKey("last_shell_showtime", getNowSecs());  // not opened by the queue
    }
    // Opens the climb as a player does: the home icon, tapped.
    LayerShell* openShell() {
        openQuietHome();
        EXPECT_TRUE(home->iconPlace(HomeIcon::Shell)->isVisible()) << "the icon shows while the event runs";
        // The icon gets a place of its own in the middle of the window, well clear of the home's
        // layout, so that the tap lands on it.
        engine::Node* place = engine::Node::create();
        place->setPosition(640, 360);
        home->addChild(place, 50);
        // Calls the home's registered hook, the same entry that fills the icon's place on the
        // home, instead of creating the icon directly.
        homeHooks().icons[static_cast<int>(HomeIcon::Shell)](place, home);
        tickets::LayerShellIcon* icon = nullptr;
        // The home may already hold an icon of this class from its own layout. The right one is
        // known by its button, whose grandparent is the place made above.
        for (engine::Node* c : home->getChildren())
            if (auto* i = dynamic_cast<tickets::LayerShellIcon*>(c); i && i->button() && i->button()->getParent()->getParent() == place) icon = i;
        // A null from here or from the lookup below means the screen did not open; callers must
        // check for it before they go on.
        if (icon == nullptr) return nullptr;
        testdriver::tap(icon->button());
        // The icon's own place moves aside, so it covers nothing of the screen.
        place->setPosition(-500, -500);
        frames(40);
        return dynamic_cast<LayerShell*>(home->getChildByName(getPoolString(pool::shell_layer)));
    }
    // Adds up the stored finds of every kind, so it sees what was saved and not what the screen
    // holds in memory.
    static int totalFound() {
        int n = 0;
        for (int c : ShellEvent::loadRewards()) n += c;
        return n;
    }
    // Takes pairs of kind and count. Kinds not named are stored as zero, and everything stored
    // before is replaced.
    static void storeRewards(std::initializer_list<std::pair<int, int>> found) {
        ShellEvent::Counts counts{};
        for (auto [k, n] : found) counts[k] = n;
        ShellEvent::saveRewards(counts);
    }
    // The shell sheet's pink of the clams, in a box (y down).
    int clamPink(int x0, int y0, int x1, int y1) const {
        return count(x0, y0, x1, y1, [](engine::Color4B c) { return c.r > 200 && c.g < 170 && c.b > 120 && c.b < 230; });
    }
};

TEST_F(ShellScreenTest, TheIconOpensTheStartViewOverADimmedHome) {
    LayerShell* screen = openShell();
    ASSERT_NE(screen, nullptr);
    // More frames on top of the 40 in openShell(), so the opening has settled before visibility
    // and pixels are read.
    frames(40);
    EXPECT_TRUE(screen->startPanel()->isVisible());
    EXPECT_TRUE(screen->mainButton()->isVisible());
    EXPECT_EQ(screen->ticketText()->getString(), "10") << "a fresh store holds ten tickets";
    shoot("shell_start");
    EXPECT_EQ(standInPixels(), 0);
    // The home's wall beside the panel is dimmed.
    const engine::Color4B wall = canvas_->getPixel(20, 300);
    EXPECT_LT(wall.r, 150);
    // The reef tower with its deep water.
    EXPECT_GT(count(100, 100, 400, 620, [](engine::Color4B c) { return c.b > 150 && c.r < 120; }), 60000);
}

// The same price rule as in the model, now through the button: 7 missing tickets at 2000 each show
// as "14,000". One coin short, the tap must leave both the coins and the floor as they were.
TEST_F(ShellScreenTest, TheStartPaysForMissingTicketsOrAsksForCoins) {
    struct Case {
        int tickets, coins;
        int floorAfter, coinsAfter;
    };
    for (const Case& c : {Case{10, 0, 0, 0}, Case{3, 14000, 0, 0}, Case{3, 13999, -1, 13999}}) {
        SCOPED_TRACE(c.tickets * 100000 + c.coins);
        store()->setIntegerForKey("shell_ticket", c.tickets);
        // A case that pays leaves the floor at 0, and the next screen would then open inside a
        // climb instead of at the start view. Writing -1 brings the start back.
        store()->setIntegerForKey("shell_floor", -1);
        ItemCoinsCount::addCount(c.coins - ItemCoinsCount::count());
        LayerShell* screen = openShell();
        ASSERT_NE(screen, nullptr);
        frames(40);
        if (c.tickets < 10) { EXPECT_EQ(screen->coinText()->getString(), "14,000"); }
        testdriver::tap(screen->mainButton());
        frames(5);
        EXPECT_EQ(ShellEvent::floor(), c.floorAfter);
        EXPECT_EQ(ItemCoinsCount::count(), c.coinsAfter);
        // The screen is looked up on the home by name, so the old one has to go before the next
        // case opens its own.
        screen->removeFromParent();
        frames(2);
    }
}

// A stored floor of 0 is a climb already begun, so no ticket or coin is needed here and the shells
// can be tapped at once.
TEST_F(ShellScreenTest, APickOnTheFirstFloorFindsARewardAndClimbs) {
    store()->setIntegerForKey("shell_floor", 0);
    LayerShell* screen = openShell();
    ASSERT_NE(screen, nullptr);
    frames(60);
    testdriver::tap(screen->shell(2));
    EXPECT_TRUE(screen->isPicking());
    // Stops partway through the pick, while the shells stand open, to take a picture of their
    // contents; the full wait follows.
    seconds(1.3f);
    shoot("shell_pick_open");
    EXPECT_EQ(standInPixels(), 0);
    seconds(kPickSeconds);
    EXPECT_FALSE(screen->isPicking());
    EXPECT_EQ(ShellEvent::floor(), 1) << "the ghost never waits on the first floors";
    EXPECT_EQ(totalFound(), 1);
    int shown = 0;
    // A kind without an icon in the bar gives null, hence the check first. Each visible icon adds
    // 1, and a single pick may light only one.
    for (int k = 0; k < ShellEvent::kKinds; ++k) shown += screen->barIcon(k) != nullptr && screen->barIcon(k)->isVisible();
    EXPECT_EQ(shown, 1) << "the find shows in the bar";
    EXPECT_TRUE(screen->mainButton()->isEnabled()) << "now it can be collected";
    shoot("shell_pick");
    EXPECT_EQ(standInPixels(), 0);
    EXPECT_GT(clamPink(500, 150, 1140, 330), 8000) << "the four clams";
}

// The meeting is certain, not lucky. Floor 10 draws a threshold from 4 to 6, and with the last
// meeting at -1 the climb is 11 floors on, past any of them, so the ghost is under whichever shell
// is tapped.
TEST_F(ShellScreenTest, TheGhostStopsTheClimbUntilATreat) {
    store()->setIntegerForKey("shell_floor", 10);
    store()->setIntegerForKey("ghost_floor", -1);
    ItemCoinsCount::addCount(20000 - ItemCoinsCount::count());
    LayerShell* screen = openShell();
    ASSERT_NE(screen, nullptr);
    frames(60);
    testdriver::tap(screen->shell(0));
    seconds(kPickSeconds);
    EXPECT_EQ(ShellEvent::floor(), 10) << "the ghost: no floor climbed";
    EXPECT_EQ(ShellEvent::ghostFloor(), 10);
    // The treat panel takes the place of the row of shells, so exactly one of the two shows. The
    // treat below must swap them back.
    ASSERT_TRUE(screen->treatPanel()->isVisible());
    EXPECT_FALSE(screen->shellRow()->isVisible());
    EXPECT_EQ(screen->priceText()->getString(), "0") << "the first treat is free";
    seconds(1.5f);
    shoot("shell_ghost");
    EXPECT_EQ(standInPixels(), 0);
    testdriver::tap(screen->treatButton());
    frames(5);
    EXPECT_EQ(ShellEvent::treats(), 1);
    // The first treat costs nothing, so the 20000 coins must be untouched; the treat is counted
    // all the same, since the count sets the next price.
    EXPECT_EQ(ItemCoinsCount::count(), 20000);
    EXPECT_TRUE(screen->shellRow()->isVisible());
    EXPECT_FALSE(screen->treatPanel()->isVisible());
    EXPECT_EQ(ShellEvent::floor(), 10) << "the same floor is picked again";
}

// Giving up goes through a dialog, and only its confirm button ends the climb. The finds stored
// beforehand must be gone afterwards, with the coins neither paid out nor refunded.
TEST_F(ShellScreenTest, GivingUpAtTheGhostLosesTheFinds) {
    store()->setIntegerForKey("shell_floor", 10);
    storeRewards({{3, 2}, {8, 1}});
    const int coins = ItemCoinsCount::count();
    LayerShell* screen = openShell();
    ASSERT_NE(screen, nullptr);
    frames(60);
    testdriver::tap(screen->shell(1));
    seconds(kPickSeconds);
    ASSERT_TRUE(screen->treatPanel()->isVisible());
    testdriver::tap(screen->giveUpButton());
    frames(30);
    ASSERT_NE(screen->dialog(LayerShell::kQuitName), nullptr);
    shoot("shell_give_up");
    EXPECT_EQ(standInPixels(), 0);
    testdriver::tap(screen->dialogButton(LayerShell::kQuitName, LayerShell::kGiveUp));
    seconds(0.5f);
    EXPECT_EQ(totalFound(), 0);
    EXPECT_EQ(ShellEvent::floor(), -1);
    // No start was made in this test, and a store without the key would read as ten tickets. Zero
    // therefore shows that giving up itself clears them.
    EXPECT_EQ(ShellEvent::getTickets(), 0);
    EXPECT_EQ(ItemCoinsCount::count(), coins);
    EXPECT_EQ(screen->dialog(LayerShell::kQuitName), nullptr);
    EXPECT_TRUE(screen->startPanel()->isVisible() || screen->mainButton()->isVisible());
}

// Floor 29 is the top, where collecting adds the coin bonus. The finds are three of item 2 and one
// of kind 1, which is 30 minutes of lives; none are coins, so the 101,500 in the bar is the bonus
// alone.
TEST_F(ShellScreenTest, CollectingAtTheTopPaysOnceWithTheBonus) {
    store()->setIntegerForKey("shell_floor", 29);
    storeRewards({{2, 3}, {1, 1}});
    // What the player holds is read before the screen opens, as the payout is checked as a
    // difference. For the lives that is 30 × 60 = 1800 seconds more, with 5 allowed for time
    // passing.
    const int coins = ItemCoinsCount::count(), undo = ItemManager::getCount(2);
    const int lives = LayerLives::getUnlimitedLivesLeftTime();
    LayerShell* screen = openShell();
    ASSERT_NE(screen, nullptr);
    seconds(1.5f);
    EXPECT_TRUE(screen->topPanel()->isVisible());
    ASSERT_NE(screen->barIcon(0), nullptr);
    EXPECT_TRUE(screen->barIcon(0)->isVisible()) << "the top's coins show with the finds";
    EXPECT_EQ(LayerShell::amountText(screen->barIcon(0))->getString(), "101,500");
    testdriver::tap(screen->mainButton());
    frames(30);
    ASSERT_NE(screen->dialog(LayerShell::kRewardName), nullptr);
    shoot("shell_collect");
    EXPECT_EQ(standInPixels(), 0);
    testdriver::tap(screen->dialogButton(LayerShell::kRewardName, LayerShell::kCollect));
    seconds(2.0f);
    EXPECT_EQ(ItemCoinsCount::count(), coins + 101500);
    EXPECT_EQ(ItemManager::getCount(2), undo + 3);
    EXPECT_GE(LayerLives::getUnlimitedLivesLeftTime(), lives + 30 * 60 - 5);
    EXPECT_EQ(ShellEvent::floor(), -1);
    EXPECT_EQ(totalFound(), 0);
    EXPECT_EQ(screen->dialog(LayerShell::kRewardName), nullptr);
    // Waits again after the dialog has gone, so a second payment set off late by an animation
    // would show up in the coins.
    seconds(2.0f);
    EXPECT_EQ(ItemCoinsCount::count(), coins + 101500) << "paid once";
}

// Once floors have been climbed and something found, the close button must not simply leave. It
// asks first, and the way out leads to the collect dialog, so the finds are not dropped unnoticed.
TEST_F(ShellScreenTest, LeavingAfterAClimbLeadsToTheCollect) {
    store()->setIntegerForKey("shell_floor", 4);
    storeRewards({{0, 2}});
    LayerShell* screen = openShell();
    ASSERT_NE(screen, nullptr);
    frames(60);
    testdriver::tap(screen->closeButton());
    frames(30);
    ASSERT_NE(screen->dialog(LayerShell::kQuitName), nullptr);
    shoot("shell_quit");
    EXPECT_EQ(standInPixels(), 0);
    testdriver::tap(screen->dialogButton(LayerShell::kQuitName, LayerShell::kGo));
    seconds(0.6f);
    EXPECT_NE(screen->dialog(LayerShell::kRewardName), nullptr);
}

// Unlike the jigsaw's panel, which banks every star, this one adds a single ticket however many it
// is given: 4 held and bank(3) make 5.
TEST_F(ShellScreenTest, TheWonPanelBanksOneTicketBelowTen) {
    store()->setIntegerForKey("shell_ticket", 4);
    openQuietHome();
    const cardgame::LevelWonHooks::Panel* shell = nullptr;
    for (const auto& p : cardgame::levelWonHooks().panels)
        if (getPoolString(p.nodeName) == getPoolString(pool::win_panel_shell)) shell = &p;
    ASSERT_NE(shell, nullptr);
    auto* panel = dynamic_cast<tickets::LayerShellTickets*>(shell->make());
    ASSERT_NE(panel, nullptr);
    panel->setPosition(652, 655);
    home->addChild(panel, 100);
    panel->bank(3);
    EXPECT_EQ(ShellEvent::getTickets(), 5);
    seconds(3.0f);
    EXPECT_EQ(panel->progressText()->getString(), "5/10");
    shoot("shell_won_panel");
    EXPECT_EQ(standInPixels(), 0);
    // At ten tickets make() must return null, so a caller has to expect that a panel may not be
    // built.
    store()->setIntegerForKey("shell_ticket", 10);
    EXPECT_EQ(shell->make(), nullptr) << "with ten held the level adds none";
    EXPECT_EQ(ShellEvent::getTickets(), 10);
}

}  // namespace

namespace {

// Bubbles rise at the screen's sides the whole time it shows, on a loop of their own.
TEST_F(ShellScreenTest, BubblesRiseAtTheSidesAllTheWhile) {
    LayerShell* screen = openShell();
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(screen->decorationLook(), nullptr);
    // The bubbles have a timeline of their own, apart from the one that opens and closes the
    // screen, so they keep moving while the rest stands still.
    EXPECT_TRUE(screen->decorationLook()->isPlaying());
    EXPECT_EQ(screen->decorationLook()->getStartFrame(), 0);
    EXPECT_EQ(screen->decorationLook()->getEndFrame(), 120);
    engine::Node* bubbles = ui::Screen::child(screen->root(), {pool::panel_b, pool::shell_bubbles});
    ASSERT_NE(bubbles, nullptr);
    ASSERT_GE(bubbles->getChildrenCount(), 4u);
    engine::Node* bubble = bubbles->getChildren().front();
    // One bubble is followed by its position. It has to stay in the narrow strips at the sides,
    // since in the middle the tower or the panel would cover it.
    const float x = bubble->getPositionX();
    // Outside the tower and the panel, where the dimmed home shows.
    EXPECT_TRUE(x < 80 || x > 1205) << x;
    float y = bubble->getPositionY();
    int rises = 0;
    // Takes ten samples six frames apart; a greater y is higher up. Falling back to the bottom
    // counts as one sample without a rise, so eight of ten leaves room for the loop to start
    // again.
    for (int i = 0; i < 10; ++i) {
        frames(6);
        rises += bubble->getPositionY() > y ? 1 : 0;
        y = bubble->getPositionY();
    }
    EXPECT_GE(rises, 8) << "it goes up, and starts again from below once at the top";
    seconds(3.0f);
    EXPECT_TRUE(screen->decorationLook()->isPlaying()) << "it loops";
    shoot("shell_bubbles");
    EXPECT_EQ(standInPixels(), 0);
}

}  // namespace
