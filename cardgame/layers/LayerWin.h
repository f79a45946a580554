#pragma once
#include <array>
#include <chrono>
#include <string>
#include <vector>

#include "core/ui/PopupScreen.h"
#include "core/ui/TextWarmUp.h"

namespace engine {
namespace ui {
class Button;
class Text;
}  // namespace ui
}  // namespace engine

namespace peaks::cardgame {

class LayerCardTable;

// The screen that closes a won level: it settles the stars, pays the level's coins and moves the
// player on to the next level.
class LayerWin : public ui::PopupScreen {
public:
    ENGINE_CREATE_FUNC(LayerWin)
    static std::string nodeName();
    // What it shows: the coin captions, the continue button, the coin counts (any digits) and the
    // texts of the event panels that would show now.
    static void addScreenTexts(std::vector<ui::ScreenText>& texts);
    // Starts reading the sheets of the event panels that would show now.
    static void preloadPictures();
    // Builds the layer; what the win settles (stars, the events' bookings, the win time) waits
    // for its entry, so the layer may be built ahead while the cascade plays.
    bool init() override;
    void onEnter() override;
    // For a layer built ahead: sets the coin counts it will show, builds the running events'
    // panels (a step a call, each once its texts are loaded), then renders the first textures of
    // its texts until `budget` is spent (one at least); true once every text is rendered.
    bool renderTextsAhead(std::chrono::microseconds budget);
    // The counts changed since (the layer was built before the last plays): renderTextsAhead
    // sets them again and renders what changed.
    void recountAhead();
    // Pays and shows the result; runs once, when the table has added the layer.
    void refreshView() override;
    // What both buttons do: the next level, and back to the home scene.
    void continueToNextLevel();
    static int levelCoins(int level, int coinBonus);
    static int getSecondsSinceLastWin();
    // The ticket panels of the running events, stacked from the top right, each banking the
    // level's tickets or stars; those not built ahead are built here.
    void showPanels(int stars);
    // A trail flies to the event panel of that row and flashes there.
    void showPanelEffect(int row);
    // Star i drops into its slot; the first also doubles the coins while the boost runs.
    void revealStar(int i);
    void onStarLanded(int i);

    // The panel's timeline waits this long for the background's own opening before it plays.
    static constexpr float kPanelDelaySeconds = 2.0833333f;
    static constexpr float kStarDelaySeconds = 0.5f, kStarFallSeconds = 0.4f;

    LayerCardTable* cardTable = nullptr;
    int paidCoins = 0;
    bool continued = false;

    // The panel's own layout inside the background (the screen's root).
    ui::LoadedLayout panelLayout;
    engine::Node* panel = nullptr;
    engine::ui::Button* closeButton = nullptr;
    engine::ui::Button* continueButton = nullptr;
    engine::ui::Text* streakCoinsLabel = nullptr;
    engine::ui::Text* levelCoinsLabel = nullptr;
    engine::ui::Text* totalCoinsLabel = nullptr;
    engine::Node* coinBonusMarker = nullptr;
    std::array<engine::Node*, 3> stars{};
    std::vector<engine::Node*> eventPanels;
    // The coins the layer shows as paid, the boost's doubling included.
    int shownTotal = 0;

private:
    // The stars settled, their light, the events' bookings and the win time; once, on entry.
    void settle();
    void showCoinCounts();
    void preloadNextTable();
    // Builds the next running panel not built yet; false when none is left to build now.
    bool buildPanelAhead();
    bool settled_ = false;
    bool countsShown_ = false;
    bool textsListed_ = false;
    size_t panelsTried_ = 0;
    bool picturesTaken_ = false;
    std::vector<engine::Node*> unrendered_;
};

}  // namespace peaks::cardgame
