/*
 * Drives the jigsaw event's screens inside a simulated home and store, checking the model's
 * numbers, the node tree and the rendered pixels. A test puts the shared Jigsaw state where it
 * wants it, opens a screen, taps real buttons and then runs frames, since popups and payouts
 * arrive only after their animations. The state is static and outlives any one screen, which is
 * why counts are often read first and compared as differences. Faces are drawn at random, so a
 * test that needs a given face writes the reward index itself, after the roll and before the
 * result appears. The purchase tests use a store scene instead, where a poll delivers the goods.
 */
#include <gtest/gtest.h>

#include <functional>

#include "core/GameClock.h"
#include "core/HomeHooks.h"
#include "core/ItemCoinsCount.h"
#include "core/StringPool.h"
#include "engine/base/RandomSource.h"
#include "engine/platform/LocalTime.h"
#include "engine/ui/Text.h"
#include "events/tickets/jigsaw/Jigsaw.h"
#include "events/tickets/jigsaw/JigsawShop.h"
#include "events/tickets/jigsaw/JigsawViews.h"
#include "app/GameApplication.h"
#include "core/ItemManager.h"
#include "host/TestHost.h"
#include "support/StoreFixture.h"
#include "events/tickets/jigsaw/LayerJigsaw.h"
#include "events/tickets/jigsaw/LayerJigsawConvert.h"
#include "eventkit/NodeEventTimer.h"
#include "cardgame/layers/LevelWonHooks.h"
#include "core/ui/PopupArbiter.h"
#include "home/rewards/RewardPopups.h"
#include "names/PoolNames.h"
#include "support/CalendarFixture.h"
#include "events/tickets/TicketHomeFixture.h"
#include "events/tickets/jigsaw/JigsawHomeFixture.h"
#include "support/TestDriver.h"

