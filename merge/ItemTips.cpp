/*
 * Pops up a short text through a static string and a notice, so callers need no pointer to the
 * bubble. showTips stores the text before it posts, since onShow reads the string back when the
 * notice arrives.
 */
#include "merge/ItemTips.h"

#include "core/LabelText.h"
#include "core/Language.h"
#include "core/Notices.h"
#include "core/PoolNodes.h"
#include "engine/base/NotificationCenter.h"
#include "engine/ui/Text.h"
#include "names/NoticeNames.h"
#include "names/PoolNames.h"

namespace peaks::merge {

namespace {
constexpr int kTipsZ = 10, kTipLines = 2;
}  // namespace

std::string ItemTips::contentString;

ItemTips::~ItemTips() { engine::NotificationCenter::getInstance()->removeAllObservers(this); }

void ItemTips::showTips(const std::string& text) {
    contentString = text;
    postNotice(notice::show_tips);
}

void ItemTips::showTips(int languageRow) { showTips(getStringById(languageRow)); }

// A null placeholder leaves the node without layout, parent or observer.
void ItemTips::bindIconNode(engine::Node* placeholder) {
    if (placeholder == nullptr) return;
    layout_ = ui::loadLayout(pool::panels_item_info_b_csb);
    if (layout_) {
        addChild(layout_.node);
        text_ = textChild(layout_.node->getChildByName("bubble"));
        // Frame 87 is the bubble faded away.
        layout_.pause(kShowTo);
    }
    setName("ItemTips");
    placeholder->addChild(this, kTipsZ);
    observeNotice(this, notice::show_tips, [this] { onShow(); });
}

// Frame 86 still counts as showing and frame 87 does not; without a loaded timeline the answer is
// false.
bool ItemTips::isShowing() const {
    return layout_.timeline && layout_.timeline->getCurrentFrame() < kShowTo;
}

void ItemTips::onShow() {
    setLabelText(text_, contentString, kTipLines);
    layout_.play(0, kShowTo);
}

}  // namespace peaks::merge
