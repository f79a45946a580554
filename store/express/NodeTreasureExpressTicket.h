#pragma once
#include "eventkit/NodeEventTickets.h"

namespace peaks::store {

// The HUD counter of the treasure express tickets collected in the level being played.
class NodeTreasureExpressTicket : public eventkit::NodeEventTickets {
public:
    ENGINE_CREATE_FUNC(NodeTreasureExpressTicket)
    NodeTreasureExpressTicket();
    // The express's place among a card's ticket counts.
    static constexpr int kKind = 4;
    static int& count() { return NodeEventTickets::count(kKind); }
    static NodeTreasureExpressTicket* current() { return static_cast<NodeTreasureExpressTicket*>(NodeEventTickets::current(kKind)); }
};

}  // namespace peaks::store
