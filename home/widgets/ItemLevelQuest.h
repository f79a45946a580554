#pragma once
#include <vector>

#include "cardgame/quest/LevelQuest.h"
#include "core/names/Names.h"
#include "engine/scene/Node.h"

namespace engine {
class ActionTimeline;
namespace ui {
class LoadingBar;
class Text;
}  // namespace ui
}  // namespace engine

namespace peaks::home {

// The level quest on the home scene, from level 20: the suit, the goal, the time left and the
// reward; the level's points fly in, count up the bar and open the reward popup.
class ItemLevelQuest : public engine::Node {
public:
    ENGINE_CREATE_FUNC(ItemLevelQuest)
    ~ItemLevelQuest() override;

    void bindIconNode(engine::Node* placeholder, engine::Node* parent);
    void refreshView();
    void showProgressBubble();
    void hideBubble();
    bool bubbleShown() const { return bubbleShown_; }
    // The widget's touch area, which the home guide lights.
    engine::Node* button() const { return button_; }

    // The quest as the widget shows it; during a count-up it trails the store.
    struct View {
        int type = 0, progress = 0, target = 0;
        cardgame::LevelQuest::Reward reward{};
    };
    const View& shown() const { return view_; }
    bool isCountingUp() const { return countingUp_; }

private:
    void onButtonTouch();
    void readStore();
    void drawProgress();
    void playPointsLabel(int points);
    void flyPointsIn();
    void arrive(int i);
    void playStep(size_t i);
    void rewardIntoPopup(const cardgame::LevelQuest::Reward& reward, bool open);
    void playBurst(PoolSlot layout, int lastFrame, float seconds);

    engine::Node* place_ = nullptr;
    engine::ActionTimeline* timeline_ = nullptr;
    engine::Node* button_ = nullptr;
    engine::Node* bubble_ = nullptr;
    engine::Node* rewardHolder_ = nullptr;
    engine::ui::Text* description_ = nullptr;
    engine::ui::Text* time_ = nullptr;
    engine::ui::Text* pointsLabel_ = nullptr;
    engine::ui::Text* progressLabel_ = nullptr;
    engine::ui::LoadingBar* bar_ = nullptr;
    std::vector<engine::Node*> suits_;
    bool bubbleShown_ = false;
    bool countingUp_ = false;
    View view_;
    cardgame::LevelQuest::Reward iconReward_{-2, 0};
    std::vector<cardgame::LevelQuest::Step> steps_;
};

}  // namespace peaks::home