namespace {

using tickets::Jigsaw;
using tickets::LayerJigsaw;

// Adds a lookup for the result popup to the jigsaw home fixture. The popup is found by its node
// name on the home, not through the screen that rolled, so the lookup still works once that screen
// is gone.
class JigsawScreenTest : public JigsawHomeTest {
protected:
    // Gives null both when no child has the name and when the child is of another class, so a test
    // can use it to prove the popup's absence as well as its presence.
    tickets::LayerJigsawReward* result() { return dynamic_cast<tickets::LayerJigsawReward*>(home->getChildByName("LayerJigsawReward")); }
};

// The ticket text shows what is left after whole tens are taken: 25 tickets leave 5, hence "5/10".
// Pieces 3 and 4 are a pair on purpose, one owned and one not, so a board that showed everything
// or nothing would fail.
TEST_F(JigsawScreenTest, OpeningTurnsTicketsIntoDiceAndShowsTheDieOverTheBoard) {
    Jigsaw::addTicket(25);
    Jigsaw::addDice(-2);
    Jigsaw::setPieceOwned(3, true);
    LayerJigsaw* screen = openJigsaw();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(Jigsaw::dice(), 4);
    EXPECT_EQ(screen->diceText()->getString(), "x4");
    EXPECT_EQ(screen->ticketText()->getString(), "5/10");
    EXPECT_TRUE(screen->piece(3)->isVisible());
    EXPECT_FALSE(screen->piece(4)->isVisible());
    ASSERT_NE(screen->die(), nullptr);
    EXPECT_TRUE(screen->die()->isVisible());
    shoot("jigsaw");
    // The pixel checks from here on depend on the layout. Each counts the pixels in a box that
    // match a colour range and asks for a minimum, which tolerates small rendering differences but
    // not a moved or missing element.
    EXPECT_EQ(standInPixels(), 0);
    EXPECT_LT(canvas_->getPixel(20, 300).r, 150) << "the home is dimmed behind the screen";
    // The title on its ribbon, the ribbon over the home's lives counter.
    EXPECT_GT(count(300, 40, 560, 110, [](engine::Color4B c) { return c.r > 200 && c.g > 80 && c.g < 190 && c.b < 110; }), 5000);
    // The picture to complete shows faintly in the empty cells.
    EXPECT_GT(count(250, 500, 650, 590, [](engine::Color4B c) { return c.g > c.b + 20 && c.g > 180; }), 3000);
    // The die's ivory faces over the dice panel.
    EXPECT_GT(count(950, 330, 1070, 450, [](engine::Color4B c) { return c.r > 215 && c.g > 205 && c.b > 180; }), 1500);
    // The placed piece shows the picture's sky in its cell.
    EXPECT_GT(count(560, 150, 640, 230, [](engine::Color4B c) { return c.b > 150 && c.r < 160; }), 1000);
}

// Follows one throw from tap to payout. The die is spent at the tap, before the face is shown, so
// the count is already down to 1 while the roll is still running.
TEST_F(JigsawScreenTest, AThrowDrawsAFaceAndItsClaimPays) {
    LayerJigsaw* screen = openJigsaw();
    ASSERT_NE(screen, nullptr);
    testdriver::tap(screen->rollButton());
    EXPECT_TRUE(screen->isRolling());
    EXPECT_EQ(Jigsaw::dice(), 1);
    // Catches the die in mid throw for a picture. With the 1.5 seconds below this makes 2.2
    // seconds, the wait the other tests here also use before they expect a result.
    seconds(0.7f);
    shoot("jigsaw_throw");
    EXPECT_EQ(standInPixels(), 0);
    seconds(1.5f);
    ASSERT_NE(result(), nullptr);
    // The 3D die and its flat picture swap places while a popup is up: one is hidden as the other
    // is shown, and the claim below must bring the 3D die back.
    EXPECT_FALSE(screen->die()->isVisible()) << "the 2D die stands in under the popup";
    EXPECT_TRUE(screen->diePicture()->isVisible());
    shoot("jigsaw_result");
    EXPECT_EQ(standInPixels(), 0);
    // The reward and both counts have to be read before the claim, because the tap pays out and
    // closes the popup. The face is random, so only the branch that matches it is checked; a face
    // that is neither a piece nor coins is tested just for the popup closing.
    const Jigsaw::Reward r = Jigsaw::faceReward();
    const int pieces = Jigsaw::getPieceCount(), coins = ItemCoinsCount::count();
    testdriver::tap(result()->claimButton());
    seconds(2.0f);
    if (r.item == Jigsaw::kItemPiece) {
        EXPECT_EQ(Jigsaw::getPieceCount(), pieces + 1);
    } else if (r.item == Jigsaw::kItemCoins) {
        EXPECT_EQ(ItemCoinsCount::count(), coins + 2000);
    }
    EXPECT_EQ(result(), nullptr);
    EXPECT_TRUE(screen->die()->isVisible());
}

TEST_F(JigsawScreenTest, WithNoDieTheRollIsRefused) {
    Jigsaw::addDice(-2);
    LayerJigsaw* screen = openJigsaw();
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(screen->roll());
    seconds(2.5f);
    EXPECT_EQ(result(), nullptr);
    EXPECT_EQ(Jigsaw::dice(), 0);
}

// Shows that paying out a piece does not depend on the jigsaw screen being alive. Four pieces are
// owned beforehand, so the claimed one is the fifth, the count at which a chest is expected.
TEST_F(JigsawScreenTest, APieceClaimedAfterTheScreenWentIsStillPlacedAndReachesItsMilestone) {
    for (int k = 0; k < 4; ++k) Jigsaw::setPieceOwned(k, true);
    LayerJigsaw* screen = openJigsaw();
    ASSERT_NE(screen, nullptr);
    // The model is rolled directly, without the screen's animation, and the face is then
    // overwritten with a piece face. The popup is built by hand under the name the screen's own
    // result carries.
    Jigsaw::roll();
    Jigsaw::rewardIndex() = 4;
    auto* popup = tickets::LayerJigsawReward::create();
    home->addChild(popup, 100, "LayerJigsawReward");
    // The screen goes while the popup is still open on the home, so the claim has no screen to
    // report to.
    screen->removeFromParent();
    frames(30);
    testdriver::tap(popup->claimButton());
    seconds(2.0f);
    EXPECT_EQ(Jigsaw::getPieceCount(), 5);
    bool chest = false;
    // The chest is searched for by class among the home's children, so the check does not rest on
    // its node name.
    for (engine::Node* c : home->getChildren()) chest = chest || dynamic_cast<home::LayerChestReward2*>(c) != nullptr;
    EXPECT_TRUE(chest) << "the fifth piece's chest opens";
}

}  // namespace

