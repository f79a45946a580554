#pragma once
#include <vector>

#include "eventkit/LayerEventTickets.h"
#include "eventkit/NodeEventTickets.h"

namespace peaks::merge {

// Merge tickets ride on a card's first ticket count; the HUD counts a level's, the won layer's
// panel banks them towards the next chest (15 a chest).
constexpr int kMergeTicketKind = 0;

class NodeMergeTicket : public eventkit::NodeEventTickets {
public:
    ENGINE_CREATE_FUNC(NodeMergeTicket)
    NodeMergeTicket();
    static int& count() { return NodeEventTickets::count(kMergeTicketKind); }
};

class LayerMergeTickets : public eventkit::LayerEventTickets {
public:
    ENGINE_CREATE_FUNC(LayerMergeTickets)
    LayerMergeTickets();
    static eventkit::TicketPanelLook look();
};

}  // namespace peaks::merge
