// Event tickets laid on bare plain cards at the deal; a played card pays them out with its coins.
#include "cardgame/cards/NodeCard.h"
#include "cardgame/cards/attachments/TicketsAttachment.h"
#include "cardgame/table/CardTicketHooks.h"
#include "cardgame/table/LayerCardTable.h"
#include "engine/base/RandomSource.h"

namespace peaks::cardgame {

namespace {
constexpr int kPasses = 30, kCardsPerEvent = 5, kChance = 29;
constexpr int kMerge = 0;  // the first of a card's ticket counts

// A plain card with nothing else on it.
bool isBare(const CardData& d) {
    if (d.type < CardType::Hearts || d.type > CardType::Spades) return false;
    for (int v : {d.wheat, d.bomb, d.sandglass, d.coins, d.flowers, d.medusa, d.stone, d.drift, d.woodpecker,
                  d.tumbler, d.sun, d.snow, d.ice, d.wildMaker, d.leaves, d.lock, d.countdown})
        if (v != 0) return false;
    return true;
}

int ticketValue(int kind) {
    return kind == kMerge ? engine::rand() % 4 + 1 : engine::rand() % 7;
}
}  // namespace

void LayerCardTable::placeEventTickets() {
    for (int kind = 0; kind < TicketsAttachment::kKinds; ++kind) {
        const auto& running = cardTicketHooks().isRunning[static_cast<size_t>(kind)];
        if (!running || !running()) continue;
        int chosen = 0;
        for (int pass = 0; pass < kPasses && chosen < kCardsPerEvent; ++pass) {
            for (const auto& card : model_.table) {
                if (chosen >= kCardsPerEvent) break;
                NodeCard* node = nodeOf(card);
                auto* tickets = node ? node->attachment<TicketsAttachment>() : nullptr;
                if (tickets == nullptr || !isBare(card->data)) continue;
                if (kind != kMerge && !tickets->canTake()) continue;
                if (engine::rand() % 100 > kChance) continue;
                tickets->counts[kind] = ticketValue(kind);
                ++chosen;
                node->refreshView();
            }
        }
    }
}

}  // namespace peaks::cardgame
