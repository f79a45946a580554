#pragma once
#include <vector>

#include "core/ui/PopupScreen.h"
#include "engine/base/Types.h"

namespace peaks::home {

// The popup that shows the rewards of the level quests a count-up completed. The rewards are
// credited when each quest completes; collecting only flies them to the coin counter.
class LayerQuestReward : public ui::PopupScreen {
public:
    ENGINE_CREATE_FUNC(LayerQuestReward)
    bool init() override;

    // The popup on the scene, or a new hidden one added to it.
    static LayerQuestReward* getOrCreate(engine::Node* scene);
    // One reward icon starting at a world point; shows nothing yet.
    void addRewardItem(int kind, int count, const engine::Vec2& start);
    // Opens the popup and moves the icons into their row.
    void show();
    // The place of reward i of n on the design surface.
    static engine::Vec2 getRewardPosition(int n, int i);

    int rewardCount() const { return static_cast<int>(kinds_.size()); }

private:
    void collect();

    std::vector<int> kinds_;
    std::vector<int> counts_;
    std::vector<engine::Node*> icons_;
};

}  // namespace peaks::home
