// The spotlight guides of the features around the table, and the two guides that turn a second page.
#include "cardgame/layers/LayerGuide.h"
#include "core/KeyValue.h"
#include "core/LabelText.h"
#include "core/StringPool.h"
#include "core/Utils.h"
#include "core/ui/LoadedLayout.h"
#include "engine/ui/Button.h"
#include "names/KeyNames.h"
#include "names/PoolNames.h"

namespace peaks::cardgame {

namespace {
constexpr int kOrderSecondText = 468, kStorageSecondText = 401, kSecondLines = 2;
// The stored steps at which a tap turns the page instead of closing.
constexpr int kOrderSecondPage = 2, kStorageSecondPage = 1;
constexpr float kFingerMoveScale = 1.3f;
constexpr int kFingerMoveLast = 120;
}  // namespace

// The pointers of a guide sit under two parents, two in the card container and the moving one on
// this layer, so both places are cleared by name. A missing card container skips just its own two.
void LayerGuide::clearOtherFingers() {
    if (cardContainer != nullptr) {
        cardContainer->removeChildByName(getPoolString(pool::guide_card_copy));
        cardContainer->removeChildByName(kFingerName);
    }
    removeChildByName(kFingerMoveName);
}

// A null target or touch zone ends the call before anything changes, so the text of the previous
// guide stays too. The zone's scale, place and tag come after showSpotlight, so they have the last
// word over whatever that call gave it.
void LayerGuide::showSpotlightGuide(engine::Node* target, const std::vector<engine::Node*>& others,
                                    const Spotlight& guide) {
    if (target == nullptr || touchZone == nullptr) return;
    setText(guide.textId, guide.lines, guide.panelY);
    const engine::Vec2 finger = guide.finger.value_or(engine::Vec2());
    showSpotlight(target, others, guide.at, guide.fingerRotation, finger.x, finger.y);
    touchZone->setScale(guide.zoneScale);
    // zoneAt is a world point, while setPosition counts from the zone's parent, hence the
    // conversion. Without zoneAt the zone stays where showSpotlight left it.
    if (guide.zoneAt) touchZone->setPosition(touchZone->getParent()->convertToNodeSpace(*guide.zoneAt));
    touchZone->setTag(guide.tag);
    // A guide without a finger still hands showSpotlight a default point, so a pointer left under
    // this name is taken away afterwards.
    if (!guide.finger) removeChildByName(kFingerName);
}

// With step 2 stored, a tap stores 3, swaps the text and leaves the layer open. The next tap finds
// 3 and closes. Storing the new step is what keeps the second page from showing again.
void LayerGuide::turnOrderPage() {
    if (getIntValue(keys::merge_order_guide, 0) == kOrderSecondPage) {
        setIntValue(keys::merge_order_guide, kOrderSecondPage + 1);
        setLabelText(textLabel, kOrderSecondText, kSecondLines);
        return;
    }
    removeChildByName(kContentName);
    setVisible(false);
}

// Works like turnOrderPage, with step 1 turning to 2, but the second page also swaps the still
// finger for a looping drag animation.
void LayerGuide::turnStoragePage(engine::ui::Widget* zone) {
    if (getIntValue(keys::merge_storage_guide, 0) == kStorageSecondPage) {
        setIntValue(keys::merge_storage_guide, kStorageSecondPage + 1);
        setLabelText(textLabel, kStorageSecondText, kSecondLines);
        removeChildByName(kFingerName);
        removeChildByName(kFingerMoveName);
        // The drag shown undimmed, so the player sees the board it starts from.
        if (ui::LoadedLayout moving = ui::loadLayout(pool::fingermove_csb)) {
            moving.node->setScale(kFingerMoveScale);
            const engine::Vec2 at = zone->getPosition();
            moving.node->setPosition(at.x + (isWideScreen() ? ui::Screen::kWideShift : 0.0f), at.y);
            addChild(moving.node, 1, kFingerMoveName);
            moving.play(0, kFingerMoveLast, true);
        }
        // The dim layer stays in place at zero opacity. The closing tap below puts kDimAlpha back,
        // otherwise a later guide on this layer would start undimmed.
        if (dimLayer != nullptr) dimLayer->setOpacity(0);
        return;
    }
    removeChildByName(kContentName);
    removeChildByName(kFingerMoveName);
    if (dimLayer != nullptr) dimLayer->setOpacity(kDimAlpha);
    setVisible(false);
}

}  // namespace peaks::cardgame
