#pragma once
#include "core/ui/Screen.h"

namespace peaks::home {

// The scene the home scene and the run-game scene derive from.
class SceneHomeBase : public ui::SceneScreen {
public:
    bool init() override;
};

}  // namespace peaks::home
