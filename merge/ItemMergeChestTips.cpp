/*
 * Loads the bubble's layout once, hidden, then shows each text it is given by running a delay
 * followed by a hide.
 */
#include "merge/ItemMergeChestTips.h"

#include "core/LabelText.h"
#include "core/PoolNodes.h"
#include "core/ui/LoadedLayout.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/ui/Text.h"
#include "names/PoolNames.h"

namespace peaks::merge {

namespace {
constexpr int kTipLines = 2;
}

bool ItemMergeChestTips::init() {
    if (!Node::init()) return false;
    ui::LoadedLayout layout = ui::loadLayout(pool::item_merge_chest_tips_csb);
    if (!layout) return false;
    addChild(layout.node);
    layout.pause(0);
    text_ = textChild(poolChild(layout.node, pool::icon));
    setVisible(false);
    return true;
}

void ItemMergeChestTips::showTips(const std::string& text) {
    setLabelText(text_, text, kTipLines);
    // Drops the countdown of an earlier tip. Without this, a text given 2 seconds after another
    // would vanish after 1 second instead of 3.
    stopAllActions();
    setVisible(true);
    runAction(engine::Sequence::create(engine::DelayTime::create(kShownSeconds), engine::Hide::create()));
}

}  // namespace peaks::merge
