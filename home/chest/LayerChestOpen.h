#pragma once
#include <array>

#include "core/GameItem.h"
#include "core/ui/PopupScreen.h"

namespace engine {
class SkeletonAnimation;
}

namespace peaks::home {

// A full chest opens: three rewards float out on the first tap and are paid on the second.
class LayerChestOpen : public ui::PopupScreen {
public:
    ENGINE_CREATE_FUNC(LayerChestOpen)
    bool init() override;
    // 0 the level chest, any other value the star chest; called once, right after creation.
    void setChestType(int type);

    // Reward 0 and 2 are coins, reward 1 one item of kind 0..6.
    std::array<Item, 3> rewards{};
    bool opened = false;
    engine::ui::Button* button = nullptr;

private:
    void onTap();
    void openChest();
    void payOut();
    void floatSlot(int i);
    void burst();
    void playChest(const char* name, bool loop, float timeScale = 1.0f);

    engine::Node* panel_ = nullptr;
    engine::Node* holder_ = nullptr;
    std::array<engine::Node*, 3> slots_{};
    engine::SkeletonAnimation* chest_ = nullptr;
};

}  // namespace peaks::home
