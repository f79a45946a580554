/*
 * Binds the key counter's nodes from its layout and shows either the state icon or the key with
 * its count. The number and the look are set by separate calls, so a new count alone swaps no
 * icon. The setters skip nodes that are null.
 */
#include "cardgame/layers/NodeGameKeys.h"

#include <string>

#include "cardgame/LevelData.h"
#include "core/LabelText.h"
#include "engine/ui/Text.h"
#include "names/PoolNames.h"

namespace peaks::cardgame {

bool NodeGameKeys::init() {
    if (!ui::Screen::init() || !loadLayout(pool::keys_csb)) return false;
    layout_.pause(0);
    engine::Node* panel = child({pool::container});
    stateIcon = child(panel, {pool::node_2864x});
    keyIcon = child(panel, {pool::key_icon});
    countLabel = child<engine::ui::Text>(panel, {pool::bitmap_amount});
    return true;
}

void NodeGameKeys::refreshView() { setVisible(LevelData::get().getTableCount() > 1); }

void NodeGameKeys::setKeyCount(int n) {
    shownCount = n;
    if (countLabel != nullptr) setLabelText(countLabel, "x" + std::to_string(n));
}

void NodeGameKeys::showKeys(bool on) {
    if (stateIcon != nullptr) stateIcon->setVisible(!on);
    if (keyIcon != nullptr) keyIcon->setVisible(on);
    if (countLabel != nullptr) countLabel->setVisible(on);
}

engine::Vec2 NodeGameKeys::getKeyWorldPosition() const {
    // Without a key icon a flight still gets an end point, this node's own origin.
    if (keyIcon == nullptr) return convertToWorldSpace(engine::Vec2::ZERO);
    return keyIcon->convertToWorldSpace(keyIcon->getAnchorPointInPoints());
}

}  // namespace peaks::cardgame
