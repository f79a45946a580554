#include <gtest/gtest.h>

#include "core/KeyValue.h"
#include "engine/ui/ScrollView.h"
#include "merge/LayerMergeSet.h"
#include "merge/MergeCollection.h"
#include "MergeSceneFixture.h"

namespace {

using namespace peaks::merge;

using LayerMergeSetTest = MergeSceneTest;

bool insideView(const engine::Node* node, const engine::ui::ScrollView* view) {
    const engine::Vec2 at = node->convertToWorldSpace(node->getAnchorPointInPoints());
    const engine::Vec2 low = view->convertToWorldSpace({0, 0});
    const engine::Vec2 high = view->convertToWorldSpace({view->getContentSize().width, view->getContentSize().height});
    return at.x > low.x && at.x < high.x && at.y > low.y && at.y < high.y;
}

// With every chain of the last stages listed, the collection opens on the chains in view and
// the rest come in over the next frames: scrolled to the bottom, the magic stones' row is there,
// made levels showing their picture and the others their lock.
TEST_F(LayerMergeSetTest, TheChainsBelowTheViewArriveBeforeAFingerReachesThem) {
    peaks::setIntValue(keys::merge_build_index, 3);
    MergeCollection::setUnlocked(kMagicStone, 2, true);
    MergeCollection::setUnlocked(14, 16, true);
    auto* set = LayerMergeSet::create();
    ASSERT_NE(set, nullptr);
    scene->addChild(set);
    seconds(0.5f);
    for (const auto& [item, made] : std::initializer_list<std::pair<MergeItem, bool>>{
             {{kMagicStone, 1}, false}, {{kMagicStone, 2}, true}, {{kMagicStone, 3}, false}, {{14, 16}, true}, {{14, 15}, false}}) {
        const LayerMergeSet::Cell* cell = set->cell(item.type, item.level);
        ASSERT_NE(cell, nullptr) << item.type << "/" << item.level;
        EXPECT_EQ(cell->picture->isVisible(), made) << item.type << "/" << item.level;
        EXPECT_EQ(cell->lock->isVisible(), !made) << item.type << "/" << item.level;
    }
    EXPECT_EQ(set->cells().size(), 167u);  // every level of the 15 chains
    set->list()->jumpToBottom();
    frames(1);
    EXPECT_TRUE(insideView(set->cell(kMagicStone, 2)->picture, set->list()));
    EXPECT_FALSE(insideView(set->cell(1, 1)->picture, set->list()));
}

}  // namespace
