#include "core/StoreProduct.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <optional>
#include <string_view>
#include <vector>

#include "core/CheckedInt.h"
#include "core/JniBridge.h"
#include "core/KeyValue.h"
#include "engine/storage/UserDefault.h"
#include "names/KeyNames.h"

namespace peaks {

namespace {
constexpr int kFirstUnused = 7, kLastUnused = 11;
// Closed requests whose context is kept for a late completion of the payment.
constexpr size_t kClosedKept = 8;

using Ids = std::vector<long long>;

engine::UserDefault* store() { return engine::UserDefault::getInstance(); }

std::string readString(const StoredKey& key) { return store()->getStringForKey(key.str().c_str(), std::string()); }

// '*'-joined request ids; pieces that are no id (a damaged store) are left out.
Ids readIds(const StoredKey& key) {
    Ids ids;
    const std::string text = readString(key);
    std::string_view rest(text);
    while (!rest.empty()) {
        const size_t star = rest.find('*');
        if (auto id = parseCheckedInt(rest.substr(0, star), 0, INT_MAX)) ids.push_back(*id);
        if (star == std::string_view::npos) break;
        rest.remove_prefix(star + 1);
    }
    return ids;
}

void writeIds(const StoredKey& key, const Ids& ids) {
    if (ids.empty()) {
        store()->deleteValueForKey(key.str().c_str());
        return;
    }
    std::string text;
    for (long long id : ids) text += (text.empty() ? "" : "*") + std::to_string(id);
    store()->setStringForKey(key.str().c_str(), text);
}

// Open requests with ids, oldest first ("item_open<N>").
Ids openIds(int product) { return readIds(keys::item_open(product)); }

void writeOpenIds(int product, const Ids& ids) { writeIds(keys::item_open(product), ids); }

// A store from before request ids counts its open requests in "item_requested<N>"; they are
// older than any with an id, have id 0 and share the context "item_request<N>".
int legacyOpen(int product) { return std::max(0, getIntValue(keys::item_requested(product), 0)); }

bool take(Ids& ids, long long id) {
    auto it = std::find(ids.begin(), ids.end(), id);
    if (it == ids.end()) return false;
    ids.erase(it);
    return true;
}

std::string contextOf(int product, long long id) {
    return readString(id == 0 ? keys::item_request(product) : keys::purchase_context(static_cast<int>(id)));
}

// The legacy context stays: other legacy requests may still need it.
void dropContext(long long id) {
    if (id != 0) store()->deleteValueForKey(keys::purchase_context(static_cast<int>(id)).str().c_str());
}

long long newRequestId() {
    long long next = getIntValue(keys::purchase_next_id, 0);
    if (next < 1 || next >= INT_MAX) {
        // Absent, damaged or used up: past every id still in use, else from 1 again.
        next = 1;
        for (int p = kFirstStoreProduct; p <= kLastStoreProduct; ++p)
            for (const StoredKey& key : {keys::item_open(p), keys::item_paid(p), keys::item_closed(p)})
                for (long long id : readIds(key)) next = std::max(next, id + 1);
        if (next >= INT_MAX) next = 1;
    }
    setIntValue(keys::purchase_next_id, static_cast<int>(next + 1));
    return next;
}

bool knownPurchaseId(const std::string& id) {
    const std::string all = readString(keys::purchase_ids);
    std::string_view rest(all);
    while (!rest.empty()) {
        const size_t nl = rest.find('\n');
        if (rest.substr(0, nl) == id) return true;
        if (nl == std::string_view::npos) break;
        rest.remove_prefix(nl + 1);
    }
    return false;
}

void rememberPurchaseId(const std::string& id) {
    std::string all = readString(keys::purchase_ids);
    if (!all.empty()) all += '\n';
    store()->setStringForKey(keys::purchase_ids.text, all + id);
}

void addPaid(int product, long long id) {
    Ids paid = readIds(keys::item_paid(product));
    paid.push_back(id);
    writeIds(keys::item_paid(product), paid);
    addIntValue(keys::item_bought(product), 1, 0);
}

void closeRequest(int product, long long id) {
    Ids closed = readIds(keys::item_closed(product));
    closed.push_back(id);
    while (closed.size() > kClosedKept) {
        dropContext(closed.front());
        closed.erase(closed.begin());
    }
    writeIds(keys::item_closed(product), closed);
}

// The purchase being granted now, lent by GrantingPurchase.
struct Granting {
    int product = 0;
    std::string context;
};
Granting& granting() {
    static Granting g;
    return g;
}

// Takes the oldest pending purchase off; its context, or nullopt when none was pending.
std::optional<std::string> takeOldest(int product) {
    const int n = pendingPurchases(product);
    if (n == 0) return std::nullopt;
    Ids paid = readIds(keys::item_paid(product));
    // The count holds: ids beyond it are dropped, purchases without an id have no context.
    while (paid.size() > static_cast<size_t>(n)) {
        dropContext(paid.front());
        paid.erase(paid.begin());
    }
    std::string context;
    if (paid.size() == static_cast<size_t>(n)) {
        context = contextOf(product, paid.front());
        dropContext(paid.front());
        paid.erase(paid.begin());
        writeIds(keys::item_paid(product), paid);
    }
    setIntValue(keys::item_bought(product), n - 1);
    return context;
}
// A report the store cannot take is dropped, never in silence: the log says which and why.
bool refused(const char* what, int product, const char* why) {
    std::fprintf(stderr, "purchase: %s of product %d refused: %s\n", what, product, why);
    return false;
}

}  // namespace

bool isStoreProduct(int product) {
    return product >= kFirstStoreProduct && product <= kLastStoreProduct &&
           !(product >= kFirstUnused && product <= kLastUnused);
}

int pendingPurchases(int product) {
    if (!isStoreProduct(product)) return 0;
    const int n = getIntValue(keys::item_bought(product), 0);
    return n > 0 ? n : 0;
}

void setItemBought(int product, bool add) {
    if (!isStoreProduct(product)) return;
    if (add) addIntValue(keys::item_bought(product), 1, 0);
    else takeOldest(product);
}

bool isItemBought(int product) { return pendingPurchases(product) > 0; }

bool requestPurchase(int product, const std::string& context) {
    if (!isStoreProduct(product)) return false;
    const long long id = newRequestId();
    if (!context.empty()) store()->setStringForKey(keys::purchase_context(static_cast<int>(id)).str().c_str(), context);
    Ids open = openIds(product);
    open.push_back(id);
    writeOpenIds(product, open);
    // On disk before the host can answer: a completion after a crash still finds it.
    store()->commit();
    sendPurchaseRequest(product, id);
    return true;
}

std::string purchaseContext(int product) {
    if (!isStoreProduct(product)) return {};
    if (granting().product == product) return granting().context;
    const int n = pendingPurchases(product);
    const Ids paid = readIds(keys::item_paid(product));
    if (n > 0) return paid.size() >= static_cast<size_t>(n) ? contextOf(product, paid[paid.size() - n]) : "";
    if (legacyOpen(product) > 0) return contextOf(product, 0);
    const Ids open = openIds(product);
    return open.empty() ? "" : contextOf(product, open.front());
}

bool applyPurchaseReport(const host::PurchaseReport& r) {
    const char* what = r.kind == host::PurchaseReport::Completed ? "completion" : "cancel or failure";
    if (!isStoreProduct(r.product)) return refused(what, r.product, "no product has this number");
    Ids open = openIds(r.product);
    if (r.kind != host::PurchaseReport::Completed) {
        if (r.requestId == 0 || !take(open, r.requestId)) return refused(what, r.product, "no open request of this id");
        writeOpenIds(r.product, open);
        closeRequest(r.product, r.requestId);
        return true;
    }
    const bool paid = !r.purchaseId.empty();
    if (paid && knownPurchaseId(r.purchaseId)) return refused(what, r.product, "its purchase id was granted before");
    std::optional<long long> request;
    if (r.requestId != 0 && take(open, r.requestId)) {
        request = r.requestId;
        writeOpenIds(r.product, open);
    } else if (Ids closed = readIds(keys::item_closed(r.product)); paid && r.requestId != 0 && take(closed, r.requestId)) {
        // Paid after all (a payment that was pending when the store gave up).
        request = r.requestId;
        writeIds(keys::item_closed(r.product), closed);
    } else if ((r.requestId == 0 || paid) && legacyOpen(r.product) > 0) {
        request = 0;
        setIntValue(keys::item_requested(r.product), legacyOpen(r.product) - 1);
    } else if ((r.requestId == 0 || paid) && !open.empty()) {
        request = open.front();
        open.erase(open.begin());
        writeOpenIds(r.product, open);
    } else if (paid) {
        // Paid with nothing asked for (bought outside the game): granted as the product stands.
        request = newRequestId();
    }
    if (!request) return refused(what, r.product, "no open request");
    if (paid) rememberPurchaseId(r.purchaseId);
    addPaid(r.product, *request);
    return true;
}

GrantingPurchase::GrantingPurchase(int product) {
    if (!isStoreProduct(product)) return;
    if (auto context = takeOldest(product)) {
        taken_ = true;
        granting() = {product, std::move(*context)};
    }
}

GrantingPurchase::~GrantingPurchase() {
    if (taken_) granting() = {};
}

}  // namespace peaks
