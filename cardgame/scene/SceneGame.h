#pragma once
#include <vector>

#include "core/ui/Screen.h"
#include "core/ui/TextWarmUp.h"

namespace peaks {
class NodeVideoBridge;
}

namespace peaks::cardgame {

class LayerGame;

// The scene of a card level.
class SceneGame : public ui::SceneScreen {
public:
    static SceneGame* createScene();
    // The layouts the first level of a process reads as it opens (the level-start popup, the
    // scene, its HUD and the cards most levels deal), for a scene to load in its idle frames.
    static void addOpeningLayouts(std::vector<ui::ScreenText>& layouts);
    // The layouts and texts of the screens that end a level other than by a win (the offer of
    // more cards, the quit popups, the lost layer), for the same warm-up: their first opening in
    // a process would otherwise read them and load their glyphs on the frame the player tapped.
    static void addEndLayouts(std::vector<ui::ScreenText>& layouts);
    bool init() override;
    ~SceneGame() override;

    // Back to a new home scene; whoever posted "go_to_level" has set how it is entered.
    void onGoToLevel();
    void onShowLose();
    // A rewarded video for more stock cards was watched.
    void onVideoWatched();

    static constexpr float kHomeFadeSeconds = 0.6f;

    LayerGame* gameLayer = nullptr;
    NodeVideoBridge* videoBridge = nullptr;
};

}  // namespace peaks::cardgame
