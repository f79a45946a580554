#pragma once
#include "store/HomeIconBase.h"

namespace engine::ui {
class Text;
}

namespace peaks::store {

// The home icon of the wonder deals: shown while the sale runs, with its days-and-time
// countdown and a turning light; a touch opens the screen.
class WonderDealsIcon : public HomeIconBase {
public:
    ENGINE_CREATE_FUNC(WonderDealsIcon)
    void bindIconNode(engine::Node* placeholder, engine::Node* parent);
    void refreshView() override;
    engine::Node* button() const { return button_; }

private:
    void onTouch() override;
    engine::ui::Text* countdown_ = nullptr;
};

}  // namespace peaks::store
