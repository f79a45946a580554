#pragma once
#include "engine/base/Ref.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Widget.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

namespace peaks::cardgame {

// The popup that ends a lost or abandoned level: it books the loss when it is made.
class LayerLose : public engine::Layer {
public:
    static LayerLose* create() { return engine::createWithInit<LayerLose>(); }
    bool init() override;
    void refreshView();
    // Close and quit go home, retry deals the level again; the press look is the buttons' own.
    void onButtonTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    // What the quit button does: back to the home scene once the popup has closed.
    void quitLevel();
    // What the retry button does: the same level again.
    void retryLevel();

    static constexpr float kCloseSeconds = 1.0f / 3.0f;

    bool left = false;
    engine::Node* root = nullptr;
    engine::RefPtr<engine::ActionTimeline> timeline;
    engine::Node* panel = nullptr;
    engine::ui::Button* closeButton = nullptr;
    engine::ui::Button* quitButton = nullptr;
    engine::ui::Button* retryButton = nullptr;
    engine::ui::Text* streakCoinsLabel = nullptr;
    engine::ui::Text* levelCoinsLabel = nullptr;
    engine::ui::Text* totalCoinsLabel = nullptr;
};

}  // namespace peaks::cardgame
