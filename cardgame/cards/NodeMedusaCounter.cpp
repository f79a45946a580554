/*
 * Shows a number while ticks remain and stone marks after that, all on one layout. init loads the
 * layout and looks up its parts once; refreshView then switches visibility and text from the two
 * values passed in and stores neither of them.
 */
#include "cardgame/cards/NodeMedusaCounter.h"

#include "cardgame/cards/CardNodeKit.h"
#include "names/PoolNames.h"

namespace peaks::cardgame {

namespace {
constexpr PoolSlot kLayout = pool::medusa_counter_csb, kTicksPanel = pool::container, kTicksText = pool::bitmap_amount,
                   kStonePanel = pool::stone_panel, kMark1 = pool::stone_mark_one, kMark2 = pool::stone_mark_two;
}

bool NodeMedusaCounter::init() {
    // Only a failing base init makes this fail. If the layout does not load, the node still
    // succeeds, but layoutRoot and timeline stay null.
    if (!Node::init()) return false;
    layoutRoot = cardkit::loadLayout(kLayout);
    if (layoutRoot) {
        addChild(layoutRoot);
        timeline = cardkit::runTimeline(layoutRoot, kLayout);
        cardkit::playLoop(timeline, 0, 244);
    }
    ticksPanel = cardkit::child(layoutRoot, kTicksPanel);
    ticksText = cardkit::child(ticksPanel, kTicksText);
    stonePanel = cardkit::child(layoutRoot, kStonePanel);
    stoneMark1 = cardkit::child(stonePanel, kMark1);
    stoneMark2 = cardkit::child(stonePanel, kMark2);
    return true;
}

void NodeMedusaCounter::refreshView(int ticks, int stone) {
    // Ticks win over stone: 3 and 2 show the number 3, while 0 and 2 show the stone panel with its
    // second mark.
    const bool counting = ticks >= 1;
    if (ticksPanel) ticksPanel->setVisible(counting);
    if (stonePanel) stonePanel->setVisible(!counting);
    if (counting) {
        cardkit::setNumber(ticksText, ticks);
        return;
    }
    if (stoneMark1) stoneMark1->setVisible(stone == 1);
    if (stoneMark2) stoneMark2->setVisible(stone == 2);
}

}  // namespace peaks::cardgame
