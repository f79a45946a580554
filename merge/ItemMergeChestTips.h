#pragma once
#include <string>

#include "engine/scene/Node.h"

namespace engine::ui {
class Text;
}

namespace peaks::merge {

// The bubble that tells what a chest kind may hold. Hidden until asked; it hides again a few
// seconds after the last text it was given.
class ItemMergeChestTips : public engine::Node {
public:
    static constexpr float kShownSeconds = 3.0f;
    ENGINE_CREATE_FUNC(ItemMergeChestTips)
    bool init() override;
    void showTips(const std::string& text);
    engine::ui::Text* text() const { return text_; }

private:
    engine::ui::Text* text_ = nullptr;
};

}  // namespace peaks::merge
