#pragma once
#include <string>
#include <vector>

#include "core/ui/TextWarmUp.h"

#include "engine/base/Ref.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/scene/Node.h"
#include "merge/MergeItems.h"

namespace engine {
class Sprite;
}
namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

namespace peaks::merge {

// The build stages button of the merge scene: the current stage's building and its progress.
// While the board or the storage holds an item the stage asks for, that item pops up over the
// button; a new one swaps in with a shrink and a grow.
class ItemMergeBuildIcon : public engine::Node {
public:
    static constexpr int kShowFrom = 0, kShowTo = 115, kSwapFrom = 116, kSwapTo = 230;
    // The swap's picture changes when the old one has shrunk away.
    static constexpr float kSwapPicture = 0.7333333f;
    ENGINE_CREATE_FUNC(ItemMergeBuildIcon)
    // Its caption, for a warm-up of the layout it sits in.
    static void addScreenTexts(std::vector<ui::ScreenText>& texts, PoolSlot layout);
    ~ItemMergeBuildIcon() override;
    // Dresses the button (its text, the flying item and the icon's timeline by their slots) and
    // follows the board, the storage and the stages from now on.
    void bind(engine::ui::Button* button);
    void refreshView();
    // Lists again what can be delivered now; a list of another length plays the pop-up.
    void refreshBuildItems();
    static std::string stagePicture(int stage);

    const std::vector<MergeItem>& finishedItems() const { return finishedItems_; }
    engine::ui::Button* button() const { return button_; }
    engine::ui::Text* progress() const { return progress_; }
    engine::Node* flyer() const { return flyer_; }
    engine::Sprite* flyingPicture() const { return picture_; }
    engine::ActionTimeline* timeline() const { return timeline_.get(); }

private:
    void showLast();

    std::vector<MergeItem> finishedItems_;
    engine::ui::Button* button_ = nullptr;
    engine::ui::Text* progress_ = nullptr;
    engine::Node* flyer_ = nullptr;
    engine::Sprite* picture_ = nullptr;
    engine::RefPtr<engine::ActionTimeline> timeline_;
    int shownStage_ = -1;
};

}  // namespace peaks::merge
