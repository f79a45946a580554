#include "merge/MergeTickets.h"

#include "core/LabelText.h"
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

LayerMergeTickets::LayerMergeTickets()
    : LayerEventTickets({.layout = pool::layer_merge_tickets_csb,
                         .perFill = MergeChests::kTicketsPerChest,
                         .loadPictures = loadMergePictures,
                         .title = [](engine::ui::Text* title) { setLabelText(title, kPanelTitle); },
                         .stored = MergeChests::ticket,
                         .bank = MergeChests::addTicket,
                         .levelCount = []() -> int& { return NodeMergeTicket::count(); },
                         .badgeNumber = [](int stored) { return stored / MergeChests::kTicketsPerChest + MergeChests::count(0); }}) {}

void LayerMergeTickets::addScreenTexts(std::vector<ui::ScreenText>& texts) {
    ui::addLayoutTexts(texts, pool::layer_merge_tickets_csb, {kPanelTitle});
}

}  // namespace peaks::merge
