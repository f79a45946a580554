#include <gtest/gtest.h>

#include "core/lives/LayerLives.h"
#include "engine/ui/Button.h"
#include "support/HomeFixture.h"

namespace {

using LivesOnHome = HomeTest;

TEST_F(LivesOnHome, WithNoLifeThePlayButtonOffersTheRefillInsteadOfTheLevel) {
    LayerLives::setLives(0);
    openHome(kEnterAfterLeavingLevel, 12);
    seconds(0.6f);
    tap(home->playButton);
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
    tap(home->playButton);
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
