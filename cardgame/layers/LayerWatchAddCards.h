#pragma once
#include <vector>

#include <string>

#include "core/ui/PopupScreen.h"
#include "core/ui/TextWarmUp.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

namespace peaks::cardgame {

// The out-of-cards offer: a rewarded video for five more stock cards once a day, else for three
// once a level. It stays open until the watched video closes it; its close leads to the
// confirm-quit popup.
class LayerWatchAddCards : public ui::PopupScreen {
public:
    static constexpr int kFromLevel = 40;

    // Set when the +3 variant was shown; the level has then had its offer.
    static bool& hasShowAdd3();
    static bool isOfferAvailable();
    static bool isAdd5Available();
    // A new level or a new try of it: the +3 offer may open again.
    static void resetForLevel();
    // The node name the offer has under the HUD, by which the scene finds it.
    static std::string nodeName();

    ENGINE_CREATE_FUNC(LayerWatchAddCards)

    // What it shows, for a warm-up ahead of its first opening: its texts in every size of its file.

    static void addScreenTexts(std::vector<ui::ScreenText>& texts);
    // Shows the variant and books it: the day's +5 chance or the level's +3 chance is used up.
    bool init() override;
    void onVideo();
    void onClose();

    bool isAddFive = false;
    engine::Node* panel = nullptr;
    engine::Node* addThreeGroup = nullptr;
    engine::Node* addFiveGroup = nullptr;
    engine::ui::Text* titleLabel = nullptr;
    engine::ui::Button* closeButton = nullptr;
    engine::ui::Button* videoButton = nullptr;
};

}  // namespace peaks::cardgame
