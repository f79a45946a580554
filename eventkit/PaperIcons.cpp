/*
 * Gets item icons from ItemManager and recolours their amount labels before handing them on. Both
 * functions pass a null icon through, so callers must check the result.
 */
#include "eventkit/PaperIcons.h"

#include "core/ItemManager.h"
#include "engine/ui/Text.h"

namespace peaks::eventkit {

namespace {
// The amount labels sit at some depth of the icon's layouts.
void darkenAmounts(engine::Node* node) {
    if (node == nullptr) return;
    // Other texts keep their colour. The walk goes on below a match too, so labels at any depth
    // are reached.
    if (auto* label = dynamic_cast<engine::ui::Text*>(node); label != nullptr && node->getName() == "Text")
        label->setTextColor({110, 60, 30, 255});
    for (engine::Node* c : node->getChildren()) darkenAmounts(c);
}
}  // namespace

engine::Node* paperItemIcon(int kind, int amount, float shiftY) {
    engine::Node* icon = ItemManager::getNode(kind, amount, shiftY, false);
    darkenAmounts(icon);
    return icon;
}

engine::Node* paperGlowIcon(int kind, int amount, float shiftY) {
    engine::Node* icon = ItemManager::getItemGlowNode(kind, amount, shiftY, false);
    darkenAmounts(icon);
    return icon;
}

}  // namespace peaks::eventkit
