/*
 * Tests the queue that opens due popups one after another when the home is entered, and the level
 * start that can follow it. Fake entries in homeHooks() record their opening in place of showing a
 * layer, and closeOne() stands for the player closing one. Which entries may open, how many do and
 * whether the level start follows depend on how the home was entered.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/HomeHooks.h"
#include "core/StringPool.h"
#include "names/PoolNames.h"
#include "engine/base/NotificationCenter.h"
#include "engine/scene/Scene.h"
#include "home/widgets/ItemChestIcon.h"
#include "support/HomeFixture.h"

namespace {

// Each fake popup records that it opened; "closing" it posts "check_show_layer" as real ones do.
class Queue : public HomeTest {
protected:
    // The condition stays true after the popup has opened, so an entry can be due again within the
    // same visit.
    void due(HomePopup entry) {
        homeHooks().popups[static_cast<int>(entry)] = {
            [] { return true; }, [this, entry](engine::Node*) { opened.push_back(entry); }};
    }
    // The queue moves on when it gets this notification. The extra frame gives it time to act
    // before the test looks.
    void closeOne() {
        engine::NotificationCenter::getInstance()->postNotification("check_show_layer");
        frames(1);
    }
    std::vector<HomePopup> opened;
    int levelStarts = 0;

    void SetUp() override {
        HomeTest::SetUp();
        // Only the fakes of each test: the features' own entries (the store's) stay out.
        homeHooks().popups = {};
        // Counts the level starts and returns a bare layer, so that no real popup is built.
        homeHooks().makeLevelStart = [this]() -> engine::Node* {
            ++levelStarts;
            return engine::Layer::create();
        };
    }
};

// The first popup opens by itself and the first two closes bring the second and third. The last
// close finds the limit reached and ends the queue without a level start.
TEST_F(Queue, StartUpOpensOnlyTheEntriesThatNeedNoPlayedLevel) {
    due(HomePopup::CarRace);
    due(HomePopup::DailyReward);
    due(HomePopup::RateUs);
    due(HomePopup::Sales);
    openHome(kEnterFromStartUp);
    seconds(0.6f);
    ASSERT_EQ(opened, std::vector<HomePopup>{HomePopup::DailyReward}) << "daily reward comes first";
    closeOne();
    closeOne();
    closeOne();
    // Sales repeats as its fake stays due; the car race and the rate prompt never open on start-up.
    for (HomePopup p : opened) EXPECT_TRUE(p == HomePopup::DailyReward || p == HomePopup::Sales);
    EXPECT_EQ(opened.size(), 3u) << "at most three popups a visit";
    EXPECT_EQ(levelStarts, 0);
    EXPECT_FALSE(home->popupQueueActive);
}

// Four entries are due but three open. The level start comes on the third close, when the home
// also takes touches again.
TEST_F(Queue, AfterAWinThreePopupsThenTheLevelStart) {
    for (HomePopup p : {HomePopup::CarRace, HomePopup::MagicalSale, HomePopup::RateUs, HomePopup::Shell}) due(p);
    openHome(kEnterAfterWin);
    seconds(0.6f);
    EXPECT_EQ(opened.size(), 1u);
    EXPECT_EQ(levelStarts, 0);
    closeOne();
    closeOne();
    EXPECT_EQ(opened.size(), 3u);
    EXPECT_EQ(levelStarts, 0) << "not before the third popup has closed";
    closeOne();
    EXPECT_EQ(opened.size(), 3u);
    EXPECT_EQ(levelStarts, 1);
    EXPECT_TRUE(home->isTouchable());
}

// Shell is still due when the first popup closes, but this kind of visit stops after one.
TEST_F(Queue, BackFromAnotherSceneOpensOnePopupAndStops) {
    due(HomePopup::CarRace);
    due(HomePopup::Shell);
    openHome(kEnterFromOtherScene);
    seconds(0.6f);
    EXPECT_EQ(opened, std::vector<HomePopup>{HomePopup::CarRace});
    closeOne();
    EXPECT_EQ(opened.size(), 1u);
    EXPECT_EQ(levelStarts, 0);
}

// A condition with a side effect, such as one that is true only once, is therefore used up even on
// a visit where its popup cannot open.
TEST_F(Queue, AConditionIsAskedEvenWhenTheVisitTypeBarsItsEntry) {
    int asked = 0;
    homeHooks().popups[static_cast<int>(HomePopup::DoubleReward)] = {[&asked] {
                                                                          ++asked;
                                                                          return true;
                                                                      },
                                                                      [](engine::Node*) {}};
    openHome(kEnterFromStartUp);
    seconds(0.6f);
    EXPECT_EQ(asked, 1);
}

TEST_F(Queue, APendingRewardHoldsTheQueueBehindTheBlocker) {
    bool pending = true;
    homeHooks().rewardPending = [&pending] { return pending; };
    due(HomePopup::Shell);
    openHome(kEnterAfterLeavingLevel);
    seconds(0.6f);
    EXPECT_TRUE(opened.empty());
    EXPECT_FALSE(home->isTouchable());
    EXPECT_TRUE(home->popupQueueActive);
    // Clearing the flag and posting the notification lets the held queue go on to the waiting
    // entry.
    pending = false;
    closeOne();
    EXPECT_EQ(opened, std::vector<HomePopup>{HomePopup::Shell});
}

TEST_F(Queue, ShowLayerOpensEachLayerOnceAndIgnoresUnknownValues) {
    int made = 0;
    homeHooks().layers[kLayerPiggyBank] = [&made]() -> engine::Node* {
        ++made;
        return engine::Layer::create();
    };
    openHome(kEnterAfterLeavingLevel);
    showLayer(kLayerPiggyBank);
    showLayer(kLayerPiggyBank);
    // Neither value has a layer, and both calls must pass without effect.
    showLayer(20);
    showLayer(-1);
    frames(1);
    EXPECT_EQ(made, 1);
    // The level start waits until the piggy bank's layer has gone.
    home->removeChildByName(getPoolString(pool::piggy_bank_layer));
    showLayer(kLayerPlayLevel);
    showLayer(kLayerPlayLevel);
    frames(1);
    EXPECT_EQ(levelStarts, 1);
}

// Stars s land at (s - i + 1) x 0.5 s; the queue starts 0.25 + 0.41666 s after the last one.
TEST_F(Queue, AWonLevelsStarsLandBeforeTheQueueStarts) {
    // With three stars and i from 0 to 2 the landings are at 2.0, 1.5 and 1.0 s, and the queue
    // starts at about 2.67 s. The checks fall at 1.9, 2.1, 2.4 and 2.9 s, on either side of those
    // moments.
    due(HomePopup::Shell);
    openHome(kEnterAfterWin, 31, 3);
    ASSERT_NE(home->starChest, nullptr);
    EXPECT_EQ(home->levelLabel->getString(), "30") << "the won level while its stars fly";
    seconds(1.9f);
    EXPECT_EQ(ItemStarChestIcon::getStarCount(), 2);
    EXPECT_FALSE(home->isTouchable());
    seconds(0.2f);
    EXPECT_EQ(ItemStarChestIcon::getStarCount(), 3);
    EXPECT_TRUE(opened.empty());
    seconds(0.3f);
    EXPECT_EQ(home->levelLabel->getString(), "31");
    seconds(0.5f);
    EXPECT_EQ(opened, std::vector<HomePopup>{HomePopup::Shell});
    EXPECT_TRUE(home->isTouchable());
}

}  // namespace
