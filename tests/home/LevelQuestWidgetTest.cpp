/*
 * Tests the level quest widget on the home, from the first quest's start to the popup that shows
 * its rewards. Points from a won level are banked and paid as the home opens, while the widget
 * counts up from the old progress and the popup follows later. The tests therefore compare three
 * things that change at different times: the quest's stored values, the widget's shown values and
 * the coin count.
 */
#include <gtest/gtest.h>

#include "cardgame/levelstart/LayerPlayLevel.h"
#include "cardgame/quest/LevelQuest.h"
#include "core/GameClock.h"
#include "core/GameItem.h"
#include "core/ItemCoinsCount.h"
#include "core/ItemManager.h"
#include "core/KeyValue.h"
#include "core/StringPool.h"
#include "engine/platform/LocalTime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "home/quest/LayerQuestReward.h"
#include "home/widgets/ItemLevelQuest.h"
#include "names/KeyNames.h"
#include "names/PoolNames.h"
#include "support/HomeFixture.h"

namespace {

using Q = cardgame::LevelQuest;

class LevelQuestWidget : public HomeTest {
protected:
    // The clock is set before now and the day of the year are read, so both agree with what the
    // home sees. Storing today as the daily day keeps the daily reward from being due.
    void SetUp() override {
        HomeTest::SetUp();
        engine::LocalTime::setLocal(2026, 6, 10, 12, 0, 0);
        now = getNowSecs();
        // Nothing due over the home: a popup's dim layer would take the widget's taps.
        setIntValue(keys::daily_time_day, getDayOfYear());
        homeHooks().popups[static_cast<int>(HomePopup::Sales)] = {};
    }
    // A quest of hearts at 40 of 50 paying 2000 coins, and 200 points won in the last level.
    void questWithPoints() {
        setIntValue(keys::quest_type, 0);
        setIntValue(keys::quest_end_time, now + 7200);
        Q::setTarget(50);
        Q::setProgress(40);
        setIntValue(keys::quest_reward_item, kItemCoins);
        setIntValue(keys::quest_reward_item_count, 2000);
        Q::state().tempCount = 200;
    }
    home::ItemLevelQuest* widget() const {
        return dynamic_cast<home::ItemLevelQuest*>(home->getChildByName(getPoolString(pool::quest_widget)));
    }
    home::LayerQuestReward* popup() const {
        return dynamic_cast<home::LayerQuestReward*>(home->getChildByName(getPoolString(pool::quest_reward_layer)));
    }
    engine::Node* place() const { return home->iconPlace(HomeIcon::LevelQuest); }
    int now = 0;
};

TEST_F(LevelQuestWidget, ShowsFromLevel20AndTheFirstBindStartsAHeartsQuestOf50) {
    for (int level : {19, 20}) {
        SCOPED_TRACE(level);
        openHome(kEnterFromStartUp, level);
        ASSERT_NE(widget(), nullptr);
        // At level 19 the icon's place is hidden, yet the widget exists and a quest has started.
        // Only the display depends on the level.
        EXPECT_EQ(place()->isVisible(), level >= 20);
        EXPECT_EQ(Q::type(), 0);
        EXPECT_EQ(Q::getTarget(), 50);
        EXPECT_EQ(widget()->shown().target, 50);
        const int left = Q::getEndTime() - now;
        // The quest lasts at least one day and at most 28 hours: 86400 s plus up to 14400 s.
        EXPECT_TRUE(left >= 86400 && left <= 100800) << left;
    }
}

TEST_F(LevelQuestWidget, TheLevelsPointsFlyInCountUpAndOpenOnePopupWithBothRewards) {
    questWithPoints();
    const int coins = ItemCoinsCount::count();
    openHome(kEnterAfterWin, 30);
    ASSERT_NE(widget(), nullptr);
    // Banked and paid at once; the widget still shows where the quest stood.
    EXPECT_EQ(Q::getProgress(), 90);
    // Progress is not set back to zero when a target is reached: it stays at 90 and the target
    // moves from 50 to 150.
    EXPECT_EQ(Q::getTarget(), 150);
    EXPECT_TRUE(Q::isRewardPending());
    EXPECT_GE(ItemCoinsCount::count(), coins + 2000);
    // Taken after the payment, so the check at the end can tell whether collecting adds anything.
    const int paid = ItemCoinsCount::count();
    seconds(0.5f);
    // The widget still shows 40 while the stored progress is 90. Reading the quest's state in
    // place of shown() would miss the animation.
    EXPECT_EQ(widget()->shown().progress, 40);
    EXPECT_TRUE(widget()->isCountingUp());
    tap(home->playButton);
    EXPECT_EQ(home->getChildByName(getPoolString(pool::level_start_popup)), nullptr) << "the play button waits";

    // Long enough for the points to fly in, the count to finish and the popup to open.
    seconds(12.0f);
    ASSERT_NE(popup(), nullptr);
    EXPECT_TRUE(popup()->isVisible());
    EXPECT_EQ(popup()->rewardCount(), 2);
    EXPECT_FALSE(widget()->isCountingUp());
    EXPECT_EQ(widget()->shown().progress, 90);
    EXPECT_EQ(widget()->shown().target, 150);
    tap(home::LayerQuestReward::child<engine::ui::Button>(popup()->root(), {pool::panel_frame, pool::touch_button}));
    seconds(3.0f);
    EXPECT_EQ(popup(), nullptr);
    EXPECT_FALSE(Q::isRewardPending());
    EXPECT_EQ(ItemCoinsCount::count(), paid) << "collecting only shows what was paid";
}

// Progress and coins have to be stored before the animation ends, or leaving in the middle of it
// would lose them. The second visit goes straight to 90 of 150, pays nothing again and opens no
// popup.
TEST_F(LevelQuestWidget, ARestartDuringTheCountUpKeepsTheBankedPointsAndRewards) {
    questWithPoints();
    const int coins = ItemCoinsCount::count();
    openHome(kEnterAfterWin, 30);
    seconds(2.5f);
    ASSERT_TRUE(widget()->isCountingUp());
    const int paid = ItemCoinsCount::count();
    EXPECT_GE(paid, coins + 2000);

    // The app is killed and starts again on the same store.
    engine::resetEngine();
    engine::UserDefault::destroyInstance();
    engine::UserDefault::setDataDirectory(dir_.string());
    engine::FileUtils::getInstance()->setAssetRoot(PEAKS_ASSET_DIR);
    engine::LocalTime::setLocal(2026, 6, 10, 12, 0, 30);
    setIntValue(keys::daily_time_day, getDayOfYear());
    loadLanguageTable();
    testdriver::registerScenes();
    openHome(kEnterFromStartUp, 30);
    seconds(3.0f);
    ASSERT_NE(widget(), nullptr);
    EXPECT_EQ(widget()->shown().progress, 90);
    EXPECT_EQ(widget()->shown().target, 150);
    EXPECT_EQ(ItemCoinsCount::count(), paid);
    EXPECT_EQ(popup(), nullptr);
    EXPECT_FALSE(Q::isRewardPending());
}

TEST_F(LevelQuestWidget, CollectingFliesThePaidRewardsWithoutPayingThemAgain) {
    openHome(kEnterFromStartUp, 30);
    seconds(0.6f);
    // Marks a reward as pending by hand, since no quest was completed here. Collecting has to
    // clear it.
    Q::state().willReward = true;
    const int coins = ItemCoinsCount::count(), undos = ItemManager::getCount(kItemUndo);
    auto* reward = home::LayerQuestReward::getOrCreate(home);
    ASSERT_NE(reward, nullptr);
    EXPECT_FALSE(reward->isVisible()) << "hidden until shown";
    // These calls only fill the popup: the 2 undos and 500 coins are not added to the counts,
    // which are the same at the end. Whoever calls addRewardItem has to pay the reward separately.
    reward->addRewardItem(kItemUndo, 2, engine::Vec2(200, 100));
    reward->addRewardItem(kItemCoins, 500, engine::Vec2(200, 100));
    EXPECT_EQ(home::LayerQuestReward::getOrCreate(home), reward) << "one popup gathers the rewards";
    reward->show();
    seconds(1.2f);
    tap(home::LayerQuestReward::child<engine::ui::Button>(reward->root(), {pool::panel_frame, pool::touch_button}));
    seconds(2.0f);
    EXPECT_EQ(popup(), nullptr);
    EXPECT_FALSE(Q::isRewardPending());
    EXPECT_EQ(ItemCoinsCount::count(), coins);
    EXPECT_EQ(ItemManager::getCount(kItemUndo), undos);
}

TEST_F(LevelQuestWidget, ATapOpensAndClosesTheBubble) {
    openHome(kEnterFromStartUp, 30);
    seconds(0.6f);
    auto* button = home::LayerQuestReward::child<engine::ui::Widget>(place(), {pool::touch_button});
    ASSERT_NE(button, nullptr);
    tap(button);
    EXPECT_TRUE(widget()->bubbleShown());
    // No time passes between the first two taps, so this close comes from the tap and not from the
    // timer.
    tap(button);
    EXPECT_FALSE(widget()->bubbleShown());
    tap(button);
    seconds(3.2f);
    EXPECT_FALSE(widget()->bubbleShown()) << "it closes by itself after 3 s";
}

}  // namespace
