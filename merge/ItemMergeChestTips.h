#pragma once
#include <string>

#include "core/ui/LoadedLayout.h"
#include "engine/scene/Node.h"

namespace engine::ui {
class Text;
}

namespace peaks::merge {

// The bubble over a chest that tells what the chest may hold; it stays until its parent goes.
class ItemMergeChestTips : public engine::Node {
public:
    static constexpr int kShowTo = 20, kTipLines = 3;
    ENGINE_CREATE_FUNC(ItemMergeChestTips)
    bool init() override;
    // Sets the text and pops the bubble up.
    void showTips(const std::string& text);
    engine::ui::Text* text() const { return text_; }

private:
    ui::LoadedLayout layout_;
    engine::ui::Text* text_ = nullptr;
};

}  // namespace peaks::merge
