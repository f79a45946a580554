#pragma once
#include "eventkit/LayerEventHelp.h"
#include <array>
#include <vector>

#include "core/ui/PopupScreen.h"
#include "store/express/TreasureExpress.h"

namespace engine::ui {
class Text;
}

namespace peaks::store {

// The treasure express screen: the prize wheel with its pointer, the train with four seats,
// the spin, buy and refresh buttons and the help. It draws from the treasure express record.
class LayerSaleTreasureExpress : public ui::PopupScreen {
public:
    ENGINE_CREATE_FUNC(LayerSaleTreasureExpress)
    bool init() override;
    void refreshView() override;

    // The pointer run of a spin; one step with n steps still to come.
    void spin();
    void stepPointer(int n);
    // The bought train leaves and comes back empty.
    void sendTrain();
    // Keeps a granted set on the seats until the train has left with it.
    void holdTrain(std::vector<TreasureExpress::Prize> prizes);
    // The seconds one pointer step waits before its move (twice that after it).
    static float stepDelay(int n) { return n > 7 ? 0.025f : static_cast<float>(8 - n) * 0.025f; }

    engine::ui::Button* spinButton() const { return spinButton_; }
    engine::ui::Button* buyButton() const { return buyButton_; }
    engine::ui::Button* refreshButton() const { return refreshButton_; }
    engine::ui::Button* closeButton() const { return closeButton_; }
    engine::ui::Button* helpButton() const { return helpButton_; }
    engine::Node* pointer() const { return pointer_; }
    engine::Node* wheelSlot(int i) const { return slots_[i]; }
    engine::Node* hintBubble() const { return hintBubble_; }
    engine::Node* buyPrompt() const { return buyPrompt_; }
    engine::Node* seatHolder(int i) const { return seatHolders_[i]; }
    engine::Node* train() const { return train_; }
    engine::ActionTimeline* pointerTimeline() const { return pointerTimeline_; }
    engine::ActionTimeline* trainTimeline() const { return trainTimeline_; }
    engine::ui::Text* seatText(int i) const { return seatTexts_[i]; }
    engine::ui::Text* slotLabel(int i) const { return slotLabels_[i]; }
    engine::ui::Text* hintText() const;
    engine::ui::Text* wheelTicketText() const { return wheelTicketText_; }
    engine::ui::Text* ticketCount() const { return ticketCount_; }
    engine::ui::Text* priceLabel() const;
    engine::Node* freeRefreshText() const { return freeRefreshText_; }
    engine::ui::Text* refreshCountText() const { return refreshCountText_; }
    engine::Node* refreshPrice() const { return refreshPrice_; }

private:
    // The timeline of `file` running on node, still at frame 0; null without either.
    static engine::ActionTimeline* runStill(engine::Node* node, PoolSlot file);
    void findNodes();
    void onSpin();
    void onRefresh();
    void onBuy();
    void onHelp();
    void showHint(int row);
    void popBuyPrompt();
    void stopOn(int slot);
    void setPlayButtons(bool on);
    void drawSeats();

    int p_ = 0;
    bool spinning_ = false;
    bool trainAway_ = false;
    std::vector<TreasureExpress::Prize> departing_;
    engine::Node* panel_ = nullptr;
    engine::Node* wheel_ = nullptr;
    engine::Node* pointer_ = nullptr;
    engine::Node* train_ = nullptr;
    // Their own timelines: the pointer's step and the train's run.
    engine::ActionTimeline* pointerTimeline_ = nullptr;
    engine::ActionTimeline* trainTimeline_ = nullptr;
    engine::Node* buyPrompt_ = nullptr;
    engine::Node* hintBubble_ = nullptr;
    engine::Node* freeRefreshText_ = nullptr;
    engine::Node* refreshPrice_ = nullptr;
    engine::ui::Text* wheelTicketText_ = nullptr;
    engine::ui::Text* ticketCount_ = nullptr;
    engine::ui::Text* refreshCountText_ = nullptr;
    engine::ui::Button* spinButton_ = nullptr;
    engine::ui::Button* buyButton_ = nullptr;
    engine::ui::Button* refreshButton_ = nullptr;
    engine::ui::Button* helpButton_ = nullptr;
    engine::ui::Button* closeButton_ = nullptr;
    std::array<engine::Node*, TreasureExpress::kSeats> seatHolders_{};
    std::array<engine::ui::Text*, TreasureExpress::kSeats> seatTexts_{};
    std::array<engine::Node*, TreasureExpress::kWheelSlots> slots_{};
    std::array<engine::ui::Text*, TreasureExpress::kWheelSlots> slotLabels_{};
};

// Three pages of how the express works.
class LayerSaleTreasureExpressHelp : public eventkit::LayerEventHelp {
public:
    ENGINE_CREATE_FUNC(LayerSaleTreasureExpressHelp)
    LayerSaleTreasureExpressHelp();
};

// Loads the express's own sprite sheet once per run.
void loadExpressPictures();

}  // namespace peaks::store
