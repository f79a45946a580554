#pragma once
#include "core/ui/PopupScreen.h"
#include "engine/base/Ref.h"
#include "engine/layout/ActionTimeline.h"

namespace engine::ui {
class Button;
class LoadingBar;
class Text;
}  // namespace engine::ui

namespace peaks::board {

// The bonus hour of the building on screen: its countdown while it runs and, on a tap, the three
// rewards a completion within it pays.
class AsiaJourneyChestCountdown : public engine::Node {
public:
    ENGINE_CREATE_FUNC(AsiaJourneyChestCountdown)
    ~AsiaJourneyChestCountdown() override;
    void bindIconNode(engine::Node* placeholder, engine::Node* parent);
    void onTick(float);
    engine::Node* button() const { return button_; }

private:
    engine::Node* place_ = nullptr;
    engine::Node* button_ = nullptr;
    engine::Node* bubble_ = nullptr;
    engine::ui::Text* countdown_ = nullptr;
    engine::ui::Text* bubbleText_ = nullptr;
};

// A building of the route, built from its own screen: every point of a throw is one level of 60.
// The throw that takes it to 60 pays its coins once and, within its bonus hour, three rewards.
class LayerAsiaJourneyBuild : public ui::PopupScreen {
public:
    ENGINE_CREATE_FUNC(LayerAsiaJourneyBuild)
    ~LayerAsiaJourneyBuild() override;
    static int buildingIndex;
    bool init() override;
    void refreshView() override;
    void roll();
    void showBuildPoints(int count);

    bool isBusy() const { return busy_; }
    int shownLevel() const { return shownLevel_; }
    engine::ui::Button* rollButton() const { return rollButton_; }
    engine::ui::Button* playButton() const { return playButton_; }
    engine::ui::Button* closeButton() const { return closeButton_; }
    engine::ui::Button* helpButton() const { return helpButton_; }
    engine::ui::LoadingBar* levelBar() const { return levelBar_; }
    AsiaJourneyChestCountdown* countdown() const { return countdown_; }

private:
    void onRollResult();
    void onPoint(int i, int count);
    void complete();
    void openShop();
    void redrawBoard();

    engine::Node* die_ = nullptr;
    engine::ui::Text* dieValue_ = nullptr;
    engine::ui::Text* diceCount_ = nullptr;
    engine::Node* rollHint_ = nullptr;
    engine::Node* target_ = nullptr;
    engine::Node* flash_ = nullptr;
    engine::Node* building_ = nullptr;
    engine::Node* frame_ = nullptr;
    engine::Node* coinReward_ = nullptr;
    engine::ui::LoadingBar* levelBar_ = nullptr;
    engine::ui::Text* levelText_ = nullptr;
    engine::ui::LoadingBar* ticketBar_ = nullptr;
    engine::ui::Text* ticketText_ = nullptr;
    engine::ui::Button* rollButton_ = nullptr;
    engine::ui::Button* playButton_ = nullptr;
    engine::ui::Button* closeButton_ = nullptr;
    engine::ui::Button* helpButton_ = nullptr;
    AsiaJourneyChestCountdown* countdown_ = nullptr;
    int shownLevel_ = 0;
    int coinsPaid_ = 0;
    bool bonusPaid_ = false;
    bool busy_ = false;
};

}  // namespace peaks::board
