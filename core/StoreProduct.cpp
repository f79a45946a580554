#include "core/StoreProduct.h"

#include "core/JniBridge.h"
#include "core/KeyValue.h"
#include "engine/storage/UserDefault.h"
#include "host/PlatformHost.h"

namespace peaks {

namespace {
constexpr int kFirstUnused = 7, kLastUnused = 11;

std::string boughtKey(int product) { return "item_bought" + std::to_string(product); }
std::string requestKey(int product) { return "item_request" + std::to_string(product); }
std::string openRequestsKey(int product) { return "item_requested" + std::to_string(product); }
}  // namespace

bool isStoreProduct(int product) {
    return product >= kFirstStoreProduct && product <= kLastStoreProduct &&
           !(product >= kFirstUnused && product <= kLastUnused);
}

int pendingPurchases(int product) {
    if (!isStoreProduct(product)) return 0;
    const int n = getIntValue(boughtKey(product).c_str(), 0);
    return n > 0 ? n : 0;
}

void setItemBought(int product, bool add) {
    if (!isStoreProduct(product)) return;
    const std::string key = boughtKey(product);
    if (add) {
        addIntValue(key.c_str(), 1, 0);
        return;
    }
    const int n = pendingPurchases(product);
    setIntValue(key.c_str(), n > 0 ? n - 1 : 0);
}

bool isItemBought(int product) { return pendingPurchases(product) > 0; }

bool requestPurchase(int product, const std::string& context) {
    if (!isStoreProduct(product)) return false;
    const std::string key = requestKey(product);
    auto* store = engine::UserDefault::getInstance();
    if (context.empty()) store->deleteValueForKey(key.c_str());
    else store->setStringForKey(key.c_str(), context);
    addIntValue(openRequestsKey(product).c_str(), 1, 0);
    // On disk before the host can answer: a completion after a crash still finds it.
    store->commit();
    sendPlatformMessage(host::kMsgPurchaseBase + product);
    return true;
}

int acceptCompletions(int product, int reported) {
    if (!isStoreProduct(product) || reported <= 0) return 0;
    const std::string openKey = openRequestsKey(product);
    const int open = getIntValue(openKey.c_str(), 0);
    const int accepted = open < reported ? (open > 0 ? open : 0) : reported;
    if (accepted == 0) return 0;
    // Both in the frame's one commit: a request is never both open and granted.
    setIntValue(openKey.c_str(), open - accepted);
    addIntValue(boughtKey(product).c_str(), accepted, 0);
    return accepted;
}

std::string purchaseContext(int product) {
    if (!isStoreProduct(product)) return {};
    return engine::UserDefault::getInstance()->getStringForKey(requestKey(product).c_str(), "");
}

}  // namespace peaks
