#include <gtest/gtest.h>

#include "core/HomeHooks.h"
#include "core/ItemCoinsCount.h"
#include "core/JniBridge.h"
#include "core/KeyValue.h"
#include "core/LevelProgress.h"
#include "core/NodeVideoBridge.h"
#include "core/Notices.h"
#include "engine/base/NotificationCenter.h"
#include "names/KeyNames.h"
#include "names/NoticeNames.h"
#include "store/video/LayerWatchVideoX2.h"
#include "support/CalendarFixture.h"
#include "support/CoreFixture.h"
#include "support/HomeFixture.h"

namespace {

class DoubleRewardAskTest : public CoreTest {};

struct AskCase {
    int level;
    int counter;
    bool due;
    int stored;
};

// From level 60 every ask counts, and the 13th, 26th ... is due; below 60 nothing changes.
TEST_F(DoubleRewardAskTest, EveryThirteenthAskFromLevel60IsDue) {
    const AskCase cases[] = {
        {59, 12, false, 12}, {59, 0, false, 0}, {60, 0, false, 1},   {60, 11, false, 12},
        {60, 12, true, 13},  {60, 13, false, 14}, {200, 25, true, 26}, {61, 24, false, 25},
    };
    for (const auto& c : cases) {
        setCurrentLevel(c.level);
        setIntValue(keys::watchx2, c.counter);
        EXPECT_EQ(LayerWatchVideoX2::shouldAutoShow(), c.due) << c.level << " " << c.counter;
        EXPECT_EQ(getIntValue(keys::watchx2, -1), c.stored) << c.level << " " << c.counter;
    }
}

class DoubleRewardHomeTest : public HomeTest {};

// The queue's offer asks for a video of type 6; the watched video replaces it by the reward,
// which has the 6000 coins already and moves the queue on when it closes.
TEST_F(DoubleRewardHomeTest, AWatchedVideoReplacesTheOfferByItsReward) {
    // No event started by the calendar opens its own screen (and guide) before the offer.
    holdOtherEvents({});
    openHome(kEnterAfterLeavingLevel, 60);
    seconds(2.0f);
    const HomeHooks::Popup& entry = homeHooks().popups[static_cast<int>(HomePopup::DoubleReward)];
    ASSERT_TRUE(entry.open);
    entry.open(home);
    entry.open(home);  // an open offer is not opened twice
    frames(30);
    int offers = 0;
    for (engine::Node* c : home->getChildren()) offers += dynamic_cast<LayerWatchVideoX2*>(c) != nullptr;
    EXPECT_EQ(offers, 1);
    auto* offer = dynamic_cast<LayerWatchVideoX2*>(home->getChildByName(LayerWatchVideoX2::nodeName()));
    ASSERT_NE(offer, nullptr);
    host_.clearRecords();
    testdriver::tap(offer->watchButton());
    EXPECT_EQ(host_.messages, std::vector<int>{8});
    EXPECT_EQ(NodeVideoBridge::state().type, kVideoDoubleReward);
    const int coins = ItemCoinsCount::count();
    host_.fireVideoWatched();
    drainHostCallbacks();
    seconds(1.2f);
    EXPECT_EQ(ItemCoinsCount::count(), coins + 6000);
    EXPECT_EQ(home->getChildByName(LayerWatchVideoX2::nodeName()), nullptr);
    auto* reward = dynamic_cast<LayerWatchVideoX2Complete*>(home->getChildByName("LayerWatchVideoX2Complete"));
    ASSERT_NE(reward, nullptr);
    int posted = 0;
    observeNotice(this, notice::check_show_layer, [&] { ++posted; });
    testdriver::tap(reward->collectButton());
    seconds(2.0f);
    EXPECT_EQ(posted, 1);
    EXPECT_EQ(ItemCoinsCount::count(), coins + 6000) << "the flight only shows them";
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
}

}  // namespace
