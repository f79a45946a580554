/*
 * Plays a store by script. A purchase request is recorded, takes the next outcome from the script
 * and is answered through the notify functions before the call returns, or waits in held_ for
 * completeHeld. Completions with a purchase id are also kept in completed_, from which
 * resendCompleted repeats them unchanged.
 */
#include "host/TestHost.h"

#include <random>

#include "host/HostCallbacks.h"

namespace host {

TestHost::TestHost() : purchasePrefix_("test-" + std::to_string(std::random_device{}()) + "-") {}

int TestHost::queryPlatformValue(PlatformValue code) {
    queries.push_back(code);
    auto it = values_.find(code);
    return it == values_.end() ? 0 : it->second;
}

void TestHost::sendPlatformMessage(PlatformMessage code) {
    messages.push_back(code);
    // Message 57 is thus a purchase of product 7, run with request id 0, while 3 or 201 is only
    // recorded.
    const int product = code - kMsgPurchaseBase;
    if (product >= kFirstProduct && product <= kLastProduct) runPurchase(product, 0);
}

void TestHost::requestPurchase(int product, long long requestId) {
    messages.push_back(purchaseMessage(product));
    requests.push_back({product, requestId});
    if (product >= kFirstProduct && product <= kLastProduct) runPurchase(product, requestId);
}

void TestHost::complete(const Completion& c) {
    notifyPurchaseCompleted(c.product, c.purchaseId, c.requestId);
    completed_.push_back(c);
}

void TestHost::runPurchase(int product, long long requestId) {
    PurchaseOutcome outcome = PurchaseOutcome::Hold;
    if (!script_.empty()) {
        outcome = script_.front();
        script_.pop_front();
    }
    // A number is used up whatever the outcome, so the ids of completed purchases can have gaps.
    const Completion c{product, requestId, purchasePrefix_ + std::to_string(nextPurchase_++)};
    switch (outcome) {
        // Falling through completes the same record again, so both reports carry one purchase id.
        case PurchaseOutcome::CompleteTwice: complete(c); [[fallthrough]];
        case PurchaseOutcome::Complete: complete(c); break;
        // The held record keeps its request id, so the later completion names a request that was
        // already cancelled.
        case PurchaseOutcome::CancelThenComplete: notifyPurchaseCancelled(product, requestId); [[fallthrough]];
        case PurchaseOutcome::Hold: held_.push_back(c); break;
        case PurchaseOutcome::Cancel: notifyPurchaseCancelled(product, requestId); break;
        case PurchaseOutcome::Fail: notifyPurchaseFailed(product, requestId); break;
        case PurchaseOutcome::CompleteUnnamed: notifyItemBought(product); break;
    }
}

int TestHost::completeHeld() {
    const int n = static_cast<int>(held_.size());
    for (const Completion& c : held_) complete(c);
    held_.clear();
    return n;
}

int TestHost::resendCompleted() {
    // Reports directly instead of through complete(), which would append to completed_ while this
    // loop walks it.
    for (const Completion& c : completed_) notifyPurchaseCompleted(c.product, c.purchaseId, c.requestId);
    return static_cast<int>(completed_.size());
}

void TestHost::fireVideoWatched() { sendVideoWatched(); }
void TestHost::fireVideoStatus(int status) { sendVideoStatus(status); }
void TestHost::fireItemBought(int product) { notifyItemBought(product); }

// Clears the call records only; the script and the held and completed purchases stay.
void TestHost::clearRecords() {
    queries.clear();
    messages.clear();
    events.clear();
    requests.clear();
}

}  // namespace host
