#pragma once
#include "cardgame/layers/HudButton.h"

namespace peaks::cardgame {

class LayerCardTable;

// The HUD's +5 button: five more stock cards for an owned item, else for coins, each coin
// purchase of the level at the next price. It shows while the stock is empty.
class ItemGameAdd5 : public HudButton {
public:
    static ItemGameAdd5* create(LayerCardTable* table);
    bool init(LayerCardTable* table);
    void refreshView() override;
    void update(float dt) override;
    void onAdd5();

    int purchases = 0;

private:
    LayerCardTable* table_ = nullptr;
};

// The +5 and quit buttons stand while the stock is empty and the level goes on, from level 2 on.
bool outOfCardsButtonsShown(const LayerCardTable& table);

}  // namespace peaks::cardgame
