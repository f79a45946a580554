#include "events/dreamjackpot/jackpot/JackpotSetUp.h"

#include "core/GameItem.h"
#include "core/SceneRouter.h"
#include "eventkit/EventDeclaration.h"
#include "events/dreamjackpot/jackpot/GameJackpot.h"
#include "events/dreamjackpot/jackpot/JackpotPictures.h"
#include "events/dreamjackpot/jackpot/LayerJackpotIcon.h"
#include "events/dreamjackpot/jackpot/LayerJackpotTickets.h"
#include "names/PoolNames.h"

namespace peaks::jackpot {

namespace {
// Among the won layer's event panels the jackpot comes fourth.
constexpr int kWonPanelOrder = 3;
}  // namespace

void installJackpot() {
    eventkit::EventDeclaration jackpot;
    jackpot.type = kActivityJackpot;
    // A new run keeps the free drops, tickets and bonus bar of the last one: there is no reset.
    jackpot.calendar = {GameJackpot::getLeftTime, {}, GameJackpot::setEndTime, {}};
    jackpot.items.push_back({kItemJackpotFreeDrops, GameJackpot::addFreeDrops, {}});
    jackpot.icon = {{HomeIcon::Jackpot, []() -> eventkit::EventIcon* { return LayerJackpotIcon::create(); }}};
    // Not on the visit that starts the game.
    jackpot.popup = {{HomePopup::Jackpot,
                      [] { return SceneRouter::get().entry() != kEnterFromStartUp && GameJackpot::shouldAutoShow(); },
                      [](engine::Node*) {
                          GameJackpot::setShowTime();
                          GameJackpot::openScene();
                      }}};
    jackpot.wonPanel = {{kWonPanelOrder, pool::win_panel_jackpot, []() -> cardgame::WonLayerPanel* { return LayerJackpotTickets::create(); },
                         LayerJackpotTickets::addScreenTexts, loadJackpotPictures}};
    eventkit::declareEvent(jackpot);
}

}  // namespace peaks::jackpot
