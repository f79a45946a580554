/*
 * Finds layout children by name; a null node gives nullptr, so textChild(poolChild(...)) needs no
 * check in between.
 */
#include "core/PoolNodes.h"

#include "core/StringPool.h"

namespace peaks {

engine::Node* poolChild(engine::Node* parent, PoolSlot slot) {
    if (!parent) return nullptr;
    const std::string name = getPoolString(slot);
    return name.empty() ? nullptr : parent->getChildByName(name);
}

engine::ui::Text* textChild(engine::Node* node) {
    return node ? node->getChildByName<engine::ui::Text*>("Text") : nullptr;
}

}  // namespace peaks
