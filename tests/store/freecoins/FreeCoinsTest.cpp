#include <gtest/gtest.h>

#include "core/HomeHooks.h"

#include <set>

#include "core/GameClock.h"
#include "core/ItemManager.h"
#include "core/JniBridge.h"
#include "core/KeyValue.h"
#include "core/LayerNoticePopup.h"
#include "core/NodeVideoBridge.h"
#include "core/StringPool.h"
#include "engine/base/RandomSource.h"
#include "engine/platform/LocalTime.h"
#include "names/KeyNames.h"
#include "names/PoolNames.h"
#include "store/freecoins/FreeCoins.h"
#include "store/freecoins/LayerFreeCoins.h"
#include "support/HomeFixture.h"

namespace {

class FreeCoinsTest : public HomeTest {
protected:
    void SetUp() override {
        HomeTest::SetUp();
        engine::LocalTime::setLocal(2026, 6, 1, 12, 0, 0);
        setIntValue(keys::daily_time_day, getDayOfYear());
        // No popup over the home: its dim layer would take the taps on the icon.
        homeHooks().popups = {};
    }
    static void wait(int secs) { engine::LocalTime::advance(secs); }
    LayerFreeCoins* popup() const {
        return dynamic_cast<LayerFreeCoins*>(home->getChildByName(getPoolString(pool::node_2932x)));
    }
    NodeFreeCoinsIcon* icon() const { return dynamic_cast<NodeFreeCoinsIcon*>(home->getChildByName("NodeFreeCoinsIcon")); }
    // The host says a video was watched; the bridge reports it within its second.
    void videoWatched() {
        host_.fireVideoWatched();
        drainHostCallbacks();
        seconds(1.1f);
    }
};

// Watches come back one an hour once the last one is used, and only then.
TEST_F(FreeCoinsTest, WatchesComeBackHourlyOnceTheLastIsUsed) {
    struct Step {
        int use;    // watches used now
        int wait;   // then seconds pass
        int left;   // watches after the refill
        int timer;  // seconds since the first use at which the timer stands (-1: no timer)
    };
    struct Case {
        const char* what;
        std::vector<Step> steps;
    };
    const Case cases[] = {
        {"four in a row", {{4, 0, 0, 0}, {0, 3600, 1, 3600}, {0, 3 * 3600, 4, -1}}},
        {"three used: nothing comes back", {{3, 10 * 3600, 1, -1}}},
        {"two and a half hours", {{4, 9000, 2, 7200}}},
        {"the last one restarts the timer", {{4, 3600, 1, 3600}, {1, 1800, 0, 3600}, {0, 1800, 1, 7200}, {0, 1800, 1, 7200}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setIntValue(keys::free_coins_w_times, 4);
        setIntValue(keys::free_coins_add_start_time, 0);
        const int start = getNowSecs();
        for (const Step& s : c.steps) {
            for (int i = 0; i < s.use; ++i) FreeCoins::changeWatches(-1);
            wait(s.wait);
            FreeCoins::refillWatches();
            EXPECT_EQ(FreeCoins::watches(), s.left);
            EXPECT_EQ(FreeCoins::timerStart(), s.timer < 0 ? 0 : start + s.timer);
        }
        engine::LocalTime::setLocal(2026, 6, 1, 12, 0, 0);
    }
}

// A clock set back behind the timer restarts it.
TEST_F(FreeCoinsTest, AClockSetBackRestartsTheTimer) {
    for (int i = 0; i < 4; ++i) FreeCoins::changeWatches(-1);
    engine::LocalTime::setLocal(2026, 5, 1, 12, 0, 0);
    FreeCoins::refillWatches();
    EXPECT_EQ(FreeCoins::watches(), 0);
    EXPECT_EQ(FreeCoins::timerStart(), getNowSecs());
}

// Every roll: coins of 1000..1150 in each coin slot and at most one booster, in slot now % 3.
TEST_F(FreeCoinsTest, ARollHoldsCoinsAndAtMostOneBoosterInItsSlot) {
    std::set<int> boosters;
    for (unsigned seed = 1; seed <= 60; ++seed) {
        engine::RandomSource::get().fixSeed(seed);
        wait(1);
        FreeCoins::roll();
        int nonCoins = 0;
        for (int i = 0; i < FreeCoins::kSlots; ++i) {
            const Item& item = FreeCoins::offer()[i];
            if (item.kind == kItemCoins) {
                EXPECT_TRUE(item.count >= 1000 && item.count <= 1150 && item.count % 50 == 0) << item.count;
                continue;
            }
            ++nonCoins;
            boosters.insert(item.kind);
            EXPECT_EQ(i, getNowSecs() % 3);
            EXPECT_TRUE(item.count == 1 || (item.kind == 2 && item.count == 2));
        }
        EXPECT_LE(nonCoins, 1);
    }
    EXPECT_EQ(boosters, (std::set<int>{2, 3, 4}));
}

// The video outcomes on the home scene: a ready video is asked for and its watch pays exactly
// the rewards shown, takes a watch and rolls new ones; no video opens the notice; no watch
// left hides the button.
TEST_F(FreeCoinsTest, AWatchedVideoPaysWhatWasShownAndNoVideoSaysSo) {
    openHome(kEnterFromOtherScene, 31);
    ASSERT_NE(icon(), nullptr);
    EXPECT_TRUE(icon()->getParent() != nullptr);
    NodeVideoBridge::state().isReady = true;
    seconds(1.5f);
    EXPECT_TRUE(icon()->badge()->isVisible());
    EXPECT_EQ(icon()->countdown()->getString().empty(), false);
    tap(icon()->button());
    ASSERT_NE(popup(), nullptr);
    frames(40);
    EXPECT_EQ(popup()->usedText()->getString(), "0/4");
    const FreeCoins::Offer shown = FreeCoins::offer();
    std::vector<int> before;
    for (const Item& item : shown) before.push_back(ItemManager::getCount(item.kind));
    host_.clearRecords();
    tap(popup()->watchButton());
    EXPECT_EQ(host_.messages, (std::vector<int>{8}));
    videoWatched();
    EXPECT_NE(home->getChildByName("LayerFreeCoinsReward"), nullptr);
    // Paid at the report: the kinds of the offer, each by its count (a kind may repeat).
    for (size_t i = 0; i < shown.size(); ++i) {
        int expected = before[i];
        for (const Item& item : shown)
            if (item.kind == shown[i].kind) expected += item.count;
        EXPECT_EQ(ItemManager::getCount(shown[i].kind), expected) << shown[i].kind;
    }
    EXPECT_EQ(FreeCoins::watches(), 3);
    seconds(3.0f);
    EXPECT_EQ(home->getChildByName("LayerFreeCoinsReward"), nullptr);
    EXPECT_EQ(popup()->usedText()->getString(), "1/4");

    NodeVideoBridge::state().isReady = false;
    seconds(1.1f);
    host_.clearRecords();
    tap(popup()->watchButton());
    EXPECT_TRUE(host_.messages.empty());
    bool notice = false;
    for (engine::Node* c : home->getChildren()) notice |= dynamic_cast<LayerNoticePopup*>(c) != nullptr;
    EXPECT_TRUE(notice);

    setIntValue(keys::free_coins_w_times, 0);
    seconds(1.1f);
    EXPECT_FALSE(popup()->watchButton()->isVisible());
    EXPECT_TRUE(popup()->noWatchGroup()->isVisible());
    EXPECT_EQ(popup()->usedText()->getString(), "4/4");
    EXPECT_FALSE(icon()->badge()->isVisible());
}

// The icon shows from level 31.
TEST_F(FreeCoinsTest, TheIconShowsFromLevel31) {
    for (int level : {30, 31}) {
        openHome(kEnterFromOtherScene, level);
        seconds(0.1f);
        ASSERT_NE(icon(), nullptr);
        bool shown = true;
        for (engine::Node* n = icon()->button(); n != nullptr; n = n->getParent()) shown &= n->isVisible();
        EXPECT_EQ(shown, level >= 31) << level;
    }
}

}  // namespace
