/*
 * Gives the shared event kit views their wish wheel look: the home icon, the level's ticket
 * counter, the won layer's panel and the purchase popup. Each constructor passes its base class
 * the layouts and functions it needs. Tickets gathered in a level wait in the counter's static
 * count until the won panel takes them out, and the icon rocks while the wheel has a spin to take.
 */
#include "events/tickets/wishwheel/WishWheelViews.h"

#include <utility>

#include "core/LabelText.h"
#include "core/Language.h"
#include "core/PoolNodes.h"
#include "engine/sprites/SpriteFrameCache.h"
#include "engine/ui/Text.h"
#include "events/tickets/wishwheel/LayerWishWheel.h"
#include "events/tickets/wishwheel/LayerWishWheelKeepSpining.h"
#include "names/PoolNames.h"

namespace peaks::tickets {

namespace {
constexpr int kCaptionRow = 13;
constexpr int kCompleteTitleId = 17;
// The frames that loop while the icon rocks; frame 0, outside this range, is the pose at rest.
constexpr int kRockFrom = 1, kRockTo = 120;
const char* const kSheet = "wishwheel_pictures.plist";

eventkit::CompleteLook completeLook() {
    eventkit::CompleteLook look;
    look.layout = pool::wish_wheel_complete_csb;
    look.texts = [](engine::Node* panel) {
        if (auto* title = dynamic_cast<engine::ui::Text*>(poolChild(panel, pool::title_text))) setLabelText(title, kCompleteTitleId);
        setLabelText(dynamic_cast<engine::ui::Text*>(poolChild(panel, pool::description_text)),
                     LangTables::getString(kSalesTable, kCaptionRow));
    };
    look.firstX = 80;
    look.stepX = 100;
    look.iconY = 200;
    look.iconScale = 0.7f;
    look.amountShift = -6;
    look.onClosed = [](engine::Node* parent) {
        if (auto* prompt = LayerWishWheelKeepSpining::create()) parent->addChild(prompt, 0, "LayerWishWheelKeepSpining");
    };
    return look;
}

// Entry i of the pack is paired with the item packItem(i) names, so the amounts must keep
// packItem's order: pack[2] is the amount of packItem(2).
std::vector<Item> itemsOf(const WishWheel::Pack& pack) {
    std::vector<Item> items;
    for (int i = 0; i < WishWheel::kPackEntries; ++i) items.push_back({WishWheel::packItem(i), pack[i]});
    return items;
}
}  // namespace

void loadWishWheelPictures() {
    auto* frames = engine::SpriteFrameCache::getInstance();
    // The shared frame cache is asked, not a flag kept here, so there is no second record of the
    // loading to keep in step with it.
    if (!frames->isSpriteFramesWithFileLoaded(kSheet)) frames->addSpriteFramesWithFile(kSheet);
}

WishWheelIcon::WishWheelIcon()
    : EventIcon({.layout = pool::wish_wheel_icon_csb,
                 .name = "WishWheelIcon",
                 .timeLeft = WishWheel::getLeftTime,
                 .badgePath = {pool::badge},
                 .badgeCount = WishWheel::spinsAvailable,
                 .makeScreen = []() -> engine::Node* { return LayerWishWheel::create(); },
                 .screenName = pool::node_1003x,
                 .loadPictures = loadWishWheelPictures,
                 .screenTexts = LayerWishWheel::addScreenTexts}) {}

void WishWheelIcon::onBound() {
    caption_ = dynamic_cast<engine::ui::Text*>(poolChild(poolChild(button(), pool::icon), pool::wish_wheel_caption));
    setLabelText(caption_, LangTables::getString(kSalesTable, kCaptionRow));
}

// Also false when the icon has no timeline, so callers need no check of their own.
bool WishWheelIcon::isRocking() const { return timeline_ && timeline_->isPlaying(); }

void WishWheelIcon::refreshView() {
    EventIcon::refreshView();
    if (!timeline_) return;
    // With a spin to take the wheel rocks; else it stands still.
    const bool ready = WishWheel::spinsAvailable() > 0;
    // Each branch looks at the present state first, so repeated refreshes do not throw a running
    // loop back to frame 1. With a spin available and the loop at frame 60, a refresh changes
    // nothing; once the spins are down to 0, the next refresh stops it at frame 0.
    if (ready && !timeline_->isPlaying()) timeline_->gotoFrameAndPlay(kRockFrom, kRockTo, true);
    else if (!ready && timeline_->getCurrentFrame() != 0) timeline_->gotoFrameAndPause(0);
}

NodeWishWheelTicket::NodeWishWheelTicket()
    : NodeEventTickets({WishWheel::kTicketKind, pool::panel_purchase_popups_csb, pool::node_1094x,
                        pool::wish_wheel_ticket_picture_csb, WishWheel::isRunning, loadWishWheelPictures}) {}

// levelTickets ignores its argument and empties the counter as it reads it: with 4 tickets
// collected, the first call returns 4 and leaves 0, so a second call has nothing more to give.
eventkit::TicketPanelLook LayerWishWheelTickets::look() {
    return {.layout = pool::wish_wheel_panel_csb,
            .perFill = WishWheel::kSpinCost,
            .loadPictures = loadWishWheelPictures,
            .title = [] { return LangTables::getString(kSalesTable, kCaptionRow); },
            .stored = WishWheel::tickets,
            .bank = WishWheel::addTickets,
            .levelTickets = [](int) { return std::exchange(NodeWishWheelTicket::count(), 0); }};
}

// look() is static, so it can be called here before any part of the panel is constructed.
LayerWishWheelTickets::LayerWishWheelTickets() : LayerEventTickets(look()) {}

// The amounts come from the pack passed in, not from the wheel's stored bonus, which the grant has
// already started over.
LayerWishWheelComplete::LayerWishWheelComplete(const WishWheel::Pack& credited)
    : LayerPurchaseComplete(completeLook(), itemsOf(credited)) {}

LayerWishWheelComplete* LayerWishWheelComplete::create(const WishWheel::Pack& credited) {
    return make<LayerWishWheelComplete>(credited);
}

}  // namespace peaks::tickets