namespace {

// The difference passed to addDice leaves exactly one die whatever was held before, so this throw
// uses up the last one and the claim must lead on to the shop.
TEST_F(JigsawScreenTest, ClaimingTheLastDiesRewardOpensTheShopOverThePictureOfTheDie) {
    Jigsaw::addDice(1 - Jigsaw::dice());
    LayerJigsaw* screen = openJigsaw();
    ASSERT_NE(screen, nullptr);
    testdriver::tap(screen->rollButton());
    seconds(2.2f);
    ASSERT_NE(result(), nullptr);
    testdriver::tap(result()->claimButton());
    seconds(2.0f);
    auto* shop = dynamic_cast<tickets::LayerJigsawShop*>(home->getChildByName(getPoolString(pool::node_1201x)));
    ASSERT_NE(shop, nullptr);
    // Hiding has to follow each popup that covers the board, not just the result: the shop also
    // hides the 3D die, and removing the shop must show it again within two frames.
    EXPECT_FALSE(screen->die()->isVisible()) << "the 3D die would lie over the shop";
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(dynamic_cast<engine::ui::Text*>(shop->buyButton(i)->getChildByName("Text"))->getString(), "Buy");
    shoot("jigsaw_shop");
    EXPECT_EQ(standInPixels(), 0);
    shop->removeFromParent();
    frames(2);
    EXPECT_TRUE(screen->die()->isVisible()) << "back over the board once the shop goes";
}

// With every piece owned a piece face has nothing left to place. The first such face brings the
// convert notice and coins; a second one in the same run must bring the ordinary result popup.
TEST_F(JigsawScreenTest, APieceWithThePictureCompleteIsTurnedIntoCoinsOnce) {
    for (int k = 0; k < Jigsaw::kPieces; ++k) Jigsaw::setPieceOwned(k, true);
    LayerJigsaw* screen = openJigsaw();
    ASSERT_NE(screen, nullptr);
    const int coins = ItemCoinsCount::count();
    testdriver::tap(screen->rollButton());
    // Written after the tap, because the throw draws a face of its own, and before the 2.2 seconds
    // are over, when the face decides which popup opens.
    Jigsaw::rewardIndex() = 4;  // a piece face
    seconds(2.2f);
    auto* notice = dynamic_cast<tickets::LayerJigsawConvert*>(home->getChildByName("LayerJigsawConvert"));
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(result(), nullptr) << "the notice stands in for the result";
    EXPECT_TRUE(Jigsaw::isConvertShown());
    shoot("jigsaw_convert");
    EXPECT_EQ(standInPixels(), 0);
    testdriver::tap(notice->okButton());
    seconds(3.0f);
    // The coins are compared after the notice has been accepted and had time to pay. The second
    // throw below is never claimed, so it has no part in this sum.
    EXPECT_EQ(ItemCoinsCount::count(), coins + Jigsaw::kCoins);
    testdriver::tap(screen->rollButton());
    Jigsaw::rewardIndex() = 4;
    seconds(2.2f);
    EXPECT_EQ(home->getChildByName("LayerJigsawConvert"), nullptr) << "once per run";
    EXPECT_NE(result(), nullptr);
}

TEST_F(JigsawScreenTest, TheHelpButtonOpensTheRules) {
    LayerJigsaw* screen = openJigsaw();
    ASSERT_NE(screen, nullptr);
    testdriver::tap(screen->helpButton());
    frames(60);
    ASSERT_NE(home->getChildByName("LayerJigsawHelp"), nullptr);
    EXPECT_FALSE(screen->die()->isVisible());
    shoot("jigsaw_help");
    EXPECT_EQ(standInPixels(), 0);
}

// The first reading is 5000 seconds written out: 1 hour (3600), 23 minutes (1380) and 20 seconds.
// Moving the end to 100 seconds from now must then show as 1 minute 40 without the screen being
// reopened, which proves that the clock reads the end time again as it runs.
TEST_F(JigsawScreenTest, TheScreenCountsDownTheEventsTime) {
    LayerJigsaw* screen = openJigsaw();
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(screen->clock(), nullptr);
    ASSERT_NE(screen->clock()->text(), nullptr);
    EXPECT_EQ(screen->clock()->text()->getString(), "01:23:20");
    Jigsaw::setEndTime(getNowSecs() + 100);
    seconds(1.1f);
    EXPECT_EQ(screen->clock()->text()->getString(), "00:01:40") << "it ticks every second";
}

// The badge shows the dice held plus one for every full ten tickets. 12 dice and 25 tickets give
// 12 + 2 = 14, while 9 tickets alone promise nothing and the badge stays hidden.
TEST_F(JigsawScreenTest, TheIconsBadgeCountsDiceAndTheDiceTicketsPromise) {
    struct Case {
        int dice, tickets, badge;
    };
    for (const Case& c : {Case{0, 9, 0}, Case{0, 10, 1}, Case{12, 25, 14}}) {
        SCOPED_TRACE(c.dice * 100 + c.tickets);
        // Both calls add a difference, so each case starts from its own exact counts and not from
        // what the last one left.
        Jigsaw::addDice(c.dice - Jigsaw::dice());
        Jigsaw::addTicket(c.tickets - Jigsaw::ticket());
        openQuietHome();
        auto* icon = dynamic_cast<tickets::JigsawIcon*>(home->getChildByName("JigsawIcon"));
        ASSERT_NE(icon, nullptr);
        EXPECT_TRUE(home->iconPlace(HomeIcon::Jigsaw)->isVisible());
        seconds(1.1f);
        EXPECT_EQ(icon->badge()->isVisible(), c.badge > 0);
        if (c.badge > 0) { EXPECT_EQ(icon->badgeText()->getString(), std::to_string(c.badge)); }
    }
}

// Making the panel and banking the stars are separate steps: make() must leave the tickets at 8,
// and bank(3) takes them to 11. The panel then shows 11 as one die earned and 1 ticket towards the
// next.
TEST_F(JigsawScreenTest, TheWonPanelBanksTheLevelsStarsAsTickets) {
    Jigsaw::addDice(-Jigsaw::dice());
    Jigsaw::addTicket(8);
    openQuietHome();
    const cardgame::LevelWonHooks::Panel* jigsaw = nullptr;
    for (const auto& p : cardgame::levelWonHooks().panels)
        if (getPoolString(p.nodeName) == getPoolString(pool::win_panel_jigsaw)) jigsaw = &p;
    ASSERT_NE(jigsaw, nullptr);
    auto* panel = dynamic_cast<tickets::LayerJigsawTickets*>(jigsaw->make());
    ASSERT_NE(panel, nullptr);
    panel->setPosition(652, 655);
    home->addChild(panel, 100);
    EXPECT_EQ(Jigsaw::ticket(), 8) << "built ahead, not banked";
    panel->bank(3);
    EXPECT_EQ(Jigsaw::ticket(), 11) << "banked on the won layer's entry";
    seconds(3.0f);
    EXPECT_EQ(panel->progressText()->getString(), "1/10");
    EXPECT_TRUE(panel->spins()->isVisible());
    EXPECT_EQ(panel->spinsText()->getString(), "1");
    shoot("jigsaw_won_panel");
    EXPECT_EQ(standInPixels(), 0);
}

}  // namespace

