#pragma once
#include <array>
#include <vector>

#include "core/GameItem.h"
#include "core/ui/PopupScreen.h"
#include "engine/ui/Button.h"
#include "eventkit/LayerEventHelp.h"
#include "eventkit/LayerPurchaseComplete.h"

namespace peaks::tickets {

// The three dice packs the jigsaw sells, products 37..39.
struct JigsawPack {
    int product = 0;
    int dice = 0;
    std::vector<Item> items;  // coins and boosters beside the dice
};
const std::array<JigsawPack, 3>& jigsawPacks();
const JigsawPack* jigsawPack(int product);
// The grant of a bought pack: credits it, then shows it over the scene.
void grantJigsawPack(int product, engine::Node* scene);

// Opens the shop over the scene, unless it is open already.
void openJigsawShop(engine::Node* scene);

// The shop: three packs, each bought through the host; it stays open while the grant comes.
class LayerJigsawShop : public ui::PopupScreen {
public:
    ENGINE_CREATE_FUNC(LayerJigsawShop)
    bool init() override;
    void onExit() override;
    engine::ui::Button* buyButton(int i) const { return i >= 0 && i < 3 ? buy_[i] : nullptr; }

private:
    std::array<engine::ui::Button*, 3> buy_{};
};

// Shows the pack the grant credited.
class LayerJigsawComplete : public eventkit::LayerPurchaseComplete {
public:
    static LayerJigsawComplete* create(const JigsawPack& pack);
    void onExit() override;

private:
    friend class eventkit::LayerPurchaseComplete;
    explicit LayerJigsawComplete(const JigsawPack& pack);
};

// The rules page.
class LayerJigsawHelp : public eventkit::LayerEventHelp {
public:
    static LayerJigsawHelp* create();
    void onExit() override;

private:
    explicit LayerJigsawHelp(eventkit::HelpLook look) : LayerEventHelp(std::move(look)) {}
};

}  // namespace peaks::tickets
