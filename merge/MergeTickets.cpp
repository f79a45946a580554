/*
 * Fits the merge tickets into the event kit's ticket node and won panel, which do the showing.
 * Tickets counted during a level sit in NodeMergeTicket::count() until the panel takes them and
 * banks them through MergeChests.
 */
#include "merge/MergeTickets.h"

#include <utility>

#include "core/Language.h"
#include "merge/MergeChests.h"
#include "merge/MergePictures.h"
#include "merge/MergeSeason.h"
#include "names/PoolNames.h"

namespace peaks::merge {

namespace {
constexpr int kPanelTitle = 441;
}

NodeMergeTicket::NodeMergeTicket()
    : NodeEventTickets({kMergeTicketKind, pool::layout_3358_csb, pool::node_1094x, pool::layout_3357_csb,
                        [] { return MergeSeason::getLeftTime() > 0; }, loadMergePictures}) {}

eventkit::TicketPanelLook LayerMergeTickets::look() {
    // The level's count is zeroed as it is read, so the same tickets cannot be taken twice. The
    // badge counts chests: 32 stored tickets and 1 chest show 2 + 1 = 3.
    return {.layout = pool::layer_merge_tickets_csb,
            .perFill = MergeChests::kTicketsPerChest,
            .loadPictures = loadMergePictures,
            .title = [] { return getStringById(kPanelTitle); },
            .stored = MergeChests::ticket,
            .bank = MergeChests::addTicket,
            .levelTickets = [](int) { return std::exchange(NodeMergeTicket::count(), 0); },
            .badgeNumber = [](int stored) { return stored / MergeChests::kTicketsPerChest + MergeChests::count(0); }};
}

LayerMergeTickets::LayerMergeTickets() : LayerEventTickets(look()) {}

}  // namespace peaks::merge
