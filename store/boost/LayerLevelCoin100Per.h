#pragma once
#include "core/ui/PopupScreen.h"

namespace peaks::store {

// Tells what the timed level-coins boost does; it only shows texts and closes.
class LayerLevelCoin100Per : public ui::PopupScreen {
public:
    ENGINE_CREATE_FUNC(LayerLevelCoin100Per)
    bool init() override;
    engine::ui::Button* closeButton() const { return closeButton_; }
    engine::ui::Button* okButton() const { return okButton_; }

private:
    engine::ui::Button* closeButton_ = nullptr;
    engine::ui::Button* okButton_ = nullptr;
};

}  // namespace peaks::store
