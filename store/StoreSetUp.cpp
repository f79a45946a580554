#include "store/StoreSetUp.h"

#include "core/CoinStore.h"
#include "core/PurchasePoll.h"
#include "store/LayerStoreCoins.h"
#include "store/sales/LayerSalesOffer.h"
#include "store/sales/SalesManager.h"

namespace peaks::store {

void installStore() {
    setCoinStoreFactory([]() -> engine::Node* { return LayerStoreCoins::create(); });
    for (int pack = 1; pack <= LayerStoreCoins::kPackCount; ++pack)
        PurchaseGrants::install(pack, [pack](engine::Node* scene) { LayerStoreCoins::grantPack(pack, scene); });
    for (int type = 0; type < kSalesTypeCount; ++type)
        PurchaseGrants::install(SalesManager::productOf(type), [type](engine::Node* scene) { grantSale(type, scene); });
}

}  // namespace peaks::store
