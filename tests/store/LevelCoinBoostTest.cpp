/*
 * Runs the level coin boost against a clock set by hand and checks its home icon and the popup
 * that a touch on it opens. Each test first adds boost minutes, then binds the icon through the
 * home hook, and moves the clock itself when time should pass.
 */
#include <gtest/gtest.h>

#include "core/GameItem.h"
#include "core/HomeHooks.h"
#include "core/ItemManager.h"
#include "core/TextFormat.h"
#include "engine/platform/LocalTime.h"
#include "engine/ui/Text.h"
#include "store/boost/ItemLevelCoin100Per.h"
#include "store/boost/LayerLevelCoin100Per.h"
#include "support/StoreFixture.h"

namespace {

class LevelCoinBoostTest : public StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        engine::LocalTime::setLocal(2026, 6, 1, 12, 0, 0);
    }
    // Goes through the registered hook and not the widget's class, so the registration is tested
    // too. Returns null if the hook adds no widget to the scene.
    ItemLevelCoin100Per* bind() {
        place = engine::Node::create();
        scene->addChild(place);
        homeHooks().icons[static_cast<int>(HomeIcon::LevelCoinBoost)](place, scene);
        return find<ItemLevelCoin100Per>("ItemLevelCoin100Per");
    }
    // Null when no popup is open, which is how the tests see that it closed.
    LayerLevelCoin100Per* popup() const {
        for (engine::Node* child : scene->getChildren())
            if (auto* p = dynamic_cast<LayerLevelCoin100Per*>(child)) return p;
        return nullptr;
    }
    engine::Node* place = nullptr;
};

TEST_F(LevelCoinBoostTest, TheWidgetCountsDownWhileTheBoostRunsAndHidesAfter) {
    ItemManager::addCount(kItemLevelCoinsBoost, 2);  // two minutes
    ItemLevelCoin100Per* widget = bind();
    ASSERT_NE(widget, nullptr);
    EXPECT_TRUE(place->isVisible());
    EXPECT_EQ(widget->countdown()->getString(), formatCountdown(120));
    // 90 of the 120 seconds are gone, so 30 remain. Running frames afterwards must not move this
    // clock, or the exact text would not match.
    engine::LocalTime::setLocal(2026, 6, 1, 12, 1, 30);
    seconds(1.1f);
    EXPECT_EQ(widget->countdown()->getString(), formatCountdown(30));
    // Exactly the end of the boost: zero seconds left already hides the icon.
    engine::LocalTime::setLocal(2026, 6, 1, 12, 2, 0);
    seconds(1.1f);
    EXPECT_FALSE(place->isVisible());
}

// A touch explains the boost; either button only closes the popup.
TEST_F(LevelCoinBoostTest, ATouchOpensTheInformationWhichEitherButtonCloses) {
    ItemManager::addCount(kItemLevelCoinsBoost, 30);
    ItemLevelCoin100Per* widget = bind();
    ASSERT_NE(widget, nullptr);
    // Read before the popup opens, to show at the end that neither button changed the time left.
    const int left = ItemManager::getUnlimitedLeftTime(kItemLevelCoinsBoost);
    for (bool viaClose : {true, false}) {
        tap(widget->button());
        frames(25);
        LayerLevelCoin100Per* info = popup();
        ASSERT_NE(info, nullptr);
        tap(viaClose ? info->closeButton() : info->okButton());
        seconds(0.6f);
        EXPECT_EQ(popup(), nullptr) << viaClose;
    }
    EXPECT_EQ(ItemManager::getUnlimitedLeftTime(kItemLevelCoinsBoost), left);
}

}  // namespace
