#include "merge/ItemMergeChestTips.h"

#include "core/LabelText.h"
#include "core/PoolNodes.h"
#include "engine/ui/Text.h"
#include "merge/MergePictures.h"
#include "names/PoolNames.h"

namespace peaks::merge {

bool ItemMergeChestTips::init() {
    if (!engine::Node::init()) return false;
    loadMergePictures();
    layout_ = ui::loadLayout(pool::item_merge_chest_tips_csb);
    if (!layout_) return false;
    addChild(layout_.node);
    text_ = textChild(poolChild(layout_.node, pool::icon));
    // Frame 0 is the bubble folded away.
    layout_.pause(0);
    return true;
}

void ItemMergeChestTips::showTips(const std::string& text) {
    setLabelText(text_, text, kTipLines);
    layout_.play(0, kShowTo);
}

}  // namespace peaks::merge
