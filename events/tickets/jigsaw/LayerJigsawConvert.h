#pragma once
#include "core/ui/PopupScreen.h"
#include "engine/ui/Button.h"

namespace peaks::tickets {

// Once per run, when a piece face comes up with the picture complete: the piece turns into
// coins, flown home as the notice closes.
class LayerJigsawConvert : public ui::PopupScreen {
public:
    ENGINE_CREATE_FUNC(LayerJigsawConvert)
    bool init() override;
    engine::ui::Button* okButton() const { return ok_; }

private:
    void onOk();
    engine::ui::Button* ok_ = nullptr;
};

}  // namespace peaks::tickets
