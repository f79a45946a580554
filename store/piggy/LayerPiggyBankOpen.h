#pragma once
#include "core/ui/PopupScreen.h"

namespace peaks::store {

// Shows the coins a bought piggy paid; the grant has credited them already, so closing it,
// or never closing it, changes nothing.
class LayerPiggyBankOpen : public ui::PopupScreen {
public:
    static LayerPiggyBankOpen* create(int coins);
    bool init() override;
    engine::ui::Button* collectButton() const { return collectButton_; }
    // Set when it replaced the piggy popup the home queue opened: its close moves the queue on.
    bool continuesQueue = false;

private:
    int coins_ = 0;
    engine::ui::Button* collectButton_ = nullptr;
};

}  // namespace peaks::store
