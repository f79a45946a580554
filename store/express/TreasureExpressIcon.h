#pragma once
#include "store/HomeIconBase.h"

namespace engine::ui {
class Text;
}

namespace peaks::store {

// The home icon of the treasure express: shown while a run lasts, with its countdown and a
// badge of the spins the held tickets buy. A touch opens the screen.
class TreasureExpressIcon : public HomeIconBase {
public:
    ENGINE_CREATE_FUNC(TreasureExpressIcon)
    void bindIconNode(engine::Node* placeholder, engine::Node* parent);
    void refreshView() override;
    engine::Node* button() const { return button_; }
    engine::Node* badge() const { return badge_; }
    engine::ui::Text* badgeText() const;
    engine::ui::Text* countdown() const { return countdown_; }

private:
    void onTouch() override;
    engine::Node* badge_ = nullptr;
    engine::ui::Text* countdown_ = nullptr;
};

}  // namespace peaks::store
