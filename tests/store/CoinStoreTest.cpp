/*
 * Follows a coin purchase from the tapped pack or direct request to the paid coins, with host_
 * playing the host. A request stays open until the host's report completes it; an accepted report
 * becomes a pending grant, and each poll pays at most one pack and opens its notice on the scene.
 * The host's outcome is scripted before the request that it answers. The balance starts at 5000
 * coins, which the expected sums include unless a test clears it first.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "core/CoinStore.h"
#include "core/ItemCoinsCount.h"
#include "core/JniBridge.h"
#include "core/LayerNoticePopup.h"
#include "core/StoreProduct.h"
#include "names/PoolNames.h"
#include "store/LayerStoreCoins.h"
#include "support/StoreFixture.h"

namespace {

class CoinStoreTest : public StoreTest {
protected:
    // Runs 40 frames after opening so that the store can be tapped. The check is an EXPECT because
    // a gtest ASSERT can't be used in a function that returns a value; callers therefore test the
    // pointer themselves.
    LayerStoreCoins* openStore() {
        EXPECT_TRUE(openCoinStore(scene));
        frames(40);
        return find<LayerStoreCoins>("LayerStoreCoins");
    }
    // Notices the grants opened, newest last.
    std::vector<LayerNoticePopup*> notices() const {
        std::vector<LayerNoticePopup*> out;
        for (engine::Node* c : scene->getChildren())
            if (auto* n = dynamic_cast<LayerNoticePopup*>(c)) out.push_back(n);
        return out;
    }
};

TEST_F(CoinStoreTest, ShowsEveryPackWithItsPriceAndCoins) {
    LayerStoreCoins* store = openStore();
    ASSERT_NE(store, nullptr);
    const char* prices[] = {"$1.99", "$5.99", "$9.99", "$19.99", "$49.99", "$99.99"};
    const char* coins[] = {"15,000", "50,000", "100,000", "220,000", "600,000", "1,500,000"};
    // Packs are numbered from 1 and the arrays from 0, hence k - 1.
    for (int k = 1; k <= 6; ++k) {
        ASSERT_NE(store->buyButton(k), nullptr) << k;
        EXPECT_EQ(text(textChild(store->buyButton(k))), prices[k - 1]);
        // The button is a child of its pack, so the coin label is reached by going up one node and
        // down through the price panel.
        engine::Node* pack = store->buyButton(k)->getParent();
        EXPECT_EQ(text(dynamic_cast<engine::ui::Text*>(poolChild(poolChild(pack, pool::price_panel), pool::amount))), coins[k - 1]);
    }
}

TEST_F(CoinStoreTest, ATappedPackIsGrantedOnceWithItsNoticeAboveTheOpenStore) {
    LayerStoreCoins* store = openStore();
    ASSERT_NE(store, nullptr);
    host_.scriptPurchase(host::PurchaseOutcome::Complete);
    tap(store->buyButton(3));
    EXPECT_EQ(host_.messages, (std::vector<int>{53}));
    poll();
    EXPECT_EQ(ItemCoinsCount::count(), 5000 + 100000);
    // Has to be an ASSERT, since the next lines index the first notice.
    ASSERT_EQ(notices().size(), 1u);
    EXPECT_EQ(notices()[0]->getLocalZOrder(), 10);
    // The notice shows the plain number, without the comma that the pack's label has.
    EXPECT_EQ(text(notices()[0]->getTextLabel()), "100000");
    EXPECT_EQ(find<LayerStoreCoins>("LayerStoreCoins"), store);
    EXPECT_FALSE(store->isClosing());
    // A further poll must add nothing: the grant was used up by the first.
    poll();
    EXPECT_EQ(ItemCoinsCount::count(), 5000 + 100000);
    EXPECT_EQ(pendingPurchases(3), 0);
}

struct OutcomeCase {
    const char* name;
    // One tap on pack 1 is made for each entry.
    std::vector<host::PurchaseOutcome> script;
    bool restartBeforeCompletion;
    // Packs paid in the end; with pack 1 at 15000 coins, two grants mean a balance of 30000.
    int grants;
};

// Request, host outcome, grants over the next polls, one notice per grant.
TEST_F(CoinStoreTest, EachHostOutcomeGrantsAsManyPacksAsWereReported) {
    using O = host::PurchaseOutcome;
    // In the second row one request gets two reports, and the second report finds no open request,
    // so one pack is paid. In the last row the report arrives only after the restart.
    const OutcomeCase cases[] = {
        {"complete", {O::Complete}, false, 1},
        {"one purchase reported twice", {O::CompleteTwice}, false, 1},
        {"cancel", {O::Cancel}, false, 0},
        {"fail", {O::Fail}, false, 0},
        {"two requests", {O::Complete, O::Complete}, false, 2},
        {"complete after a restart", {O::Hold}, true, 1},
    };
    for (const auto& c : cases) {
        restart();
        // Brings the balance to zero, because the check below compares with the coins of this case
        // alone.
        ItemCoinsCount::addCount(-ItemCoinsCount::count());
        LayerStoreCoins* store = openStore();
        ASSERT_NE(store, nullptr) << c.name;
        for (O o : c.script) {
            host_.scriptPurchase(o);
            tap(store->buyButton(1));
        }
        if (c.restartBeforeCompletion) {
            restart();
            // A report without an open request is refused, so the one grant expected here shows
            // that the request outlived the restart.
            host_.completeHeld();
        }
        // Packs come one per poll, so three polls pay the two of the longest case and leave one in
        // which a surplus grant would show.
        for (int i = 0; i < 3; ++i) poll();
        EXPECT_EQ(ItemCoinsCount::count(), 15000 * c.grants) << c.name;
        EXPECT_EQ(static_cast<int>(notices().size()), c.grants) << c.name;
        EXPECT_EQ(pendingPurchases(1), 0) << c.name;
    }
}

TEST_F(CoinStoreTest, PacksReportedTogetherComeOnePerPoll) {
    for (int p : {1, 5, 3, 3}) {
        host_.scriptPurchase(host::PurchaseOutcome::Complete);
        requestPurchase(p);
    }
    const int start = ItemCoinsCount::count();
    // Paid in order of pack number, not of request: 1, 5, 3, 3 come out as 1, 3, 3, 5.
    const int expected[] = {15000, 100000, 100000, 600000};
    int total = start;
    for (int got : expected) {
        poll();
        total += got;
        EXPECT_EQ(ItemCoinsCount::count(), total);
    }
}

TEST_F(CoinStoreTest, TwoPostsOpenTwoStoresEachClosedByItsOwnButton) {
    openCoinStore(scene);
    openCoinStore(scene);
    frames(40);
    std::vector<LayerStoreCoins*> stores;
    for (engine::Node* c : scene->getChildren())
        if (auto* s = dynamic_cast<LayerStoreCoins*>(c)) stores.push_back(s);
    ASSERT_EQ(stores.size(), 2u);
    tap(stores[1]->closeButton());
    // Gives the closing store time to leave the scene before the rest are counted.
    seconds(0.5f);
    int left = 0;
    for (engine::Node* c : scene->getChildren()) left += dynamic_cast<LayerStoreCoins*>(c) != nullptr;
    EXPECT_EQ(left, 1);
}

}  // namespace

namespace {

// Bad reports from the host: each is refused, and only requested purchases are granted.
TEST_F(CoinStoreTest, ReportsNobodyAskedForAreRefused) {
    host_.fireItemBought(2);   // no request
    host_.fireItemBought(9);   // no product has this number
    host_.fireItemBought(60);  // out of range
    // The join makes sure that the report has been handed over before the polls begin.
    std::thread([] { host::notifyItemBought(4); }).join();  // another thread, no request
    for (int i = 0; i < 3; ++i) poll();
    EXPECT_EQ(ItemCoinsCount::count(), 5000);
    // A refused report must not leave a grant waiting for a later poll.
    for (int p : {2, 4, 9}) EXPECT_EQ(pendingPurchases(p), 0) << p;
    EXPECT_FALSE(requestPurchase(9));
    EXPECT_FALSE(requestPurchase(47));
    // Unknown products are turned down before a message goes out to the host.
    EXPECT_TRUE(host_.messages.empty());
}

// Each refused report leaves a line in the log naming the product and why it was refused.
TEST_F(CoinStoreTest, ARefusedReportSaysWhichProductAndWhy) {
    // Product 3 has one request and two reports: the first report closes the request and the
    // second is refused. Products 9 and 60 are both unknown but are refused at different steps, so
    // their lines begin differently.
    const struct {
        int product;
        bool requested;
        int reports;
        const char* line;  // empty: nothing logged
    } cases[] = {
        {2, false, 1, "completion of product 2 refused: no open request"},
        {3, true, 2, "completion of product 3 refused: no open request"},
        {9, false, 1, "completion of product 9 refused: no product has this number"},
        {60, false, 1, "report of product 60 refused: no product has this number"},
        {5, true, 1, ""},
    };
    for (const auto& c : cases) {
        if (c.requested) requestPurchase(c.product);
        ::testing::internal::CaptureStderr();
        for (int i = 0; i < c.reports; ++i) host_.fireItemBought(c.product);
        // Drained while stderr is still captured, so that lines logged during the handling of
        // queued reports are caught as well.
        drainHostCallbacks();
        const std::string log = ::testing::internal::GetCapturedStderr();
        // An empty line asks for a wholly empty log, so an accepted report must stay silent.
        if (*c.line) EXPECT_NE(log.find(c.line), std::string::npos) << c.product << ": " << log;
        else EXPECT_EQ(log, "") << c.product;
    }
}

// A report from another thread waits for the engine thread, then counts like any other.
TEST_F(CoinStoreTest, AReportFromAnotherThreadIsGrantedOnTheEngineThread) {
    requestPurchase(2);
    std::thread([] { host::notifyItemBought(2); }).join();
    // Still zero although the thread has ended: the report is only queued. The one poll below both
    // takes it in and pays it.
    EXPECT_EQ(pendingPurchases(2), 0);
    poll();
    EXPECT_EQ(ItemCoinsCount::count(), 5000 + 50000);
}

}  // namespace
