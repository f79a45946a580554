#pragma once
#include "core/ui/Screen.h"

namespace engine::ui {
class Text;
}

namespace peaks::cardgame {

class LayerCardTable;

// The HUD's wild button: a wild card onto the waste for an owned wild item, else for the level's
// wild price in coins, else the coin store. It stands from level 3 on while the level goes on.
class ItemGameWild : public ui::Screen {
public:
    static ItemGameWild* create(LayerCardTable* table);
    bool init(LayerCardTable* table);
    void refreshView() override;
    void update(float dt) override;
    void onWild();
    // The attention jump, when the streak bar is one card short of its reward.
    void jump();

    static constexpr int kFromLevel = 3;
    engine::ui::Button* button = nullptr;
    engine::ui::Text* label = nullptr;

private:
    LayerCardTable* table_ = nullptr;
};

}  // namespace peaks::cardgame
