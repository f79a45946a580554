// The guides that teach a HUD widget on a live copy of it: the missed card (undo) and the streak bar.
#include <algorithm>

#include "cardgame/layers/ItemCardStreaks.h"
#include "cardgame/layers/ItemGameUndo.h"
#include "cardgame/layers/LayerGuide.h"
#include "core/KeyValue.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "names/KeyNames.h"

namespace peaks::cardgame {

namespace {

constexpr int kMissText = 51, kStreakText = 52;
constexpr float kPanelY = 360.0f;
// The finger's tip just above the widget's top edge.
constexpr float kMissFingerRise = 60.0f, kStreakFingerRise = 45.0f;
// A zone this large takes a tap anywhere.
constexpr float kWholeScreen = 100.0f;
const engine::Vec2 kScreenMiddle(640.0f, 360.0f);

// Where a widget stands, in the space of another node.
engine::Vec2 placeOf(engine::Node* widget, engine::Node* in) {
    return in->convertToNodeSpace(widget->getParent()->convertToWorldSpace(widget->getPosition()));
}

engine::Vec2 worldCentre(engine::Node* node) {
    const engine::Size size = node->getContentSize();
    return node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
}

}  // namespace

void LayerGuide::showWidgetCopy(engine::Node* copy, engine::Node* real, float zoneScale, const engine::Vec2& zoneWorld,
                                int tag) {
    spotTarget_.reset();
    if (dimLayer != nullptr) dimLayer->setOpacity(kDimAlpha);
    if (cardHighlight != nullptr) cardHighlight->setVisible(false);
    clearOtherFingers();
    touchZone->setVisible(true);
    touchZone->stopAllActions();
    touchZone->setOpacity(0);
    touchZone->setScale(zoneScale);
    touchZone->setPosition(touchZone->getParent()->convertToNodeSpace(zoneWorld));
    touchZone->setTag(tag);
    removeChildByName(kContentName);
    copy->setPosition(placeOf(real, this));
    addChild(copy, 2, kContentName);
    setVisible(true);
    takeTurn();
}

bool LayerGuide::tryShowMissGuide(ItemGameUndo* undo) {
    if (undo == nullptr || undo->button == nullptr || touchZone == nullptr || undo->getParent() == nullptr) return false;
    if (getIntValue(keys::miss_guide, 0) != 0) return false;
    auto* copy = ItemGameUndo::create(nullptr);
    if (copy == nullptr) return false;
    setIntValue(keys::miss_guide, 1);
    copy->setVisible(true);
    if (copy->button != nullptr) copy->button->setEnabled(false);
    setText(kMissText, 2, kPanelY);
    const engine::Vec2 at = undo->button->convertToWorldSpace(undo->button->getAnchorPointInPoints());
    showWidgetCopy(copy, undo, 1.0f, at, kUndo);
    engine::Node* hand = finger(this, 0, 1.0f);
    hand->setPosition(convertToNodeSpace(at) + engine::Vec2(0.0f, kMissFingerRise));
    hand->setRotation(0.0f);
    return true;
}

bool LayerGuide::tryShowStreakGuide(ItemCardStreaks* bar) {
    if (bar == nullptr || touchZone == nullptr || bar->getParent() == nullptr || !bar->isVisible()) return false;
    if (getIntValue(keys::streak_guide, 0) != 0) return false;
    auto* copy = ItemCardStreaks::create(nullptr);
    if (copy == nullptr) return false;
    setIntValue(keys::streak_guide, 1);
    copy->slotCount = bar->slotCount;
    copy->rewardKind = bar->rewardKind;
    std::copy(std::begin(bar->slotTypes), std::end(bar->slotTypes), std::begin(copy->slotTypes));
    copy->filledCount = bar->filledCount;
    setText(kStreakText, 2, kPanelY);
    showWidgetCopy(copy, bar, kWholeScreen, kScreenMiddle, kClose);
    // The bar lies along the foot of the screen: the finger points down at its middle from above.
    engine::Node* middle = bar->background != nullptr ? static_cast<engine::Node*>(bar->background) : bar;
    engine::Node* hand = finger(this, 2, 1.0f);
    hand->setPosition(convertToNodeSpace(worldCentre(middle)) + engine::Vec2(0.0f, kStreakFingerRise));
    hand->setRotation(0.0f);
    return true;
}

}  // namespace peaks::cardgame
