#pragma once
#include <array>

#include "core/ui/Screen.h"
#include "engine/base/Ref.h"
#include "engine/layout/ActionTimeline.h"

namespace engine {
class SkeletonAnimation;
}
namespace engine::ui {
class Button;
class LoadingBar;
class Text;
}  // namespace engine::ui

namespace peaks::board {

// The monopoly board: a loop of 24 squares round the run's 12 build stages. A roll throws two
// dice, the piece jumps square by square earning board cash, and the square it stops on pays.
// Cash buys the next stage from the build panel; after the twelfth the big reward opens.
class LayerMonopoly : public ui::Screen {
public:
    ENGINE_CREATE_FUNC(LayerMonopoly)
    ~LayerMonopoly() override;
    bool init() override;
    void refreshView() override;

    // The panel states of the roll button, the no-dice panel and the build panel.
    enum BuildCashBoardStatus : int { kComeIn = 0, kGoOut = 1, kShown = 2, kLooping = 3 };

    void refreshBoard();
    void refreshDicePanel();
    void refreshDiceCount(int mode);
    void updateRollButton(int status);
    void updateNoDicePanel(int status);
    void updateBuildPanel(int status);
    void addCash(int n);
    void addExtraCoins(int n);
    // After a reward popup: the big reward when due, else the board redrawn.
    void reloadBoard();
    void showBigReward();

    void roll();
    void build();
    void collectBigReward();
    void close();

    bool isMoving() const { return remainingSteps_ > 0 || moving_; }
    engine::Node* square(int i) const { return i >= 0 && i < 24 ? squares_[i] : nullptr; }
    engine::Node* piece() const { return piece_; }
    engine::ui::Button* rollButton() const { return rollButton_; }
    engine::Node* noDicePanel() const { return noDicePanel_; }
    engine::Node* buildPanel() const;
    engine::ui::Button* buildButton() const { return buildButton_; }
    engine::Node* bigReward() const { return bigReward_; }
    engine::ui::Button* collectButton() const { return collectButton_; }
    engine::ui::Button* playButton() const { return playButton_; }
    engine::ui::Button* closeButton() const { return closeButton_; }
    engine::Node* stagePicture(int i) const { return i >= 0 && i < 12 ? stagePictures_[i] : nullptr; }

    // Where coin flights land: the home scene's coin counter.
    static engine::Vec2 coinTarget();

private:
    void findNodes();
    void moveOneStep();
    void onLanding(int square);
    void flyPlane();
    void showRandomReward();
    void payRandomReward(int r, engine::Node* popup);
    void showStepCash(engine::Node* square);
    void onTick(float);
    engine::Vec2 designPoint(float x, float y) const;
    engine::Vec2 landingStart(int square) const;
    void flyItem(int kind, int count, engine::Vec2 from);

    engine::Node* panel_ = nullptr;
    engine::Node* board_ = nullptr;
    engine::Node* sidePanel_ = nullptr;
    std::array<engine::Node*, 24> squares_{};
    std::array<engine::Node*, 12> stagePictures_{};
    std::array<engine::Node*, 12> stageMarkers_{};
    engine::Node* stageLayer_ = nullptr;
    engine::Node* piece_ = nullptr;
    engine::RefPtr<engine::ActionTimeline> pieceTimeline_;
    engine::Node* diceNode_ = nullptr;
    engine::SkeletonAnimation* die1_ = nullptr;
    engine::SkeletonAnimation* die2_ = nullptr;
    engine::ui::Button* rollButton_ = nullptr;
    engine::RefPtr<engine::ActionTimeline> rollTimeline_;
    engine::ui::Text* rollText_ = nullptr;
    engine::ui::Text* diceText_ = nullptr;
    engine::Node* noDicePanel_ = nullptr;
    engine::RefPtr<engine::ActionTimeline> noDiceTimeline_;
    engine::ui::Text* noDiceText_ = nullptr;
    engine::ui::Button* playButton_ = nullptr;
    engine::ui::LoadingBar* ticketBar_ = nullptr;
    engine::ui::Text* ticketText_ = nullptr;
    engine::ui::Button* closeButton_ = nullptr;
    engine::ui::Text* infoText_ = nullptr;
    engine::ui::Text* extraCoinText_ = nullptr;
    engine::ui::Text* cashText_ = nullptr;
    engine::ui::Text* timeText_ = nullptr;
    engine::RefPtr<engine::ActionTimeline> buildTimeline_;
    engine::ui::Button* buildButton_ = nullptr;
    engine::Node* bigReward_ = nullptr;
    engine::RefPtr<engine::ActionTimeline> bigRewardTimeline_;
    engine::ui::Button* collectButton_ = nullptr;
    engine::RefPtr<engine::ActionTimeline> randomRewardTimeline_;
    int remainingSteps_ = 0;
    bool moving_ = false;
    bool flying_ = false;
    bool building_ = false;
};

}  // namespace peaks::board
