#include <gtest/gtest.h>

#include <string>

#include "core/KeyValue.h"
#include "core/StringPool.h"
#include "engine/sprites/Sprite.h"
#include "engine/sprites/SpriteFrameCache.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "merge/ItemMergeBuildIcon.h"
#include "merge/LayerMergeBoard.h"
#include "merge/MergeBuild.h"
#include "MergeSceneFixture.h"
#include "names/PoolNames.h"

namespace {

using namespace peaks::merge;

bool showsFrame(const engine::Sprite* sprite, const std::string& name) {
    auto* frame = engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
    return sprite != nullptr && frame != nullptr && sprite->getSpriteFrame() == frame;
}

class ItemMergeBuildIconTest : public MergeSceneTest {
protected:
    ItemMergeBuildIcon* icon(SceneMerge* merge) { return merge != nullptr ? merge->buildIcon() : nullptr; }
    // The flying item as a player sees it: shown, grown and holding that item's picture.
    static bool showsItem(ItemMergeBuildIcon* icon, MergeItem item) {
        return icon->flyer()->isVisible() && icon->flyer()->getScale() > 0.8f &&
               showsFrame(icon->flyingPicture(), getSpriteName(item.type, item.level));
    }
};

// The current stage's building with its progress; an item the stage asks for pops up over it,
// a second one swaps in, and when the last one is delivered the pop-up goes.
TEST_F(ItemMergeBuildIconTest, AnItemTheStageAsksForPopsUpOverTheBuilding) {
    const MergeItem first = MergeBuild::target(0, 0), second = MergeBuild::target(0, 1);
    storePlate({{{0, 0}, first}, {{1, 0}, {4, 4}}});
    SceneMerge* merge = open();
    ItemMergeBuildIcon* build = icon(merge);
    ASSERT_NE(build, nullptr);
    EXPECT_TRUE(showsFrame(build->button()->getShownRenderer(), ItemMergeBuildIcon::stagePicture(0)));
    EXPECT_EQ(build->progress()->getString(), "0/13");
    seconds(0.2f);
    EXPECT_TRUE(showsItem(build, first));
    shoot("merge_build_icon");
    EXPECT_EQ(standInPixels(), 0);

    // A second one, made on the board while the first is still popping up.
    ASSERT_TRUE(merge->board()->model().addItem(second.type, second.level));
    merge->board()->model().save();
    seconds(0.4f);
    EXPECT_LT(build->flyer()->getScale(), 0.7f);  // the old one shrinks away
    seconds(1.2f);
    EXPECT_TRUE(showsItem(build, second));

    for (int target : {0, 1}) ASSERT_TRUE(MergeBuild::deliver(target, &merge->board()->model()));
    seconds(0.2f);
    EXPECT_FALSE(build->flyer()->isVisible());
    EXPECT_EQ(build->progress()->getString(), "2/13");
}

// Nothing the stage asks for: no pop-up. The next stage shows its own building.
TEST_F(ItemMergeBuildIconTest, EachStageShowsItsBuildingAndLevelFourIsNeverAskedFor) {
    storePlate({{{0, 0}, {1, 4}}});
    peaks::setIntValue(keys::merge_build_index, 1);
    SceneMerge* merge = open();
    ItemMergeBuildIcon* build = icon(merge);
    ASSERT_NE(build, nullptr);
    seconds(2.0f);
    EXPECT_FALSE(build->flyer()->isVisible());
    EXPECT_TRUE(showsFrame(build->button()->getShownRenderer(), ItemMergeBuildIcon::stagePicture(1)));
    EXPECT_EQ(build->progress()->getString(), "0/15");
}

}  // namespace
