#pragma once
#include "core/ui/Screen.h"

namespace peaks::cardgame {

// The HUD's quit button; what it opens is the quit flow's choice.
class ItemQuitGame : public ui::Screen {
public:
    static ItemQuitGame* create(engine::Node* hud);
    bool init(engine::Node* hud);

    engine::ui::Button* button = nullptr;

private:
    engine::Node* hud_ = nullptr;
};

}  // namespace peaks::cardgame
