#pragma once
#include "core/ui/Screen.h"

namespace peaks::home {

// The scene the home scene and the run-game scene derive from: the rewarded-video bridge, the
// coin store on "show_coins_store" and the purchase-grant poll once a second.
class SceneHomeBase : public ui::SceneScreen {
public:
    bool init() override;
    ~SceneHomeBase() override;
};

}  // namespace peaks::home
