#pragma once
#include "core/ui/PopupScreen.h"

namespace peaks::tickets {

// The prompt after a bought pack: the wheel starts over, so keep spinning.
class LayerWishWheelKeepSpining : public ui::PopupScreen {
public:
    ENGINE_CREATE_FUNC(LayerWishWheelKeepSpining)
    bool init() override;
};

}  // namespace peaks::tickets
