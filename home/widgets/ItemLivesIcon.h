#pragma once
#include "engine/scene/Node.h"

namespace engine::ui {
class Text;
}

namespace peaks::home {

// The lives on the home scene: the count or the unlimited sign, and the time to the next life.
// A tap opens the lives popup, or the refill when no life is left.
class ItemLivesIcon : public engine::Node {
public:
    ENGINE_CREATE_FUNC(ItemLivesIcon)
    ~ItemLivesIcon() override;
    void bindIconNode(engine::Node* placeholder, engine::Node* parent);
    void refreshView();

private:
    void openLivesPopup();

    engine::ui::Text* time_ = nullptr;
    engine::ui::Text* count_ = nullptr;
    engine::Node* badge_ = nullptr;
};

}  // namespace peaks::home
