#include "store/StoreSetUp.h"

#include "core/CoinStore.h"
#include "core/PurchasePoll.h"
#include "store/LayerStoreCoins.h"

namespace peaks::store {

void installStore() {
    setCoinStoreFactory([]() -> engine::Node* { return LayerStoreCoins::create(); });
    for (int pack = 1; pack <= LayerStoreCoins::kPackCount; ++pack)
        PurchaseGrants::install(pack, [pack](engine::Node* scene) { LayerStoreCoins::grantPack(pack, scene); });
}

}  // namespace peaks::store
