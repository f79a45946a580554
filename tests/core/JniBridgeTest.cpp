/*
 * Checks the traffic between the game and its platform host in both directions. Outgoing messages,
 * queries and events go straight to the current host, where the fixture's host_ records them.
 * Incoming reports of videos and purchases may come from any thread, so they are held back until
 * drainHostCallbacks moves them into the video flags and the stored counters. A test therefore has
 * to report first and drain second before it looks at the result, and a purchase counts only if a
 * request for it was stored beforehand.
 */
#include <atomic>
#include <climits>
#include <thread>

#include "core/JniBridge.h"
#include "core/KeyValue.h"
#include "core/NodeVideoBridge.h"
#include "names/KeyNames.h"
#include "support/CoreFixture.h"
#include "support/GameNamespaces.h"

namespace {

// An interstitial is sent from level 8 on, unless no_ad has reached 100. The rows sit on both
// edges: 7 is dropped and 8 sent, 99 still sends and 100 does not.
TEST_F(CoreTest, InterstitialIsDroppedEarlyAndWithoutAds) {
    struct Case {
        int level;   // 0: not stored
        int noAd;    // -1: not stored
        bool sent;
    };
    const Case cases[] = {
        {0, -1, false},    {7, -1, false},    {8, -1, true},   {8, 0, true},
        {8, 100, false},   {4600, 99, true},  {-5, -1, false}, {99999, -1, true},
        {99999, 100, false},
    };
    for (const auto& c : cases) {
        // Both keys are removed so that no row inherits a value from the one before; a row with
        // level 0 or no_ad -1 then leaves its key absent.
        store()->deleteValueForKey("card_level");
        store()->deleteValueForKey("no_ad");
        if (c.level) setIntValue(keys::card_level, c.level);
        if (c.noAd >= 0) setIntValue(keys::no_ad, c.noAd);
        // Forgets earlier messages, so the size checked below is this row's alone.
        host_.clearRecords();
        sendPlatformMessage(host::kMsgInterstitial);
        EXPECT_EQ(host_.messages.size(), c.sent ? 1u : 0u) << "level=" << c.level << " no_ad=" << c.noAd;
    }
}

TEST_F(CoreTest, OtherMessagesAreSentAtAnyLevel) {
    // With these two values an interstitial would be dropped for either reason, so messages that
    // arrive are clearly not subject to that check.
    setIntValue(keys::card_level, 1);
    setIntValue(keys::no_ad, 100);
    for (host::PlatformMessage code : {host::kMsgRewardedVideo, host::kMsgRatePrompt, host::purchaseMessage(1),
                                       host::purchaseMessage(46), host::kMsgCardTableSetUp})
        sendPlatformMessage(code);
    // Purchase messages are the product number plus 50: product 1 gives 51 and product 46 gives
    // 96.
    EXPECT_EQ(host_.messages, (std::vector<int>{8, 30, 51, 96, 201}));
}

TEST_F(CoreTest, QueriesAndEventsGoToTheCurrentHost) {
    host_.setValue(host::kValueWideScreen, 1);
    host_.setValue(host::kValueLanguage, 12);
    EXPECT_EQ(queryPlatformValue(host::kValueWideScreen), 1);
    EXPECT_EQ(queryPlatformValue(host::kValueLanguage), 12);
    logEvent("game_install", "lang@12#screen1");
    // The host records the codes that were asked for, 1 and 3, not the answers 1 and 12.
    EXPECT_EQ(host_.queries, (std::vector<int>{1, 3}));
    ASSERT_EQ(host_.events.size(), 1u);
    EXPECT_EQ(host_.events[0], (std::pair<std::string, std::string>{"game_install", "lang@12#screen1"}));
}

TEST_F(CoreTest, WithoutAHostQueriesAnswerMinusOneAndCallsDoNothing) {
    host::setCurrentHost(nullptr);
    // Level 50 passes the interstitial's level check, so the call gets as far as the missing host.
    setIntValue(keys::card_level, 50);
    EXPECT_EQ(queryPlatformValue(host::kValueWideScreen), -1);
    sendPlatformMessage(host::kMsgInterstitial);
    logEvent("k", "v");
    NodeVideoBridge::requestVideo(kVideoJackpot);
    // The reason for the video is remembered even though no request could be sent.
    EXPECT_EQ(NodeVideoBridge::state().type, kVideoJackpot);
}

TEST_F(CoreTest, RequestVideoRemembersWhyAndSendsMessage8) {
    NodeVideoBridge::requestVideo(kVideoDoubleReward);
    EXPECT_EQ(NodeVideoBridge::state().type, kVideoDoubleReward);
    EXPECT_EQ(host_.messages, (std::vector<int>{8}));
}

// Only status 1 means ready; 2 and -1 clear the flag. The 0 step drains with nothing reported and
// must leave the flag as it was.
TEST_F(CoreTest, VideoStatusReachesTheFlagsOnlyWhenDrained) {
    struct Step {
        int status;  // 0: no report
        bool ready;
    };
    for (auto s : {Step{1, true}, Step{0, true}, Step{2, false}, Step{1, true}, Step{-1, false}}) {
        if (s.status) host::sendVideoStatus(s.status);
        drainHostCallbacks();
        EXPECT_EQ(NodeVideoBridge::state().isReady, s.ready) << s.status;
    }
}

// A watched report is a flag and not a count. After the poll has cleared it, another drain must
// not raise it again for the second report, or one video could be rewarded twice.
TEST_F(CoreTest, TwoWatchedReportsBeforeADrainAreOne) {
    host::sendVideoWatched();
    EXPECT_FALSE(NodeVideoBridge::state().isWatchFinish);
    host::sendVideoWatched();
    drainHostCallbacks();
    EXPECT_TRUE(NodeVideoBridge::state().isWatchFinish);
    NodeVideoBridge::state().isWatchFinish = false;  // the poll reported it
    drainHostCallbacks();
    EXPECT_FALSE(NodeVideoBridge::state().isWatchFinish);
}

TEST_F(CoreTest, PurchasesAddToThePendingCounters) {
    setIntValue(keys::item_bought(3), 2);
    // Requests made before: one of 3 and of 1, two of 46, none of 2.
    setIntValue(keys::item_requested(3), 1);
    setIntValue(keys::item_requested(1), 1);
    setIntValue(keys::item_requested(46), 2);
    // Product 3 goes from 2 to 3 and 46 is counted twice, matching its two requests. 0, 47 and -1
    // lie outside the product range.
    for (int p : {3, 1, 46, 46, 0, 47, -1, 7, 11, 2}) host::notifyItemBought(p);
    drainHostCallbacks();
    EXPECT_EQ(getIntValue(keys::item_bought(3), 0), 3);
    EXPECT_EQ(getIntValue(keys::item_bought(1), 0), 1);
    EXPECT_EQ(getIntValue(keys::item_bought(46), 0), 2);
    // 7..11 are no product, and nobody asked for 2.
    for (const char* k : {"item_bought0", "item_bought47", "item_bought-1", "item_bought2", "item_bought7", "item_bought11"})
        EXPECT_FALSE(store()->hasKey(k)) << k;
}

TEST_F(CoreTest, AFullPendingCounterStaysFull) {
    setIntValue(keys::item_bought(4), INT_MAX);
    // Without a request the report would be ignored, and the counter would stay full for the wrong
    // reason.
    setIntValue(keys::item_requested(4), 1);
    host::notifyItemBought(4);
    drainHostCallbacks();
    EXPECT_EQ(getIntValue(keys::item_bought(4), 0), INT_MAX);
}

TEST_F(CoreTest, CallbacksFromAnotherThreadWaitForTheEngineThread) {
    setIntValue(keys::item_requested(5), 100);
    // Joining before the checks makes sure that all reports have been made, so untouched state
    // proves that they are waiting and not merely late.
    std::thread([] {
        for (int i = 0; i < 100; ++i) host::notifyItemBought(5);
        host::sendVideoStatus(1);
        host::sendVideoWatched();
    }).join();
    EXPECT_FALSE(store()->hasKey("item_bought5"));
    EXPECT_FALSE(NodeVideoBridge::state().isReady);
    EXPECT_FALSE(NodeVideoBridge::state().isWatchFinish);
    drainHostCallbacks();
    EXPECT_EQ(getIntValue(keys::item_bought(5), 0), 100);
    EXPECT_TRUE(NodeVideoBridge::state().isReady);
    EXPECT_TRUE(NodeVideoBridge::state().isWatchFinish);
}

// One thread reports while this one drains, so a report that arrives during a drain must be kept
// for the next. Exact totals would reveal a lost or doubled one.
TEST_F(CoreTest, NoPurchaseIsLostWhileDrainingConcurrently) {
    constexpr int kPerProduct = 5000;
    setIntValue(keys::item_requested(12), kPerProduct);
    setIntValue(keys::item_requested(46), kPerProduct);
    std::atomic<bool> done{false};
    std::thread buyer([&] {
        for (int i = 0; i < kPerProduct; ++i) {
            host::notifyItemBought(12);
            host::notifyItemBought(46);
        }
        done = true;
    });
    while (!done) drainHostCallbacks();
    buyer.join();
    // The loop can end with reports still waiting that came in after its last drain began, so one
    // more drain is needed once the thread has finished.
    drainHostCallbacks();
    EXPECT_EQ(getIntValue(keys::item_bought(12), 0), kPerProduct);
    EXPECT_EQ(getIntValue(keys::item_bought(46), 0), kPerProduct);
}

}  // namespace
