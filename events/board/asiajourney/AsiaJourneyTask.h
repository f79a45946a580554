#pragma once
#include "core/ui/PopupScreen.h"

namespace engine::ui {
class Button;
class LoadingBar;
class Text;
}  // namespace engine::ui

namespace peaks::eventkit {
class NodeEventTimer;
}

namespace peaks::board {

// The running task's icon on the board and on the building screen: its progress, a mark when its
// time ran out, a bubble when it can be claimed; a tap opens the task popup.
class AsiaJourneyTaskIcon : public engine::Node {
public:
    ENGINE_CREATE_FUNC(AsiaJourneyTaskIcon)
    ~AsiaJourneyTaskIcon() override;
    void bindIconNode(engine::Node* placeholder, engine::Node* screen);
    void refreshView();
    engine::Node* button() const { return button_; }
    engine::Node* expiredMark() const { return expired_; }

private:
    engine::Node* place_ = nullptr;
    engine::Node* screen_ = nullptr;
    engine::Node* button_ = nullptr;
    engine::Node* expired_ = nullptr;
    engine::Node* bubble_ = nullptr;
    engine::ui::LoadingBar* bar_ = nullptr;
    engine::ui::Text* progress_ = nullptr;
    int lastBubble_ = 0;
};

// The task: what it counts, its progress and deadline, and the claim that pays 3 dice (and a
// booster for the first three tasks). The claim counts the task and draws the next at once.
class LayerAsiaJourneyTask : public ui::PopupScreen {
public:
    ENGINE_CREATE_FUNC(LayerAsiaJourneyTask)
    ~LayerAsiaJourneyTask() override;
    bool init() override;
    void refreshView() override;
    void claim();
    // The task's sentence in the current language.
    static std::string taskText();
    engine::ui::Button* claimButton() const { return claim_; }
    engine::ui::Button* closeButton() const { return close_; }

private:
    engine::ui::Text* text_ = nullptr;
    engine::ui::Text* progressText_ = nullptr;
    engine::ui::LoadingBar* bar_ = nullptr;
    engine::Node* bonus_ = nullptr;
    engine::Node* dice_ = nullptr;
    engine::ui::Button* claim_ = nullptr;
    engine::ui::Button* close_ = nullptr;
    eventkit::NodeEventTimer* clock_ = nullptr;
};

// Shown when the popup found the task's time over, after a new task was drawn.
class LayerAsiaJourneyTaskExpired : public ui::PopupScreen {
public:
    ENGINE_CREATE_FUNC(LayerAsiaJourneyTaskExpired)
    bool init() override;
};

}  // namespace peaks::board
