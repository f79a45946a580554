#pragma once
#include "core/ui/PopupScreen.h"

namespace peaks::store {

// Shows the rewards of a bought deal, which the grant has paid. Its close slides the chain on
// the wonder deals screen, opening the screen when it is not there.
class LayerWonderDealsComplete : public ui::PopupScreen {
public:
    // moved: the grant moved the chain on, so the screen slides.
    static LayerWonderDealsComplete* create(int deal, bool moved);
    bool init() override;
    engine::ui::Button* okButton() const { return okButton_; }

private:
    void onClosed();

    int deal_ = 0;
    bool moved_ = false;
    engine::ui::Button* okButton_ = nullptr;
};

}  // namespace peaks::store
