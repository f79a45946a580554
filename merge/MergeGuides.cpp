#include "merge/MergeGuides.h"

#include "cardgame/layers/LayerGuide.h"
#include "core/KeyValue.h"
#include "core/Language.h"
#include "home/SceneHome.h"
#include "merge/LayerMergeBoard.h"
#include "merge/MergeSeason.h"
#include "merge/NodeMergeItem.h"
#include "names/KeyNames.h"

namespace peaks::merge {

namespace {
constexpr int kIconGuideText = 396, kBoardGuideText = 397;
constexpr int kIconLines = 2, kBoardLines = 2;
constexpr float kIconPanelY = 360, kBoardPanelY = 360, kIconFingerY = 90, kBoardFingerX = -90;
const BoardCell kGuidedFirst{7, 1}, kGuidedSecond{8, 1};

// The guide layer when "merge_guide" stands at `step`; the step is stored as taken.
cardgame::LayerGuide* takeGuide(int step, engine::Node* target) {
    cardgame::LayerGuide* guide = cardgame::LayerGuide::instance();
    if (target == nullptr || guide == nullptr || guide->touchZone == nullptr) return nullptr;
    if (getIntValue(keys::merge_guide, 0) != step || MergeSeason::getLeftTime() < 1) return nullptr;
    setIntValue(keys::merge_guide, step + 1);
    return guide;
}
}  // namespace

bool tryShowMergeIconGuide(home::SceneHome* home) {
    engine::Node* place = home != nullptr ? home->iconPlace(HomeIcon::Merge) : nullptr;
    if (place == nullptr || !place->isVisible()) return false;
    cardgame::LayerGuide* guide = takeGuide(0, place);
    if (guide == nullptr) return false;
    // The tap is passed on to the icon, which opens the merge scene.
    guide->showTapGuide(getStringById(kIconGuideText), kIconLines, kIconPanelY, 0, place,
                        place->convertToWorldSpace(place->getAnchorPointInPoints()), 0, kIconFingerY);
    return true;
}

bool tryShowMergeBoardGuide(LayerMergeBoard* board) {
    if (board == nullptr) return false;
    NodeMergeItem* first = board->cellNode(kGuidedFirst);
    NodeMergeItem* second = board->cellNode(kGuidedSecond);
    // Only over the pair it names: a board moved on since the first fill shows nothing.
    if (first == nullptr || second == nullptr || first->shownItem().empty() || !(first->shownItem() == second->shownItem()))
        return false;
    cardgame::LayerGuide* guide = takeGuide(2, first);
    if (guide == nullptr) return false;
    first->setScale(1);
    second->setScale(1);
    guide->showTapGuide(kBoardGuideText, kBoardLines, kBoardPanelY, -90, first, {second}, kBoardFingerX, 0);
    guide->touchZone->setTag(cardgame::LayerGuide::kDone);
    return true;
}

}  // namespace peaks::merge
