#pragma once
#include "core/SceneRouter.h"
#include "engine/base/Ref.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/ui/Widget.h"
#include "home/SceneHomeBase.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

namespace peaks::home {

// The screen the player sees after start-up and after every card level.
class SceneHome : public SceneHomeBase {
public:
    static SceneHome* createScene();
    bool init() override;
    ~SceneHome() override;

    // The level number on the play button, placed and fitted by its number of digits.
    void refreshLevelText();
    void onButtonTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void openLevelStart();

    static constexpr float kLevelFadeSeconds = 0.6f;

    static SceneHome* instance;

    int currentLevel = 1;
    engine::Node* root = nullptr;
    engine::RefPtr<engine::ActionTimeline> timeline;
    engine::ui::Button* playButton = nullptr;
    engine::ui::Text* levelLabel = nullptr;

private:
    // One level per visit: a second tap during the fade must not stack another card-game scene.
    bool starting_ = false;
};

}  // namespace peaks::home
