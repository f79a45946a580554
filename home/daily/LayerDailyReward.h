#pragma once
#include <array>

#include "core/ui/PopupScreen.h"

namespace engine {
class SkeletonAnimation;
class Sprite;
namespace ui {
class Text;
}
}  // namespace engine

namespace peaks::home {

// Once a day a reward that grows over seven consecutive days: claiming waters the plant, stores
// the claim and flies the day's coins and items to the coin counter.
class LayerDailyReward : public ui::PopupScreen {
public:
    static constexpr int kDays = 7;
    // The day of the series that is due (or was claimed today); a broken series restarts at 0.
    static int getDayIndex();
    static void saveDaily();
    static bool isClaimedToday();
    // Once a run, on an unclaimed day, past level 4.
    static bool shouldAutoShow();
    static int coinsOfDay(int index) { return 2000 + 500 * index; }
    // Items of the day: none before the fourth day, two on the seventh.
    static int itemsOfDay(int index) { return index < 3 ? 0 : index < 6 ? 1 : 2; }

    ENGINE_CREATE_FUNC(LayerDailyReward)
    bool init() override;
    ~LayerDailyReward() override;
    void refreshView() override;

    engine::ui::Button* claimButton = nullptr;
    engine::ui::Button* closeButton = nullptr;
    // Set from the claim until the popup closes itself: no other way out meanwhile.
    bool payingOut = false;
    // The plant, grown one stage a claimed day; null without its skeleton file.
    engine::SkeletonAnimation* plant() const { return plant_; }

private:
    void claim();
    void showRewardItems();
    void closeLayer();
    void restPlant(int stage);
    engine::Vec2 coinTarget() const;

    engine::Node* plantHolder_ = nullptr;
    engine::Node* tip_ = nullptr;
    engine::SkeletonAnimation* plant_ = nullptr;
    std::array<engine::Node*, kDays> slots_{};
    std::array<engine::ui::Text*, kDays> dayLabels_{};
    std::array<int, 2> itemKinds_{};
    bool leaving_ = false;
};

}  // namespace peaks::home
