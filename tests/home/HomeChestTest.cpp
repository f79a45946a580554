// The home chests as a player meets them: a full chest changes its animation and a hand points at
// it until it is first opened.
#include <gtest/gtest.h>

#include "core/HomeHooks.h"
#include "core/KeyValue.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "home/widgets/ItemChestIcon.h"
#include "names/KeyNames.h"
#include "support/HomeScreenshot.h"
#include "support/TestDriver.h"

namespace {

bool skin(engine::Color4B c) { return c.r > 235 && c.g > 175 && c.g < 240 && c.b > 130 && c.b < 215 && c.r > c.b + 25; }

TEST_F(HomeScreenshotTest, AFullChestStandsByWithAHandUntilItIsOpened) {
    setIntValue(keys::star_chest_star, ItemStarChestIcon::kStarNeeded);
    // No popup over the home: its dim layer would take the tap on the chest.
    homeHooks().popups = {};
    openHome(kEnterAfterLeavingLevel, 30);
    seconds(0.5f);
    ItemStarChestIcon* chest = home->starChest;
    ASSERT_NE(chest, nullptr);
    ASSERT_NE(chest->chest(), nullptr);
    EXPECT_EQ(chest->chest()->getCurrentAnimationName(), "standby");
    engine::Node* hand = chest->guideHand();
    ASSERT_NE(hand, nullptr);
    shoot("home_full_chest");
    EXPECT_EQ(standInPixels(), 0);
    // The hand's skin, drawn right around where it hangs.
    const engine::Vec2 at = hand->getParent()->convertToWorldSpace(hand->getPosition());
    const int x = static_cast<int>(at.x), y = 720 - static_cast<int>(at.y);
    EXPECT_GT(count(std::max(0, x - 80), std::max(0, y - 80), std::min(1280, x + 80), std::min(720, y + 80), skin), 300)
        << "hand at " << x << "," << y;

    // Opening it empties it: the hand goes for good and the chest fills again with its idle play.
    testdriver::tap(chest->guideHand()->getParent());
    frames(1);
    EXPECT_EQ(chest->guideHand(), nullptr);
    EXPECT_EQ(chest->chest()->getCurrentAnimationName(), "idle");
    EXPECT_EQ(getIntValue(keys::star_chest_guide, 0), 1);
}

TEST_F(HomeScreenshotTest, ASecondFullChestStandsByWithoutTheHand) {
    setIntValue(keys::star_chest_guide, 1);
    setIntValue(keys::star_chest_star, ItemStarChestIcon::kStarNeeded);
    openHome(kEnterAfterLeavingLevel, 30);
    ASSERT_NE(home->starChest, nullptr);
    EXPECT_EQ(home->starChest->chest()->getCurrentAnimationName(), "standby");
    EXPECT_EQ(home->starChest->guideHand(), nullptr);
}

}  // namespace
