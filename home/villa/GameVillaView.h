#pragma once
#include <array>

#include "core/ui/PopupScreen.h"
#include "home/villa/VillaModel.h"

namespace peaks::home {

// The house selector: the five rooms as cards, locked, being furnished or completed; touching
// an unlocked room rebuilds the home scene showing that room.
class GameVillaView : public ui::PopupScreen {
public:
    ENGINE_CREATE_FUNC(GameVillaView)
    bool init() override;
    void refreshView() override;

    std::array<engine::ui::Button*, VillaModel::kRooms> cards{};

private:
    void choose(int room);
};

}  // namespace peaks::home
