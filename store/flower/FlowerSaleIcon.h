#pragma once
#include "store/HomeIconBase.h"

namespace engine::ui {
class Text;
}

namespace peaks::store {

// The home icon of the flower sale: shown while the sale runs, with its countdown; a touch
// opens the sale through the home scene's layers.
class FlowerSaleIcon : public HomeIconBase {
public:
    ENGINE_CREATE_FUNC(FlowerSaleIcon)
    void bindIconNode(engine::Node* placeholder, engine::Node* parent);
    void refreshView() override;
    engine::Node* button() const { return button_; }

private:
    void onTouch() override;
    engine::ui::Text* countdown_ = nullptr;
};

}  // namespace peaks::store
