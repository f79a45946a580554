/*
 * Describes the merge season to the event kit in one declaration and hands it over at the end. The
 * kit gets callbacks rather than values: the season clock, factories for the icon and ticket node,
 * the popup's test and opener, and a grant for each store product. They run later, so they capture
 * nothing from this function but the product number, by value.
 */
#include "merge/MergeSetUp.h"

#include "core/StringPool.h"
#include "eventkit/EventDeclaration.h"
#include "eventkit/TicketWonPanel.h"
#include "home/HomeGuides.h"
#include "merge/MergeGuides.h"
#include "merge/ItemMergeIcon.h"
#include "merge/LayerMergeStore.h"
#include "merge/LayerMergeStoreComplete.h"
#include "merge/MergeSeason.h"
#include "merge/MergeTickets.h"
#include "merge/SceneMerge.h"
#include "names/PoolNames.h"

namespace peaks::merge {

namespace {
// The merge panel comes first among the won layer's event panels.
constexpr int kWonPanelOrder = 0, kHomeGuideOrder = 2;
}

void installMerge() {
    eventkit::EventDeclaration d;
    d.type = static_cast<EActivitiesType>(eventkit::kFirstOwnClockType + kMergeEventType);
    d.ownClock = MergeSeason::getLeftTime;
    d.icon = {{HomeIcon::Merge, []() -> eventkit::EventIcon* { return ItemMergeIcon::create(); }}};
    d.popup = {{HomePopup::Merge, MergeSeason::shouldAutoShow, [](engine::Node* home) {
                    // The scene is added under a pool name, and finding that name on home prevents
                    // a second merge scene on top of the first.
                    if (home == nullptr || home->getChildByName(getPoolString(pool::scene_merge)) != nullptr) return;
                    if (auto* scene = SceneMerge::create()) home->addChild(scene, 0, getPoolString(pool::scene_merge));
                }}};
    d.tickets = {{kMergeTicketKind, cardgame::LayerGameUI::kMergeTickets, []() -> engine::Node* { return NodeMergeTicket::create(); },
                  cardgame::QuitLoss::MergeTickets}};
    d.wonPanel = eventkit::ticketWonPanel<LayerMergeTickets>(kWonPanelOrder, pool::win_panel_merge);
    // Both packs and the discount pack go through the same grant, told apart by the captured
    // product.
    for (int product : {LayerMergeStore::kPacks[0], LayerMergeStore::kPacks[1], LayerMergeStore::kDiscountPack})
        d.products.push_back({product, [product](engine::Node* scene) { LayerMergeStoreComplete::grant(product, scene); }});
    // On home the merge guide comes after the level quest's.
    d.installGuides = [] { home::homeGuides().push_back({kHomeGuideOrder, tryShowMergeIconGuide}); };
    eventkit::declareEvent(d);
}

}  // namespace peaks::merge
