#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "cardgame/layers/LayerGameUI.h"
#include "cardgame/layers/LevelQuitHooks.h"
#include "core/HomeHooks.h"
#include "core/events/ActivitiesManager.h"
#include "core/names/Names.h"
#include "core/ui/TextWarmUp.h"
#include "eventkit/EventPurchase.h"

namespace engine {
class Node;
}

namespace peaks::cardgame {
class WonLayerPanel;
}

namespace peaks::eventkit {

class EventIcon;

// Events that run on a clock of their own (a season they start themselves) have no calendar
// entry; their types are these, past the calendar's.
constexpr int kOwnClockTypes = 4;
constexpr int kFirstOwnClockType = kActivityCount;

// Everything one timed event adds to the game, in one place. declareEvent installs each part it
// fills and leaves the rest alone; an event nobody declared stays hidden and never starts.
struct EventDeclaration {
    EActivitiesType type{};
    // The calendar's contract: seconds left (above 0 while running), a fresh run, the cached end.
    ActivityHooks calendar;
    // Instead of `calendar`, for an event of an own-clock type: its seconds left (above 0 while
    // running). Nothing is registered with the calendar; everything else installs the same.
    std::function<int()> ownClock;

    // The home icon at its place.
    struct Icon {
        HomeIcon place{};
        std::function<EventIcon*()> make;
    };
    std::optional<Icon> icon;

    // The queue entry: asked first whether it is due, then opened on the home scene.
    struct Popup {
        HomePopup entry{};
        std::function<bool()> isDue;
        std::function<void(engine::Node* home)> open;
    };
    std::optional<Popup> popup;

    // The home layers it opens by ELayers value.
    struct Layer {
        int value = -1;
        std::function<engine::Node*()> make;
    };
    std::vector<Layer> layers;

    // Tickets laid on cards at the deal while it runs, collected into its HUD counter, lost by a
    // quit and banked by its won-layer panel.
    struct Tickets {
        int kind = 0;  // the card's ticket count (TicketsAttachment)
        cardgame::LayerGameUI::TicketCounter hudPlace{};
        std::function<engine::Node*()> makeCounter;  // an NodeEventTickets subclass
        std::optional<cardgame::QuitLoss> quitLoss;
    };
    std::optional<Tickets> tickets;

    // Its panel on the level-won layer, stacked by order while it runs: built ahead, unbanked
    // (nullptr for none this time), and banked on the layer's entry.
    struct WonPanel {
        int order = 0;
        PoolSlot nodeName{};
        std::function<cardgame::WonLayerPanel*()> make;
        // What it shows and the sheets it draws from, for the won layer's warm-up; may be empty.
        std::function<void(std::vector<ui::ScreenText>&)> texts{};
        std::function<void()> pictures{};
    };
    std::optional<WonPanel> wonPanel;

    // The products its shops sell, granted to it when its shop asked for them.
    struct Product {
        int product = 0;
        EventGrant grant;
    };
    std::vector<Product> products;

    // The item kinds it owns: ItemManager forwards their grants (and reads) to it.
    struct OwnedItem {
        int kind = 0;
        std::function<void(int n)> add;
        std::function<int()> count;  // may be empty
    };
    std::vector<OwnedItem> items;

    // Progress a won level books into it (stars it collects); may be empty.
    std::function<void(int stars)> onLevelWon;

    // Its one-time guides and anything else it installs with itself; may be empty.
    std::function<void()> installGuides;
};

// Installs the event everywhere. Returns false (installing nothing) when it has no time left to
// ask (a calendar type without its calendar entry, an own-clock type without its clock, or both
// given), or an owned item kind is one ItemManager does not forward. Declaring it
// again replaces its entries; the listed ones (HUD counter, won panel, won-level booking) are
// added once per engine.
bool declareEvent(const EventDeclaration& event);

}  // namespace peaks::eventkit
