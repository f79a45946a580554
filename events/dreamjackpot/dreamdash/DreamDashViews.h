#pragma once
#include <vector>

#include "eventkit/EventIcon.h"
#include "eventkit/LayerEventHelp.h"
#include "eventkit/LayerEventTickets.h"
#include "eventkit/LayerPurchaseComplete.h"

namespace peaks::dreamdash {

// The home icon: the dice available and the time left; opens the level map until its guide was
// seen, then the board.
class LayerDreamIcon : public eventkit::EventIcon {
public:
    ENGINE_CREATE_FUNC(LayerDreamIcon)
    LayerDreamIcon();

protected:
    void onTouch() override;
};

// The won layer's panel: banks the level's stars as tickets and runs the twelve-ticket bar.
class LayerDreamDashTickets : public eventkit::LayerEventTickets {
public:
    ENGINE_CREATE_FUNC(LayerDreamDashTickets)
    LayerDreamDashTickets();
    static eventkit::TicketPanelLook look();
};

// Shows the dice pack the grant credited; closing it tells the board and may flag the
// first-buy gift (at most once a day).
class LayerDreamDashShopComplete : public eventkit::LayerPurchaseComplete {
public:
    static LayerDreamDashShopComplete* create(int pack);
    int pack() const { return pack_; }

private:
    friend class eventkit::LayerPurchaseComplete;
    explicit LayerDreamDashShopComplete(int pack);
    int pack_ = 0;
};

// The rules page.
class LayerDreamDashHelp : public eventkit::LayerEventHelp {
public:
    ENGINE_CREATE_FUNC(LayerDreamDashHelp)
    LayerDreamDashHelp();
};

// What the shop's packs hold, in the order their counts are shown: dice first.
struct DicePack {
    int message = 0;
    std::vector<Item> items;
    double price = 0, oldPrice = 0;
};
const DicePack& dicePack(int pack);
inline constexpr int kPacks = 3, kFirstProduct = 20;

}  // namespace peaks::dreamdash