namespace {

// The store's scene runs the purchase poll once a second, as the home scene does.
class JigsawPurchaseTest : public StoreTest {
protected:
    // The base fixture comes first because the store must exist before its key is written. The
    // date is set before the end time is worked out, so the run has 5000 seconds left counted from
    // that date.
    void SetUp() override {
        StoreTest::SetUp();
        app::GameApplication::setUpAssets();
        engine::LocalTime::setLocal(2026, 6, 1, 12, 0, 0);
        store()->setDoubleForKey("jigsaw_endtime", getNowSecs() + 5000);
        Jigsaw::reset();
    }
};

// Buys each pack in turn and checks the delivery. The outcome is scripted before the tap, and the
// goods are looked for only after a poll, since the purchase is completed there and not in the
// button's handler.
TEST_F(JigsawPurchaseTest, EachPackBoughtInTheShopIsGrantedOnceAndShown) {
    struct Case {
        int button, dice, coins, item, itemCount, shown;
    };
    for (const Case& c : {Case{0, 3, 20000, kItemFiveMoreCards, 2, 2}, Case{1, 6, 40000, kItemWildCard, 5, 2},
                          Case{2, 10, 80000, kItemUndo, 10, 3}}) {
        SCOPED_TRACE(c.button);
        auto* shop = tickets::LayerJigsawShop::create();
        ASSERT_NE(shop, nullptr);
        scene->addChild(shop, 0);
        frames(40);
        // Counts are read again for every pack because grants add up over the loop: after the
        // first pack the dice already stand 3 higher.
        const int coins = ItemCoinsCount::count(), dice = Jigsaw::dice(), items = ItemManager::getCount(c.item);
        host_.scriptPurchase(host::PurchaseOutcome::Complete);
        testdriver::tap(shop->buyButton(c.button));
        EXPECT_NE(shop->getParent(), nullptr) << "the shop stays open";
        poll();
        frames(30);
        EXPECT_EQ(Jigsaw::dice(), dice + c.dice);
        EXPECT_EQ(ItemCoinsCount::count(), coins + c.coins);
        EXPECT_EQ(ItemManager::getCount(c.item), items + c.itemCount);
        auto* done = dynamic_cast<tickets::LayerJigsawComplete*>(scene->getChildByName("LayerJigsawComplete"));
        ASSERT_NE(done, nullptr);
        EXPECT_EQ(done->shownItems(), c.shown);
        // Two further polls over the same finished purchase must find nothing left to grant.
        poll();
        poll();
        EXPECT_EQ(Jigsaw::dice(), dice + c.dice) << "granted once";
        testdriver::tap(done->okButton());
        seconds(1.0f);
        shop->removeFromParent();
        frames(2);
    }
}

}  // namespace

