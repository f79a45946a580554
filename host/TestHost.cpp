#include "host/TestHost.h"

#include "host/HostCallbacks.h"

namespace host {

int TestHost::queryPlatformValue(PlatformValue code) {
    queries.push_back(code);
    auto it = values_.find(code);
    return it == values_.end() ? 0 : it->second;
}

void TestHost::sendPlatformMessage(PlatformMessage code) {
    messages.push_back(code);
    const int product = code - kMsgPurchaseBase;
    if (product >= kFirstProduct && product <= kLastProduct) runPurchase(product);
}

void TestHost::runPurchase(int product) {
    PurchaseOutcome outcome = PurchaseOutcome::Hold;
    if (!script_.empty()) {
        outcome = script_.front();
        script_.pop_front();
    }
    switch (outcome) {
        case PurchaseOutcome::CompleteTwice: notifyItemBought(product); [[fallthrough]];
        case PurchaseOutcome::Complete: notifyItemBought(product); break;
        case PurchaseOutcome::Hold: held_.push_back(product); break;
        case PurchaseOutcome::Cancel:
        case PurchaseOutcome::Fail: break;
    }
}

int TestHost::completeHeld() {
    const int n = static_cast<int>(held_.size());
    for (int product : held_) notifyItemBought(product);
    held_.clear();
    return n;
}

void TestHost::fireVideoWatched() { sendVideoWatched(); }
void TestHost::fireVideoStatus(int status) { sendVideoStatus(status); }
void TestHost::fireItemBought(int product) { notifyItemBought(product); }

void TestHost::clearRecords() {
    queries.clear();
    messages.clear();
    events.clear();
}

}  // namespace host
