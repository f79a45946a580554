#pragma once
#include "eventkit/NodeEventTimer.h"
#include <array>
#include <string>
#include <vector>

#include "core/ui/PopupScreen.h"
#include "core/ui/TextWarmUp.h"
#include "store/wheel/TreasureWheel.h"

namespace engine::ui {
class Text;
}

namespace peaks::store {

// The treasure wheel: a coin wheel and a booster wheel turned by bought spins, the offer box
// that sells them, and the mark that flies onto a newly won booster segment.
class LayerSaleTreasureWheel : public ui::PopupScreen {
public:
    ENGINE_CREATE_FUNC(LayerSaleTreasureWheel)
    static std::string nodeName();
    // What the screen shows, warmed by its home icon.
    static void addScreenTexts(std::vector<ui::ScreenText>& texts);
    ~LayerSaleTreasureWheel() override;

    bool init() override;
    void refreshView() override;
    // Turns both wheels for a pending spin; the result popup follows.
    void spin();
    // The result popup has closed: the mark of a new segment flies onto it.
    void onMarkClaimed();

    bool promptShown() const { return promptShown_; }
    bool isSpinning() const { return spinning_; }
    const TreasureWheel::Spin& lastSpin() const { return lastSpin_; }
    engine::ui::Button* closeButton() const { return closeButton_; }
    engine::ui::Button* buyButton() const { return buyButton_; }
    engine::ui::Button* helpButton() const { return helpButton_; }
    engine::ui::Button* spinButton() const { return spinButton_; }
    engine::Node* segmentMark(int i) const { return marks_[i]; }
    engine::ui::Text* segmentCount(int i) const { return counts_[i]; }
    engine::ui::Text* stateText() const { return stateText_; }
    engine::Node* boosterDisc() const { return boosterDisc_; }
    engine::Node* coinDisc() const { return coinDisc_; }

private:
    void onClose();
    void buy();
    void onTick();
    void turn(engine::Node* disc, int segment, float after, bool opensResult);
    void showGlows(engine::Node* wheel, bool on);
    void flyMark();
    void finishSpin();
    // Marked as shown: a segment marked by the spin in the air stays unmarked on screen.
    bool shownMarked(int segment) const;

    bool promptShown_ = false;
    bool spinning_ = false;
    int unrevealed_ = -1;
    TreasureWheel::Spin lastSpin_;

    engine::ui::Button* closeButton_ = nullptr;
    engine::ui::Button* buyButton_ = nullptr;
    engine::ui::Button* helpButton_ = nullptr;
    engine::ui::Button* spinButton_ = nullptr;
    engine::Node* offerTextA_ = nullptr;
    engine::Node* offerTextB_ = nullptr;
    engine::ui::Text* stateText_ = nullptr;
    engine::Node* singleMarkText_ = nullptr;
    engine::Node* markGroup_ = nullptr;
    engine::ui::Text* markNumber_ = nullptr;
    eventkit::NodeEventTimer* clock_ = nullptr;
    engine::Node* pointerHint_ = nullptr;
    engine::Node* coinWheel_ = nullptr;
    engine::Node* boosterWheel_ = nullptr;
    engine::Node* coinDisc_ = nullptr;
    engine::Node* boosterDisc_ = nullptr;
    engine::Node* idleCaption_ = nullptr;
    engine::Node* readyCaption_ = nullptr;
    engine::Node* flyingMark_ = nullptr;
    std::array<engine::Node*, TreasureWheel::kSegments> marks_{};
    std::array<engine::ui::Text*, TreasureWheel::kSegments> counts_{};
};

}  // namespace peaks::store
