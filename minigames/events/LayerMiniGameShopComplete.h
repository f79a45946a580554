#pragma once
#include <vector>

#include "core/GameItem.h"
#include "eventkit/LayerPurchaseComplete.h"

namespace engine {
class Node;
}

namespace peaks::minigames {

// What a ticket pack gives: a booster, coins and the event's tickets.
struct TicketPack {
    int booster = 0, boosterCount = 0, coins = 0, tickets = 0;
};
// Products 26..28; a zero pack for any other.
TicketPack ticketPack(int product);

// Credits a bought pack to the event whose shop asked and opens the complete popup on the scene.
void grantTicketPack(int eventType, int product, engine::Node* scene);

// Shows what a bought ticket pack credited: the booster, the coins and the event's tickets.
class LayerMiniGameShopComplete : public eventkit::LayerPurchaseComplete {
public:
    static constexpr int kZ = 10;
    static LayerMiniGameShopComplete* create(std::vector<Item> credited);

private:
    explicit LayerMiniGameShopComplete(std::vector<Item> credited);
    friend class eventkit::LayerPurchaseComplete;
};

}  // namespace peaks::minigames
