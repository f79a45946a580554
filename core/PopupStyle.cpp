/*
 * Shifts a popup's root and dims its backdrop; a layout without the dim holder is only shifted.
 */
#include "core/PopupStyle.h"

#include "core/PoolNodes.h"
#include "core/Utils.h"
#include "engine/scene/Scene.h"

namespace peaks {

namespace {
constexpr float kWideShift = 80;
constexpr uint8_t kDimAlpha = 150;
}  // namespace

void dressPopup(engine::Node* root, PoolSlot dimHolderSlot) {
    if (!root) return;
    root->setPositionX(isWideScreen() ? kWideShift : 0);
    if (engine::Node* dimHolder = poolChild(root, dimHolderSlot)) {
        const engine::Size size = dimHolder->getContentSize();
        // Each call adds another layer, so a second call on the same root darkens it further.
        dimHolder->addChild(engine::LayerColor::create(engine::Color4B(0, 0, 0, kDimAlpha), size.width, size.height));
    }
}

}  // namespace peaks
