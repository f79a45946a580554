#include "events/tickets/jigsaw/JigsawSetUp.h"

#include "cardgame/levelstart/LayerPlayLevel.h"
#include "core/GameState.h"
#include "eventkit/EventDeclaration.h"
#include "events/tickets/jigsaw/Jigsaw.h"
#include "events/tickets/jigsaw/LayerJigsaw.h"

namespace peaks::tickets {

namespace {
struct DiceHook {
    bool hooked = false;
};
}  // namespace

void installJigsaw() {
    eventkit::EventDeclaration jigsaw;
    jigsaw.type = kActivityJigsaw;
    jigsaw.calendar = {Jigsaw::getLeftTime, Jigsaw::reset, Jigsaw::setEndTime, {}};
    jigsaw.layers = {{kLayerJigsaw, []() -> engine::Node* { return LayerJigsaw::create(); }}};
    jigsaw.installGuides = [] {
        // The level-start popup covers the jigsaw screen's die while it shows; once per engine.
        bool& hooked = gameState<DiceHook>().hooked;
        if (hooked) return;
        hooked = true;
        cardgame::LayerPlayLevel::hooks().onClosed.push_back(Jigsaw::show3dDice);
    };
    eventkit::declareEvent(jigsaw);
}

}  // namespace peaks::tickets