namespace {

// Each of the jigsaw's screens plays the frames its layout opens and closes on, and leaves only
// once its closing frames have run.
TEST_F(JigsawScreenTest, EachScreenPlaysItsOwnOpeningAndClosingFrames) {
    // openTo is the frame the opening stops on; closeFrom and closeTo bound the closing frames.
    // make returns the common base type, so screens of different classes can share one table.
    struct Case {
        const char* name;
        std::function<ui::PopupScreen*()> make;
        int openTo, closeFrom, closeTo;
    };
    const Case cases[] = {
        {"screen", [] { return LayerJigsaw::create(); }, 35, 92, 120},
        {"result", [] { return tickets::LayerJigsawReward::create(); }, 35, 80, 100},
        {"convert", [] { return tickets::LayerJigsawConvert::create(); }, 20, 80, 100},
        {"shop", [] { return tickets::LayerJigsawShop::create(); }, 20, 80, 100},
        {"bought", [] { return tickets::LayerJigsawComplete::create(tickets::jigsawPacks()[0]); }, 20, 80, 100},
        {"help", [] { return tickets::LayerJigsawHelp::create(); }, 108, 120, 140},
    };
    openQuietHome();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ui::PopupScreen* s = c.make();
        ASSERT_NE(s, nullptr);
        ASSERT_NE(s->timeline(), nullptr);
        // The extra reference keeps the screen alive after it leaves the home; without it the
        // timeline could not be read once the closing has removed the node. The release at the end
        // of the loop balances it.
        s->retain();
        home->addChild(s, 100);
        // Checks three frames either side of the end, which allows for a small offset in when the
        // timeline starts. For openTo 35 it has run 32 frames and must still be playing past frame
        // 29; after 38 it must rest on 35 exactly.
        frames(c.openTo - 3);
        EXPECT_TRUE(s->timeline()->isPlaying()) << "still opening";
        EXPECT_GT(s->timeline()->getCurrentFrame(), c.openTo - 6);
        frames(6);
        EXPECT_FALSE(s->timeline()->isPlaying());
        EXPECT_EQ(s->timeline()->getCurrentFrame(), c.openTo);
        // close() must jump straight to the closing section. For 92 to 120 the screen is still on
        // the home after 25 frames and gone after 31.
        ASSERT_TRUE(s->close());
        EXPECT_EQ(s->timeline()->getCurrentFrame(), c.closeFrom);
        frames(c.closeTo - c.closeFrom - 3);
        EXPECT_EQ(s->getParent(), home) << "gone before its closing frames ran";
        EXPECT_GT(s->timeline()->getCurrentFrame(), c.closeTo - 6);
        frames(6);
        EXPECT_EQ(s->getParent(), nullptr);
        EXPECT_EQ(s->timeline()->getCurrentFrame(), c.closeTo);
        s->release();
        frames(2);
    }
}

}  // namespace
