/*
 * Checks the reward popup: where its icons stand, when its items are granted and what happens if
 * it is removed early. Items are added to the popup first, show then starts the flights, and the
 * grant comes when the last flight has ended. The popup tests run on a real home screen and step
 * its frames to reach moments before and after that point.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "core/GameItem.h"
#include "core/ItemManager.h"
#include "engine/base/Ref.h"
#include "engine/platform/LocalTime.h"
#include "eventkit/LayerRewardItems.h"
#include "support/HomeScreenshot.h"

namespace {

using peaks::eventkit::LayerRewardItems;

struct SlotCase {
    // The icon's place, counted from 0, and how many icons there are.
    int j, n;
    float x, y;
};

TEST(RewardItemsRows, OneRowUpToSixThenTwoRows) {
    // A row is centred on x = 0 with 120 between icons: six start at -2.5 * 120 = -300, and the
    // two left over from eight stand at -60 and 60.
    const SlotCase cases[] = {
        {0, 1, 0, 0},    {0, 2, -60, 0},  {1, 2, 60, 0},   {0, 6, -300, 0}, {5, 6, 300, 0},  {0, 7, -300, 75},
        {5, 7, 300, 75}, {6, 7, 0, -75},  {0, 8, -300, 75}, {6, 8, -60, -75}, {7, 8, 60, -75},
    };
    for (const auto& c : cases) {
        const engine::Vec2 p = LayerRewardItems::slotPosition(c.j, c.n, 120, 80);
        EXPECT_FLOAT_EQ(p.x, c.x) << c.j << " of " << c.n;
        EXPECT_FLOAT_EQ(p.y, c.y) << c.j << " of " << c.n;
    }
}

class LayerRewardItemsTest : public HomeScreenshotTest {
protected:
    // Null if the home or the popup could not be made, so a test must check it before use.
    LayerRewardItems* popupOnHome() {
        if (openHome(kEnterFromOtherScene, 40) == nullptr) return nullptr;
        auto* popup = LayerRewardItems::create();
        if (popup != nullptr) home->addChild(popup, 100);
        return popup;
    }
};

TEST_F(LayerRewardItemsTest, TheRewardsAreGrantedOnceWhenTheLastFlightEnds) {
    LayerRewardItems* popup = popupOnHome();
    ASSERT_NE(popup, nullptr);
    // Counts from before the popup, so the checks measure only what it adds.
    const int undo = ItemManager::getCount(kItemUndo), cards = ItemManager::getCount(kItemFiveMoreCards);
    popup->addRewardItem(kItemUndo, 2);
    popup->addRewardItem(kItemFiveMoreCards, 1);
    popup->addRewardItem(kItemUndo, 1);
    popup->addRewardItem(39, 5);  // no such kind
    popup->addRewardItem(-1, 5);
    EXPECT_EQ(popup->count(kItemUndo), 3);
    popup->show();
    // Five calls leave two icons: both undo calls share one, and the unknown kinds 39 and -1 get
    // none.
    ASSERT_EQ(popup->icons().size(), 2u);
    // The second flight starts 0.1 s after the first and ends 2.1 s after show.
    seconds(2.0f);
    // The second flight is still in the air, and nothing is granted in part: the undo count has
    // not moved either.
    EXPECT_EQ(ItemManager::getCount(kItemUndo), undo);
    seconds(0.3f);
    EXPECT_EQ(ItemManager::getCount(kItemUndo), undo + 3);
    EXPECT_EQ(ItemManager::getCount(kItemFiveMoreCards), cards + 1);
    seconds(1.0f);
    // The popup may be gone by now, so its address is only compared, never followed.
    EXPECT_EQ(home->getChildren().end(),
              std::find(home->getChildren().begin(), home->getChildren().end(), static_cast<engine::Node*>(popup)));
    // A second later the count is still up by 3, so nothing was granted twice.
    EXPECT_EQ(ItemManager::getCount(kItemUndo), undo + 3);
}

TEST_F(LayerRewardItemsTest, OneKindSitsAtThePanelsCentreAndAPopupRemovedEarlyGrantsNothing) {
    LayerRewardItems* popup = popupOnHome();
    ASSERT_NE(popup, nullptr);
    const int undo = ItemManager::getCount(kItemUndo);
    // Taken after the popup joined the home, so the popup itself does not count as new below.
    const std::vector<engine::Node*> earlier(home->getChildren().begin(), home->getChildren().end());
    popup->addRewardItem(kItemUndo, 4);
    popup->show();
    ASSERT_EQ(popup->icons().size(), 1u);
    EXPECT_FLOAT_EQ(popup->icons()[0]->getPositionX(), 0);
    EXPECT_FLOAT_EQ(popup->icons()[0]->getPositionY(), -20);
    // What the popup put on the home beside itself: its flying copy.
    std::vector<engine::RefPtr<engine::Node>> copies;
    // The references held here keep a copy alive after it leaves the home, so its parent can still
    // be read at the end.
    for (engine::Node* c : home->getChildren())
        if (std::find(earlier.begin(), earlier.end(), c) == earlier.end()) copies.emplace_back(c);
    ASSERT_EQ(copies.size(), 1u);
    // Still in flight: a flight lasts 2 s. The wait after the removal runs well past the moment of
    // the grant.
    seconds(1.5f);
    popup->removeFromParent();
    frames(2);
    seconds(2);
    EXPECT_EQ(ItemManager::getCount(kItemUndo), undo);
    EXPECT_EQ(copies[0]->getParent(), nullptr) << "the flying copy left with the popup";
}

// Seven kinds: six in the upper row, the seventh alone below, every picture drawn.
TEST_F(LayerRewardItemsTest, SevenRewardsDrawInTwoRowsOverTheHome) {
    LayerRewardItems* popup = popupOnHome();
    ASSERT_NE(popup, nullptr);
    for (int kind : {kItemWildCard, kItemFiveMoreCards, kItemUndo, kItemRemoveBooster, kItemStartWildBooster,
                     kItemDiceBooster, kItemCoins})
        popup->addRewardItem(kind, kind == kItemCoins ? 500 : 2);
    popup->show();
    seconds(0.5f);
    shoot("reward_items");
    EXPECT_EQ(standInPixels(), 0);
    ASSERT_EQ(popup->icons().size(), 7u);
    EXPECT_FLOAT_EQ(popup->icons()[6]->getPositionX(), 0);
    // The lower row's -75 added to the -20 at which a single row stands.
    EXPECT_FLOAT_EQ(popup->icons()[6]->getPositionY(), -95);
}

}  // namespace
