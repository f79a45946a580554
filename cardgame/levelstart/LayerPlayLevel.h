#pragma once
#include <array>
#include <functional>
#include <vector>

#include "core/ui/PopupScreen.h"
#include "engine/base/Types.h"

namespace engine {
class Sprite;
namespace ui {
class Button;
class Text;
}  // namespace ui
}  // namespace engine

namespace peaks::cardgame {

class ItemPlayBooster;

// The popup between the player and a card level: the level number, the four pre-level booster
// toggles, a running timed booster's countdown and, from level 121 with a video ready, a video
// that wins one random booster. Its play button needs a life; it leaves its choices for the
// card table and grants nothing itself.
class LayerPlayLevel : public ui::PopupScreen {
public:
    // The choices carried into the level; a new popup clears them, the table consumes them.
    struct Choices {
        std::array<bool, 4> isSelect{};  // by booster item - 3
        int videoFinalBooster = -1;      // booster won by the video, -1 for none
    };
    // Features built later hook in here: the tutorial's booster guide and what runs on closing.
    struct Hooks {
        std::function<void(LayerPlayLevel& popup, int item, const engine::Vec2& at)> tryShowBoosterGuide;
        std::vector<std::function<void()>> onClosed;
    };
    static Choices& choices();
    static Hooks& hooks();
    static bool selected(int item);
    static void select(int item, bool on);

    static constexpr int kVideoPanelFromLevel = 121;
    static constexpr float kDrawSeconds = 1.0f / 6.0f + 2.1333333f + 0.2166667f + 1.2f;

    ENGINE_CREATE_FUNC(LayerPlayLevel)
    ~LayerPlayLevel() override;
    bool init() override;
    void refreshView() override;
    void onTick(float dt);
    void onVideoWatched();
    void showVideoBoosterDraw();
    void cycleVideoBoosterIcon(float dt);
    void startLevel();
    // The play and video buttons; without a life they open the refill popup instead.
    void onPlay();
    void onVideo();
    void onClose();

    bool isInLevel = false;
    int iconIndex = 0;
    std::array<ItemPlayBooster*, 4> toggles{};
    engine::Node* panel = nullptr;
    engine::ui::Button* playButton = nullptr;
    engine::Node* videoPanel = nullptr;
    engine::ui::Button* videoButton = nullptr;
    engine::Sprite* videoImage = nullptr;
    engine::Node* unlimitedPanel = nullptr;
    engine::ui::Text* unlimitedLabel = nullptr;
    std::array<engine::Node*, 4> unlimitedIcons{};
    engine::Sprite* drawImage = nullptr;

private:
    static std::string boosterFrame(int index);
    bool needsLife();
    bool started_ = false;
};

}  // namespace peaks::cardgame
