/*
 * Turns the prizes of a bought train into the look and item list that the general purchase layer
 * is built from. The look carries its texts and picture loader as functions, so the base decides
 * when they run. Nothing is credited here. The closing callback is the one link back to the
 * express screen, which it finds by name.
 */
#include "store/express/LayerSaleTreasureExpressComplete.h"

#include "core/LabelText.h"
#include "core/Language.h"
#include "core/PoolNodes.h"
#include "core/StringPool.h"
#include "engine/ui/Text.h"
#include "names/PoolNames.h"
#include "store/express/LayerSaleTreasureExpress.h"

namespace peaks::store {

namespace {
constexpr int kTextRow = 10, kTitleRow = 13;

// Keeps the order and makes one item per prize, so two coin prizes on one train stay two entries
// and are not summed.
std::vector<Item> itemsOf(const std::vector<TreasureExpress::Prize>& prizes) {
    std::vector<Item> items;
    for (const auto& p : prizes) items.push_back({p.item, p.amount});
    return items;
}

eventkit::CompleteLook expressComplete() {
    eventkit::CompleteLook look;
    look.layout = pool::complete_csb;
    look.loadPictures = loadExpressPictures;
    look.texts = [](engine::Node* panel) {
        setLabelText(dynamic_cast<engine::ui::Text*>(poolChild(panel, pool::title_text)),
                     LangTables::getString(TreasureExpress::kTable, kTitleRow));
        setLabelText(dynamic_cast<engine::ui::Text*>(poolChild(panel, pool::description_text)),
                     LangTables::getString(TreasureExpress::kTable, kTextRow), 2);
    };
    look.rowMiddle = 280;
    look.stepX = 108;
    look.iconY = 238;
    look.iconScale = 0.6f;
    look.amountShift = -6;
    // The set was granted and emptied already; an open screen only lets its train go.
    look.onClosed = [](engine::Node* parent) {
        // The screen is looked up at closing time instead of being captured, because it may have
        // gone while this layer was open. The cast then gives null and no train is sent.
        auto* screen = dynamic_cast<LayerSaleTreasureExpress*>(parent->getChildByName(getPoolString(pool::treasure_express_screen)));
        if (screen != nullptr) screen->sendTrain();
    };
    return look;
}
}  // namespace

LayerSaleTreasureExpressComplete::LayerSaleTreasureExpressComplete(const std::vector<TreasureExpress::Prize>& prizes)
    : LayerPurchaseComplete(expressComplete(), itemsOf(prizes)) {}

LayerSaleTreasureExpressComplete* LayerSaleTreasureExpressComplete::create(std::vector<TreasureExpress::Prize> prizes) {
    return make<LayerSaleTreasureExpressComplete>(prizes);
}

}  // namespace peaks::store
