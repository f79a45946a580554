#pragma once
#include <array>

#include "core/ui/PopupScreen.h"
#include "core/ui/TextWarmUp.h"

namespace engine::ui {
class Button;
class LoadingBar;
class ScrollView;
class Text;
}  // namespace engine::ui

namespace peaks::progress {

// The farm pass screen: the season's 20 steps in a scroll view, each with its level, its free
// reward below and its premium reward above; collect pays every reward due through the
// reward-items popup, and the premium track is bought through the host.
class LayerFarmPass : public ui::PopupScreen {
public:
    struct Row {
        engine::Node* node = nullptr;
        engine::Node* connector = nullptr;
        engine::ui::Widget* free = nullptr;
        engine::ui::Widget* premium = nullptr;
        engine::Node* freeDone = nullptr;
        engine::Node* premiumDone = nullptr;
        engine::Node* lock = nullptr;
        engine::Node* freeGlow = nullptr;
        engine::Node* reached = nullptr;
        engine::ui::Text* level = nullptr;
    };

    ENGINE_CREATE_FUNC(LayerFarmPass)
    // What the screen shows, warmed while its home icon shows.
    static void addScreenTexts(std::vector<ui::ScreenText>& texts);
    bool init() override;
    void refreshView() override;

    const Row& row(int i) const { return rows_[i]; }
    engine::Node* marker() const { return marker_; }
    engine::ui::Button* collectButton() const { return collect_; }
    engine::ui::Button* offerButton() const { return offer_; }
    engine::ui::Text* stepText() const { return stepText_; }
    engine::ui::Text* nextText() const { return nextText_; }
    engine::Node* progressGroup() const { return progress_; }

private:
    void buildRow(int i);
    void collect();
    void leave();

    std::array<Row, 20> rows_{};
    engine::Node* progress_ = nullptr;
    engine::Node* seasonOver_ = nullptr;
    engine::ui::Text* nextText_ = nullptr;
    engine::ui::Text* stepText_ = nullptr;
    engine::ui::LoadingBar* bar_ = nullptr;
    engine::ui::Button* collect_ = nullptr;
    engine::ui::Button* offer_ = nullptr;
    engine::Node* buy_ = nullptr;
    engine::ui::Button* premium_ = nullptr;
    engine::Node* premiumLocked_ = nullptr;
    engine::Node* premiumBought_ = nullptr;
    engine::ui::ScrollView* list_ = nullptr;
    engine::Node* marker_ = nullptr;
};

}  // namespace peaks::progress
