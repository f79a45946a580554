#pragma once
#include "engine/scene/Node.h"

namespace engine::ui {
class Button;
}

namespace peaks::merge {

// The orders button of the merge scene: enabled with its badge while a set of orders exists
// (the badge only when one can be delivered now), locked below the collection's first top.
class ItemOrderIcon : public engine::Node {
public:
    ENGINE_CREATE_FUNC(ItemOrderIcon)
    ~ItemOrderIcon() override;
    // Takes the button (its badge and lock by their slots) and redraws on board changes.
    void bind(engine::ui::Button* button);
    void refreshView();
    // True while orders exist by the collection's unlocks.
    static bool isOpen();

    engine::ui::Button* button() const { return button_; }
    engine::Node* badge() const { return badge_; }
    engine::Node* lock() const { return lock_; }

private:
    engine::ui::Button* button_ = nullptr;
    engine::Node* badge_ = nullptr;
    engine::Node* lock_ = nullptr;
};

}  // namespace peaks::merge
