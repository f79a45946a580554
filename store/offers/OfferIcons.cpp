/*
 * Gets an item icon from ItemManager and recolours its amount text, leaving an icon without a text
 * child as it is.
 */
#include "store/offers/OfferIcons.h"

#include "core/ItemManager.h"
#include "core/PoolNodes.h"
#include "engine/ui/Text.h"

namespace peaks::store {

engine::Node* paperItemIcon(int kind, int amount, float shiftY) {
    engine::Node* icon = ItemManager::getNode(kind, amount, shiftY, false);
    if (engine::ui::Text* amountText = textChild(icon)) amountText->setTextColor({110, 60, 30, 255});
    return icon;
}

}  // namespace peaks::store
