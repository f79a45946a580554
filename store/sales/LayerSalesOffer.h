#pragma once
#include "core/ui/PopupScreen.h"

namespace peaks::store {

// The offer of one sales type (0..4): a popup whose items are drawn in its layout. Buying only
// asks the host; the grant poll removes the open offer when the purchase is granted.
class LayerSalesOffer : public ui::PopupScreen {
public:
    static LayerSalesOffer* create(int type);
    // The node name an open offer of the type has.
    static std::string nodeName(int type);

    bool init() override;
    int type() const { return type_; }
    engine::ui::Button* buyButton() const { return buyButton_; }
    engine::ui::Button* closeButton() const { return closeButton_; }

private:
    int type_ = 0;
    engine::ui::Button* buyButton_ = nullptr;
    engine::ui::Button* closeButton_ = nullptr;
};

// Shows what a granted sale held; the poll made the grant before it opens.
class LayerPurchaseComplete : public ui::PopupScreen {
public:
    // The sales type just granted; the poll sets it before it creates the popup.
    static int type;
    ENGINE_CREATE_FUNC(LayerPurchaseComplete)
    bool init() override;
    engine::ui::Button* okButton() const { return okButton_; }
    // Set when it replaced an open offer (the home queue's popup): its close moves the queue on.
    bool continuesQueue = false;

private:
    engine::ui::Button* okButton_ = nullptr;
};

// The grant of the sales type's product: its items and coins, the open offer removed and the
// completion popup on the scene.
void grantSale(int type, engine::Node* scene);

}  // namespace peaks::store
