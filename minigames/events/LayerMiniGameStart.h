#pragma once
#include <array>
#include <functional>

#include "core/ui/PopupScreen.h"
#include "engine/base/Types.h"
#include "minigames/events/MiniGameEvent.h"

namespace engine {
class SkeletonAnimation;
namespace ui {
class Text;
class LoadingBar;
}  // namespace ui
}  // namespace engine

namespace peaks::minigames {

// Where the two start popups differ (the rest of the path popup is shared).
struct StartLook {
    MiniGameEvent* event = nullptr;
    PoolSlot layout{}, stageTimeline{};
    int hintText = 0, playText = 0, costText = 0, titleText = 0;
    bool hintOnlyWhilePlayable = false;  // the monkey run hides the hint while play is off
    bool storesShowTime = false;         // the monkey popup stores its own show time
    bool clearsRestart = false;          // the monkey popup clears isRestart
    const char* curtainSkeleton = "";
    const char* curtainAtlas = "";
    engine::Vec2 curtainAt{};
    bool barProgress = false;    // a bar along the path instead of a marker over the stages
    bool delayedFinish = false;  // the won stage turns after 1/3 s, with no particles
    std::function<engine::Node*()> makeRestart;  // the popup after stage 8
};

// The start popup of a mini-game event: the path of eight stages and four chests under a
// curtain, the tickets owned and the stage's cost. Play pays the stage and opens its game; a
// stage won moves the path on here, paying a chest every second stage.
class LayerMiniGameStart : public ui::PopupScreen {
public:
    static constexpr int kOpenTo = 20, kLoopFrom = 20, kLoopTo = 140, kPlayFrom = 140, kPlayTo = 300;
    static constexpr int kStageDone = 40, kCloseFrom = 340, kCloseTo = 360;
    static constexpr float kMoveSeconds = 0.5f, kChestSeconds = 5.35f, kWonDelay = 0.6666667f;

    bool init() override;
    void refreshView() override;
    void onTick();

    engine::ui::Button* playButton() const { return play_; }
    engine::Node* stageNode(int i) const { return i >= 0 && i < 8 ? stages_[i] : nullptr; }
    engine::Node* chestNode(int i) const { return i >= 0 && i < 4 ? chests_[i] : nullptr; }
    engine::Node* marker() const { return marker_; }
    // The frame a chest's or a stage's timeline stands on (-1 without one).
    int chestFrame(int i) const;
    int stageFrame(int i) const;
    engine::ui::LoadingBar* bar() const { return bar_; }
    engine::Node* hint() const { return hint_; }
    engine::ui::Text* ticketText() const { return ticketText_; }
    engine::SkeletonAnimation* curtain() const { return curtain_; }
    const StartLook& look() const { return look_; }

    // The chest rewards paid after stage s (2, 4, 6, 8), added to the parent.
    static engine::Node* makeChestReward(int stage);

protected:
    explicit LayerMiniGameStart(StartLook look) : look_(std::move(look)) {}

private:
    void onPlay();
    void openBeside(engine::Node* popup, const char* name);
    void stageWon(int stage);
    void moveProgressTo(float x, float percent, std::function<void()> then);
    float stageX(int stage) const;
    void setPlayable(bool on);

    StartLook look_;
    std::array<engine::Node*, 8> stages_{};
    std::array<engine::RefPtr<engine::ActionTimeline>, 8> stageLines_{};
    std::array<engine::Node*, 4> chests_{};
    std::array<engine::RefPtr<engine::ActionTimeline>, 4> chestLines_{};
    engine::ui::Button* play_ = nullptr;
    engine::ui::Button* closeButton_ = nullptr;
    engine::Node* hint_ = nullptr;
    engine::Node* marker_ = nullptr;
    engine::ui::LoadingBar* bar_ = nullptr;
    engine::ui::Text* ticketText_ = nullptr;
    engine::ui::Text* costText_ = nullptr;
    engine::ui::Text* timeText_ = nullptr;
    engine::SkeletonAnimation* curtain_ = nullptr;
};

class LayerMonkeyRunStart : public LayerMiniGameStart {
public:
    ENGINE_CREATE_FUNC(LayerMonkeyRunStart)
    LayerMonkeyRunStart();
    // Set when the run game is left; the home queue then reopens this popup first.
    static bool& isRestart();
};

class LayerMagicPairStart : public LayerMiniGameStart {
public:
    ENGINE_CREATE_FUNC(LayerMagicPairStart)
    LayerMagicPairStart();
};

}  // namespace peaks::minigames
