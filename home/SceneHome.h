#pragma once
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

    void refreshView() override { refreshLevelText(); }
    // The level number on the play button, placed and fitted by its number of digits.
    void refreshLevelText();
    // The level-start popup, once: its play button starts the level.
    void showPlayLevelLayer();

    static SceneHome* instance;

    int currentLevel = 1;
    engine::ui::Button* playButton = nullptr;
    engine::ui::Text* levelLabel = nullptr;
};

}  // namespace peaks::home
