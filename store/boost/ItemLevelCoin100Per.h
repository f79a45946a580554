#pragma once
#include "store/HomeIconBase.h"

namespace engine::ui {
class Text;
}

namespace peaks::store {

// The home widget of the timed level-coins boost: its countdown while the boost runs, hidden
// otherwise. A touch explains the boost.
class ItemLevelCoin100Per : public HomeIconBase {
public:
    ENGINE_CREATE_FUNC(ItemLevelCoin100Per)
    void bindIconNode(engine::Node* placeholder, engine::Node* parent);
    void refreshView() override;
    engine::Node* button() const { return button_; }
    engine::ui::Text* countdown() const { return countdown_; }

private:
    void onTouch() override;
    engine::ui::Text* countdown_ = nullptr;
};

}  // namespace peaks::store
