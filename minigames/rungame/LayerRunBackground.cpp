/*
 * Scrolls four background strips in step with the map's shared state: they stand still while the
 * map does and run at a third of their speed while it is slowed. Slots 0 and 1 hold the back pair,
 * 2 and 3 the front pair, and a strip missing from the layout is skipped.
 */
#include "minigames/rungame/LayerRunBackground.h"

#include <cmath>
#include <string>

#include "core/StringPool.h"
#include "core/ui/LoadedLayout.h"
#include "minigames/rungame/LayerRunMap.h"
#include "names/PoolNames.h"

namespace peaks::rungame {

bool LayerRunBackground::init() {
    if (!Node::init()) return false;
    ui::LoadedLayout layout = ui::loadLayout(pool::layer_run_background_csb);
    if (!layout) return false;
    addChild(layout.node);
    engine::Node* front = layout.node->getChildByName(getPoolString(pool::node_3132x));
    engine::Node* back = layout.node->getChildByName(getPoolString(pool::node_3134x));
    for (int i = 0; i < 2; ++i) {
        const std::string n = std::to_string(i + 1);
        strips_[i] = back != nullptr ? back->getChildByName(getPoolString(pool::icon) + n) : nullptr;
        strips_[i + 2] = front != nullptr ? front->getChildByName(getPoolString(pool::node_3132x) + n) : nullptr;
    }
    // The exact position is kept apart from the node's, which is drawn at whole units. At 50 units
    // a second a frame moves less than one unit, and rounding the stored value would distort the
    // speed.
    for (int i = 0; i < 4; ++i) x_[i] = strips_[i] != nullptr ? strips_[i]->getPositionX() : 0;
    scheduleUpdate();
    return true;
}

void LayerRunBackground::update(float dt) {
    const LayerRunMap::State& map = LayerRunMap::state();
    if (!map.canMove) return;
    const float slow = map.isSlowDown ? 1.0f / 3.0f : 1.0f;
    for (int i = 0; i < 4; ++i) {
        if (strips_[i] == nullptr) continue;
        x_[i] -= (i < 2 ? kBackSpeed : kFrontSpeed) * slow * dt;
        // Adding the full width keeps the overshoot, so the pair stays aligned: -2615 becomes
        // 2605.
        if (x_[i] < kWrapAt) x_[i] += kWrapBy;
        strips_[i]->setPositionX(std::trunc(x_[i]));
    }
}

}  // namespace peaks::rungame
