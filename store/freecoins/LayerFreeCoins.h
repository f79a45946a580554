#pragma once
#include <array>

#include "core/ui/PopupScreen.h"
#include "eventkit/EventIcon.h"
#include "store/freecoins/FreeCoins.h"

namespace engine::ui {
class Text;
}

namespace peaks::store {

// The free-coins popup: the three rewards on offer, the watches used, and a watch button that
// asks the host for a video (or says none is ready). The roll button draws a new offer.
class LayerFreeCoins : public ui::PopupScreen {
public:
    ENGINE_CREATE_FUNC(LayerFreeCoins)
    bool init() override;
    void refreshView() override;
    // Rolls and draws a new offer; its effect plays after `delay` when a video can be watched.
    void rollReward(float delay);

    engine::ui::Button* watchButton() const { return watch_; }
    engine::ui::Button* rollButton() const { return roll_; }
    engine::ui::Button* closeButton() const { return closeButton_; }
    engine::ui::Text* usedText() const { return used_; }
    engine::Node* noWatchGroup() const { return noWatch_; }
    engine::Node* mark(int k) const { return marks_[k]; }
    engine::Node* rewardSlot(int i) const { return slots_[i]; }

private:
    void onWatch();

    engine::ui::Button* closeButton_ = nullptr;
    engine::ui::Button* watch_ = nullptr;
    engine::ui::Button* roll_ = nullptr;
    engine::ui::Text* used_ = nullptr;
    engine::ui::Text* countdown_ = nullptr;
    engine::Node* noWatch_ = nullptr;
    engine::Node* effects_ = nullptr;
    std::array<engine::Node*, FreeCoins::kMaxWatches> marks_{};
    std::array<engine::Node*, FreeCoins::kSlots> slots_{};
};

// Shows the rewards a watched video paid (the handler has credited them) and flies them to the
// coin counter; it has no button and goes by itself.
class LayerFreeCoinsReward : public ui::PopupScreen {
public:
    static LayerFreeCoinsReward* create(const FreeCoins::Offer& paid);
    bool init() override;

private:
    FreeCoins::Offer paid_{};
    std::array<engine::Node*, FreeCoins::kSlots> slots_{};
};

// The home icon of free coins, from level 31: the watches left on its badge while a video is
// ready, the countdown to the next watch when none is left.
class NodeFreeCoinsIcon : public eventkit::EventIcon {
public:
    ENGINE_CREATE_FUNC(NodeFreeCoinsIcon)
    void bindIconNode(engine::Node* placeholder, engine::Node* parent);
    void refreshView() override;

private:
    void onTouch() override;
};

}  // namespace peaks::store
