/*
 * Shows the jigsaw's three guides in a fixed order, driven by the guide step in the jigsaw's
 * record. Each entry point passes its step and target to show(), which refuses unless the step
 * matches; showing one moves the record on and so unlocks the next.
 */
#include "events/tickets/jigsaw/JigsawTutorial.h"

#include "cardgame/layers/LayerGuide.h"
#include "core/HomeHooks.h"
#include "core/Language.h"
#include "home/HomeGuides.h"
#include "home/SceneHome.h"
#include "events/tickets/jigsaw/Jigsaw.h"

namespace peaks::tickets {

namespace {
// After the treasure express's.
constexpr int kHomeOrder = 5;
constexpr const char* kTable = "loudspeaker_flower_sale.csv";

struct Step {
    int step, row, lines;
    float panelY, rotation, fingerX, fingerY;
};
constexpr Step kIcon{0, 7, 2, 480, 90, 110, 0};
constexpr Step kRoll{1, 8, 2, 480, 0, 0, 110};
constexpr Step kReady{2, 12, 1, 480, 0, 0, 110};

// Node space starts at the lower left corner, so half the size is the middle.
engine::Vec2 centre(engine::Node* node) {
    const engine::Size size = node->getContentSize();
    return node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
}

// The guide, when this step is due; the step moves on as it shows.
bool show(const Step& step, engine::Node* target, const engine::Vec2& world) {
    cardgame::LayerGuide* guide = cardgame::LayerGuide::instance();
    // Refusals come before the step is written, so a guide that cannot show now stays due.
    if (target == nullptr || guide == nullptr || guide->touchZone == nullptr) return false;
    if (Jigsaw::getGuideStep() != step.step || Jigsaw::getLeftTime() < 1) return false;
    // Stepping from 2 to 3 ends the tutorial, as no guide has step 3.
    Jigsaw::setGuideStep(step.step + 1);
    guide->showTapGuide(LangTables::getString(kTable, step.row), step.lines, step.panelY, step.rotation, target, world,
                        step.fingerX, step.fingerY);
    return true;
}
}  // namespace

bool tryShowJigsawIconGuide(home::SceneHome* home) {
    engine::Node* place = home != nullptr ? home->iconPlace(HomeIcon::Jigsaw) : nullptr;
    // The passed-on tap lands on the icon, which opens the screen.
    return place != nullptr && show(kIcon, place, place->convertToWorldSpace(place->getAnchorPointInPoints()));
}

bool tryShowJigsawGuide2(engine::Node* rollButton) { return rollButton != nullptr && show(kRoll, rollButton, centre(rollButton)); }

bool tryShowJigsawGuide3(engine::Node* rollButton) { return rollButton != nullptr && show(kReady, rollButton, centre(rollButton)); }

// Call once: each call adds another entry to the queue.
void installJigsawTutorial() { home::homeGuides().push_back({kHomeOrder, tryShowJigsawIconGuide}); }

}  // namespace peaks::tickets
