// Event tickets: laid on plain cards at the deal, collected when their card is played.
#include "cardgame/cards/NodeCard.h"
#include "cardgame/cards/attachments/TicketsAttachment.h"
#include "cardgame/table/EventTicketHooks.h"
#include "cardgame/table/LayerCardTable.h"
#include "core/GameState.h"
#include "engine/base/RandomSource.h"

namespace peaks::cardgame {

namespace {
constexpr int kPasses = 30, kCardsPerEvent = 5, kChance = 29;

// A plain card with nothing else on it.
bool isBare(const CardData& d) {
    if (d.type < CardType::Hearts || d.type > CardType::Spades) return false;
    for (int v : {d.wheat, d.bomb, d.sandglass, d.coins, d.flowers, d.medusa, d.stone, d.drift, d.woodpecker,
                  d.tumbler, d.sun, d.snow, d.ice, d.wildMaker, d.leaves, d.lock, d.countdown})
        if (v != 0) return false;
    return true;
}

int ticketValue(int kind) {
    return kind == static_cast<int>(TicketKind::Merge) ? engine::rand() % 4 + 1 : engine::rand() % 7;
}
}  // namespace

EventTicketHooks& eventTicketHooks() { return gameState<EventTicketHooks>(); }

void LayerCardTable::placeEventTickets() {
    for (int kind = 0; kind < kTicketKindCount; ++kind) {
        const auto& running = eventTicketHooks().events[kind].isRunning;
        if (!running || !running()) continue;
        int chosen = 0;
        for (int pass = 0; pass < kPasses && chosen < kCardsPerEvent; ++pass) {
            for (const auto& card : model_.table) {
                if (chosen >= kCardsPerEvent) break;
                NodeCard* node = nodeOf(card);
                auto* tickets = node ? node->attachment<TicketsAttachment>() : nullptr;
                if (tickets == nullptr || !isBare(card->data)) continue;
                if (kind != static_cast<int>(TicketKind::Merge) && !tickets->canTake()) continue;
                if (engine::rand() % 100 > kChance) continue;
                tickets->counts[kind] = ticketValue(kind);
                ++chosen;
                node->refreshView();
            }
        }
    }
}

void LayerCardTable::collectCardTickets(NodeCard* card) {
    auto* tickets = card ? card->attachment<TicketsAttachment>() : nullptr;
    if (tickets == nullptr) return;
    const engine::Vec2 world = card->getParent() ? card->getParent()->convertToWorldSpace(card->getPosition()) : card->getPosition();
    bool changed = false;
    for (int kind = 0; kind < kTicketKindCount; ++kind) {
        const int n = tickets->counts[kind];
        if (n <= 0) continue;
        tickets->counts[kind] = 0;
        changed = true;
        if (const auto& collect = eventTicketHooks().events[kind].collect) collect(world, n);
    }
    if (changed) card->refreshView();
}

}  // namespace peaks::cardgame
