#include <gtest/gtest.h>
#include <string>

#include "core/GameClock.h"
#include "core/ItemCoinsCount.h"
#include "core/StoreProduct.h"
#include "core/KeyValue.h"
#include "core/HomeHooks.h"
#include "core/LevelProgress.h"
#include "names/KeyNames.h"
#include "engine/events/EventDispatcher.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "core/SceneRouter.h"
#include "cardgame/levelstart/LayerPlayLevel.h"
#include "core/StringPool.h"
#include "home/SceneHome.h"
#include "home/WaitingFeatures.h"
#include "names/PoolNames.h"
#include "store/LayerStoreCoins.h"
#include "support/GameNamespaces.h"
#include "support/TableFixture.h"

namespace {

const char* kOneFree = "[{\"id\":1,\"t\":0,\"special\":{\"num\":4},\"x\":0,\"y\":100,\"z\":1}]";

class Home : public TableTest {
protected:
    SceneHome* openHome(int level) {
        setCurrentLevel(level);
        setIntValue(keys::daily_time_day, getDayOfYear());  // nothing due over the home
        // The home by itself: the queue's feature popups (sales, piggy bank) stay out.
        homeHooks().popups = {};
        SceneHome* home = SceneHome::createScene();
        if (home != nullptr) director()->runWithScene(home);
        frames(1);
        return home;
    }
};

TEST_F(Home, TheLevelButtonStartsTheLevelItShows) {
    writeLevel(37, levelJson(kOneFree, 3));
    SceneHome* home = openHome(37);
    ASSERT_NE(home, nullptr);
    ASSERT_NE(home->playButton, nullptr);
    ASSERT_NE(home->levelLabel, nullptr);
    EXPECT_EQ(home->levelLabel->getString(), "37");
    seconds(0.6f);  // the blocker gives way when the popup queue starts
    tap(home->playButton);
    tap(home->playButton);  // the popup opens once
    auto* popup = dynamic_cast<LayerPlayLevel*>(home->getChildByName(getPoolString(pool::level_start_popup)));
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->isInLevel);
    seconds(0.5f);
    tap(popup->playButton);
    tap(popup->playButton);  // a second tap during the fade starts nothing more
    seconds(SceneRouter::kFadeSeconds + 0.1f);
    auto* game = dynamic_cast<SceneGame*>(director()->getRunningScene());
    ASSERT_NE(game, nullptr);
    seconds(1.0f);
    EXPECT_EQ(director()->getRunningScene(), game) << "only one card-game scene was made";
    ASSERT_NE(game->gameLayer->table, nullptr);
    EXPECT_EQ(currentLevel(), 37);
    EXPECT_EQ(tableNodes(game->gameLayer->table).size(), 1u);
}

struct PlaceCase {
    int level;
    float x, y;
};

class LevelText : public Home, public ::testing::WithParamInterface<PlaceCase> {};

TEST_P(LevelText, SitsByItsNumberOfDigits) {
    SceneHome* home = openHome(GetParam().level);
    ASSERT_NE(home->levelLabel, nullptr);
    EXPECT_EQ(home->levelLabel->getString(), std::to_string(GetParam().level));
    EXPECT_FLOAT_EQ(home->levelLabel->getPositionX(), GetParam().x);
    EXPECT_FLOAT_EQ(home->levelLabel->getPositionY(), GetParam().y);
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelText,
                         ::testing::Values(PlaceCase{1, 54.25f, 75.7f}, PlaceCase{7, 58.25f, 75.7f},
                                           PlaceCase{10, 58, 76}, PlaceCase{11, 55, 76}, PlaceCase{21, 58, 76},
                                           PlaceCase{37, 61, 76}, PlaceCase{123, 58.94f, 75.42f},
                                           PlaceCase{4600, 60.63f, 77.39f}));

}  // namespace

namespace {

// The home polls for bought items with its own tick beside the base scene's, so two coin packs
// (one a poll) both arrive within the first second.
TEST_F(Home, TwoPollsASecondGrantTwoCoinPacksInTheFirstSecond) {
    ASSERT_NE(openHome(30), nullptr);
    setItemBought(1, true);
    setItemBought(3, true);
    const int coins = ItemCoinsCount::count();
    seconds(1.05f);
    EXPECT_FALSE(isItemBought(1));
    EXPECT_FALSE(isItemBought(3));
    EXPECT_EQ(ItemCoinsCount::count(), coins + store::LayerStoreCoins::coinsCount[0] + store::LayerStoreCoins::coinsCount[2]);
}

}  // namespace

namespace {

// A queue entry no feature has filled says so in the log, once a run, naming the feature; a filled
// one says nothing.
TEST_F(Home, AnEmptyQueueEntryLogsTheFeatureItWaitsForOnce) {
    ::testing::internal::CaptureStderr();
    openHome(30);
    seconds(1.0f);
    openHome(30);
    seconds(1.0f);
    const std::string log = ::testing::internal::GetCapturedStderr();
    const std::string line = "home: the popup DailyReward waits for its feature, which is not built yet\n";
    const size_t first = log.find(line);
    ASSERT_NE(first, std::string::npos) << log;
    EXPECT_EQ(log.find(line, first + 1), std::string::npos) << "said once a run";
    EXPECT_EQ(waitingFeatureName(HookKind::Popup, static_cast<int>(HomePopup::DoubleReward)), std::string("DoubleReward"));
    EXPECT_EQ(waitingFeatureName(HookKind::Icon, static_cast<int>(HomeIcon::Sales)), std::string("Sales"));
    EXPECT_EQ(waitingFeatureName(HookKind::Layer, kLayerCarRaceStart), std::string("CarRaceStart"));
}

}  // namespace
