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

int queryPlatformValue(int code) {
    host::PlatformHost* h = host::currentHost();
    return h ? h->queryPlatformValue(code) : -1;
}

void sendPlatformMessage(int code) {
    if (code == host::kMsgInterstitial && (!isAfterLevel7() || getIntValue(keys::no_ad, 0) == 100)) return;
    if (host::PlatformHost* h = host::currentHost()) h->sendPlatformMessage(code);
}

void logEvent(const std::string& key, const std::string& value) {
    if (host::PlatformHost* h = host::currentHost()) h->logEvent(key, value);
}

void drainHostCallbacks() {
    if (auto status = host::takeVideoStatus()) NodeVideoBridge::state().isReady = *status == 1;
    if (host::takeVideoWatched()) NodeVideoBridge::state().isWatchFinish = true;
    for (int n = host::kFirstProduct; n <= host::kLastProduct; ++n) {
        const int bought = host::takePendingPurchases(n);
        // A number no product has (7..11) is dropped here rather than left pending for ever.
        if (bought <= 0 || !isStoreProduct(n)) continue;
        addIntValue(keys::item_bought(n), bought, 0);
    }
}

}  // namespace peaks
