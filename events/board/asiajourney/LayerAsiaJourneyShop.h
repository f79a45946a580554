#pragma once
#include <vector>

#include "core/GameItem.h"
#include "core/ui/PopupScreen.h"
#include "eventkit/LayerPurchaseComplete.h"

namespace engine {
class Node;
}

namespace peaks::board {

// The journey's two shops: three extra-coins packs (products 40..42) and three super-dice packs
// (43..45), bought through the host on the journey's behalf. The shop only asks; the grant below
// credits the pack once the host reports it.
class LayerAsiaJourneyShop : public ui::PopupScreen {
public:
    static constexpr int kFirstCoinsPack = 40, kFirstDicePack = 43, kPacks = 3, kCompleteDice = 5;
    static LayerAsiaJourneyShop* create(bool extraCoins);
    // Adds the shop to parent once, under its name.
    static LayerAsiaJourneyShop* open(engine::Node* parent, bool extraCoins);
    bool init() override;
    bool extraCoins() const { return extraCoins_; }
    engine::ui::Button* buyButton(int k) const { return k >= 0 && k < kPacks ? buy_[k] : nullptr; }

    // What a pack holds, without the 5 dice that every pack adds at its end; empty for another product.
    static std::vector<Item> packItems(int product);
    // Credits a bought pack (boost, items, dice, the 5 more dice) and shows it on the scene.
    static void grantPack(int product, engine::Node* scene);

private:
    explicit LayerAsiaJourneyShop(bool extraCoins) : extraCoins_(extraCoins) {}
    bool extraCoins_;
    engine::ui::Button* buy_[kPacks] = {};
};

class LayerAsiaJourneyShopExtraCoins {
public:
    static LayerAsiaJourneyShop* create() { return LayerAsiaJourneyShop::create(true); }
};
class LayerAsiaJourneyShopSuperDice {
public:
    static LayerAsiaJourneyShop* create() { return LayerAsiaJourneyShop::create(false); }
};

// A bought pack, shown as credited; closing it shows the 5 more dice that came with it.
class LayerAsiaJourneyShopComplete : public eventkit::LayerPurchaseComplete {
public:
    static LayerAsiaJourneyShopComplete* create(bool extraCoins, std::vector<Item> credited);

private:
    LayerAsiaJourneyShopComplete(bool extraCoins, std::vector<Item> credited);
    friend class eventkit::LayerPurchaseComplete;
};

class LayerAsiaJourneyShopCompleteDice : public eventkit::LayerPurchaseComplete {
public:
    static LayerAsiaJourneyShopCompleteDice* create();

private:
    LayerAsiaJourneyShopCompleteDice();
    friend class eventkit::LayerPurchaseComplete;
};

}  // namespace peaks::board
