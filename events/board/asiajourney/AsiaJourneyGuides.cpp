/*
 * Shows the journey's tutorial through the shared LayerGuide, one hint per call. Six numbered
 * steps follow the stored guide step in order, and two separate hints each have their own flag.
 * Progress is written just before a hint appears, so it comes once, and since reset() keeps these
 * slots it does not return in a new journey. Callers can try at every chance: the result tells
 * whether a hint was shown.
 */
#include "events/board/asiajourney/AsiaJourneyGuides.h"

#include "cardgame/layers/LayerGuide.h"
#include "engine/scene/Node.h"
#include "engine/ui/Widget.h"
#include "events/board/asiajourney/AsiaJourney.h"
#include "events/board/asiajourney/AsiaJourneyViews.h"

namespace peaks::board {

namespace {

using AJ = AsiaJourney;
using cardgame::LayerGuide;
constexpr int kFirstStepRow = 70, kTaskRow = 76, kBalloonRow = 77;

engine::Vec2 centre(engine::Node* node) {
    const engine::Size size = node->getContentSize();
    return node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
}

// A null result means no hint can be shown now, because the target is not attached or the guide
// layer is not ready. Callers test it before they write progress, so the hint is not used up and
// can come later.
LayerGuide* guideFor(engine::Node* target) {
    LayerGuide* guide = LayerGuide::instance();
    if (target == nullptr || target->getParent() == nullptr || guide == nullptr || guide->touchZone == nullptr) return nullptr;
    return guide;
}

// The text panel sits away from the target: above it when the target is low, else below.
void show(LayerGuide* guide, engine::Node* target, int row, bool passOn) {
    // A target at height 200 puts the panel at 520, one at 400 puts it at 180, so the text does
    // not cover the target.
    const engine::Vec2 at = centre(target);
    const float panelY = at.y < 360 ? 520.0f : 180.0f;
    guide->showTapGuide(journeyRow(row), 2, panelY, at.y < 360 ? 0.0f : 180.0f, target, at, 0, at.y < 360 ? -70.0f : 70.0f);
    // A guide on a button lets its tap through; the others only go away.
    if (!passOn) guide->touchZone->setTag(LayerGuide::kDone);
}

// Step 2 runs only when the stored step is 2, shows row 72 and stores 3. A step that is never
// shown therefore holds back all later ones.
bool step(int from, engine::Node* target, bool passOn) {
    LayerGuide* guide = guideFor(target);
    if (guide == nullptr || AJ::getGuideStep() != from) return false;
    AJ::setGuideStep(from + 1);
    show(guide, target, kFirstStepRow + from, passOn);
    return true;
}

}  // namespace

bool tryShowAsiaJourneyGuide1(engine::Node* rollButton) { return step(0, rollButton, true); }
bool tryShowAsiaJourneyGuide2(engine::Node* piece) { return step(1, piece, false); }
bool tryShowAsiaJourneyGuide3(engine::Node* buildButton) { return step(2, buildButton, true); }
bool tryShowAsiaJourneyGuide4(engine::Node* rollButton) { return step(3, rollButton, true); }
bool tryShowAsiaJourneyGuide5(engine::Node* coinReward) { return step(4, coinReward, false); }
bool tryShowAsiaJourneyGuide6(engine::Node* taskIcon) { return step(5, taskIcon, true); }

// Independent of the numbered steps: its own flag decides, so it may come before, between or after
// them.
bool tryShowAsiaJourneyBuildGuide(engine::Node* taskText) {
    LayerGuide* guide = guideFor(taskText);
    if (guide == nullptr || AJ::getBuildGuideFlag() != 0) return false;
    AJ::setBuildGuideFlag(1);
    show(guide, taskText, kTaskRow, false);
    return true;
}

bool tryShowAsiaJourneyBalloonGuide(engine::Node* piece) {
    LayerGuide* guide = guideFor(piece);
    if (guide == nullptr || AJ::getBalloonGuideFlag() != 0) return false;
    AJ::setBalloonGuideFlag(1);
    show(guide, piece, kBalloonRow, false);
    return true;
}

}  // namespace peaks::board
