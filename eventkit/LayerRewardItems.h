#pragma once
#include <array>
#include <vector>

#include "core/GameItem.h"
#include "core/ui/PopupScreen.h"
#include "engine/base/Ref.h"

namespace peaks::eventkit {

// The popup that shows a batch of rewards, flies them to the home scene's coin counter and grants
// them once, at the end of the last flight. The caller adds it to the home scene, adds the
// rewards and calls show; it removes itself. Removed earlier, it grants nothing.
class LayerRewardItems : public ui::PopupScreen {
public:
    ENGINE_CREATE_FUNC(LayerRewardItems)
    ~LayerRewardItems() override;
    bool init() override;

    // Adds to a kind's count (0..38; others are refused). Nothing is granted yet.
    void addRewardItem(int item, int count);
    // Lays the rewards out and starts their flights a second later.
    void show();

    int count(int item) const;
    const std::vector<engine::Node*>& icons() const { return icons_; }

    // Where reward j of n sits on the panel, with spacing s and row gap g (before the 20 px drop).
    static engine::Vec2 slotPosition(int j, int n, int s, int g);
    static constexpr int kSpacing = 120, kRowGap = 80, kRowLength = 6;

private:
    void fly();
    void endStep(size_t i);

    std::array<int, kItemLast + 1> counts_{};
    std::vector<engine::Node*> icons_;
    std::vector<engine::RefPtr<engine::Node>> copies_;
    engine::Node* panel_ = nullptr;
};

}  // namespace peaks::eventkit
