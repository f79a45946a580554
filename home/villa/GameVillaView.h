#pragma once
#include <array>

#include "core/ui/PopupScreen.h"
#include "home/villa/VillaModel.h"

namespace engine {
class SkeletonAnimation;
namespace ui {
class ScrollView;
}
}  // namespace engine

namespace peaks::home {

// The house selector: the five rooms as cards, locked, being furnished or completed; touching
// an unlocked room rebuilds the home scene showing that room. Opened after a room is completed,
// it plays the new room's unlock and moves the home to that room by itself.
class GameVillaView : public ui::PopupScreen {
public:
    ENGINE_CREATE_FUNC(GameVillaView)
    bool init() override;
    void refreshView() override;

    // The unlock of the newest room takes this long from the popup's opening to the scene change.
    static constexpr float kUnlockSeconds = 0.1f + 0.33333334f + 0.26666668f + 6.5f;

    std::array<engine::ui::Button*, VillaModel::kRooms> cards{};
    std::array<engine::SkeletonAnimation*, VillaModel::kRooms> locks{};
    engine::ui::ScrollView* strip = nullptr;
    engine::Node* redDot = nullptr;
    int maxRoom = 0;

private:
    void choose(int room);
    void playUnlock();
    void showProgress(int room, int placed);
    // The room's card position in the strip's inner container.
    engine::Vec2 cardPosition(int room) const;

    bool unlockStarted_ = false;
};

}  // namespace peaks::home
