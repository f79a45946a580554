#include "core/StoreProduct.h"

#include <cstdio>

#include "core/JniBridge.h"
#include "core/KeyValue.h"
#include "engine/storage/UserDefault.h"
#include "host/PlatformHost.h"
#include "names/KeyNames.h"

namespace peaks {

namespace {
constexpr int kFirstUnused = 7, kLastUnused = 11;

StoredKey boughtKey(int product) { return keys::item_bought(product); }
StoredKey requestKey(int product) { return keys::item_request(product); }
StoredKey openRequestsKey(int product) { return keys::item_requested(product); }
}  // namespace

bool isStoreProduct(int product) {
    return product >= kFirstStoreProduct && product <= kLastStoreProduct &&
           !(product >= kFirstUnused && product <= kLastUnused);
}

int pendingPurchases(int product) {
    if (!isStoreProduct(product)) return 0;
    const int n = getIntValue(boughtKey(product), 0);
    return n > 0 ? n : 0;
}

void setItemBought(int product, bool add) {
    if (!isStoreProduct(product)) return;
    const StoredKey key = boughtKey(product);
    if (add) {
        addIntValue(key, 1, 0);
        return;
    }
    const int n = pendingPurchases(product);
    setIntValue(key, n > 0 ? n - 1 : 0);
}

bool isItemBought(int product) { return pendingPurchases(product) > 0; }

bool requestPurchase(int product, const std::string& context) {
    if (!isStoreProduct(product)) return false;
    const StoredKey key = requestKey(product);
    auto* store = engine::UserDefault::getInstance();
    if (context.empty()) store->deleteValueForKey(key.str().c_str());
    else store->setStringForKey(key.str().c_str(), context);
    addIntValue(openRequestsKey(product), 1, 0);
    // On disk before the host can answer: a completion after a crash still finds it.
    store->commit();
    sendPlatformMessage(host::purchaseMessage(product));
    return true;
}

int acceptCompletions(int product, int reported) {
    if (reported <= 0) return 0;
    if (!isStoreProduct(product)) {
        std::fprintf(stderr, "purchase: completion of product %d refused: no product has this number\n", product);
        return 0;
    }
    const StoredKey openKey = openRequestsKey(product);
    const int open = getIntValue(openKey, 0);
    const int accepted = open < reported ? (open > 0 ? open : 0) : reported;
    if (accepted < reported) {
        std::fprintf(stderr, "purchase: %d completion(s) of product %d refused: no open request\n", reported - accepted,
                     product);
    }
    if (accepted == 0) return 0;
    // Both in the frame's one commit: a request is never both open and granted.
    setIntValue(openKey, open - accepted);
    addIntValue(boughtKey(product), accepted, 0);
    return accepted;
}

std::string purchaseContext(int product) {
    if (!isStoreProduct(product)) return {};
    return engine::UserDefault::getInstance()->getStringForKey(requestKey(product).str().c_str(), std::string());
}

}  // namespace peaks
