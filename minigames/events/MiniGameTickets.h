#pragma once
#include "eventkit/LayerEventTickets.h"
#include "eventkit/NodeEventTickets.h"

namespace peaks::minigames {

// The HUD counters of the tickets taken in a card level, and the won layer's panels that bank
// them into the events. A card's second ticket count is the magic pair's, its third the monkey run's.
constexpr int kMagicPairTicketKind = 1, kMonkeyRunTicketKind = 2;

class NodeMonkeyRunTicket : public eventkit::NodeEventTickets {
public:
    ENGINE_CREATE_FUNC(NodeMonkeyRunTicket)
    NodeMonkeyRunTicket();
    static int& count() { return NodeEventTickets::count(kMonkeyRunTicketKind); }
};

class NodeMagicPairTicket : public eventkit::NodeEventTickets {
public:
    ENGINE_CREATE_FUNC(NodeMagicPairTicket)
    NodeMagicPairTicket();
    static int& count() { return NodeEventTickets::count(kMagicPairTicketKind); }
};

class LayerMonkeyRunTickets : public eventkit::LayerEventTickets {
public:
    ENGINE_CREATE_FUNC(LayerMonkeyRunTickets)
    LayerMonkeyRunTickets();
    static eventkit::TicketPanelLook look();
};

class LayerMagicPairTickets : public eventkit::LayerEventTickets {
public:
    ENGINE_CREATE_FUNC(LayerMagicPairTickets)
    LayerMagicPairTickets();
    static eventkit::TicketPanelLook look();
};

}  // namespace peaks::minigames
