#pragma once
#include "core/ui/PopupScreen.h"

namespace engine::ui {
class Text;
}

namespace peaks {

// No life left: refill all five with a lives-refill item, or with coins.
class LayerLivesRefill : public ui::PopupScreen {
public:
    static constexpr int kRefillItem = 12;
    static constexpr int kRefillCoins = 5000;

    ENGINE_CREATE_FUNC(LayerLivesRefill)
    bool init() override;
    void refreshView() override;
    void onTick(float dt);
    // Pays with an owned item or coins, fills the lives and shows the notice; too few coins open the store.
    void refill();

    engine::Node* coinOption = nullptr;
    engine::Node* itemOption = nullptr;
    engine::ui::Text* priceLabel = nullptr;
    engine::ui::Text* itemCountLabel = nullptr;
    engine::ui::Text* countdownLabel = nullptr;
    engine::ui::Text* captionLabel = nullptr;
    engine::ui::Text* livesLabel = nullptr;
};

}  // namespace peaks
