#pragma once
#include <string>

#include "core/ui/LoadedLayout.h"
#include "engine/scene/Node.h"

namespace engine::ui {
class Text;
}

namespace peaks::merge {

// The merge scene's tip bubble: any part of the merge game asks it to pop up a short text (no
// room for a chest's items, the storage full), and it fades by itself.
class ItemTips : public engine::Node {
public:
    static constexpr int kShowTo = 87;
    ENGINE_CREATE_FUNC(ItemTips)
    ~ItemTips() override;
    // The text the bubble shows next.
    static std::string contentString;
    // Stores the text and asks the bubble on the scene to show it.
    static void showTips(const std::string& text);
    static void showTips(int languageRow);

    void bindIconNode(engine::Node* placeholder);
    engine::ui::Text* text() const { return text_; }
    // True while the bubble is up (from its pop until it has faded).
    bool isShowing() const;

private:
    void onShow();

    ui::LoadedLayout layout_;
    engine::ui::Text* text_ = nullptr;
};

}  // namespace peaks::merge
