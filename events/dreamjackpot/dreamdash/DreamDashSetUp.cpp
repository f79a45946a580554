/*
 * Joins the event to the rest of the game by filling one declaration with callbacks and passing it
 * to declareEvent. Screens, icon and popup are given as functions, so nothing is built until one
 * of them is called. Each dice pack becomes a product whose callback leads to grantDicePack, which
 * adds the goods first and only then deals with the completion layer.
 */
#include "events/dreamjackpot/dreamdash/DreamDashSetUp.h"

#include "core/HomeHooks.h"
#include "core/ItemManager.h"
#include "core/StringPool.h"
#include "core/ui/PopupArbiter.h"
#include "eventkit/EventDeclaration.h"
#include "eventkit/TicketWonPanel.h"
#include "events/dreamjackpot/dreamdash/DreamDashViews.h"
#include "events/dreamjackpot/dreamdash/GameDreamDash.h"
#include "events/dreamjackpot/dreamdash/GameDreamDashLevel.h"
#include "names/PoolNames.h"

namespace peaks::dreamdash {

namespace {
// Among the won layer's event panels the dream dash comes after the monopoly.
constexpr int kWonPanelOrder = 3;
constexpr int kCompleteZ = 3;
}  // namespace

// Dice go to the event's own counter and all other kinds to ItemManager. With a null scene the
// goods are still added and only the completion layer is left out.
void grantDicePack(int pack, engine::Node* scene) {
    const DicePack& bought = dicePack(pack);
    for (const Item& item : bought.items) {
        if (item.kind == kItemDreamDashDice)
            GameDreamDash::setDiceCount(GameDreamDash::getDiceCount() + item.count);
        else
            ItemManager::addCount(item.kind, item.count);
    }
    if (scene == nullptr) return;
    // Returns the new layer, or null if it could not be made, so the same function serves the
    // direct call and the arbiter's request.
    auto open = [scene, pack]() -> engine::Node* {
        auto* done = LayerDreamDashShopComplete::create(pack);
        if (done != nullptr) scene->addChild(done, kCompleteZ);
        return done;
    };
    // Over the event's own screens it belongs to them; elsewhere it waits its turn.
    const bool overEvent = scene->getChildByName(getPoolString(pool::dream_dash_layer)) != nullptr ||
                           scene->getChildByName(getPoolString(pool::dream_dash_level_layer)) != nullptr;
    if (overEvent)
        open();
    else
        ui::PopupArbiter::of(scene)->request(open);
}

void installDreamDash() {
    eventkit::EventDeclaration dash;
    dash.type = kActivityDreamDash;
    dash.calendar = {GameDreamDash::getLeftTime, GameDreamDash::reset, GameDreamDash::setEndTime, {}};
    dash.items.push_back({kItemDreamDashDice, GameDreamDash::addDice, GameDreamDash::getDiceCount});
    dash.icon = {{HomeIcon::Dream, []() -> eventkit::EventIcon* { return LayerDreamIcon::create(); }}};
    dash.popup = {{HomePopup::DreamDash, GameDreamDash::shouldAutoShow, [](engine::Node*) { GameDreamDash::open(); }}};
    dash.layers = {{kLayerDreamDash, []() -> engine::Node* { return GameDreamDash::create(); }},
                   {kLayerDreamDashLevel, []() -> engine::Node* { return GameDreamDashLevel::create(); }}};
    dash.wonPanel = eventkit::ticketWonPanel<LayerDreamDashTickets>(kWonPanelOrder, pool::win_panel_dream_dash);
    // Product ids run on from kFirstProduct in pack order, so pack 2 is kFirstProduct + 2. The
    // pack number is captured by value because the loop variable is gone when the callback runs.
    for (int pack = 0; pack < kPacks; ++pack)
        dash.products.push_back({kFirstProduct + pack, [pack](engine::Node* scene) { grantDicePack(pack, scene); }});
    eventkit::declareEvent(dash);
}

}  // namespace peaks::dreamdash
