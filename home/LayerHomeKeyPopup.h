#pragma once
#include "core/ui/PopupScreen.h"

namespace peaks::home {

// An overview of every item the player owns, as it stands when the popup opens.
class LayerHomeKeyPopup : public ui::PopupScreen {
public:
    static constexpr int kItemKinds = 39;
    ENGINE_CREATE_FUNC(LayerHomeKeyPopup)
    bool init() override;
};

}  // namespace peaks::home
