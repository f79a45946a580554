#pragma once
#include <array>

#include "engine/scene/Scene.h"

namespace engine::ui {
class Button;
class Widget;
}

namespace peaks {
class ItemCoinsCount;
}

namespace peaks::cardgame {

class LayerCardTable;
class ItemCardStreaks;
class ItemGameAdd5;
class ItemGameUndo;
class ItemQuitGame;
class ItemGameWild;
class ItemStarProgress;
class NodeGameKeys;

// The layer drawn over the card table during a level. Its widgets bind to the HUD layout; what
// the table needs of it is the reset of a restarted try.
class LayerGameUI : public engine::Layer {
public:
    static LayerGameUI* create(LayerCardTable* table);
    bool init(LayerCardTable* table);
    ~LayerGameUI() override;

    void reset();
    void update(float dt) override;
    // The key counter shows the keys still to collect on this desk.
    void showKeysLeft(int keysLeft);

    // The ticket counters of the events, in the order they stack down the right edge.
    enum TicketCounter { kMagicPairTickets, kMonkeyRunTickets, kMergeTickets, kWishWheelTickets, kTreasureExpressTickets, kTicketCounters };
    // The place an event binds its counter to (the counter shows it while the event runs).
    engine::Node* ticketPlace(TicketCounter counter);
    // Stacks the shown counters from the top, in their order, with no gap for a hidden one.
    void updateRightPlusPositon();

    int currentLevel = 1;
    LayerCardTable* table = nullptr;
    ItemGameUndo* undoButton = nullptr;
    ItemGameAdd5* add5Button = nullptr;
    ItemQuitGame* quitButton = nullptr;
    ItemGameWild* wildButton = nullptr;
    ItemStarProgress* starBar = nullptr;
    ItemCardStreaks* streakBar = nullptr;
    NodeGameKeys* keysCounter = nullptr;
    ItemCoinsCount* coinsCount = nullptr;
    engine::ui::Button* settingsButton = nullptr;
    // The coin counter's button, which asks for the coin store.
    engine::ui::Widget* coinsButton = nullptr;

private:
    void bindSettingsButton();
    std::array<engine::Node*, kTicketCounters> ticketPlaces_{};
};

}  // namespace peaks::cardgame
