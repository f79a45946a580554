/*
 * Opens the farm pass from home at chosen levels and checks its rows, marker, collecting, premium
 * offer, home icon and text warming. The level given to openHome decides the reached steps, one
 * for every ten levels won, and rows count from zero. Taps start flights, purchases and closings
 * that finish later, so the tests let simulated time pass before they read the result. Stored
 * results are read through FarmPass and ItemManager, not just from the screen.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/ItemManager.h"
#include "core/JniBridge.h"
#include "core/ui/TextWarmUp.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "events/progress/farm/FarmPass.h"
#include "events/progress/farm/LayerFarmPass.h"
#include "events/progress/farm/LayerFarmPassPopups.h"
#include "support/ProgressFixture.h"
#include "support/TestDriver.h"

namespace {

class FarmPassScreenTest : public ProgressTest {
protected:
    static bool blue(engine::Color4B c) { return c.b > 200 && c.r < 160; }
};

TEST_F(FarmPassScreenTest, StepsRewardsAndTheMarker) {
    openHome(kEnterFromOtherScene, 61);
    auto* pass = open<LayerFarmPass>(kLayerFarmPass);
    ASSERT_NE(pass, nullptr);
    // Level 61 means 60 levels won and six steps reached, so row 5 is the last reached one and row
    // 6 the next.
    EXPECT_TRUE(pass->row(5).reached->isVisible());
    EXPECT_FALSE(pass->row(6).reached->isVisible());
    EXPECT_EQ(pass->row(0).level->getString(), "10");
    EXPECT_NE(pass->row(0).free->getChildByName("light"), nullptr);   // due
    EXPECT_EQ(pass->row(1).free->isVisible(), false);                 // no free reward
    EXPECT_TRUE(pass->marker()->isVisible());
    // At a step's boundary the text shows the step just filled, 10/10, and not 0/10 of the next
    // one.
    EXPECT_EQ(pass->stepText()->getString(), "10/10");
    EXPECT_TRUE(pass->collectButton()->isEnabled());
    shoot("farm_pass");
    EXPECT_EQ(standInPixels(), 0);
    EXPECT_GT(count(300, 150, 1100, 600, blue), 2000) << "the glows of the free rewards due";
    // The step count stands beside its bar, where neither the fill nor the track hides it.
    EXPECT_GT(count(960, 133, 1020, 151, [](engine::Color4B c) { return c.r < 140 && c.b < 90; }), 60) << "the step count";
}

TEST_F(FarmPassScreenTest, ACollectedRewardFliesAndIsCreditedOnce) {
    openHome(kEnterFromOtherScene, 61);
    // Kind 3 is the free reward of the first step, and its count is read before collecting so that
    // the exact gain can be checked.
    const int before = ItemManager::getCount(3);
    auto* pass = open<LayerFarmPass>(kLayerFarmPass);
    ASSERT_NE(pass, nullptr);
    testdriver::tap(pass->collectButton());
    seconds(0.2f);
    // Button and light react within 0.2 s, before the flight ends, so the reward cannot be
    // collected again in the meantime.
    EXPECT_FALSE(pass->collectButton()->isEnabled());
    EXPECT_EQ(pass->row(0).free->getChildByName("light"), nullptr);
    seconds(6.0f);
    EXPECT_EQ(ItemManager::getCount(3), before + 1);
    // A second tap with an equally long wait must leave the count unchanged.
    testdriver::tap(pass->collectButton());
    seconds(6.0f);
    EXPECT_EQ(ItemManager::getCount(3), before + 1);
}

// A finished season keeps its own rows and no marker past the last one.
TEST_F(FarmPassScreenTest, AFinishedSeasonWaitsForItsChange) {
    openHome(kEnterFromStartUp, 221);
    auto* pass = open<LayerFarmPass>(kLayerFarmPass);
    ASSERT_NE(pass, nullptr);
    EXPECT_EQ(pass->row(19).level->getString(), "200");
    EXPECT_FALSE(pass->marker()->isVisible());
    EXPECT_FALSE(pass->progressGroup()->isVisible());
    // Asking does not replace the season by itself. Closing the panel afterwards carries the
    // change out, from season 0 to 1.
    FarmPass::requestSeasonChange();
    testdriver::tap(pass->child(pass->root(), {pool::panel_frame, pool::panel, pool::close_button}));
    seconds(0.5f);
    EXPECT_EQ(FarmPass::season(), 1);
}

TEST_F(FarmPassScreenTest, ThePremiumPurchaseOpensThePremiumRewards) {
    openHome(kEnterFromOtherScene, 61);
    auto* pass = open<LayerFarmPass>(kLayerFarmPass);
    ASSERT_NE(pass, nullptr);
    testdriver::tap(pass->offerButton());
    seconds(0.6f);
    auto* offer = find<LayerFarmPassBuy>();
    ASSERT_NE(offer, nullptr);
    // Items count from zero: the six steps reached at level 61 have one premium reward each, so
    // item 5 is the last one shown.
    EXPECT_TRUE(offer->item(5)->isVisible());
    EXPECT_FALSE(offer->item(6)->isVisible());
    // The outcome is scripted before the tap that starts the purchase, and draining the host
    // callbacks then delivers it to the game.
    host_.scriptPurchase(host::PurchaseOutcome::Complete);
    testdriver::tap(offer->child(offer->root(), {pool::panel_frame, pool::panel, pool::node_51x}));
    drainHostCallbacks();
    seconds(1.1f);
    EXPECT_TRUE(FarmPass::isVip());
    EXPECT_EQ(find<LayerFarmPassBuy>(), nullptr);
    EXPECT_NE(find<LayerFarmPassComplete>(), nullptr);
    // Nothing was collected before, so the three free rewards and the six premium ones of the
    // reached steps are all due.
    EXPECT_EQ(FarmPass::getCollectableRewardCount(), 9);
}

TEST_F(FarmPassScreenTest, TheIconShowsFromLevel36) {
    openHome(kEnterFromStartUp, 35);
    auto* icon = find<FarmPassIcon>();
    ASSERT_NE(icon, nullptr);
    EXPECT_FALSE(icon->getParent() == nullptr);
    openHome(kEnterFromStartUp, 41);
    // Home was opened again at another level, so the icon is looked up anew instead of using the
    // earlier pointer.
    icon = find<FarmPassIcon>();
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->stepText()->getString(), "10/10");
    EXPECT_TRUE(icon->badge()->isVisible());
}

// Home's idle frames warm the texts of the screen a shown icon opens, never a hidden icon's.
TEST_F(FarmPassScreenTest, AShownIconWarmsItsScreensTextsInHomesIdleFrames) {
    std::vector<ui::ScreenText> texts;
    LayerFarmPass::addScreenTexts(texts);
    auto idle = [&] {
        // Lets up to 60 s of home pass in half-second pieces and stops as soon as the texts are
        // warm. With a hidden icon the full time runs out.
        for (int i = 0; i < 120 && !ui::textsWarmed(texts); ++i) seconds(0.5f);
    };
    // The hidden icon comes first, while nothing has warmed these texts yet. After the second half
    // the check could no longer tell.
    openHome(kEnterFromStartUp, 35);
    idle();
    EXPECT_FALSE(ui::textsWarmed(texts)) << "the icon is hidden";
    openHome(kEnterFromStartUp, 41);
    idle();
    EXPECT_TRUE(ui::textsWarmed(texts));
}

}  // namespace
