#pragma once
#include <array>

#include "core/ui/PopupScreen.h"

namespace engine::ui {
class Button;
class ScrollView;
}  // namespace engine::ui

namespace peaks::merge {

// The season's five buildings side by side: the built ones with their mark, the current one with
// its marker, each with its progress. A swipe pages between them, the one in the middle grown;
// a tap on one closes the overview and turns the build popup under it to that stage.
class LayerMergeOverView : public ui::PopupScreen {
public:
    static constexpr int kOpenTo = 69, kCloseFrom = 169, kCloseTo = 236, kStages = 5;
    static constexpr float kPage = 574.43f, kSmall = 0.8f, kSnap = 0.25f;
    ENGINE_CREATE_FUNC(LayerMergeOverView)
    bool init() override;
    void refreshView() override;
    // The scale of building i with the list scrolled to x.
    static float itemScale(int i, float scrollX);

    engine::Node* item(int stage) const { return items_[static_cast<size_t>(stage)]; }
    engine::ui::Button* stageButton(int stage) const { return buttons_[static_cast<size_t>(stage)]; }
    engine::ui::ScrollView* list() const { return list_; }
    engine::ui::Button* closeButton() const { return close_; }
    engine::Node* dot(int stage) const { return dots_[static_cast<size_t>(stage)]; }

private:
    void pick(int stage);
    void page(int step);
    void rescale();
    int nearest() const;

    std::array<engine::Node*, kStages> items_{};
    std::array<engine::ui::Button*, kStages> buttons_{};
    std::array<engine::Node*, kStages> dots_{};
    engine::ui::ScrollView* list_ = nullptr;
    engine::ui::Button* close_ = nullptr;
};

}  // namespace peaks::merge
