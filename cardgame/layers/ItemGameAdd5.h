#pragma once
#include "core/ui/Screen.h"

namespace engine::ui {
class Text;
}

namespace peaks::cardgame {

class LayerCardTable;

// The HUD's +5 button: five more stock cards for an owned item, else for coins, each coin
// purchase of the level at the next price. It shows while the stock is empty.
class ItemGameAdd5 : public ui::Screen {
public:
    static ItemGameAdd5* create(LayerCardTable* table);
    bool init(LayerCardTable* table);
    void refreshView() override;
    void update(float dt) override;
    void onAdd5();

    engine::ui::Button* button = nullptr;
    engine::ui::Text* label = nullptr;
    int purchases = 0;

private:
    LayerCardTable* table_ = nullptr;
};

// The +5 and quit buttons stand while the stock is empty and the level goes on, from level 2 on.
bool outOfCardsButtonsShown(const LayerCardTable& table);

}  // namespace peaks::cardgame
