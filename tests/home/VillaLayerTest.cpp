#include <gtest/gtest.h>

#include "core/KeyValue.h"
#include "core/ItemCoinsCount.h"
#include "home/rewards/RewardPopups.h"
#include "core/PoolNodes.h"
#include "home/villa/GameVillaLayer.h"
#include "home/villa/GameVillaView.h"
#include "names/PoolNames.h"
#include "home/villa/VillaModel.h"
#include "names/KeyNames.h"
#include "support/HomeScreenshot.h"

namespace {

// The villa guide was seen already, so its overlay does not take the taps.
class VillaOnHome : public HomeScreenshotTest {
protected:
    void SetUp() override {
        HomeScreenshotTest::SetUp();
        setBoolValue(keys::firstClearHouse, true);
    }
};

TEST_F(VillaOnHome, TheFurnitureButtonSellsTheNextPieceForStars) {
    setVillaStars(7);
    openHome(kEnterAfterLeavingLevel, 12);
    seconds(0.6f);
    GameVillaLayer* villa = home->villaLayer;
    ASSERT_NE(villa, nullptr);
    EXPECT_EQ(villa->room, 0);
    tap(villa->furnitureButton);
    ASSERT_TRUE(villa->panel->isVisible());
    ASSERT_NE(villa->buyButton, nullptr);
    tap(villa->buyButton);
    seconds(1.0f);
    EXPECT_EQ(VillaModel::placedPieces(0), 1);
    EXPECT_EQ(getVillaStars(), 4);
    EXPECT_TRUE(villa->roomNode->getChildByName("furniture_0")->isVisible());
    EXPECT_FALSE(villa->roomNode->getChildByName("furniture_old_0")->isVisible());
}

// The last piece completes the room, unlocks the next and, a little later, the bar opens its gift.
TEST_F(VillaOnHome, TheLastPieceCompletesTheRoomAndOpensTheGift) {
    setIntValue(keys::furnitureIndex_(0), VillaModel::pieceCount(0) - 1);
    setVillaStars(3);
    openHome(kEnterAfterLeavingLevel, 12);
    seconds(0.6f);
    GameVillaLayer* villa = home->villaLayer;
    ASSERT_NE(villa, nullptr);
    tap(villa->furnitureButton);
    tap(villa->buyButton);
    seconds(1.0f);
    EXPECT_TRUE(VillaModel::isComplete(0));
    EXPECT_TRUE(VillaModel::isUnlocked(1));
    EXPECT_FALSE(villa->furnitureButton->getParent()->isVisible()) << "nothing more to buy here";
    const int coins = ItemCoinsCount::count();
    seconds(4.0f);
    bool gift = false;
    for (engine::Node* n : home->getChildren()) gift = gift || dynamic_cast<LayerReward3*>(n) != nullptr;
    EXPECT_TRUE(gift);
    EXPECT_GE(ItemCoinsCount::count(), coins + 5000);
}

// The hand points at the furniture button for a player who met the guide and has stars for two pieces.
TEST_F(VillaOnHome, TheHintHandShowsWithStarsToSpendUntilThePanelOpens) {
    const struct {
        bool guideSeen;
        int stars;
        bool shown;
    } cases[] = {{true, 6, false}, {true, 7, true}, {false, 9, false}};
    for (const auto& c : cases) {
        setBoolValue(keys::firstClearHouse, c.guideSeen);
        setVillaStars(c.stars);
        openHome(kEnterAfterLeavingLevel, 12);
        ASSERT_NE(home->villaLayer->hintHand, nullptr);
        EXPECT_EQ(home->villaLayer->hintHand->isVisible(), c.shown) << c.stars << " stars";
    }
    setBoolValue(keys::firstClearHouse, true);
    openHome(kEnterAfterLeavingLevel, 12);
    seconds(0.6f);
    tap(home->villaLayer->furnitureButton);
    EXPECT_FALSE(home->villaLayer->hintHand->isVisible());
}

TEST_F(VillaOnHome, ThePlayerPansTheRoomWithinItsWalls) {
    openHome(kEnterAfterLeavingLevel, 12);
    GameVillaLayer* villa = home->villaLayer;
    ASSERT_NE(villa, nullptr);
    villa->onTouchBegan({600, 300});
    villa->onMove({400, 300});
    EXPECT_FLOAT_EQ(villa->roomNode->getPositionX(), -160) << "a 1440-wide room on a 1280-wide screen";
    villa->onMove({900, 300});
    EXPECT_FLOAT_EQ(villa->roomNode->getPositionX(), 0);
}

TEST_F(VillaOnHome, ItsScreenShowsAFurnishedRoomAndItsPet) {
    setIntValue(keys::furnitureIndex_(0), 20);
    openHome(kEnterAfterLeavingLevel, 12);
    seconds(1.0f);
    ASSERT_NE(home->villaLayer, nullptr);
    shoot("villa");
    EXPECT_EQ(standInPixels(), 0);
    // The panda's white and black fur, drawn from its parts, and furniture in several colours.
    EXPECT_GT(count(940, 420, 1150, 650, [](engine::Color4B c) { return c.r > 225 && c.g > 225 && c.b > 225; }), 4000);
    EXPECT_GT(count(940, 420, 1150, 650, [](engine::Color4B c) { return c.r < 90 && c.g < 90 && c.b < 100; }), 1500);
    EXPECT_GT(count(0, 80, 1280, 200, [](engine::Color4B c) { return c.b > c.r + 30; }), 500) << "blue pictures on the wall";
}

}  // namespace

namespace {

// The villa button opens the selector; an unlocked room shows on a new home scene, a locked one not.
TEST_F(VillaOnHome, TheSelectorShowsAnUnlockedRoomOnANewHome) {
    setIntValue(keys::maxPetIndex, 1);
    setBoolValue(keys::unlock_pet_(1), true);
    openHome(kEnterAfterLeavingLevel, 12);
    seconds(0.6f);
    tap(poolChild(home->iconPlace(HomeIcon::VillaIcon), pool::widget_button));
    seconds(0.5f);
    auto* selector = dynamic_cast<GameVillaView*>(home->getChildByName("GameVillaView"));
    ASSERT_NE(selector, nullptr);
    tap(selector->cards[3]);  // locked
    seconds(1.0f);
    EXPECT_EQ(engine::Director::getInstance()->getRunningScene(), home);
    tap(selector->cards[0]);
    seconds(1.0f);
    auto* next = dynamic_cast<SceneHome*>(engine::Director::getInstance()->getRunningScene());
    ASSERT_NE(next, nullptr);
    EXPECT_NE(next, home);
    ASSERT_NE(next->villaLayer, nullptr);
    EXPECT_EQ(next->villaLayer->room, 0);
}

}  // namespace
