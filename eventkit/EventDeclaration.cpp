#include "eventkit/EventDeclaration.h"

#include <array>
#include <cstdio>
#include <functional>
#include <string>
#include <utility>

#include "cardgame/layers/HudHooks.h"
#include "cardgame/layers/LevelWonHooks.h"
#include "cardgame/table/CardTicketHooks.h"
#include "core/GameItem.h"
#include "core/GameState.h"
#include "core/ItemManager.h"
#include "core/ui/TextWarmUp.h"
#include "engine/director/Director.h"
#include "eventkit/EventIcon.h"
#include "eventkit/NodeEventTickets.h"

namespace peaks::eventkit {

namespace {

bool isForwardedKind(int kind) {
    return kind == kItemMonopolyDice || kind == kItemDreamDashDice || kind == kItemJackpotFreeDrops || kind == kItemAsiaDice;
}

void installItem(const EventDeclaration::OwnedItem& item) {
    ItemManager::FeatureHooks& hooks = ItemManager::state().hooks;
    switch (item.kind) {
        case kItemMonopolyDice:
            hooks.addMonopolyDice = item.add;
            if (item.count) hooks.getMonopolyDice = item.count;
            return;
        case kItemDreamDashDice:
            hooks.addDreamDashDice = item.add;
            return;
        case kItemJackpotFreeDrops:
            hooks.addJackpotFreeDrops = item.add;
            return;
        case kItemAsiaDice:
            hooks.addAsiaDice = item.add;
            return;
        default:
            return;
    }
}

// The event types whose list entries this engine holds already, per list: a type declared first
// without tickets or a panel still gets them from a later declaration.
// Where each type's entry of a list stands, so a second declaration of a type replaces its
// entries instead of booking them twice (a test's stand-in event over the game's own).
struct Listed {
    using Places = std::array<int, kActivityCount + kOwnClockTypes>;
    Listed() { for (Places* p : {&hudSetUp, &hudReset, &wonPanel, &onLevelWon, &warmOnWin}) p->fill(-1); }
    Places hudSetUp, hudReset, wonPanel, onLevelWon, warmOnWin;
};

template <class List, class Entry>
void putListed(List& list, Listed::Places& places, int type, Entry entry) {
    int& at = places[static_cast<size_t>(type)];
    if (at >= 0 && at < static_cast<int>(list.size())) {
        list[static_cast<size_t>(at)] = std::move(entry);
        return;
    }
    at = static_cast<int>(list.size());
    list.push_back(std::move(entry));
}

void installTickets(const EventDeclaration::Tickets& t, std::function<bool()> running, int type, Listed& listed) {
    if (t.kind < 0 || t.kind >= cardgame::TicketsAttachment::kKinds) return;
    const int kind = t.kind;
    cardgame::CardTicketHooks& cards = cardgame::cardTicketHooks();
    cards.isRunning[static_cast<size_t>(kind)] = running;
    cards.collect[static_cast<size_t>(kind)] = [kind](int n, const engine::Vec2& world) {
        NodeEventTickets::collect(kind, world, n);
    };
    if (t.quitLoss)
        cardgame::levelQuitHooks().counts[static_cast<size_t>(*t.quitLoss)] = [kind] { return NodeEventTickets::count(kind); };
    std::function<void(cardgame::LayerGameUI&)> setUp = [](cardgame::LayerGameUI&) {};
    if (t.makeCounter) {
        setUp = [place = t.hudPlace, make = t.makeCounter](cardgame::LayerGameUI& hud) {
            if (auto* counter = dynamic_cast<NodeEventTickets*>(make())) counter->bindIconNode(hud.ticketPlace(place), &hud);
        };
    }
    putListed(cardgame::hudHooks().onSetUp, listed.hudSetUp, type, std::move(setUp));
    putListed(cardgame::hudHooks().onReset, listed.hudReset, type, std::function<void()>([kind] {
                  NodeEventTickets::count(kind) = 0;
                  if (NodeEventTickets* counter = NodeEventTickets::current(kind)) counter->refreshView();
              }));
}

// The seconds left the declaration runs by: its calendar entry's, or its own clock's.
std::function<int()> timeLeftOf(const EventDeclaration& event) {
    const bool ownType = event.type >= kFirstOwnClockType && event.type < kFirstOwnClockType + kOwnClockTypes;
    const bool calendarType = event.type >= 0 && event.type < kActivityCount;
    if (calendarType && event.calendar.getLeftTime && !event.ownClock) return event.calendar.getLeftTime;
    if (ownType && event.ownClock && !event.calendar.getLeftTime) return event.ownClock;
    return {};
}

}  // namespace

bool declareEvent(const EventDeclaration& event) {
    const std::function<int()> left = timeLeftOf(event);
    if (!left) return false;
    for (const auto& item : event.items) {
        if (isForwardedKind(item.kind) && item.add) continue;
        std::fprintf(stderr, "declareEvent: event %d cannot own item kind %d\n", static_cast<int>(event.type), item.kind);
        return false;
    }
    if (event.calendar.getLeftTime) ActivitiesManager::registerEvent(event.type, event.calendar);
    Listed& listed = gameState<Listed>();
    const std::function<bool()> running = [left] { return left() > 0; };

    HomeHooks& home = homeHooks();
    if (event.icon && event.icon->make)
        home.icons[static_cast<size_t>(event.icon->place)] = [make = event.icon->make, queued = event.popup.has_value()](
                                                                  engine::Node* place, engine::Node* scene) {
            EventIcon* icon = make();
            if (icon == nullptr) return;
            // Its popup may open its screen in home's first second.
            if (queued) icon->warmScreenFirst();
            icon->bindIconNode(place, scene);
        };
    if (event.popup) home.popups[static_cast<size_t>(event.popup->entry)] = {event.popup->isDue, event.popup->open};
    for (const auto& layer : event.layers)
        if (layer.value >= 0 && layer.value < kHomeLayerCount) home.layers[static_cast<size_t>(layer.value)] = layer.make;

    if (event.tickets) installTickets(*event.tickets, running, event.type, listed);
    if (event.wonPanel) {
        putListed(cardgame::levelWonHooks().panels, listed.wonPanel, event.type,
                  cardgame::LevelWonHooks::Panel{event.wonPanel->order, event.wonPanel->nodeName, running,
                                                 event.wonPanel->make, event.wonPanel->texts,
                                                 event.wonPanel->pictures});
    }
    if (event.onLevelWon) putListed(cardgame::levelWonHooks().onLevelWon, listed.onLevelWon, event.type, event.onLevelWon);
    // The queue may open its screen as home opens after the win: the won layer's idle frames
    // load what that screen shows. The hook runs on the frame that shows the layer, so even
    // making the icon that names those texts waits for a step of its own; the screen's layout
    // files are read on the worker meanwhile.
    std::function<void(int)> warmOnWin;
    if (event.popup && event.icon && event.icon->make) {
        warmOnWin = [make = event.icon->make](int) {
            engine::Node* scene = engine::Director::getInstance()->getRunningScene();
            if (scene != nullptr) ui::warmUpSteps(scene, {[make, scene] { EventIcon::warmUpScreenOf(make, scene); }});
        };
    }
    // Booked only by an event that warms; one that no longer does books nothing in its place.
    if (!warmOnWin && listed.warmOnWin[static_cast<size_t>(event.type)] >= 0) warmOnWin = [](int) {};
    if (warmOnWin) putListed(cardgame::levelWonHooks().onLevelWon, listed.warmOnWin, event.type, std::move(warmOnWin));
    for (const auto& p : event.products) installEventGrant(event.type, p.product, p.grant);
    for (const auto& item : event.items) installItem(item);
    if (event.installGuides) event.installGuides();
    return true;
}

}  // namespace peaks::eventkit
