/*
 * Registers both mini-game events with the event kit. Each declare function fills an
 * EventDeclaration with callbacks for the calendar, home icon, home popup, tickets, won panel and
 * shop packs, then hands it to declareEvent. The callbacks reach the model through monkeyRun and
 * magicPair, so the declarations hold no event state themselves.
 */
#include "minigames/events/MiniGameSetUp.h"

#include "core/HomeHooks.h"
#include "core/StringPool.h"
#include "engine/scene/Node.h"
#include "eventkit/EventDeclaration.h"
#include "eventkit/TicketWonPanel.h"
#include "minigames/events/LayerMiniGameShop.h"
#include "minigames/events/LayerMiniGameShopComplete.h"
#include "minigames/events/LayerMiniGameStart.h"
#include "minigames/events/MiniGameEvent.h"
#include "minigames/events/MiniGameIcons.h"
#include "minigames/events/MiniGameTickets.h"
#include "names/PoolNames.h"

namespace peaks::minigames {

namespace {
// Among the won layer's event panels the monkey run comes second and the magic pair third.
constexpr int kMonkeyPanelOrder = 1, kPairPanelOrder = 2;

// Does nothing when the home node is missing or already has a child of that name, so two queue
// entries using one name cannot stack popups. A popup that fails to create is skipped.
template <class Popup>
void openOnHome(engine::Node* home, PoolSlot name) {
    if (home == nullptr || home->getChildByName(getPoolString(name)) != nullptr) return;
    if (auto* popup = Popup::create()) home->addChild(popup, 0, getPoolString(name));
}

// The lambdas keep a reference to the event, so it must outlive the hooks; the two statics do.
ActivityHooks calendarOf(MiniGameEvent& e) {
    return {[&e] { return e.getLeftTime(); }, [&e] { e.reset(); }, [&e](int end) { e.setEndTime(end); }, {}};
}

// Both events list the same product numbers. Each callback therefore carries its own event type,
// by value, and that type tells grantTicketPack which event to credit.
void addPacks(eventkit::EventDeclaration& d, int type) {
    for (int i = 0; i < LayerMiniGameShop::kPacks; ++i) {
        const int product = LayerMiniGameShop::kFirstPack + i;
        d.products.push_back({product, [type, product](engine::Node* scene) { grantTicketPack(type, product, scene); }});
    }
}

void declareMonkeyRun() {
    eventkit::EventDeclaration d;
    d.type = kActivityMonkeyRun;
    d.calendar = calendarOf(monkeyRun());
    d.icon = {{HomeIcon::MonkeyRun, []() -> eventkit::EventIcon* { return MonkeyRunIcon::create(); }}};
    // No show time is stored here, because this popup's init does that itself.
    d.popup = {{HomePopup::MonkeyRunAgain, [] { return monkeyRun().shouldAutoShow(); },
                [](engine::Node* home) { openOnHome<LayerMonkeyRunStart>(home, pool::monkey_run_start_popup); }}};
    d.tickets = {{kMonkeyRunTicketKind, cardgame::LayerGameUI::kMonkeyRunTickets,
                  []() -> engine::Node* { return NodeMonkeyRunTicket::create(); }, std::nullopt}};
    d.wonPanel = eventkit::ticketWonPanel<LayerMonkeyRunTickets>(kMonkeyPanelOrder, pool::win_panel_monkey_run);
    addPacks(d, kActivityMonkeyRun);
    // Leaving the run game reopens the start popup before anything else in the queue.
    d.installGuides = [] {
        // Uses the same popup name as the normal entry, so only one of them can be open. The
        // popup's init clears isRestart, which ends this entry's condition after one opening.
        homeHooks().popups[static_cast<int>(HomePopup::MonkeyRunRestart)] = {
            [] { return LayerMonkeyRunStart::isRestart(); },
            [](engine::Node* home) { openOnHome<LayerMonkeyRunStart>(home, pool::monkey_run_start_popup); }};
    };
    eventkit::declareEvent(d);
}

void declareMagicPair() {
    eventkit::EventDeclaration d;
    d.type = kActivityMagicPair;
    d.calendar = calendarOf(magicPair());
    d.icon = {{HomeIcon::MagicPair, []() -> eventkit::EventIcon* { return MagicPairIcon::create(); }}};
    d.popup = {{HomePopup::MagicPair, [] { return magicPair().shouldAutoShow(); },
                [](engine::Node* home) {
                    // Stored before the popup is created, since this popup's init does not do it;
                    // without it shouldAutoShow would keep returning true while its other
                    // conditions hold.
                    magicPair().setShowTime();
                    openOnHome<LayerMagicPairStart>(home, pool::start_popup);
                }}};
    // Unlike the monkey run, which passes no value here, this event names a QuitLoss for its
    // tickets.
    d.tickets = {{kMagicPairTicketKind, cardgame::LayerGameUI::kMagicPairTickets,
                  []() -> engine::Node* { return NodeMagicPairTicket::create(); }, cardgame::QuitLoss::MagicPairTickets}};
    d.wonPanel = eventkit::ticketWonPanel<LayerMagicPairTickets>(kPairPanelOrder, pool::win_panel_magic_pair);
    addPacks(d, kActivityMagicPair);
    eventkit::declareEvent(d);
}
}  // namespace

void installMiniGames() {
    declareMonkeyRun();
    declareMagicPair();
}

}  // namespace peaks::minigames
