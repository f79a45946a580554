#pragma once
#include <array>

#include "core/GameItem.h"
#include "core/names/Names.h"
#include "core/ui/PopupScreen.h"

namespace peaks::home {

// Shows up to three rewards over the screen, plays the chest, flies each reward's icon and
// removes itself after about 4.7 s; it has no button. The rewards are credited when they are
// added, so a popup removed before its flights loses nothing: the flights only show them.
class RewardPopup : public ui::PopupScreen {
public:
    static constexpr float kShowAt = 2.35f, kFlyAfter = 2.0f, kRemoveAfter = 1.0f / 3.0f;
    // A target with this in x or y means the default target.
    static constexpr float kDefaultTarget = -1000;

    int rewardCount = 0;
    std::array<Item, 3> items{};
    std::array<engine::Vec2, 3> targets{};

    // Where entry i flies.
    virtual engine::Vec2 targetOf(int i) const = 0;
    // The home layout's coin place, 84 points left: the default target of the home popups.
    engine::Vec2 coinTarget() const;

protected:
    struct Look {
        PoolSlot file;
        PoolSlot chestNode;
        PoolSlot chestTimeline;
        int capacity;   // rewards stored
        int shown;      // rewards shown, flown and credited
        int firstSlot;  // the slot number of entry 0
        bool threeSounds;
    };
    bool initLook(const Look& look);
    // Stores and credits the reward when there is room; entries past the shown ones are kept
    // but neither shown nor credited.
    void storeReward(const Item& item, const engine::Vec2& target);

private:
    void showRewards();
    void flyRewards();
    engine::Node* slot(int i) const;

    Look look_{};
    engine::Node* panel_ = nullptr;
};

// One reward (the dream dash gift, the merge chests).
class LayerChestReward1 : public RewardPopup {
public:
    ENGINE_CREATE_FUNC(LayerChestReward1)
    bool init() override;
    void addRewardItem(int item, int count);
    // (-1, -1) until a caller chooses the flight's end.
    engine::Vec2 flyTarget{-1, -1};
    engine::Vec2 targetOf(int i) const override;
};

// Two rewards, both flying to the home scene's coin counter.
class LayerChestReward2 : public RewardPopup {
public:
    ENGINE_CREATE_FUNC(LayerChestReward2)
    bool init() override;
    void addRewardItem(int item, int count);
    engine::Vec2 targetOf(int i) const override;
};

// Three rewards, each with its own target or the home scene's coin counter.
class LayerReward3 : public RewardPopup {
public:
    ENGINE_CREATE_FUNC(LayerReward3)
    bool init() override;
    void addRewardItem(int item, int count, const engine::Vec2& target);
    engine::Vec2 targetOf(int i) const override;
};

}  // namespace peaks::home
