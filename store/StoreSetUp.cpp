/*
 * Connects the store's features to the rest of the game by filling registries: purchase grants by
 * product, home layers, popups and icons by key, and the hooks around the win layer. The callbacks
 * do their work later, when a registry calls them. The smaller features then install themselves
 * through their own functions.
 */
#include "store/StoreSetUp.h"

#include "core/CoinStore.h"
#include "core/HomeHooks.h"
#include "core/LevelWonHooks.h"
#include "core/StringPool.h"
#include "names/PoolNames.h"
#include "store/offers/OffersSetUp.h"
#include "store/piggy/LayerPiggyBank.h"
#include "store/piggy/PiggyBank.h"
#include "store/piggy/PiggyBankIcon.h"
#include "store/sales/SalesIcon.h"
#include "core/PurchasePoll.h"
#include "store/LayerStoreCoins.h"
#include "store/sales/LayerSalesOffer.h"
#include "store/sales/SalesManager.h"
#include "store/magical/MagicalSaleSetUp.h"
#include "store/video/DoubleRewardSetUp.h"
#include "store/wheel/TreasureWheelSetUp.h"
#include "store/express/TreasureExpressSetUp.h"
#include "store/boost/ItemLevelCoin100Per.h"

namespace peaks::store {

void installStore() {
    setCoinStoreFactory([]() -> engine::Node* { return LayerStoreCoins::create(); });
    // The pack number is captured by value, because the grant runs long after this loop has ended.
    for (int pack = 1; pack <= LayerStoreCoins::kPackCount; ++pack)
        PurchaseGrants::install(pack, [pack](engine::Node* scene) { LayerStoreCoins::grantPack(pack, scene); });
    for (int type = 0; type < kSalesTypeCount; ++type)
        PurchaseGrants::install(SalesManager::productOf(type), [type](engine::Node* scene) { grantSale(type, scene); });
    PurchaseGrants::install(PiggyBank::kProduct, PiggyBank::grant);

    HomeHooks& home = homeHooks();
    // Sales layers take consecutive keys, type 2 sitting at kLayerSalesOffer0 + 2, so the
    // kSalesTypeCount keys from there on must stay free of other layers.
    for (int type = 0; type < kSalesTypeCount; ++type)
        home.layers[kLayerSalesOffer0 + type] = [type]() -> engine::Node* { return LayerSalesOffer::create(type); };
    home.popups[static_cast<int>(HomePopup::Sales)] = {SalesManager::shouldAutoShow,
                                                       [](engine::Node*) { SalesManager::show(); }};
    home.icons[static_cast<int>(HomeIcon::Sales)] = [](engine::Node* place, engine::Node* scene) {
        if (auto* icon = SalesIcon::create()) icon->bindIconNode(place, scene);
    };
    home.icons[static_cast<int>(HomeIcon::PiggyBank)] = [](engine::Node* place, engine::Node* scene) {
        if (auto* icon = PiggyBankIcon::create()) icon->bindIconNode(place, scene);
    };
    home.layers[kLayerPiggyBank] = []() -> engine::Node* { return LayerPiggyBank::create(); };
    // The showing is counted before the layer is asked for, so it counts even if the layer does
    // not come up.
    home.popups[static_cast<int>(HomePopup::PiggyBank)] = {PiggyBank::shouldAutoShow, [](engine::Node*) {
                                                               PiggyBank::addShowCount();
                                                               showLayer(kLayerPiggyBank);
                                                           }};
    // Puts the piggy bank's collect layer in front of the win layer. The result is true when such
    // a layer is on the parent and false when there is none. The layer receives showWinLayer, so
    // the win layer can follow it.
    levelWonHooks().beforeWinLayer = [](engine::Node* parent, std::function<void()> showWinLayer) {
        if (!PiggyBank::takesCoins()) return false;
        const std::string name = getPoolString(pool::node_1468x);
        // A second call while the collect layer is up adds no other one. The layer keeps the
        // continuation it was created with, and the one passed now is dropped.
        if (parent->getChildByName(name) != nullptr) return true;
        auto* collect = LayerPiggyBankCollect::create(std::move(showWinLayer));
        if (collect == nullptr) return false;
        parent->addChild(collect, 3, name);
        return true;
    };
    // Uses the same takesCoins test as the hook above, so the collect layer's texts are prepared
    // only when that layer is due. Change both conditions together.
    levelWonHooks().beforeWinLayerTexts = [](std::vector<ui::ScreenText>& texts) {
        if (PiggyBank::takesCoins()) LayerPiggyBankCollect::addScreenTexts(texts);
    };
    // These run after the entries above, so a single-value slot that one of them also assigned
    // would end up with the later value.
    installTreasureWheel();
    installMagicalSale();
    installDoubleReward();
    installOffers();
    installTreasureExpress();
    home.icons[static_cast<int>(HomeIcon::LevelCoinBoost)] = [](engine::Node* place, engine::Node* scene) {
        if (auto* widget = ItemLevelCoin100Per::create()) widget->bindIconNode(place, scene);
    };
}

}  // namespace peaks::store
