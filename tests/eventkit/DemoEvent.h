#pragma once
// The smallest complete event, declared in one place, for the kit's tests: a one-day run whose
// tickets ride on cards, fly to a HUD counter, are banked ten to a fill by the won panel and
// sold as a pack in its shop.
#include <string>
#include <utility>

#include "core/GameClock.h"
#include "core/GameState.h"
#include "eventkit/EventClock.h"
#include "eventkit/EventDeclaration.h"
#include "eventkit/EventIcon.h"
#include "eventkit/EventRecord.h"
#include "eventkit/LayerEventTickets.h"
#include "eventkit/NodeEventTickets.h"
#include "names/PoolNames.h"
#include "store/express/LayerSaleTreasureExpress.h"

namespace demo {

using namespace peaks;

// Its pack is a product no event of the game sells, so the kit's purchase rules are its own.
constexpr int kWindow = 86400, kPerFill = 10, kPack = 19, kPackTickets = 5;
constexpr int kTicketKind = 3;  // a card's fourth ticket count
enum Field : size_t { kTickets, kBought };

struct State {
    eventkit::EventClock clock{StoreKey{"demo_end_time"}, kWindow};
    eventkit::EventRecord record{StoreKey{"demo_record"}, {0, 0}};
};
inline State& state() { return gameState<State>(); }
inline int timeLeft() { return state().clock.timeLeft(); }
inline int tickets() { return state().record.get(kTickets); }

class DemoIcon : public eventkit::EventIcon {
public:
    ENGINE_CREATE_FUNC(DemoIcon)
    DemoIcon()
        : EventIcon({.layout = pool::express_icon_csb, .name = "DemoIcon", .timeLeft = timeLeft,
                     .badgePath = {pool::badge}, .badgeCount = [] { return tickets() / kPerFill; },
                     .loadPictures = store::loadExpressPictures}) {}
};

class DemoTickets : public eventkit::NodeEventTickets {
public:
    ENGINE_CREATE_FUNC(DemoTickets)
    DemoTickets()
        : NodeEventTickets({kTicketKind, pool::hud_csb, pool::node_1094x, pool::ticket_icon_csb,
                            [] { return timeLeft() > 0; }, store::loadExpressPictures}) {}
};

class DemoPanel : public eventkit::LayerEventTickets {
public:
    ENGINE_CREATE_FUNC(DemoPanel)
    DemoPanel()
        : LayerEventTickets({.layout = pool::won_panel_csb, .perFill = kPerFill, .loadPictures = store::loadExpressPictures,
                             .stored = tickets, .bank = [](int n) { state().record.add(kTickets, n); },
                             .levelTickets = [](int) { return std::exchange(eventkit::NodeEventTickets::count(kTicketKind), 0); }}) {}
};

// Declares the event as the given calendar type; its pack grant adds tickets and counts itself.
inline bool declare(EActivitiesType type = kActivityShell) {
    eventkit::EventDeclaration d;
    d.type = type;
    d.calendar = {timeLeft, [] { state().record.assign({0, 0}); }, [](int end) { state().clock.setEndTime(end); }, {}};
    d.icon = {{HomeIcon::Shell, []() -> eventkit::EventIcon* { return DemoIcon::create(); }}};
    d.tickets = {{kTicketKind, cardgame::LayerGameUI::kWishWheelTickets, []() -> engine::Node* { return DemoTickets::create(); },
                  cardgame::QuitLoss::WishWheelTickets}};
    d.wonPanel = {{6, pool::win_panel_shell, []() -> cardgame::WonLayerPanel* { return DemoPanel::create(); }}};
    d.products = {{kPack, [](engine::Node*) {
                       state().record.add(kTickets, kPackTickets);
                       state().record.add(kBought, 1);
                   }}};
    return eventkit::declareEvent(d);
}

// The same event on a clock of its own: no calendar entry, the first own-clock type.
inline bool declareOwnClock() {
    eventkit::EventDeclaration d;
    d.type = static_cast<EActivitiesType>(eventkit::kFirstOwnClockType);
    d.ownClock = timeLeft;
    d.icon = {{HomeIcon::Shell, []() -> eventkit::EventIcon* { return DemoIcon::create(); }}};
    d.tickets = {{kTicketKind, cardgame::LayerGameUI::kWishWheelTickets, []() -> engine::Node* { return DemoTickets::create(); },
                  cardgame::QuitLoss::WishWheelTickets}};
    return eventkit::declareEvent(d);
}

inline void startRun(int secondsLeft) { state().clock.storeEndTime(getNowSecs() + secondsLeft); }

}  // namespace demo
