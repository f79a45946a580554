/*
 * Wires four progress events into the home screen, the won-level hooks and the purchase grants at
 * start-up. The tournament and the car race go through an event declaration, while the farm pass
 * and the monthly quest write their home slots and purchase grants directly. Home slots are set by
 * index and so are replaced on a second run, whereas the shared lists would grow, which is why a
 * stored flag guards them.
 */
#include "events/progress/ProgressSetUp.h"

#include "cardgame/layers/LevelWonHooks.h"
#include "core/GameState.h"
#include "core/HomeHooks.h"
#include "core/PurchasePoll.h"
#include "core/StringPool.h"
#include "eventkit/EventDeclaration.h"
#include "names/PoolNames.h"
#include "events/progress/farm/FarmPass.h"
#include "events/progress/farm/LayerFarmPass.h"
#include "events/progress/farm/LayerFarmPassPopups.h"
#include "home/HomeGuides.h"
#include "events/progress/monthly/LayerMonthlyQuest.h"
#include "events/progress/monthly/MonthlyQuest.h"
#include "events/progress/race/CarRace.h"
#include "events/progress/race/CarRaceIcon.h"
#include "events/progress/race/LayerCarRace.h"
#include "events/progress/tournament/LayerTournament.h"
#include "events/progress/tournament/Tournament.h"
#include "events/progress/tournament/TournamentIcon.h"

namespace peaks::progress {

namespace {
// The won-level booking of the passes, added once per engine.
struct Booked {
    bool done = false;
};

void installTournament() {
    eventkit::EventDeclaration event;
    event.type = kActivityTournament;
    // The calendar's slots are positional: time left, reset, end time setter, new round check. An
    // empty one marks what the event does not supply.
    event.calendar = {Tournament::getLeftTime, Tournament::reset, {}, Tournament::isNewRoundDue};
    event.icon = {{HomeIcon::Tournament, []() -> eventkit::EventIcon* { return TournamentIcon::create(); }}};
    // The start layer is not among event.layers, so it is created and added to home here.
    event.popup = {{HomePopup::Tournament, Tournament::shouldAutoShow, [](engine::Node* home) {
                        if (auto* start = LayerTournamentStart::create()) home->addChild(start);
                    }}};
    event.layers = {{kLayerTournament, []() -> engine::Node* { return LayerTournament::create(); }}};
    // The won level's stars are passed straight on, so the tournament counts stars where the race
    // below counts levels.
    event.onLevelWon = Tournament::addStars;
    eventkit::declareEvent(event);
}

void installCarRace() {
    eventkit::EventDeclaration event;
    event.type = kActivityCarRace;
    event.calendar = {CarRace::getLeftTime, CarRace::reset, CarRace::setEndTime, {}};
    event.icon = {{HomeIcon::CarRace, []() -> eventkit::EventIcon* { return CarRaceIcon::create(); }}};
    event.popup = {{HomePopup::CarRaceStart, CarRace::canShowStart, [](engine::Node*) {
                        // Marked before the layer is asked for, so the mark stands even if the
                        // layer fails to open.
                        CarRace::setShowedStart();
                        showLayer(kLayerCarRaceStart);
                    }}};
    event.layers = {{kLayerCarRace, []() -> engine::Node* { return LayerCarRace::create(); }},
                    {kLayerCarRaceStart, []() -> engine::Node* { return LayerCarRaceStart::create(); }}};
    // The int is dropped: a win counts as one level whatever it earned.
    event.onLevelWon = [](int) { CarRace::addWonLevel(); };
    // Without a successful declaration the second entry is left out too, so no popup stands for an
    // undeclared race.
    if (!eventkit::declareEvent(event)) return;
    // The race's second queue entry: cars that moved four steps unseen.
    homeHooks().popups[static_cast<int>(HomePopup::CarRace)] = {CarRace::shouldAutoShow,
                                                                [](engine::Node*) { showLayer(kLayerCarRace); }};
}
// Refreshes the open screen of that name and drops the offer of that name after a purchase.
void afterPremium(engine::Node* scene, PoolSlot screen, PoolSlot offer) {
    // The screen may be closed or the offer absent; each is looked up by name among the scene's
    // direct children and skipped when missing.
    if (auto* open = dynamic_cast<ui::PopupScreen*>(scene->getChildByName(getPoolString(screen)))) open->refreshView();
    if (engine::Node* shown = scene->getChildByName(getPoolString(offer))) shown->removeFromParent();
}

void installFarmPass() {
    HomeHooks& home = homeHooks();
    home.icons[static_cast<int>(HomeIcon::FarmPass)] = [](engine::Node* place, engine::Node* scene) {
        if (auto* icon = FarmPassIcon::create()) icon->bindIconNode(place, scene);
    };
    home.layers[kLayerFarmPass] = []() -> engine::Node* { return LayerFarmPass::create(); };
    home.popups[static_cast<int>(HomePopup::FarmPassClaim)] = {FarmPass::shouldShowClaim, [](engine::Node* scene) {
                                                                   if (auto* claim = LayerClaimFarmPass::create())
                                                                       scene->addChild(claim);
                                                               }};
    PurchaseGrants::install(FarmPass::kProduct, [](engine::Node* scene) {
        // The premium flag is set first so that the screen refreshed in the next step can show it.
        FarmPass::setVip();
        afterPremium(scene, pool::farm_pass_layer, pool::node_990x);
        // Added last at z 3, above siblings of lower z in the scene.
        if (auto* done = LayerFarmPassComplete::create()) scene->addChild(done, 3);
    });
}
void installMonthlyQuest() {
    HomeHooks& home = homeHooks();
    home.icons[static_cast<int>(HomeIcon::MonthlyQuest)] = [](engine::Node* place, engine::Node* scene) {
        if (auto* icon = MonthlyQuestIcon::create()) icon->bindIconNode(place, scene);
    };
    home.layers[kLayerMonthlyQuest] = []() -> engine::Node* { return LayerMonthlyQuest::create(); };
    PurchaseGrants::install(MonthlyQuest::kProduct, [](engine::Node* scene) {
        MonthlyQuest::setVip();
        afterPremium(scene, pool::monthly_quest_layer, pool::node_992x);
        if (auto* done = LayerMonthlyQuestVipBought::create()) scene->addChild(done, 3);
    });
}
}  // namespace

void installProgress() {
    installFarmPass();
    installMonthlyQuest();
    installTournament();
    installCarRace();
    Booked& booked = gameState<Booked>();
    if (!booked.done) {
        booked.done = true;
        // The farm pass counts from the current level and needs no hook; the tournament and the
        // race pass theirs in their declarations.
        cardgame::levelWonHooks().onLevelWon.push_back([](int) { MonthlyQuest::addWonLevel(); });
        // After the level quest and the merge game's guides.
        home::homeGuides().push_back({3, tryShowMonthlyIconGuide});
    }
}

}  // namespace peaks::progress
