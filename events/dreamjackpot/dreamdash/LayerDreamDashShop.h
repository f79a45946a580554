#pragma once
#include "core/ui/PopupScreen.h"

namespace peaks::dreamdash {

// The dice shop: three packs sold through the host. A buy only asks; the grant and its popup
// come from the purchase poll once the host reports the purchase.
class LayerDreamDashShop : public ui::PopupScreen {
public:
    ENGINE_CREATE_FUNC(LayerDreamDashShop)
    bool init() override;
    engine::ui::Button* buyButton(int pack) const;

private:
    void buy(int pack);
};

}  // namespace peaks::dreamdash
