#include <gtest/gtest.h>

#include "core/GameClock.h"
#include "core/ItemCoinsCount.h"
#include "core/ItemManager.h"
#include "core/LevelProgress.h"
#include "core/StoreProduct.h"
#include "engine/platform/LocalTime.h"
#include "engine/storage/UserDefault.h"
#include "names/KeyNames.h"
#include "store/deals/LayerWonderDeals.h"
#include "store/deals/LayerWonderDealsComplete.h"
#include "store/deals/WonderDeals.h"
#include "support/StoreFixture.h"

namespace {

class WonderDealsTest : public StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        engine::LocalTime::setLocal(2026, 6, 1, 12, 0, 0);
    }
    // A sale that ends `left` seconds from now, written as the calendar writes it.
    static void startSale(int left) {
        const int end = getNowSecs() + left;
        engine::UserDefault::getInstance()->setDoubleForKey(keys::wonder_deals_endtime.text, end);
        WonderDeals::setEndTime(end);
    }
    // The game starts again, its clock on the test's day.
    void reboot() {
        restart();
        engine::LocalTime::setLocal(2026, 6, 1, 12, 0, 0);
    }
    // A run whose chain stands at the deal.
    void chainAt(int deal) {
        engine::UserDefault::getInstance()->setStringForKey(keys::wonderdeals_config.text, std::to_string(deal) + "*0*0");
        reboot();
    }
    LayerWonderDeals* openScreen() {
        openLayer(kLayerWonderDeals, LayerWonderDeals::nodeName());
        frames(60);
        return find<LayerWonderDeals>(LayerWonderDeals::nodeName());
    }
    LayerWonderDealsComplete* completion() const { return find<LayerWonderDealsComplete>("LayerWonderDealsComplete"); }
    static std::vector<int> counts(const std::vector<int>& kinds) {
        std::vector<int> n;
        for (int k : kinds) n.push_back(ItemManager::getCount(k));
        return n;
    }
};

TEST_F(WonderDealsTest, PastTheTableTheChainRepeatsRowsTwelveToThirtyTwo) {
    const std::pair<int, int> cases[] = {{0, 0}, {12, 12}, {32, 32}, {33, 12}, {53, 32}, {54, 12}, {75, 12}};
    for (const auto& [deal, row] : cases) EXPECT_EQ(WonderDeals::rowOf(deal), row) << deal;
    EXPECT_EQ(WonderDeals::getReward(4, 1), 299);
    EXPECT_EQ(WonderDeals::getReward(4, 10), 0);
}

