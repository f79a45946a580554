#pragma once
#include "eventkit/EventIcon.h"
#include "eventkit/LayerEventTickets.h"
#include "eventkit/LayerPurchaseComplete.h"
#include "eventkit/NodeEventTickets.h"
#include "events/tickets/wishwheel/WishWheel.h"

namespace peaks::tickets {

// The wish wheel's sprite sheet, loaded once by every view that draws from it.
void loadWishWheelPictures();
inline constexpr const char* kSalesTable = "loudspeaker_sales.csv";

// The home icon: time left and the spins the held tickets pay; opens the wheel.
class WishWheelIcon : public eventkit::EventIcon {
public:
    ENGINE_CREATE_FUNC(WishWheelIcon)
    WishWheelIcon();
    void refreshView() override;
    engine::ui::Text* caption() const { return caption_; }
    bool isRocking() const;

protected:
    void onBound() override;

private:
    engine::ui::Text* caption_ = nullptr;
};

// The HUD counter of the wish tickets collected from cards in the level being played.
class NodeWishWheelTicket : public eventkit::NodeEventTickets {
public:
    ENGINE_CREATE_FUNC(NodeWishWheelTicket)
    NodeWishWheelTicket();
    static int& count() { return eventkit::NodeEventTickets::count(WishWheel::kTicketKind); }
};

// The won layer's panel: banks the level's wish tickets and fills the ten-ticket bar.
class LayerWishWheelTickets : public eventkit::LayerEventTickets {
public:
    ENGINE_CREATE_FUNC(LayerWishWheelTickets)
    LayerWishWheelTickets();
    static eventkit::TicketPanelLook look();
};

// Shows the bought pack the grant credited; its button leads to the keep-spinning prompt.
class LayerWishWheelComplete : public eventkit::LayerPurchaseComplete {
public:
    static LayerWishWheelComplete* create(const WishWheel::Pack& credited);

private:
    friend class eventkit::LayerPurchaseComplete;
    explicit LayerWishWheelComplete(const WishWheel::Pack& credited);
};

}  // namespace peaks::tickets
