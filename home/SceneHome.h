#pragma once
#include <array>

#include "core/HomeHooks.h"
#include "core/SceneRouter.h"
#include "home/SceneHomeBase.h"

namespace engine {
class ActionTimeline;
class Touch;
namespace ui {
class Button;
class Text;
class Widget;
}  // namespace ui
}  // namespace engine

namespace peaks::home {

class GameVillaLayer;
class ItemStarChestIcon;

// The screen the player sees after start-up and after every card level: the level button, the
// icon places, the star flight of a won level and the popup queue.
class SceneHome : public SceneHomeBase {
public:
    static SceneHome* createScene();
    bool init() override;
    ~SceneHome() override;

    void refreshView() override { refreshLevelText(); }
    // The level number on the play button, placed and fitted by its number of digits.
    void refreshLevelText();

    // Disables the touch blocker when touchable, enables it otherwise.
    void setTouchable(bool touchable);
    bool isTouchable() const;

    // One step of the popup queue (see HomePopup for the order).
    void checkShowLayer();
    // The level-start popup, once; without one the play button opens the level.
    void showPlayLevelLayer();
    // The placeholder of an icon place.
    engine::Node* iconPlace(HomeIcon icon) const { return places_[static_cast<int>(icon)]; }

    static SceneHome* instance;
    // The popups the queue opened in this visit.
    int showLayerTimes = 0;
    bool popupQueueActive = false;

    int currentLevel = 1;
    engine::ui::Button* playButton = nullptr;
    engine::ui::Text* levelLabel = nullptr;
    engine::ui::Widget* touchBlocker = nullptr;
    ItemStarChestIcon* starChest = nullptr;
    GameVillaLayer* villaLayer = nullptr;
    std::array<engine::Node*, 3> starNodes{};

    // Once a second: the purchases the host reported are granted.
    void onTick(float seconds);

private:
    void buildPanels();
    void bindIcons(int from, int to);
    void placeLeftIcons();
    void placeRightIcons();
    void placeBottomIcons();
    void startStarFlight(int stars);
    void onStarLanded(int index);
    void onShowLayer();
    void onVideoWatched();
    void listenForTouchesAndKeys();
    void openLevel();
    // Opens the first due popup of the queue and returns it (nullptr: none was due).
    engine::Node* queueStep();
    bool visible(HomeIcon icon) const;
    EnterLevelFromType fromType() const { return SceneRouter::get().entry(); }

    std::array<engine::Node*, kHomeIconCount> places_{};
    engine::Node* rightPanel_ = nullptr;
    engine::Node* leftPanel_ = nullptr;
    engine::Node* bottomPanel_ = nullptr;
    engine::ActionTimeline* playButtonTimeline_ = nullptr;
};

}  // namespace peaks::home
