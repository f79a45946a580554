#include <gtest/gtest.h>

#include "cardgame/levelstart/LayerPlayLevel.h"
#include "core/KeyValue.h"
#include "core/StringPool.h"
#include "core/lives/LayerLives.h"
#include "engine/ui/Button.h"
#include "names/KeyNames.h"
#include "names/PoolNames.h"
#include "support/HomeFixture.h"

namespace {

class LivesOnHome : public HomeTest {
protected:
    // Level 12 unlocks a booster; its guide was seen on an earlier visit.
    void SetUp() override {
        HomeTest::SetUp();
        setIntValue(keys::booster_guide(4), 1);
    }
    // The play button opens the level-start popup; its own play button wants a life.
    void playThroughThePopup() {
        tap(home->playButton);
        auto* popup = dynamic_cast<cardgame::LayerPlayLevel*>(home->getChildByName(getPoolString(pool::level_start_popup)));
        ASSERT_NE(popup, nullptr);
        seconds(0.5f);
        tap(popup->playButton);
    }
};

TEST_F(LivesOnHome, WithNoLifeThePlayButtonOffersTheRefillInsteadOfTheLevel) {
    LayerLives::setLives(0);
    openHome(kEnterAfterLeavingLevel, 12);
    seconds(0.6f);
    playThroughThePopup();
    seconds(1.0f);
    EXPECT_EQ(engine::Director::getInstance()->getRunningScene(), home) << "no level started";
    EXPECT_NE(home->getChildByName("LayerLivesRefill"), nullptr);
}

TEST_F(LivesOnHome, WithUnlimitedLivesAndNoLifeTheLevelStarts) {
    LayerLives::setLives(0);
    LayerLives::addUnlimitedLivesTime(600);
    LayerLives::setLives(0);
    openHome(kEnterAfterLeavingLevel, 12);
    seconds(0.6f);
    playThroughThePopup();
    seconds(1.0f);
    EXPECT_NE(engine::Director::getInstance()->getRunningScene(), home);
}

// The widget shows the count and, below five lives, starts a missing timer at once.
TEST_F(LivesOnHome, TheWidgetStartsAMissingTimer) {
    LayerLives::setLives(3);
    openHome(kEnterAfterLeavingLevel, 12);
    engine::Node* place = home->iconPlace(HomeIcon::Lives);
    ASSERT_NE(place, nullptr);
    EXPECT_TRUE(place->isVisible());
    EXPECT_GE(LayerLives::getLivesRefillLeftTime(), LayerLives::kRefillSeconds - 2);
}

}  // namespace
