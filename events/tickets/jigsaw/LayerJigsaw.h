#pragma once
#include <array>
#include <functional>
#include <string>

#include "core/ui/PopupScreen.h"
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
    // Shows a piece the model placed.
    void revealPiece(int k, std::function<void()> then);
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

private:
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
    bool rolling_ = false;
};

// The face a roll landed on and what it pays; its claim places a piece or flies the reward.
class LayerJigsawReward : public ui::PopupScreen {
public:
    ENGINE_CREATE_FUNC(LayerJigsawReward)
    bool init() override;
    engine::ui::Button* claimButton() const { return claim_; }

private:
    void onClaim();
    engine::ui::Button* claim_ = nullptr;
    engine::Node* holder_ = nullptr;
};

}  // namespace peaks::tickets
