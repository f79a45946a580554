#pragma once
#include <string>

#include "engine/base/Ref.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Widget.h"

namespace engine {
namespace ui {
class Button;
class Text;
}  // namespace ui
}  // namespace engine

namespace peaks::cardgame {

class LayerCardTable;

// The screen that closes a won level: it settles the stars, pays the level's coins and moves the
// player on to the next level.
class LayerWin : public engine::Layer {
public:
    static LayerWin* create() { return engine::createWithInit<LayerWin>(); }
    static std::string nodeName();
    bool init() override;
    // Pays and shows the result; called once, right after creation.
    void refreshView();
    // Both buttons continue; the press look is the buttons' own.
    void onButtonTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    // What the continue button does: the next level, and back to the home scene.
    void continueToNextLevel();
    static int levelCoins(int level, int coinBonus);
    static int getSecondsSinceLastWin();

    // The panel's timeline waits this long for the background's own opening before it plays.
    static constexpr float kPanelDelaySeconds = 2.0833333f;

    LayerCardTable* cardTable = nullptr;
    int paidCoins = 0;
    bool continued = false;

    engine::Node* background = nullptr;
    engine::RefPtr<engine::ActionTimeline> backgroundTimeline;
    engine::Node* panelLayout = nullptr;
    engine::RefPtr<engine::ActionTimeline> panelTimeline;
    engine::Node* panel = nullptr;
    engine::ui::Button* closeButton = nullptr;
    engine::ui::Button* continueButton = nullptr;
    engine::ui::Text* streakCoinsLabel = nullptr;
    engine::ui::Text* levelCoinsLabel = nullptr;
    engine::ui::Text* totalCoinsLabel = nullptr;
};

}  // namespace peaks::cardgame
