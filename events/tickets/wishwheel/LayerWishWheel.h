#pragma once
#include <vector>

#include "core/ui/PopupScreen.h"
#include "core/ui/TextWarmUp.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace peaks::tickets {

// The wheel screen: ten tickets pay a spin, the best sector hit becomes the bonus that raises
// the pack sold beside the wheel. A spin's tickets and bonus are stored when it starts, so a
// screen that goes mid-spin loses nothing; the wheel and its texts catch up as it lands.
class LayerWishWheel : public ui::PopupScreen {
public:
    ENGINE_CREATE_FUNC(LayerWishWheel)
    // What the screen shows, warmed while its home icon shows.
    static void addScreenTexts(std::vector<ui::ScreenText>& texts);
    bool init() override;
    void refreshView() override;
    // One spin; refused with fewer than ten tickets. The sector it lands on, or -1.
    int spin();
    bool isSpinning() const { return spinning_; }
    engine::Node* wheel() const { return wheel_; }
    engine::ui::Button* spinButton() const { return spinButton_; }
    engine::ui::Button* buyButton() const { return buyButton_; }
    engine::ui::Text* bonusText() const { return bonusText_; }
    engine::ui::Text* ticketText() const { return ticketText_; }

private:
    void findNodes();
    void setButtons(bool on);
    void drawTickets(int tickets);
    void showStarBurst();
    void landed(int percent, int shownBonus);
    void afterLanding(bool better);
    void onBuy();
    void onClose();

    engine::Node* panel_ = nullptr;
    engine::Node* wheel_ = nullptr;
    engine::Node* highlight_ = nullptr;
    engine::Node* anchor_ = nullptr;
    engine::Node* flag_ = nullptr;
    engine::Node* readyFace_ = nullptr;
    engine::Node* emptyFace_ = nullptr;
    engine::Node* rewards_ = nullptr;
    engine::Node* bonusPanel_ = nullptr;
    engine::Node* burst_ = nullptr;
    engine::ui::Button* spinButton_ = nullptr;
    engine::ui::Button* buyButton_ = nullptr;
    engine::ui::Button* closeButton_ = nullptr;
    engine::ui::Text* bonusText_ = nullptr;
    engine::ui::Text* ticketText_ = nullptr;
    std::vector<engine::Node*> packHolders_;
    bool spinning_ = false;
};

}  // namespace peaks::tickets
