#pragma once
#include <array>
#include <vector>

#include "core/ui/Screen.h"
#include "core/ui/TextWarmUp.h"
#include "engine/base/Ref.h"
#include "engine/layout/ActionTimeline.h"

namespace engine {
class SkeletonAnimation;
}
namespace engine::ui {
class Text;
}

namespace peaks::dreamdash {

class DreamDashPopup;

// The level map: the five boards of the board set, the one to play opening the board. After a
// completed board it plays the advance; after the fifth it pays the board-set bonus.
class GameDreamDashLevel : public ui::Screen {
public:
    static constexpr int kBoards = 5, kBonus = 60000;
    ENGINE_CREATE_FUNC(GameDreamDashLevel)
    // What the map's opening draws in text, for the home icon to warm up ahead.
    static void addOpeningTexts(std::vector<ui::ScreenText>& texts);
    bool init() override;
    void show();
    void refreshLevels();
    void showBoardSetBonus();
    void showBoardSetDone();

    engine::ui::Button* boardButton(int i) const { return i >= 0 && i < kBoards ? boards_[i] : nullptr; }
    engine::ui::Button* closeButton() const { return closeButton_; }
    engine::ui::Button* shopButton() const { return shopButton_; }
    DreamDashPopup* bonusPopup() const { return bonus_; }
    DreamDashPopup* donePopup() const { return done_; }
    // The two balloons drifting over the map.
    const std::array<engine::SkeletonAnimation*, 2>& balloons() const { return balloons_; }

private:
    void addSkeletons();
    void onTick();
    void onBoard(int i);
    void leave(bool toBoard);
    void countUp();

    engine::Node* panel_ = nullptr;
    engine::Node* guide_ = nullptr;
    engine::Node* closeHolder_ = nullptr;
    engine::ui::Text* timeText_ = nullptr;
    engine::ui::Button* closeButton_ = nullptr;
    engine::ui::Button* shopButton_ = nullptr;
    std::array<engine::Node*, kBoards> holders_{};
    std::array<engine::ui::Button*, kBoards> boards_{};
    std::array<engine::RefPtr<engine::ActionTimeline>, kBoards> timelines_{};
    engine::Node* hand_ = nullptr;
    std::array<engine::SkeletonAnimation*, 2> balloons_{};
    DreamDashPopup* bonus_ = nullptr;
    DreamDashPopup* done_ = nullptr;
    engine::ui::Text* bonusLabel_ = nullptr;
    int shown_ = 0;
    float soundTimer_ = 0;
};

}  // namespace peaks::dreamdash
