/*
 * Runs each guide in two stages: take() checks the conditions and advances the saved te_guide
 * counter, then show() fills the shared LayerGuide from a Step. Since a step needs the counter to
 * equal its own number, the guides can only come in order, and one whose target has not turned up
 * holds back those after it. The three functions are handed out as callbacks by
 * installTreasureExpressTutorial().
 */
#include "store/express/TreasureExpressTutorial.h"

#include "cardgame/layers/LayerGuide.h"
#include "core/HomeHooks.h"
#include "core/KeyValue.h"
#include "core/Language.h"
#include "engine/ui/Button.h"
#include "home/HomeGuides.h"
#include "home/SceneHome.h"
#include "names/KeyNames.h"
#include "store/express/TreasureExpress.h"
#include "store/express/TreasureExpressGuides.h"

namespace peaks::store {

namespace {
// After the level quest, the merge game and the monthly quest.
constexpr int kHomeOrder = 4;

// step is the te_guide value the guide waits for and row its text in TreasureExpress::kTable; the
// remaining fields go to showTapGuide() unchanged.
struct Step {
    int step, row, lines;
    float panelY, rotation, fingerX, fingerY;
};
constexpr Step kIcon{0, 1, 2, 500, 90, 90, 0};
constexpr Step kSpin{1, 2, 1, 150, 180, 0, -90};
constexpr Step kTrain{2, 4, 2, 360, 0, 0, 90};
// The train's guide closes on a tap anywhere.
constexpr float kWholeScreen = 100;

engine::Vec2 centre(engine::Node* node) {
    const engine::Size size = node->getContentSize();
    return node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
}

// Tests everything that can refuse the guide before writing the counter, so a refused step can be
// tried again later. A non-null result also tells the caller that target and touchZone are not
// null.
cardgame::LayerGuide* take(const Step& step, engine::Node* target) {
    cardgame::LayerGuide* guide = cardgame::LayerGuide::instance();
    if (target == nullptr || guide == nullptr || guide->touchZone == nullptr) return nullptr;
    if (getIntValue(keys::te_guide, 0) != step.step || TreasureExpress::getLeftTime() < 1) return nullptr;
    // Showing kSpin moves the counter from 1 to 2, the value kTrain waits for.
    setIntValue(keys::te_guide, step.step + 1);
    return guide;
}

void show(cardgame::LayerGuide* guide, const Step& step, engine::Node* target, const engine::Vec2& world) {
    guide->showTapGuide(LangTables::getString(TreasureExpress::kTable, step.row), step.lines, step.panelY, step.rotation,
                        target, world, step.fingerX, step.fingerY);
}
}  // namespace

bool tryShowTreasureExpressIconGuide(home::SceneHome* home) {
    engine::Node* place = home != nullptr ? home->iconPlace(HomeIcon::TreasureExpress) : nullptr;
    cardgame::LayerGuide* guide = take(kIcon, place);
    if (guide == nullptr) return false;
    // The passed-on tap lands on the icon, which opens the screen.
    show(guide, kIcon, place, place->convertToWorldSpace(place->getAnchorPointInPoints()));
    return true;
}

bool tryShowTreasureExpressGuide2(engine::Node* spinButton) {
    cardgame::LayerGuide* guide = take(kSpin, spinButton);
    if (guide == nullptr) return false;
    show(guide, kSpin, spinButton, centre(spinButton));
    return true;
}

bool tryShowTreasureExpressGuide3(engine::Node* train) {
    cardgame::LayerGuide* guide = take(kTrain, train);
    if (guide == nullptr) return false;
    show(guide, kTrain, train, centre(train));
    guide->touchZone->setScale(kWholeScreen);
    guide->touchZone->setTag(cardgame::LayerGuide::kDone);
    return true;
}

// Call this once: the home list grows by an entry per call, while the two callbacks are merely
// overwritten.
void installTreasureExpressTutorial() {
    home::homeGuides().push_back({kHomeOrder, tryShowTreasureExpressIconGuide});
    treasureExpressGuides().onSpinButton = tryShowTreasureExpressGuide2;
    treasureExpressGuides().onTrain = tryShowTreasureExpressGuide3;
}

}  // namespace peaks::store
