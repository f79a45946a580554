/*
 * Passes game requests to the current platform host and, on each drain, applies the results it
 * recorded to game state. With no host, a message, purchase or event is dropped, not queued for
 * later.
 */
#include "core/JniBridge.h"

#include <string>

#include "core/KeyValue.h"
#include "core/LevelProgress.h"
#include "core/NodeVideoBridge.h"
#include "core/StoreProduct.h"
#include "host/HostCallbacks.h"
#include "host/PlatformHost.h"
#include "names/KeyNames.h"

namespace peaks {

int queryPlatformValue(host::PlatformValue code) {
    host::PlatformHost* h = host::currentHost();
    return h ? h->queryPlatformValue(code) : -1;
}

void sendPlatformMessage(host::PlatformMessage code) {
    // The stored flag blocks at exactly 100; a value of 99 still lets the request through after
    // level 7.
    if (code == host::kMsgInterstitial && (!isAfterLevel7() || getIntValue(keys::no_ad, 0) == 100)) return;
    if (host::PlatformHost* h = host::currentHost()) h->sendPlatformMessage(code);
}

void sendPurchaseRequest(int product, long long requestId) {
    if (host::PlatformHost* h = host::currentHost()) h->requestPurchase(product, requestId);
}

void logEvent(const std::string& key, const std::string& value) {
    if (host::PlatformHost* h = host::currentHost()) h->logEvent(key, value);
}

void drainHostCallbacks() {
    // Without a new status isReady keeps its value; a status other than 1 clears it.
    if (auto status = host::takeVideoStatus()) NodeVideoBridge::state().isReady = *status == 1;
    // Only raised here, so a later drain cannot undo it.
    if (host::takeVideoWatched()) NodeVideoBridge::state().isWatchFinish = true;
    // Unknown numbers (7..11), duplicates and completions without a request are dropped here.
    for (const host::PurchaseReport& report : host::takePurchaseReports()) applyPurchaseReport(report);
}

}  // namespace peaks
