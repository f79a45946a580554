/*
 * Runs a sale from offer to payout, with tables indexed by sales type supplying layouts, texts and
 * contents. LayerSalesOffer finds its parts through look() and its buy button only requests the
 * purchase. grantSale later pays the contents, removes the open offer and puts
 * LayerPurchaseComplete in its place. The sales type travels to that popup through a static
 * member, which has to be set before create.
 */
#include "store/sales/LayerSalesOffer.h"

#include <vector>

#include "core/ItemCoinsCount.h"
#include "core/ItemManager.h"
#include "core/LabelText.h"
#include "core/Language.h"
#include "core/Sound.h"
#include "core/StoreProduct.h"
#include "core/StringPool.h"
#include "core/ui/Delay.h"
#include "core/Notices.h"
#include "engine/ui/Text.h"
#include "names/NoticeNames.h"
#include "names/PoolNames.h"
#include "store/StoreNames.h"
#include "store/sales/SalesManager.h"

namespace peaks::store {

namespace {
constexpr const char* kSalesTable = "loudspeaker_sales.csv";
constexpr PoolSlot kSlotPanelFrame = pool::panel_frame, kSlotPanel = pool::panel, kSlotClose = pool::close_button,
                   kSlotButton = pool::action_button,
                   kSlotTitleText = pool::title_text;
// Node names of the open offers, by type.
constexpr PoolSlot kOfferNames[kSalesTypeCount] = {pool::sales_offer0_layer, pool::sales_offer1_layer, pool::sales_offer2_layer, pool::sales_offer3_layer,
                                                   pool::sales_offer4_layer};
constexpr PoolSlot kCompleteLayouts[kSalesTypeCount] = {pool::purchase_complete_csb, pool::sale_complete_1_csb,
                                                        pool::sale_complete_2_csb, pool::sale_complete_3_csb,
                                                        pool::sale_complete_4_csb};
// Marks a text the offer does not have; a real row is 0 or higher.
constexpr int kNone = -1;

// Where an offer keeps its parts and which rows it shows.
struct OfferLook {
    // Layout to open, and below it the frame its opening plays to.
    PoolSlot fileSlot;
    int openTo;
    std::vector<PoolSlot> titleHolder;  // the title picture and text sit in it
    std::vector<PoolSlot> description;  // empty: none
    std::vector<PoolSlot> third;
    // Paths lead from the panel to a node, one slot for each level; an empty path means the panel
    // itself.
    std::vector<PoolSlot> buy;
    // Rows of the sales table for the three texts, with the number of lines the description may
    // take.
    int titleRow, descriptionRow, descriptionLines, thirdRow;
};

// The table is built on the first call and then shared, so the returned reference stays valid. The
// type is not checked here; create has already limited it to the table. Type 0, for example, takes
// its title from row 0, a two-line description from row 2 and its third text from row 1.
const OfferLook& look(int type) {
    static const OfferLook looks[kSalesTypeCount] = {
        {pool::sale_offer_0_csb, 65, {pool::picture_b}, {pool::description_text}, {pool::node_1296x, pool::node_266x},
         {pool::action_button}, 0, 2, 2, 1},
        {pool::layout_1273_csb, 20, {}, {pool::description_text}, {pool::node_1283x}, {pool::action_button}, 5, 6, 2, 7},
        {pool::sale_offer_2_csb, 20, {}, {}, {pool::node_266x}, {pool::action_button}, 8, kNone, 0, 1},
        {pool::sale_offer_3_csb, 20, {}, {pool::description_text}, {pool::node_1283x}, {pool::action_button}, 11, 12, 1,
         7},
        {pool::sale_offer_4_csb, 355, {}, {pool::description_text}, {pool::node_2011x, pool::node_266x},
         {pool::container, pool::buy_button}, 9, 10, 1, 1},
    };
    return looks[type];
}
// The last offer loops part of its timeline once the opening has played.
constexpr float kLoopAfter = 5.9166665f;
// The opening of this offer ends on frame 355, the same frame the loop ends on, so the jump back
// to 115 looks the same each time. At 60 frames a second, 355 frames take the 5.9167 seconds of
// kLoopAfter.
constexpr int kLoopFrom = 115, kLoopTo = 355;

engine::Node* byPath(engine::Node* from, const std::vector<PoolSlot>& path) {
    engine::Node* node = from;
    for (PoolSlot slot : path) node = poolChild(node, slot);
    return node;
}

// The title over its ribbon.
void showTitle(engine::Node* holder, const std::string& text) {
    setLabelText(dynamic_cast<engine::ui::Text*>(poolChild(holder, kSlotTitleText)), text);
}

struct Item {
    // The two arguments of ItemManager::addCount, in that order.
    int kind, count;
};
struct SaleContents {
    std::vector<Item> items;
    int coins;
};
// What each type pays, in the order of the type numbers. Type 3 gives 11 items of kind 0 and 96000
// coins; type 4 gives coins alone. The items are drawn into the offer layouts, so a change here
// needs matching artwork.
const SaleContents& contents(int type) {
    static const SaleContents sales[kSalesTypeCount] = {
        {{{1, 2}, {0, 2}, {2, 2}, {3, 2}, {5, 2}, {4, 2}, {6, 2}}, 70000},
        {{{3, 2}, {5, 2}, {4, 2}, {6, 2}}, 92000},
        {{{1, 2}, {0, 2}, {2, 2}, {3, 2}, {5, 2}, {4, 2}, {6, 2}}, 12000},
        {{{0, 11}}, 96000},
        {{}, 135000},
    };
    return sales[type];
}
}  // namespace

int LayerPurchaseComplete::type = 0;

LayerSalesOffer* LayerSalesOffer::create(int type) {
    // The range check protects the table lookups in init, and the type is stored before init
    // because init picks the layout by it.
    if (type < 0 || type >= kSalesTypeCount) return nullptr;
    auto* offer = new LayerSalesOffer();
    offer->type_ = type;
    if (offer->init()) {
        offer->autorelease();
        return offer;
    }
    delete offer;
    return nullptr;
}

std::string LayerSalesOffer::nodeName(int type) {
    return type >= 0 && type < kSalesTypeCount ? getPoolString(kOfferNames[type]) : std::string();
}

bool LayerSalesOffer::init() {
    if (!PopupScreen::init()) return false;
    playEffect(kPopupOpenSound);
    const OfferLook& l = look(type_);
    // Unlike the piggy popups, an offer without its layout fails, so create deletes it and returns
    // null.
    if (!openPopup(l.fileSlot, l.openTo)) return false;
    if (type_ == kSale4)
        ui::afterDelay(this, kLoopAfter, [this] { layout_.play(kLoopFrom, kLoopTo, true); });
    engine::Node* panel = child({kSlotPanelFrame, kSlotPanel});
    closeButton_ = onButton(panel, {kSlotClose}, [this] {
        if (!close([] { postNotice(notice::check_show_layer); }))
            return;
        playEffect(kPopupCloseSound);
    });
    // The button can sit one or two levels below the panel, so its path comes from the table.
    buyButton_ = dynamic_cast<engine::ui::Button*>(byPath(panel, l.buy));
    bindButton(buyButton_, [this] {
        playEffect(kButtonSound);
        // Nothing is paid on the tap; the items and coins come from grantSale.
        requestPurchase(SalesManager::productOf(type_));
    });
    showTitle(byPath(panel, l.titleHolder), LangTables::getString(kSalesTable, l.titleRow));
    // The offer without a description has an empty path, which would lead to the panel, so the row
    // decides whether to set the text.
    if (l.descriptionRow != kNone)
        setLabelText(dynamic_cast<engine::ui::Text*>(byPath(panel, l.description)),
                     LangTables::getString(kSalesTable, l.descriptionRow), l.descriptionLines);
    setLabelText(dynamic_cast<engine::ui::Text*>(byPath(panel, l.third)), LangTables::getString(kSalesTable, l.thirdRow));
    return true;
}

bool LayerPurchaseComplete::init() {
    if (!PopupScreen::init()) return false;
    playEffect(kPopupOpenSound);
    constexpr int kOpenTo = 20, kOkText = 3, kTitleText = 17;
    // A type outside the table falls back to the first layout, so the completion popup can still
    // open.
    const int t = type >= 0 && type < kSalesTypeCount ? type : 0;
    if (!openPopup(kCompleteLayouts[t], kOpenTo)) return false;
    engine::Node* panel = child({kSlotPanelFrame, kSlotPanel});
    okButton_ = onButton(panel, {kSlotButton}, [this] {
        // The flag is read now and copied, so the close callback needs nothing from the popup.
        const bool next = continuesQueue;
        if (close([next] {
                if (next) postNotice(notice::check_show_layer);
            }))
            playEffect(kPopupCloseSound);
    });
    setLabelText(textChild(okButton_), kOkText);
    setLabelText(child<engine::ui::Text>(panel, {kSlotTitleText}), kTitleText);
    return true;
}

// Pays first and touches the screen afterwards, so the payout does not depend on a popup opening.
// Each call pays again, so it must run once for a purchase; an unknown type pays nothing.
void grantSale(int type, engine::Node* scene) {
    if (type < 0 || type >= kSalesTypeCount) return;
    const SaleContents& sale = contents(type);
    for (const Item& item : sale.items) ItemManager::addCount(item.kind, item.count);
    ItemCoinsCount::addCount(sale.coins);
    engine::Node* offer = scene->getChildByName(LayerSalesOffer::nodeName(type));
    if (offer != nullptr) offer->removeFromParent();
    LayerPurchaseComplete::type = type;
    if (auto* done = LayerPurchaseComplete::create()) {
        // After removal the pointer serves only to tell whether an offer was open, in which case
        // the new popup takes over its duty to move the queue on.
        done->continuesQueue = offer != nullptr;
        scene->addChild(done, 1);
    }
}

}  // namespace peaks::store
