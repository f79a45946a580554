#pragma once
#include "eventkit/NodeEventTimer.h"
#include <array>
#include <string>
#include <vector>

#include "core/ui/PopupScreen.h"
#include "core/ui/TextWarmUp.h"
#include "engine/base/Ref.h"
#include "engine/layout/ActionTimeline.h"

namespace engine::ui {
class Text;
}

namespace peaks::store {

class LayerWonderDeals;

// One slot of the chain: a locked card and a front card of the same deal; only the first slot
// stands on the front card, whose buy button claims or buys it.
class WonderDealsItem : public engine::Node {
public:
    static constexpr int kLockedFrame = 0, kFrontFrame = 137;
    ENGINE_CREATE_FUNC(WonderDealsItem)
    void bindIconNode(engine::Node* placeholder, engine::Node* screen);
    void refreshView();

    int dealIndex = 0;
    bool isFirst = false;

    engine::Node* placeholder() const { return place_; }
    engine::ui::Button* buyButton() const { return buyButton_; }
    engine::ActionTimeline* timeline() const { return timeline_.get(); }
    // The world position of reward place i of the front card's group for the deal's layout.
    engine::Vec2 rewardPlace(int i) const;

private:
    struct Card {
        engine::Node* groups[3] = {nullptr, nullptr, nullptr};  // Node1, Node2, Node4
        engine::ui::Text* price = nullptr;
    };
    Card bindCard(engine::Node* card, engine::ui::Text* price);
    engine::Node* place(const Card& card, int layout, int i) const;

    engine::Node* place_ = nullptr;
    engine::ui::Button* buyButton_ = nullptr;
    engine::RefPtr<engine::ActionTimeline> timeline_;
    Card locked_, front_;
};

// The wonder deals screen: seven slots of the chain from the first deal, the sale's countdown
// and a close button. Claimed and bought deals slide the chain on by one.
class LayerWonderDeals : public ui::PopupScreen {
public:
    static constexpr int kSlots = 7;
    ENGINE_CREATE_FUNC(LayerWonderDeals)
    static std::string nodeName();
    // What the screen shows, warmed by its home icon.
    static void addScreenTexts(std::vector<ui::ScreenText>& texts);

    bool init() override;
    void refreshView() override;
    // Slides the chain on by one: the deal just taken leaves, the next becomes the first.
    void slideChain();

    WonderDealsItem* slot(int i) const { return slots_[i]; }
    engine::ui::Button* closeButton() const { return closeButton_; }
    engine::Node* inputCover() const { return cover_; }
    bool isSliding() const { return sliding_; }

private:
    void onTick();
    void onDealTouched(int slot);
    void flyRewards(int deal);
    void drawFrom(int first);
    void endSlide();

    std::array<WonderDealsItem*, kSlots> slots_{};
    std::array<engine::Vec2, kSlots> positions_{};
    engine::ui::Button* closeButton_ = nullptr;
    engine::Node* cover_ = nullptr;
    eventkit::NodeEventTimer* clock_ = nullptr;
    bool sliding_ = false;
};

}  // namespace peaks::store
