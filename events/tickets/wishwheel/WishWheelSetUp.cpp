/*
 * Ties the wish wheel into the event kit and carries out the purchase of its pack. The declaration
 * hands over mostly functions and factories, which the kit can call later, and the product is
 * paired with its grant function. That function credits the pack first, then asks for the popup
 * that shows it, and last refreshes the wheel screen if one is open.
 */
#include "events/tickets/wishwheel/WishWheelSetUp.h"

#include "core/StringPool.h"
#include "core/ui/PopupArbiter.h"
#include "engine/scene/Node.h"
#include "eventkit/EventDeclaration.h"
#include "eventkit/TicketWonPanel.h"
#include "events/tickets/wishwheel/LayerWishWheel.h"
#include "events/tickets/wishwheel/WishWheel.h"
#include "events/tickets/wishwheel/WishWheelViews.h"
#include "names/PoolNames.h"

namespace peaks::tickets {

namespace {
// Among the won layer's event panels the wish wheel comes sixth.
constexpr int kWonPanelOrder = 5;
}  // namespace

void grantWishWheelPack(engine::Node* scene) {
    // Credited at the bonus still stored; the wheel then starts over.
    const WishWheel::Pack pack = WishWheel::grantPack();
    // The credit above stands even without a scene; only the showing is skipped.
    if (scene == nullptr) return;
    // The pack is captured by value, so the popup shows the amounts just credited, whenever the
    // arbiter runs this.
    ui::PopupArbiter::of(scene)->request([scene, pack]() -> engine::Node* {
        auto* done = LayerWishWheelComplete::create(pack);
        if (done != nullptr) scene->addChild(done, 0, "LayerWishWheelComplete");
        return done;
    });
    // The wheel screen is looked up by its pool name and may not be open; the cast then gives null
    // and nothing is refreshed.
    if (auto* screen = dynamic_cast<LayerWishWheel*>(scene->getChildByName(getPoolString(pool::node_1003x)))) screen->refreshView();
}

void installWishWheel() {
    eventkit::EventDeclaration wheel;
    wheel.type = kActivityWishWheel;
    wheel.calendar = {WishWheel::getLeftTime, WishWheel::reset, WishWheel::setEndTime, {}};
    wheel.icon = {{HomeIcon::WishWheel, []() -> eventkit::EventIcon* { return WishWheelIcon::create(); }}};
    wheel.tickets = {{WishWheel::kTicketKind, cardgame::LayerGameUI::kWishWheelTickets,
                      []() -> engine::Node* { return NodeWishWheelTicket::create(); }, cardgame::QuitLoss::WishWheelTickets}};
    wheel.wonPanel = eventkit::ticketWonPanel<LayerWishWheelTickets>(kWonPanelOrder, pool::wish_wheel_panel_csb);
    wheel.products = {{WishWheel::kProduct, grantWishWheelPack}};
    eventkit::declareEvent(wheel);
}

}  // namespace peaks::tickets
