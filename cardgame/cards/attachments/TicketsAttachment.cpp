/*
 * Shows the tickets on a card by syncing one overlay for each kind with its entry in counts. The
 * counts live in this attachment, not in the card data, so a change to them shows at the next
 * refresh.
 */
#include "cardgame/cards/attachments/TicketsAttachment.h"

#include <array>
#include <string>

#include "cardgame/cards/attachments/AttachmentKit.h"
#include "core/StringPool.h"
#include "names/PoolNames.h"

namespace peaks::cardgame {

namespace {
// This table, the names below and counts share one index, so a new kind needs the same place in
// all three and a larger kKinds.
constexpr PoolSlot kLayouts[TicketsAttachment::kKinds] = {pool::ticket_merge_csb, pool::ticket_magic_pair_csb, pool::ticket_monkey_run_csb, pool::ticket_wish_wheel_csb, pool::ticket_treasure_express_csb};
constexpr PoolSlot kNames[TicketsAttachment::kKinds] = {pool::ticket_merge, pool::ticket_magic_pair, pool::ticket_monkey_run, pool::ticket_wish_wheel, pool::ticket_treasure_express};
}  // namespace

void TicketsAttachment::refresh(engine::Node* panel) {
    // Read once: a card's face refreshes while it flies.
    static const std::array<std::string, kKinds> names = [] {
        std::array<std::string, kKinds> out;
        for (int k = 0; k < kKinds; ++k) out[k] = getPoolString(kNames[k]);
        return out;
    }();
    for (int k = 0; k < kKinds; ++k) attachmentkit::syncAttachment(panel, names[k], counts[k], kLayouts[k]);
}

bool TicketsAttachment::canTake() const {
    for (int c : counts)
        if (c != 0) return false;
    return true;
}

}  // namespace peaks::cardgame
