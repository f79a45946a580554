#pragma once
#include "core/ui/Screen.h"

namespace peaks::home {

// The scene the home scene and the run-game scene derive from: it grants bought products once a
// second and opens the coin store on "show_coins_store".
class SceneHomeBase : public ui::SceneScreen {
public:
    bool init() override;
    ~SceneHomeBase() override;
};

}  // namespace peaks::home
