#pragma once
#include <string>

#include "host/HostCallbacks.h"

namespace peaks {

// Paid products sold through the host, numbered 1..46; 7..11 belong to none. A buy button asks
// for product N with message 50 + N; a purchase exists only once the host reports it.
inline constexpr int kFirstStoreProduct = 1;
inline constexpr int kLastStoreProduct = 46;

bool isStoreProduct(int product);

// Purchases the host reported and no poll has granted yet: "item_bought<N>", never below 0.
// Unknown product numbers are refused.
int pendingPurchases(int product);
// True adds a pending purchase with no context; false takes the oldest one off, as a grant does.
void setItemBought(int product, bool add);
bool isItemBought(int product);

// Asks the host for the product under a new request id and keeps the request open until the
// host completes, cancels or fails it. `context` is what this request's grant will need (a shop,
// a chosen set): it is kept with the request in the store, so it survives a restart, and comes
// back from purchaseContext() while that very purchase is granted. False for an unknown product.
bool requestPurchase(int product, const std::string& context = "");
// The context of the product's purchase being granted; outside a grant that of the oldest
// purchase waiting for one, else of the oldest open request; "" when there is none.
std::string purchaseContext(int product);

// Applies one report of the host (engine thread; the store's next commit keeps the result with
// the report's removal). A completion with a purchase id seen before, a cancel or failure of a
// request that is not open, and a completion without a purchase id that finds no open request
// are refused. A completion with a new purchase id is a payment: it takes its request (open or
// recently closed), else the oldest open one, else none. True when the report changed anything.
bool applyPurchaseReport(const host::PurchaseReport& report);

// Held by the poll around one grant: takes the product's oldest pending purchase off and lends
// its context to purchaseContext() until it ends. False `taken` when nothing was pending.
class GrantingPurchase {
public:
    explicit GrantingPurchase(int product);
    ~GrantingPurchase();
    GrantingPurchase(const GrantingPurchase&) = delete;
    GrantingPurchase& operator=(const GrantingPurchase&) = delete;
    bool taken() const { return taken_; }

private:
    bool taken_ = false;
};

}  // namespace peaks
