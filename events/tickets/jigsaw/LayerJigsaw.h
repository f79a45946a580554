#pragma once
#include <array>
#include <functional>
#include <string>

#include "core/ui/PopupScreen.h"
#include "engine/base/Ref.h"
#include "engine/layout/ActionTimeline.h"
#include "core/ui/TextWarmUp.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace engine {
class Sprite3D;
namespace ui {
class ImageView;
}
}

namespace peaks::eventkit {
class NodeEventTimer;
}

namespace peaks::tickets {

// The sheet of the jigsaw's pictures (pieces, board, the 2D die's faces).
void loadJigsawPictures();

// The jigsaw screen: the 16-piece picture, the ticket bar, the dice and the 3D die thrown over
// the board on every roll. A 2D picture of the die stands in while a popup covers the screen.
class LayerJigsaw : public ui::PopupScreen {
public:
    ENGINE_CREATE_FUNC(LayerJigsaw)
    // What the screen shows, warmed while its home icon shows.
    static void addScreenTexts(std::vector<ui::ScreenText>& texts);
    ~LayerJigsaw() override;
    bool init() override;
    void refreshView() override;
    // A throw: refused with no die; the result popup opens as the die lands.
    bool roll();
    // Shows a piece the model placed; then runs when it has come in.
    void revealPiece(int k, std::function<void()> then);
    static constexpr float kRevealSeconds = 0.9f;
    void onShow3dDice();
    void onShow2dDice();
    // The shop over the screen, once.
    void openShop();

    engine::ui::Button* rollButton() const { return rollButton_; }
    engine::ui::Button* shopButton() const { return shopButton_; }
    engine::ui::Button* helpButton() const { return helpButton_; }
    engine::Node* die() const;
    engine::Node* diePicture() const;
    engine::Node* piece(int k) const { return k >= 0 && k < 16 ? pieces_[k] : nullptr; }
    engine::ui::Text* diceText() const { return diceText_; }
    engine::ui::Text* ticketText() const { return ticketText_; }
    eventkit::NodeEventTimer* clock() const { return clock_; }
    bool isRolling() const { return rolling_; }
    // The progress strip: mark k lights once k + 1 pieces are placed.
    engine::Node* mark(int k) const { return k >= 0 && k < 16 ? marks_[k] : nullptr; }
    // Milestone chest j (after the 5th, 11th and 16th piece): its look's timeline, its touch and tip.
    engine::ActionTimeline* chestLook(int j) const { return j >= 0 && j < 3 ? chestLooks_[j].get() : nullptr; }
    engine::ui::Widget* chestButton(int j) const { return j >= 0 && j < 3 ? chestButtons_[j] : nullptr; }
    engine::Node* chestTip(int j) const { return j >= 0 && j < 3 ? chestTips_[j] : nullptr; }
    engine::ActionTimeline* dicePanelLook() const { return dicePanelLook_.get(); }
    engine::ActionTimeline* ticketPanelLook() const { return ticketPanelLook_.get(); }
    engine::ui::Button* playButton() const { return playButton_; }
    // The dice panel's tip: where more dice come from.
    engine::ui::Button* tipButton() const { return tipButton_; }
    engine::Node* diceTip() const { return diceTip_; }

    // The screen's own opening and closing frames; it leaves once the closing frames have run.
    static constexpr int kOpenTo = 35, kCloseFrom = 92, kCloseTo = 120;
    static constexpr float kCloseSeconds = (kCloseTo - kCloseFrom) / 60.0f;
    // Frames of the panels' and chests' looks.
    static constexpr int kReadyFrom = 30, kReadyTo = 310, kSpentFrom = 350, kSpentTo = 370;
    static constexpr int kTicketsWithDice = 70, kTicketsSpentTo = 20;
    static constexpr int kChestShut = 105, kChestOpen = 240;

private:
    void findProgress(engine::Node* frame);
    void refreshProgress();
    void playSpentLook();
    static void popTip(engine::Node* tip);
    void landed();
    void openOver(engine::Node* popup, const std::string& name);
    void tickClock();
    eventkit::NodeEventTimer* clock_ = nullptr;
    std::array<engine::Node*, 16> pieces_{};
    engine::Node* dieContainer_ = nullptr;
    engine::Node* dieHolder_ = nullptr;
    engine::Sprite3D* die_ = nullptr;
    engine::ui::ImageView* diePicture_ = nullptr;
    engine::ui::Button* rollButton_ = nullptr;
    engine::ui::Button* shopButton_ = nullptr;
    engine::ui::Button* helpButton_ = nullptr;
    engine::ui::Text* diceText_ = nullptr;
    engine::ui::Text* ticketText_ = nullptr;
    engine::Node* ticketBar_ = nullptr;
    std::array<engine::Node*, 16> marks_{};
    std::array<engine::RefPtr<engine::ActionTimeline>, 3> chestLooks_{};
    std::array<engine::ui::Widget*, 3> chestButtons_{};
    std::array<engine::Node*, 3> chestTips_{};
    engine::RefPtr<engine::ActionTimeline> dicePanelLook_;
    engine::RefPtr<engine::ActionTimeline> ticketPanelLook_;
    engine::ui::Button* playButton_ = nullptr;
    engine::ui::Button* tipButton_ = nullptr;
    engine::Node* diceTip_ = nullptr;
    bool rolling_ = false;
};

// The face a roll landed on and what it pays; its claim places a piece or flies the reward.
class LayerJigsawReward : public ui::PopupScreen {
public:
    ENGINE_CREATE_FUNC(LayerJigsawReward)
    static constexpr int kOpenTo = 35;
    bool init() override;
    engine::ui::Button* claimButton() const { return claim_; }

private:
    void onClaim();
    engine::ui::Button* claim_ = nullptr;
    engine::Node* holder_ = nullptr;
};

}  // namespace peaks::tickets
