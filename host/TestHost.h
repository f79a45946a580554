#pragma once
#include <deque>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "host/PlatformHost.h"

namespace host {

// What the scripted store does with the next purchase request.
enum class PurchaseOutcome {
    Complete,           // reports it bought at once, with a purchase id
    CompleteTwice,      // reports the one purchase twice (same purchase id)
    Cancel,             // the player backs out: a cancel of the request
    Fail,               // the store fails: a failure of the request
    Hold,               // nothing yet; completeHeld() reports it later, even to a restarted game
    CancelThenComplete, // a cancel now, then the payment goes through: completeHeld() reports it
    CompleteUnnamed,    // an old host: a completion with neither purchase id nor request id
};

// A request as the host received it.
struct HostRequest {
    int product;
    long long requestId;
};

// A scriptable host: records every call and fires the host's callbacks on command.
// Its purchase requests follow the script, one outcome per request; unscripted ones are held.
// Completions carry purchase ids "test-<host>-<n>", unique across hosts and processes.
class TestHost : public PlatformHost {
public:
    TestHost();
    // The answer to a query; codes never set answer 0.
    void setValue(PlatformValue code, int value) { values_[code] = value; }

    int queryPlatformValue(PlatformValue code) override;
    void sendPlatformMessage(PlatformMessage code) override;
    void requestPurchase(int product, long long requestId) override;
    void logEvent(const std::string& key, const std::string& value) override {
        events.emplace_back(key, value);
    }

    void fireVideoWatched();
    void fireVideoStatus(int status);
    void fireItemBought(int product);

    void scriptPurchase(PurchaseOutcome outcome) { script_.push_back(outcome); }
    // Reports every held purchase bought, oldest first; returns how many.
    int completeHeld();
    // Sends every completion reported so far once more, as a store re-delivers purchases it
    // was never sure arrived (after a restart); returns how many.
    int resendCompleted();

    void clearRecords();

    // The codes as they went to the host.
    std::vector<int> queries;
    std::vector<int> messages;
    std::vector<std::pair<std::string, std::string>> events;
    std::vector<HostRequest> requests;

private:
    struct Completion {
        int product;
        long long requestId;
        std::string purchaseId;
    };
    void runPurchase(int product, long long requestId);
    void complete(const Completion& c);

    std::map<int, int> values_;
    std::deque<PurchaseOutcome> script_;
    std::vector<Completion> held_;
    std::vector<Completion> completed_;
    std::string purchasePrefix_;  // unique to this host object: ids never repeat across restarts
    int nextPurchase_ = 1;
};

}  // namespace host
