#pragma once
#include "store/HomeIconBase.h"

namespace engine::ui {
class Text;
}

namespace peaks::store {

// The home icon of the treasure wheel: shown while the sale runs, with its countdown; a touch
// opens the wheel.
class TreasureWheelIcon : public HomeIconBase {
public:
    ENGINE_CREATE_FUNC(TreasureWheelIcon)
    void bindIconNode(engine::Node* placeholder, engine::Node* parent);
    void refreshView() override;
    engine::Node* button() const { return button_; }

private:
    void onTouch() override;
    engine::ui::Text* countdown_ = nullptr;
};

}  // namespace peaks::store
