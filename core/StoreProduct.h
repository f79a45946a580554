#pragma once
#include <string>

namespace peaks {

// Paid products sold through the host, numbered 1..46; 7..11 belong to none. A buy button asks
// for product N with message 50 + N; a purchase exists only once the host reports it.
inline constexpr int kFirstStoreProduct = 1;
inline constexpr int kLastStoreProduct = 46;

bool isStoreProduct(int product);

// Purchases the host reported and no poll has granted yet: "item_bought<N>", never below 0.
// Unknown product numbers are refused.
int pendingPurchases(int product);
void setItemBought(int product, bool add);
bool isItemBought(int product);

// Asks the host for the product and counts the request as open ("item_requested<N>"). What its grant will need (a shop, a chosen set) goes with
// the request into the store, so a purchase completed after a restart still finds it.
// False for an unknown product.
bool requestPurchase(int product, const std::string& context = "");
// The context of the product's latest request; "" when there was none.
std::string purchaseContext(int product);

// Turns up to `reported` completions from the host into pending purchases, one per open
// request; the rest (a completion nobody asked for, a second report of one purchase) is
// refused. Returns the number accepted. Engine thread only.
int acceptCompletions(int product, int reported);

}  // namespace peaks
