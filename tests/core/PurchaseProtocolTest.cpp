/*
 * Plays the host's side of the purchase protocol against a store on disk and checks which
 * purchases end up granted. A request gets an id and keeps its context; the host's report names
 * that id and, for a paid purchase, a purchase id. Draining turns waiting reports into pending
 * purchases, which are then granted one by one. Open requests, waiting reports and used purchase
 * ids survive a restart, so a late report still counts and a repeated one does not. An old host
 * names just the product, and its report takes the oldest open request.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "core/CheckedInt.h"
#include "core/JniBridge.h"
#include "core/StoreProduct.h"
#include "support/CoreFixture.h"

namespace {

// Other tests below spell this number out in stored text, as in item_requested32 and
// purchase|d|32|7|, so the two have to change together.
constexpr int kProduct = 32;

// One step of a host talking to the game. `request` counts the game's requests from 1 (0: none).
struct Step {
    // OldHostBought carries neither a request nor a purchase id. Drain is needed as a step of its
    // own just where reports must be applied before something else happens, such as a restart,
    // because grantAll() drains at the end anyway.
    enum Kind { Request, Complete, Cancel, Fail, OldHostBought, Drain, Restart } kind;
    int request = 0;
    std::string text;  // the context of a request, the purchase id of a completion
};

struct ProtocolCase {
    const char* name;
    std::vector<Step> steps;
    // An empty list means that nothing may be granted, while a list with one empty string means
    // one grant that has no context.
    std::vector<std::string> granted;  // the contexts the polls grant, in order
};

class PurchaseProtocolTest : public CoreTest {
protected:
    // A request number never made names an id nobody was given.
    long long requestId(int n) const {
        // Id 0 stands for no request, so it is passed on unchanged instead of being looked up.
        if (n == 0) return 0;
        return n <= static_cast<int>(host_.requests.size()) ? host_.requests[n - 1].requestId : 999999;
    }

    void run(const Step& s) {
        switch (s.kind) {
            case Step::Request: requestPurchase(kProduct, s.text); break;
            case Step::Complete: host::notifyPurchaseCompleted(kProduct, s.text, requestId(s.request)); break;
            case Step::Cancel: host::notifyPurchaseCancelled(kProduct, requestId(s.request)); break;
            case Step::Fail: host::notifyPurchaseFailed(kProduct, requestId(s.request)); break;
            case Step::OldHostBought: host::notifyItemBought(kProduct); break;
            case Step::Drain: drainHostCallbacks(); break;
            case Step::Restart:
                // The program ends and starts again on the same store.
                engine::resetEngine();
                // With the instance gone, the next access opens the store again, so the program
                // continues from what was stored and not from what was in memory.
                engine::UserDefault::destroyInstance();
                break;
        }
    }

    std::vector<std::string> grantAll() {
        drainHostCallbacks();
        std::vector<std::string> contexts;
        // The loop relies on each GrantingPurchase taking one purchase off the pending count by
        // the end of its scope. The context is read while that object is alive, so that it belongs
        // to the purchase being granted.
        while (pendingPurchases(kProduct) > 0) {
            GrantingPurchase purchase(kProduct);
            contexts.push_back(purchaseContext(kProduct));
        }
        return contexts;
    }
};

using S = Step;

TEST_F(PurchaseProtocolTest, EachPaidPurchaseIsGrantedOnceWithItsOwnRequestsContext) {
    // Grants follow the order of the reports and not of the requests: with a and b open,
    // completing 2 and then 1 grants b, then a. A purchase id marks a paid purchase, which is
    // granted even after a cancel or without a request. A report without one needs a request that
    // is still open, so after a cancel it grants nothing.
    const ProtocolCase cases[] = {
        {"completed", {{S::Request, 0, "a"}, {S::Complete, 1, "p1"}}, {"a"}},
        {"duplicate id", {{S::Request, 0, "a"}, {S::Complete, 1, "p1"}, {S::Complete, 1, "p1"}}, {"a"}},
        {"duplicate id after a restart",
         {{S::Request, 0, "a"}, {S::Complete, 1, "p1"}, {S::Drain, 0, ""}, {S::Restart, 0, ""}, {S::Complete, 1, "p1"}},
         {"a"}},
        {"duplicate id with another request open",
         {{S::Request, 0, "a"}, {S::Request, 0, "b"}, {S::Complete, 1, "p1"}, {S::Complete, 1, "p1"}},
         {"a"}},
        {"cancel then late completion", {{S::Request, 0, "a"}, {S::Cancel, 1, ""}, {S::Complete, 1, "p1"}}, {"a"}},
        {"cancel then a stray old-host report", {{S::Request, 0, "a"}, {S::Cancel, 1, ""}, {S::OldHostBought, 0, ""}}, {}},
        {"cancel then a completion without purchase id", {{S::Request, 0, "a"}, {S::Cancel, 1, ""}, {S::Complete, 1, ""}},
         {}},
        {"failure then a stray report", {{S::Request, 0, "a"}, {S::Fail, 1, ""}, {S::OldHostBought, 0, ""}}, {}},
        {"cancel of a request never made", {{S::Request, 0, "a"}, {S::Cancel, 5, ""}, {S::OldHostBought, 0, ""}}, {"a"}},
        {"two contexts of one product",
         {{S::Request, 0, "a"}, {S::Request, 0, "b"}, {S::Complete, 1, "p1"}, {S::Complete, 2, "p2"}},
         {"a", "b"}},
        {"two contexts completed the other way round",
         {{S::Request, 0, "a"}, {S::Request, 0, "b"}, {S::Complete, 2, "p2"}, {S::Complete, 1, "p1"}},
         {"b", "a"}},
        {"an old host's reports take the oldest open requests",
         {{S::Request, 0, "a"}, {S::Request, 0, "b"}, {S::OldHostBought, 0, ""}, {S::OldHostBought, 0, ""}, {S::OldHostBought, 0, ""}},
         {"a", "b"}},
        {"a completion after a restart", {{S::Request, 0, "a"}, {S::Restart, 0, ""}, {S::Complete, 1, "p1"}}, {"a"}},
        {"a paid purchase nobody asked for", {{S::Complete, 0, "p9"}}, {""}},
        {"a report then a restart before its frame", {{S::Request, 0, "a"}, {S::Complete, 1, "p1"}, {S::Restart, 0, ""}},
         {"a"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The store is closed before its directory is deleted, so the case begins on an empty one.
        // Clearing the host's records makes request numbers count from 1 again.
        run({S::Restart, 0, ""});
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        host_.clearRecords();
        for (const Step& s : c.steps) run(s);
        EXPECT_EQ(grantAll(), c.granted);
        // Nothing comes back later, not even from a host re-sending its ids.
        run({S::Restart, 0, ""});
        // Sends the same purchase ids once more after the restart. The request numbers still
        // resolve, because the host's records are not touched by a restart. Completions without a
        // purchase id are left out, as nothing marks them as repeats.
        for (const Step& s : c.steps)
            if (s.kind == S::Complete && !s.text.empty()) host::notifyPurchaseCompleted(kProduct, s.text, requestId(s.request));
        const std::vector<std::string> again = grantAll();
        for (const std::string& context : again) ADD_FAILURE() << "granted again: \"" << context << "\"";
    }
}

// A store from before request ids: its open count and latest context still grant.
TEST_F(PurchaseProtocolTest, AnOpenRequestOfAnOlderStoreIsStillGranted) {
    // Two open requests share the single context old, and the new request queues behind them. Of
    // the four reports one comes before the new request and three after it: they grant old, old
    // and new, and the last finds nothing open.
    store()->setIntegerForKey("item_requested32", 2);
    store()->setStringForKey("item_request32", "old");
    host::notifyItemBought(kProduct);
    requestPurchase(kProduct, "new");
    host::notifyItemBought(kProduct);
    host::notifyItemBought(kProduct);
    host::notifyItemBought(kProduct);
    EXPECT_EQ(grantAll(), (std::vector<std::string>{"old", "old", "new"}));
}

// A damaged or used-up request counter never hands out an id still in use.
TEST_F(PurchaseProtocolTest, RequestIdsStayUniqueWhateverTheCounterHolds) {
    for (const char* counter : {"-7", "0", "lots", "2147483647"}) {
        SCOPED_TRACE(counter);
        host_.clearRecords();
        requestPurchase(kProduct, "a");
        // The counter is overwritten while the first request is still open, so the second must get
        // an id that differs from one already handed out, whatever the counter now says.
        store()->setStringForKey("purchase_next_id", counter);
        requestPurchase(kProduct, "b");
        ASSERT_EQ(host_.requests.size(), 2u);
        EXPECT_NE(host_.requests[0].requestId, host_.requests[1].requestId);
        // Used purchase ids stay in the store from one pass to the next, so each pass needs its
        // own. A repeated id would be dropped as a duplicate and b would not be granted.
        host::notifyPurchaseCompleted(kProduct, std::string("p-") + counter, requestId(2));
        EXPECT_EQ(grantAll(), (std::vector<std::string>{"b"}));
        // Closes the request left open, so that the next pass does not start with it.
        host::notifyPurchaseCancelled(kProduct, requestId(1));
        drainHostCallbacks();
    }
}

// The process dies the moment the host's call returns, or once the report is applied but before
// the frame's commit: either way the report is still on disk and granted once.
TEST_F(PurchaseProtocolTest, AReportSurvivesAKillRightAfterTheHostsCall) {
    for (const bool applied : {false, true}) {
        SCOPED_TRACE(applied ? "applied, not committed" : "reported");
        host_.clearRecords();
        requestPurchase(kProduct, applied ? "b" : "a");
        const long long id = requestId(1);
        run({S::Restart});  // the child must not share an open connection
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            // The child opens a store connection of its own, the parent having dropped its one
            // before the fork.
            engine::UserDefault::getInstance();
            // Both passes share one store, so the second uses p2: p1 has already been granted
            // there and would be ignored.
            host::notifyPurchaseCompleted(kProduct, applied ? "p2" : "p1", id);
            if (applied) drainHostCallbacks();
            _exit(0);  // no commit, no destructor
        }
        int status = 0;
        // Waiting for the child's end makes sure its last write is done before the parent opens
        // the store again.
        waitpid(pid, &status, 0);
        // A child that crashed is a failure of its own and must not be taken for the planned exit.
        ASSERT_TRUE(WIFEXITED(status));
        run({S::Restart, 0, ""});
        EXPECT_EQ(grantAll(), (std::vector<std::string>{applied ? "b" : "a"}));
    }
}

struct ReportText {
    const char* text;
    bool valid;
};

// What a damaged store may hold where a report was: only whole reports are read.
TEST_F(PurchaseProtocolTest, OnlyWholeStoredReportsAreRead) {
    // Bars separate the kind, the product, the request id and the purchase id, and the purchase id
    // takes the rest of the text, so it may hold a bar itself. The bar before it is required even
    // when it is empty, which is why the text ending in 7 is refused. Kind c needs a request id
    // other than 0.
    const ReportText cases[] = {
        {"purchase|d|32|7|GPA.1-2|x", true}, {"purchase|c|32|7|", true},      {"purchase|c|32|0|", false},
        {"purchase|d|47|0|", false},         {"purchase|d|0|0|", false},      {"purchase|x|32|0|", false},
        {"purchase|d|32|-1|", false},        {"purchase|d|32|7", false},      {"purchase|d|99999999999|0|", false},
        {"purchase|d|32|99999999999999999999|", false}, {"", false},          {"purchase|d|3 2|0|", false},
        {"purchase|d|32|0|a\nb", false},
    };
    for (const auto& c : cases) EXPECT_EQ(host::parsePurchaseReport(c.text).has_value(), c.valid) << c.text;
    // The bar inside the purchase id has to survive the round trip. A reader that split at each
    // bar would bring back GPA.1-2 alone.
    const host::PurchaseReport r{host::PurchaseReport::Completed, 32, 7, "GPA.1-2|x"};
    const auto back = host::parsePurchaseReport(host::formatPurchaseReport(r));
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->purchaseId, r.purchaseId);
    EXPECT_EQ(back->requestId, 7);
    // Reports that do not hold up are turned away at the call, with false as the answer: a
    // purchase id one character over the limit, a cancel that names no request, and product 47.
    EXPECT_FALSE(host::notifyPurchaseCompleted(32, std::string(host::kMaxPurchaseId + 1, 'x')));
    EXPECT_FALSE(host::notifyPurchaseCancelled(32, 0));
    EXPECT_FALSE(host::notifyPurchaseFailed(47, 3));
}

struct CheckedCase {
    const char* text;
    long long lo, hi;
    std::optional<long long> want;
};

TEST(CheckedIntTest, OnlyWholeNumbersInRangeAreRead) {
    // The whole text has to be the number, so a leading blank, a plus sign, a trailing letter or
    // an exponent gives no value. The bounds themselves are allowed: with INT_MAX as the upper
    // one, 2147483647 is read and 2147483648 is not.
    const CheckedCase cases[] = {
        {"12", 0, 100, 12},   {"-3", -5, 5, -3},       {"-3", 0, 5, std::nullopt},  {"101", 0, 100, std::nullopt},
        {"", 0, 9, std::nullopt}, {" 1", 0, 9, std::nullopt}, {"1x", 0, 9, std::nullopt}, {"+1", 0, 9, std::nullopt},
        {"1e3", 0, 9999, std::nullopt}, {"99999999999999999999", 0, LLONG_MAX, std::nullopt},
        {"2147483647", 0, INT_MAX, INT_MAX}, {"2147483648", 0, INT_MAX, std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(peaks::parseCheckedInt(c.text, c.lo, c.hi), c.want) << c.text;
    // With a fourth argument, unreadable text gives that value instead of an empty result.
    EXPECT_EQ(peaks::parseCheckedInt("x", 0, 9, 4), 4);
}

}  // namespace
