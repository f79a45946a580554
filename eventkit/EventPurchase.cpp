#include "eventkit/EventPurchase.h"

#include <map>
#include <vector>

#include "core/PurchasePoll.h"
#include "core/StoreProduct.h"
#include "eventkit/EventRecord.h"

namespace peaks::eventkit {

namespace {
constexpr char kMark = '@';

struct Owner {
    int event;
    EventGrant grant;
};
struct Shops {
    std::map<int, std::vector<Owner>> owners;
};
// Code, not game state, like the poll's grants it routes: kept across engine resets.
Shops& shops() {
    static Shops table;
    return table;
}

void grantToTarget(int product, engine::Node* scene) {
    const std::vector<Owner>& owners = shops().owners[product];
    if (owners.empty()) return;
    const int target = purchaseTarget(product);
    for (const Owner& o : owners)
        if (o.event == target) return o.grant(scene);
    owners.front().grant(scene);
}
}  // namespace

bool requestEventPurchase(int event, int product, const std::string& context) {
    return requestPurchase(product, std::to_string(event) + kMark + context);
}

int purchaseTarget(int product) {
    const std::string context = purchaseContext(product);
    const size_t at = context.find(kMark);
    if (at == std::string::npos) return -1;
    const int event = parseField(context.substr(0, at), -1);
    return event >= 0 ? event : -1;
}

std::string purchasePayload(int product) {
    const std::string context = purchaseContext(product);
    const size_t at = context.find(kMark);
    return at == std::string::npos ? context : context.substr(at + 1);
}

void installEventGrant(int event, int product, EventGrant grant) {
    if (!isStoreProduct(product) || !grant) return;
    std::vector<Owner>& owners = shops().owners[product];
    // The poll's grants were cleared since (a fresh set-up): so are the owners it routed to.
    if (!PurchaseGrants::has(product)) owners.clear();
    // The poll routes the product through its sellers, whoever installed a grant of it since.
    PurchaseGrants::install(product, [product](engine::Node* scene) { grantToTarget(product, scene); });
    for (Owner& o : owners)
        if (o.event == event) {
            o.grant = std::move(grant);
            return;
        }
    owners.push_back({event, std::move(grant)});
}

}  // namespace peaks::eventkit
