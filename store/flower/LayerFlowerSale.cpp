/*
 * Draws the sale popup, the chooser for one item slot and the popup that follows a purchase.
 * init() finds the nodes and wires the buttons, while refreshView() rereads choices and counts
 * from FlowerSale and can run at any time. The chooser is added beside the sale on the same
 * parent, saves its pick through FlowerSale and then finds the sale by node name to redraw it. A
 * purchase goes out through onBuy(), and FlowerSale::grant() later creates the completion popup
 * and refreshes the sale.
 */
#include "store/flower/LayerFlowerSale.h"

#include <algorithm>
#include <string>

#include "core/ItemManager.h"
#include "core/LabelText.h"
#include "core/Language.h"
#include "core/Notices.h"
#include "core/Sound.h"
#include "core/StringPool.h"
#include "core/TextFormat.h"
#include "core/ui/Delay.h"
#include "eventkit/NodeEventTimer.h"
#include "engine/ui/Text.h"
#include "names/NoticeNames.h"
#include "names/PoolNames.h"
#include "store/OfferTexts.h"
#include "store/StoreNames.h"
#include "eventkit/PaperIcons.h"
#include "store/flower/FlowerSale.h"

namespace peaks::store {

using eventkit::paperGlowIcon;
using eventkit::paperItemIcon;

namespace {
constexpr const char* kTable = "loudspeaker_flower_sale.csv";
constexpr int kTitleRow = 0, kBundleRow = 1, kPickRow = 2, kTextRow = 5;
constexpr int kOpenTo = 50;
// The item icons fill most of a slot or an option.
constexpr float kContentScale = 0.8f;

// Builds the name of a numbered child by adding n to a pooled prefix; the loops here count from 0.
std::string numbered(PoolSlot prefix, int n) { return getPoolString(prefix) + std::to_string(n); }

// Puts the icon of an entry in the middle of a slot or option as its child "content".
void showContent(engine::Node* holder, const Item& item, engine::Vec2 shift) {
    if (holder == nullptr) return;
    // The old icon goes first, so repeated redraws do not stack icons and an entry with no item
    // leaves the holder empty.
    holder->removeChildByName("content");
    if (item.kind == kItemNone) return;
    engine::Node* icon = paperItemIcon(item.kind, item.count, 5);
    if (icon == nullptr) return;
    const engine::Size size = holder->getContentSize();
    // The shift is measured from the middle of the holder; the sale raises its icons by 5 and the
    // chooser by 8.
    icon->setPosition(size.width / 2 + shift.x, size.height / 2 + shift.y);
    icon->setScale(kContentScale);
    holder->addChild(icon, 1, "content");
}
}  // namespace

std::string LayerFlowerSale::nodeName() { return getPoolString(pool::flower_sale_layer); }

bool LayerFlowerSale::init() {
    if (!PopupScreen::init()) return false;
    playEffect(kPopupOpenSound);
    // Without a layout the popup still counts as created, but nothing is bound and the node
    // members stay null, which is why later code tests them.
    if (!openPopup(pool::flower_sale_csb, kOpenTo)) return true;
    engine::Node* panel = child({pool::panel_frame});
    setLabelText(child<engine::ui::Text>(panel, {pool::title_text}), LangTables::getString(kTable, kTitleRow));
    closeButton_ = onButton(panel, {pool::close_button}, [this] {
        // The sound depends on close() accepting the request, and the notice is posted from the
        // callback given to close().
        if (close([] { postNotice(notice::check_show_layer); })) playEffect(kPopupCloseSound);
    });
    setLabelText(child<engine::ui::Text>(panel, {pool::description_text}), LangTables::getString(kTable, kTextRow));
    engine::Node* bundles = child(panel, {pool::container});
    for (int b = 0; b < FlowerSale::kBundles; ++b) {
        engine::Node* bundle = bundles != nullptr ? bundles->getChildByName(numbered(pool::slot_, b)) : nullptr;
        setLabelText(child<engine::ui::Text>(bundle, {pool::node_3090x, pool::node_266x}),
                     LangTables::getString(kTable, kBundleRow));
        setLabelText(child<engine::ui::Text>(bundle, {pool::node_3097x}), LangTables::getString(kTable, kPickRow), 2);
        // b is captured by value because the handler runs long after the loop has ended.
        buy_[b] = onButton(bundle, {pool::buy_button}, [this, b] { onBuy(b); });
        buysText_[b] = child<engine::ui::Text>(bundle, {pool::node_3096x});
        setLabelText(textChild(child(bundle, {pool::node_3090x})), formatThousands(FlowerSale::coinsOf(b)));
        for (int k = 0; k < FlowerSale::slotsOf(b); ++k) {
            engine::Node* slot = bundle != nullptr ? bundle->getChildByName(numbered(pool::item_slot_, k)) : nullptr;
            slots_[b][k] = slot;
            slotButtons_[b][k] = onButton(slot, {pool::node_3099x}, [this, b, k] {
                playEffect(kButtonSound);
                openChooser(b, k);
            });
        }
    }
    clock_ = eventkit::NodeEventTimer::create();
    if (clock_ != nullptr) clock_->bindIconNode(child(panel, {pool::timer_spot}), this);
    auto tick = [this] {
        if (clock_ != nullptr) clock_->refreshView(FlowerSale::getLeftTime());
    };
    // Runs once by hand so the countdown is filled in before the first scheduled second has
    // passed.
    tick();
    schedule([tick](float) { tick(); }, 1.0f, "flower_sale_tick");
    // A first visit asks for the first choice at once.
    if (!FlowerSale::hasAnyChoice()) ui::afterDelay(this, 0.5f, [this] { openChooser(0, 0); });
    return true;
}

// Lists the table rows that init() reads, so a row added there belongs here too. The chooser's row
// 3 and the completion title's row 4 are not part of this list.
void LayerFlowerSale::addScreenTexts(std::vector<ui::ScreenText>& texts) {
    addTableTexts(texts, pool::flower_sale_csb, kTable, {kTitleRow, kBundleRow, kPickRow, kTextRow});
}

// Redraws everything from the saved state, so callers need not say what changed; the chooser calls
// it after a pick and grant() after a purchase.
void LayerFlowerSale::refreshView() {
    for (int b = 0; b < FlowerSale::kBundles; ++b) {
        const int buys = FlowerSale::getBuyCount(b);
        if (buy_[b] != nullptr) buy_[b]->setEnabled(buys < FlowerSale::kMaxBuys);
        // The shown count is held to 0..2 while the button uses the raw one: a saved count of 3
        // reads "2/2" with the button disabled. The "/2" is fixed text and has to follow kMaxBuys.
        setLabelText(buysText_[b], std::to_string(std::clamp(buys, 0, FlowerSale::kMaxBuys)) + "/2");
        for (int k = 0; k < FlowerSale::slotsOf(b); ++k) {
            engine::Node* slot = slots_[b][k];
            const int choice = FlowerSale::getChoice(b, k);
            if (slot == nullptr) continue;
            // The plus sign marks a slot that still waits for a choice, so it and the item icon
            // are never meant to show together.
            if (engine::Node* plus = slot->getChildByName("plus")) plus->setVisible(choice < 0);
            if (choice < 0) slot->removeChildByName("content");
            else showContent(slot, FlowerSale::entry(b, k, choice), {0, 5});
        }
    }
}

void LayerFlowerSale::onBuy(int bundle) {
    playEffect(kButtonSound);
    // An incomplete bundle sends the player to its first empty slot instead of the purchase.
    // Picking there does not buy, so the button has to be touched again, once per missing slot.
    const int missing = FlowerSale::firstMissingChoice(bundle);
    if (missing >= 0) {
        openChooser(bundle, missing);
        return;
    }
    // Nothing is redrawn here, since the count changes only when the purchase is granted.
    FlowerSale::requestBundle(bundle);
}

// Needs the sale to be on a parent already, so it does nothing if called during init(). The
// indices are not tested: they come from the loops over bundles and slots or from
// firstMissingChoice().
void LayerFlowerSale::openChooser(int bundle, int slot) {
    engine::Node* parent = getParent();
    engine::Node* node = slots_[bundle][slot];
    if (parent == nullptr || node == nullptr) return;
    const engine::Size size = node->getContentSize();
    // Takes the slot's anchor point in world space, because the chooser lives under another node.
    // A slot of 100 x 80 anchored at 0.5, 0.5 gives the local point 50, 40 before conversion.
    const engine::Vec2 at = node->convertToWorldSpace({size.width * node->getAnchorPoint().x,
                                                        size.height * node->getAnchorPoint().y});
    if (auto* chooser = LayerFlowerSaleSelect::create(bundle, slot, at)) parent->addChild(chooser, 0, "LayerFlowerSaleSelect");
}

// ---- the chooser ----

LayerFlowerSaleSelect* LayerFlowerSaleSelect::create(int bundle, int slot, const engine::Vec2& at) {
    auto* chooser = new LayerFlowerSaleSelect();
    // bundle_, slot_ and at_ must be set before init(), which uses them to pick the group, its
    // entries and its position.
    chooser->bundle_ = bundle;
    chooser->slot_ = slot;
    chooser->at_ = at;
    if (chooser->init()) {
        chooser->autorelease();
        return chooser;
    }
    // autorelease() has not been called yet when init() fails, so the object is still owned here
    // and must be deleted by hand.
    delete chooser;
    return nullptr;
}

bool LayerFlowerSaleSelect::init() {
    if (!PopupScreen::init()) return false;
    playEffect(kPopupOpenSound);
    constexpr int kChooserOpenTo = 25, kChooserCloseFrom = 75, kChooserCloseTo = 100;
    if (!openPopup(pool::chooser_csb, kChooserOpenTo)) return true;
    setCloseFrames(kChooserCloseFrom, kChooserCloseTo);
    outside_ = child<engine::ui::Widget>({kDimHolderSlot});
    bindButton(outside_, [this] { dismiss(); });
    engine::Node* groups[2] = {child({pool::node_3105x}), child({pool::node_3111x})};
    // Bundle 2 has a group of its own and bundles 0 and 1 share the other; the group not in use is
    // hidden below.
    engine::Node* shown = groups[bundle_ == 2 ? 1 : 0];
    for (engine::Node* group : groups) {
        if (group == nullptr) continue;
        group->setVisible(group == shown);
        setLabelText(child<engine::ui::Text>(group, {pool::caption_b}), LangTables::getString(kTable, 3));
    }
    if (shown == nullptr) return true;
    // at_ is a world position, so it is converted to the parent's space to put the group on the
    // touched slot.
    if (engine::Node* parent = shown->getParent()) shown->setPosition(parent->convertToNodeSpace(at_));
    engine::Node* list = child(shown, {pool::node_241x});
    for (int c = 0; c < FlowerSale::kChoices; ++c) {
        engine::Node* option = list != nullptr ? list->getChildByName(numbered(pool::coin_board, c)) : nullptr;
        // An option the layout lacks is skipped, leaving its button and mark null.
        if (option == nullptr) continue;
        marks_[c] = child(option, {pool::read_mark});
        if (marks_[c] != nullptr) marks_[c]->setVisible(false);
        options_[c] = onButton(option, {pool::button_c}, [this, c] { choose(c); });
        showContent(option, FlowerSale::entry(bundle_, slot_, c), {0, 8});
    }
    return true;
}

void LayerFlowerSaleSelect::dismiss() {
    // done_ is shared with choose(), so whichever comes first wins: a touch outside during the
    // short wait after a pick cannot close the chooser a second time.
    if (done_) return;
    playEffect(kButtonSound);
    done_ = true;
    close();
}

void LayerFlowerSaleSelect::choose(int choice) {
    if (done_) return;
    done_ = true;
    // Saved at once rather than after the wait, so the pick is kept even if the chooser goes away
    // early. The wait is there to let the mark be seen.
    FlowerSale::setChoice(bundle_, slot_, choice);
    if (marks_[choice] != nullptr) marks_[choice]->setVisible(true);
    playEffect(kPopupCloseSound);
    ui::afterDelay(this, 1.0f / 3.0f, [this] {
        close();
        // The parent is read after close(), so the redraw relies on the chooser still being
        // attached at this point. The sale itself may be gone, in which case there is nothing to
        // redraw.
        engine::Node* parent = getParent();
        auto* sale = parent != nullptr ? dynamic_cast<LayerFlowerSale*>(parent->getChildByName(LayerFlowerSale::nodeName()))
                                       : nullptr;
        if (sale != nullptr) sale->refreshView();
    });
}

// ---- the completion popup ----

namespace {
// Describes the completion popup for LayerPurchaseComplete. The callbacks capture bundle by value,
// since they are kept in the returned look and outlive this call.
eventkit::CompleteLook bundleComplete(int bundle) {
    // This kTitleRow hides the sale screen's constant of the same name within the function, so the
    // popup's title comes from row 4 and not row 0.
    constexpr int kOkText = 48, kTitleRow = 4;
    eventkit::CompleteLook look;
    look.layout = pool::complete_e_csb;
    look.okText = kOkText;
    look.texts = [bundle](engine::Node* panel) {
        setLabelText(dynamic_cast<engine::ui::Text*>(poolChild(panel, pool::title_text)), LangTables::getString(kTable, kTitleRow));
        setLabelText(dynamic_cast<engine::ui::Text*>(poolChild(panel, pool::prize_amount)), formatThousands(FlowerSale::coinsOf(bundle)));
    };
    // Bundles 0 and 1 show their two items in places 0 and 1, bundle 2 its three in 2 to 4; the
    // coins, first, are the prize amount's.
    look.layItems = [bundle](engine::Node* panel, const std::vector<Item>& items) {
        const int firstPlace = bundle == 2 ? 2 : 0;
        // Starts at 1 to skip the coins, hence the - 1 in the place number: the last item of
        // bundle 2, k = 3, goes to 2 + 3 - 1, "Node_4".
        for (size_t k = 1; k < items.size(); ++k) {
            engine::Node* place = panel != nullptr ? panel->getChildByName("Node_" + std::to_string(firstPlace + k - 1)) : nullptr;
            engine::Node* icon = paperGlowIcon(items[k].kind, items[k].count, 5);
            if (place != nullptr && icon != nullptr) place->addChild(icon);
        }
    };
    return look;
}
}  // namespace

// bundleComplete() gets the parameter and not bundle_, because the base class is built before that
// member is set.
LayerFlowerSaleComplete::LayerFlowerSaleComplete(int bundle, std::vector<Item> items)
    : LayerPurchaseComplete(bundleComplete(bundle), std::move(items)), bundle_(bundle) {}

LayerFlowerSaleComplete* LayerFlowerSaleComplete::create(int bundle, std::vector<Item> items) {
    return make<LayerFlowerSaleComplete>(bundle, std::move(items));
}

}  // namespace peaks::store