// The record reads only from two parts on and is padded with zeros.
TEST_F(WonderDealsTest, TheRecordLoadsFromTwoPartsOnAndPadsWithZeros) {
    struct Case {
        const char* stored;
        int first, pending;
    };
    const Case cases[] = {{"", 0, 0},           {"5", 0, 0},     {"5*7", 5, 0},
                          {"4*9*12", 4, 12},   {"x*y*z", 0, 0}, {"99999999999*0*-3", 1 << 30, -3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        engine::UserDefault::getInstance()->setStringForKey(keys::wonderdeals_config.text, c.stored);
        reboot();
        EXPECT_EQ(WonderDeals::firstDeal(), c.first);
        EXPECT_EQ(WonderDeals::getPendingDeal(), c.pending);
    }
}

// The window is two days; the screen opens by itself from level 32, 1200 s apart, while it runs.
TEST_F(WonderDealsTest, TheSaleRunsTwoDaysAndOpensByItselfEvery1200Seconds) {
    struct Case {
        int left, sinceShown, level;
        bool runs, autoShow;
    };
    const Case cases[] = {
        {172800, 1201, 32, true, true}, {172801, 1201, 32, false, false}, {100, 1200, 32, true, false},
        {100, 1201, 31, true, false},   {0, 5000, 40, false, false},        {-10, 5000, 40, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.left);
        reboot();
        setCurrentLevel(c.level);
        startSale(c.left);
        WonderDeals::setShowTime();
        engine::LocalTime::advance(c.sinceShown);
        startSale(c.left);
        EXPECT_EQ(WonderDeals::getLeftTime() > 0, c.runs);
        EXPECT_EQ(WonderDeals::shouldAutoShow(), c.autoShow);
        engine::LocalTime::setLocal(2026, 6, 1, 12, 0, 0);
    }
}

// The end time is read from its key once a run; a damaged one means no sale.
TEST_F(WonderDealsTest, TheEndTimeComesFromItsKeyOnceARun) {
    engine::UserDefault::getInstance()->setDoubleForKey(keys::wonder_deals_endtime.text, getNowSecs() + 500);
    reboot();
    EXPECT_EQ(WonderDeals::getLeftTime(), 500);
    engine::UserDefault::getInstance()->setDoubleForKey(keys::wonder_deals_endtime.text, 1e300);
    EXPECT_EQ(WonderDeals::getLeftTime(), 500);
    reboot();
    EXPECT_EQ(WonderDeals::getLeftTime(), -1);
}

// A free deal pays once: the chain moves on at the tap, so a tap during the slide claims nothing.
TEST_F(WonderDealsTest, AFreeDealIsClaimedOnceEvenWhenTappedDuringItsSlide) {
    startSale(5000);
    LayerWonderDeals* screen = openScreen();
    ASSERT_NE(screen, nullptr);
    WonderDealsItem* front = screen->slot(0);
    ASSERT_NE(front->buyButton(), nullptr);
    EXPECT_EQ(front->dealIndex, 0);
    const int coins = ItemCoinsCount::count();
    tap(front->buyButton());
    EXPECT_EQ(ItemCoinsCount::count(), coins + 1000);
    EXPECT_EQ(WonderDeals::firstDeal(), 1);
    EXPECT_TRUE(screen->inputCover()->isVisible());
    front->buyButton()->setEnabled(true);  // whatever reaches the button again
    tap(front->buyButton());
    seconds(1.5f);
    tap(front->buyButton());
    EXPECT_EQ(ItemCoinsCount::count(), coins + 1000);
    EXPECT_EQ(WonderDeals::firstDeal(), 1);
    seconds(3.0f);
    EXPECT_FALSE(screen->isSliding());
    EXPECT_FALSE(screen->inputCover()->isVisible());
    EXPECT_EQ(screen->slot(0)->dealIndex, 1);
    EXPECT_EQ(screen->slot(0)->timeline()->getCurrentFrame(), WonderDealsItem::kFrontFrame);
    EXPECT_EQ(screen->slot(1)->timeline()->getCurrentFrame(), WonderDealsItem::kLockedFrame);
    // Deal 1 (a pre-level booster) is the next one a tap takes.
    const int boosters = ItemManager::getCount(6);
    tap(screen->slot(0)->buyButton());
    EXPECT_EQ(ItemManager::getCount(6), boosters + 1);
    EXPECT_EQ(WonderDeals::firstDeal(), 2);
}

// A free deal of four rewards pays all four at once.
TEST_F(WonderDealsTest, AFourRewardFreeDealPaysAllFourAtOnce) {
    chainAt(7);
    startSale(5000);
    const std::vector<int> kinds{6, 4, 0, 5};
    const std::vector<int> before = counts(kinds);
    ASSERT_TRUE(WonderDeals::claimFree(7));
    const std::vector<int> after = counts(kinds);
    const int added[] = {2, 2, 1, 2};
    for (size_t i = 0; i < kinds.size(); ++i) EXPECT_EQ(after[i], before[i] + added[i]) << kinds[i];
    EXPECT_FALSE(WonderDeals::claimFree(7));
    EXPECT_FALSE(WonderDeals::claimFree(9)) << "only the first deal";
}

// The paid deal: the request carries the deal; a completed purchase pays it once, moves the
// chain on and shows the popup, whatever the host does or the game goes through in between.
TEST_F(WonderDealsTest, APaidDealIsGrantedOnceForEachCompletedRequest) {
    enum class Then { Nothing, Restart, ResetSale };
    struct Case {
        const char* what;
        host::PurchaseOutcome outcome;
        Then then;
        bool granted;
    };
    const Case cases[] = {
        {"complete", host::PurchaseOutcome::Complete, Then::Nothing, true},
        {"reported twice", host::PurchaseOutcome::CompleteTwice, Then::Nothing, true},
        {"cancelled", host::PurchaseOutcome::Cancel, Then::Nothing, false},
        {"failed", host::PurchaseOutcome::Fail, Then::Nothing, false},
        {"completed after a restart", host::PurchaseOutcome::Hold, Then::Restart, true},
        {"completed after a new sale", host::PurchaseOutcome::Hold, Then::ResetSale, true},
    };
    const std::vector<int> kinds{3, 4, 1};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        chainAt(4);
        startSale(5000);
        LayerWonderDeals* screen = openScreen();
        ASSERT_NE(screen, nullptr);
        const std::vector<int> before = counts(kinds);
        const int coins = ItemCoinsCount::count();
        host_.clearRecords();
        host_.scriptPurchase(c.outcome);
        tap(screen->slot(0)->buyButton());
        EXPECT_EQ(host_.messages, (std::vector<int>{96}));
        EXPECT_EQ(WonderDeals::getPendingDeal(), 4);
        if (c.then == Then::Restart) {
            reboot();
            host_.completeHeld();
        } else if (c.then == Then::ResetSale) {
            WonderDeals::reset();
            host_.completeHeld();
        }
        poll();
        poll();
        const std::vector<int> after = counts(kinds);
        for (size_t i = 0; i < kinds.size(); ++i) EXPECT_EQ(after[i], before[i] + (c.granted ? 2 : 0)) << kinds[i];
        EXPECT_EQ(ItemCoinsCount::count(), coins + (c.granted ? 10000 : 0));
        EXPECT_EQ(completion() != nullptr, c.granted);
        const int expectedFirst = !c.granted ? 4 : c.then == Then::ResetSale ? 0 : 5;
        EXPECT_EQ(WonderDeals::firstDeal(), expectedFirst);
        EXPECT_EQ(pendingPurchases(WonderDeals::kProduct), 0);
    }
}

// Closing the popup slides the open screen, or opens the screen and slides it.
TEST_F(WonderDealsTest, ClosingThePurchasePopupSlidesTheScreenOpeningItWhenClosed) {
    for (bool screenOpen : {true, false}) {
        SCOPED_TRACE(screenOpen);
        chainAt(4);
        startSale(5000);
        if (screenOpen) { ASSERT_NE(openScreen(), nullptr); }
        host_.scriptPurchase(host::PurchaseOutcome::Complete);
        ASSERT_TRUE(WonderDeals::requestDeal(4));
        poll();
        ASSERT_NE(completion(), nullptr);
        frames(30);
        tap(completion()->okButton());
        seconds(0.5f);
        EXPECT_EQ(completion(), nullptr);
        auto* screen = find<LayerWonderDeals>(LayerWonderDeals::nodeName());
        ASSERT_NE(screen, nullptr);
        EXPECT_TRUE(screen->isSliding());
        seconds(2.5f);
        EXPECT_FALSE(screen->isSliding());
        EXPECT_EQ(screen->slot(0)->dealIndex, 5);
    }
}

}  // namespace
