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
    Complete,       // reports it bought at once
    CompleteTwice,  // reports two units bought
    Cancel,         // the player backs out: nothing is reported
    Fail,           // the store fails: nothing is reported
    Hold,           // nothing yet; completeHeld() reports it later, even to a restarted game
};

// A scriptable host: records every call and fires the host's callbacks on command.
// Its purchase requests follow the script, one outcome per request; unscripted ones are held.
class TestHost : public PlatformHost {
public:
    // The answer to a query; codes never set answer 0.
    void setValue(PlatformValue code, int value) { values_[code] = value; }

    int queryPlatformValue(PlatformValue code) override;
    void sendPlatformMessage(PlatformMessage code) override;
    void logEvent(const std::string& key, const std::string& value) override {
        events.emplace_back(key, value);
    }

    void fireVideoWatched();
    void fireVideoStatus(int status);
    void fireItemBought(int product);

    void scriptPurchase(PurchaseOutcome outcome) { script_.push_back(outcome); }
    // Reports every held purchase bought, oldest first; returns how many.
    int completeHeld();

    void clearRecords();

    // The codes as they went to the host.
    std::vector<int> queries;
    std::vector<int> messages;
    std::vector<std::pair<std::string, std::string>> events;

private:
    void runPurchase(int product);

    std::map<int, int> values_;
    std::deque<PurchaseOutcome> script_;
    std::vector<int> held_;
};

}  // namespace host
