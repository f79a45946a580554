#include "merge/MergeGuides.h"

#include "cardgame/layers/LayerGuide.h"
#include "core/KeyValue.h"
#include "core/Language.h"
#include "core/StringPool.h"
#include "core/ui/PopupScreen.h"
#include "engine/base/Ref.h"
#include "home/SceneHome.h"
#include "merge/LayerMergeBoard.h"
#include "merge/LayerMergeBuild.h"
#include "merge/LayerMergeOrder.h"
#include "merge/MergeBuild.h"
#include "merge/MergeSeason.h"
#include "merge/NodeMergeItem.h"
#include "merge/SceneMerge.h"
#include "names/KeyNames.h"
#include "names/PoolNames.h"

namespace peaks::merge {

namespace {
using Guide = cardgame::LayerGuide;

constexpr int kIconGuideText = 396, kBoardGuideText = 397, kOrderText1 = 398, kOrderText2 = 399, kStorageText = 400,
              kBuildText1 = 402, kBuildText2 = 403, kBuildText3 = 404, kBuyItemText = 405;
constexpr int kIconLines = 2, kBoardLines = 2;
constexpr float kIconPanelY = 360, kBoardPanelY = 360, kIconFingerY = 90, kBoardFingerX = -90;
// A zone this large takes a tap anywhere on the screen.
constexpr float kWholeScreen = 100;
const engine::Vec2 kScreenMiddle{640, 360};
const BoardCell kGuidedFirst{7, 1}, kGuidedSecond{8, 1};
constexpr int kPopupZ = 5;
constexpr float kOrderFingerX = 75, kBuildFingerY = 120;

// Drawn above `node` among its siblings.
bool drawnAbove(const engine::Node* other, const engine::Node* node) {
    if (other->getLocalZOrder() != node->getLocalZOrder()) return other->getLocalZOrder() > node->getLocalZOrder();
    return other->getOrderOfArrival() > node->getOrderOfArrival();
}

// The target is on the guide's screen, shown, and no open popup lies over it.
bool inView(const engine::Node* target, const Guide* guide) {
    if (target->getScene() == nullptr || target->getScene() != guide->getScene()) return false;
    for (const engine::Node* at = target; at->getParent() != nullptr; at = at->getParent()) {
        if (!at->isVisible()) return false;
        // Nor in a popup on its way out.
        if (const auto* own = dynamic_cast<const ui::PopupScreen*>(at); own != nullptr && own->isClosing()) return false;
        for (const engine::Node* sibling : at->getParent()->getChildren()) {
            const auto* popup = dynamic_cast<const ui::PopupScreen*>(sibling);
            if (popup != nullptr && popup != at && popup->isVisible() && !popup->isClosing() && drawnAbove(popup, at))
                return false;
        }
    }
    return true;
}

// The guide layer when `key` stands at `step` and the guide may show over `target`; the next
// step is stored before anything is built.
Guide* takeGuide(const StoredKey& key, int step, const engine::Node* target) {
    Guide* guide = Guide::instance();
    if (target == nullptr || guide == nullptr || guide->touchZone == nullptr) return nullptr;
    if (getIntValue(key, 0) != step || MergeSeason::getLeftTime() < 1) return nullptr;
    // One guide at a time: a second would stack its finger on the first.
    if (guide->isGuiding() || !inView(target, guide)) return nullptr;
    setIntValue(key, step + 1);
    return guide;
}

engine::Vec2 worldCentre(const engine::Node* node) {
    const engine::Size size = node->getContentSize();
    return node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
}

// Opens the build popup on the current stage, as the scene's build button does.
void openBuild(SceneMerge* scene) {
    const std::string name = getPoolString(pool::node_3446x);
    if (scene->getParent() == nullptr || scene->isClosing() || scene->getChildByName(name) != nullptr) return;
    LayerMergeBuild::selectIndex = MergeBuild::index();
    if (auto* build = LayerMergeBuild::create()) scene->addChild(build, kPopupZ, name);
}

Guide::Spotlight spotlight(int textId, int lines, float panelY, engine::Vec2 at) {
    Guide::Spotlight shape;
    shape.textId = textId;
    shape.lines = lines;
    shape.panelY = panelY;
    shape.at = at;
    return shape;
}

// A zone over the whole screen, in the middle of the guide's layout: any tap is the guide's.
void takeAnyTap(Guide* guide, Guide::Spotlight& shape, int tag) {
    shape.zoneScale = kWholeScreen;
    shape.zoneAt = guide->touchZone->getParent()->convertToWorldSpace(kScreenMiddle);
    shape.tag = tag;
}
}  // namespace

SceneMerge* mergeSceneOf(engine::Node* node) {
    for (; node != nullptr; node = node->getParent())
        if (auto* scene = dynamic_cast<SceneMerge*>(node)) return scene;
    return nullptr;
}

bool tryShowMergeIconGuide(home::SceneHome* home) {
    engine::Node* place = home != nullptr ? home->iconPlace(HomeIcon::Merge) : nullptr;
    if (place == nullptr || !place->isVisible()) return false;
    Guide* guide = takeGuide(keys::merge_guide, 0, place);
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
    Guide* guide = takeGuide(keys::merge_guide, 2, first);
    if (guide == nullptr) return false;
    first->setScale(1);
    second->setScale(1);
    guide->showTapGuide(kBoardGuideText, kBoardLines, kBoardPanelY, -90, first, {second}, kBoardFingerX, 0);
    guide->touchZone->setTag(Guide::kDone);
    return true;
}

bool tryShowMergeOrderGuide1(engine::Node* orderButton) {
    Guide* guide = takeGuide(keys::merge_order_guide, 0, orderButton);
    if (guide == nullptr) return false;
    Guide::Spotlight shape = spotlight(kOrderText1, 1, 480, worldCentre(orderButton));
    shape.finger = engine::Vec2(0, 100);
    guide->showSpotlightGuide(orderButton, {}, shape);
    return true;
}

bool tryShowMergeOrderGuide2(LayerMergeOrder* popup) {
    if (popup == nullptr || popup->rows().empty()) return false;
    const LayerMergeOrder::Row& first = popup->rows().front();
    if (first.node == nullptr || first.reward == nullptr || !first.node->isVisible()) return false;
    Guide* guide = takeGuide(keys::merge_order_guide, 1, first.node);
    if (guide == nullptr) return false;
    // The finger points at the first order's reward, the text stands below the lit order (a
    // panel over it would be hidden under the order drawn again); any tap turns to the page on
    // delivering.
    Guide::Spotlight shape = spotlight(kOrderText2, 2, 150, worldCentre(first.reward));
    takeAnyTap(guide, shape, Guide::kOrderPages);
    shape.finger = engine::Vec2(kOrderFingerX, 0);
    shape.fingerRotation = 90;
    guide->showSpotlightGuide(first.node, {}, shape);
    return true;
}

bool tryShowMergeStorageGuide(engine::Node* storageButton) {
    Guide* guide = takeGuide(keys::merge_storage_guide, 0, storageButton);
    if (guide == nullptr) return false;
    Guide::Spotlight shape = spotlight(kStorageText, 2, 150, worldCentre(storageButton));
    shape.zoneScale = kWholeScreen;
    shape.tag = Guide::kStoragePages;
    shape.finger = engine::Vec2(-100, 0);
    shape.fingerRotation = -90;
    guide->showSpotlightGuide(storageButton, {}, shape);
    return true;
}

bool tryShowMergeBuyItemGuide(engine::Node* bubble, engine::Node* panel) {
    if (panel == nullptr) return false;
    Guide* guide = takeGuide(keys::merge_buy_item_guide, 0, bubble);
    if (guide == nullptr) return false;
    const engine::Vec2 at = worldCentre(bubble);
    // The text stands clear of the bubble: low under a bubble high up, else high.
    Guide::Spotlight shape = spotlight(kBuyItemText, 3, at.y > 360 ? 200.0f : 520.0f, at);
    takeAnyTap(guide, shape, Guide::kCloseSpotlight);
    guide->showSpotlightGuide(bubble, {panel}, shape);
    return true;
}

bool tryShowMergeBuildGuide1(engine::Node* buildButton) {
    Guide* guide = takeGuide(keys::merge_build_guide, 0, buildButton);
    if (guide == nullptr) return false;
    Guide::Spotlight shape = spotlight(kBuildText1, 1, 480, worldCentre(buildButton));
    shape.zoneScale = 2;
    shape.tag = Guide::kOpen;
    // From the board's side: to the right the collection button stands close by.
    shape.finger = engine::Vec2(-100, 0);
    shape.fingerRotation = -90;
    guide->showSpotlightGuide(buildButton, {}, shape);
    if (SceneMerge* scene = mergeSceneOf(buildButton)) guide->openOnTap = [held = engine::RefPtr<SceneMerge>(scene)] { openBuild(held.get()); };
    return true;
}

bool tryShowMergeBuildGuide2(engine::Node* item) {
    Guide* guide = takeGuide(keys::merge_build_guide, 1, item);
    if (guide == nullptr) return false;
    // From the foot of the item: the zone on its middle, the finger's tip just above it.
    const engine::Vec2 at = item->convertToWorldSpace(engine::Vec2(item->getContentSize().width / 2, 0));
    Guide::Spotlight shape = spotlight(kBuildText2, 2, 480, at);
    shape.zoneAt = at + engine::Vec2(0, 50);
    shape.finger = engine::Vec2(0, kBuildFingerY);
    guide->showSpotlightGuide(item, {}, shape);
    return true;
}

bool tryShowMergeBuildGuide3(engine::Node* infoBoard) {
    Guide* guide = takeGuide(keys::merge_build_guide, 2, infoBoard);
    if (guide == nullptr) return false;
    // The text below the stage's pieces, which it speaks of.
    Guide::Spotlight shape = spotlight(kBuildText3, 2, 250, worldCentre(infoBoard));
    takeAnyTap(guide, shape, Guide::kCloseSpotlight);
    guide->showSpotlightGuide(infoBoard, {}, shape);
    return true;
}

}  // namespace peaks::merge
