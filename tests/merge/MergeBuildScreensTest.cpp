#include <gtest/gtest.h>

#include "core/GameClock.h"
#include "core/ItemCoinsCount.h"
#include "core/KeyValue.h"
#include "core/LabelText.h"
#include "core/LevelProgress.h"
#include "core/StringPool.h"
#include "engine/platform/LocalTime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "merge/LayerMergeBoard.h"
#include "merge/LayerMergeBuild.h"
#include "merge/LayerMergeBuildReward.h"
#include "merge/LayerMergeSet.h"
#include "merge/MergeBuild.h"
#include "merge/MergeCollection.h"
#include "merge/MergeSeason.h"
#include "merge/MergeStorage.h"
#include "merge/SceneMerge.h"
#include "merge/StoredText.h"
#include "names/KeyNames.h"
#include "names/PoolNames.h"
#include "MergeSceneFixture.h"

namespace {

using namespace peaks::merge;

class MergeBuildScreensTest : public MergeSceneTest {
protected:
    // Every target of stage 0 finished but the last.
    static void finishAllButLast() {
        std::string flags = "1";
        for (int i = 1; i + 1 < MergeBuild::targetCount(0); ++i) flags += "*1";
        writeText(keys::merge_build_finished(0), flags);
    }
};

// An item on the board that stage 0 asks for is listed, and its tap delivers it: it leaves the
// board, its piece shows and the progress counts it, on the popup and on the scene's button.
TEST_F(MergeBuildScreensTest, AnItemOfTheBoardIsDeliveredToItsPiece) {
    const MergeItem wanted = MergeBuild::target(0, 2);
    storePlate({{{0, 0}, wanted}, {{1, 0}, {4, 4}}});
    SceneMerge* merge = open();
    ASSERT_NE(merge, nullptr);
    EXPECT_EQ(merge->buildProgress()->getString(), "0/13");
    LayerMergeBuild* build = openBuild(merge);
    ASSERT_NE(build, nullptr);
    EXPECT_EQ(build->progressText()->getString(), "0/13");
    ASSERT_EQ(build->rowButtons().size(), 1u);  // a level-4 item is never asked for
    EXPECT_FALSE(build->pieces(0)[2].picture->isVisible());
    tap(build->rowButtons()[0]);
    seconds(1.5f);
    EXPECT_TRUE(MergeBuild::isFinished(0, 2));
    EXPECT_TRUE(merge->board()->model().item({0, 0}).empty());
    EXPECT_TRUE(build->pieces(0)[2].picture->isVisible());
    EXPECT_EQ(build->progressText()->getString(), "1/13");
    EXPECT_EQ(merge->buildProgress()->getString(), "1/13");
    EXPECT_TRUE(build->rowButtons().empty());
    shoot("merge_build_stage");
    EXPECT_EQ(standInPixels(), 0);
}

// The last piece of stage 0, delivered from the storage, opens the reward once; it counts up to
// 10,000, its tap pays the coins once and shows stage 1 with what the board holds for it.
TEST_F(MergeBuildScreensTest, ACompletedStagePaysItsRewardOnceAndMovesOn) {
    finishAllButLast();
    const int last = MergeBuild::targetCount(0) - 1;
    ASSERT_TRUE(MergeStorage::addItem(MergeBuild::target(0, last).type, MergeBuild::target(0, last).level));
    storePlate({{{0, 0}, MergeBuild::target(1, 0)}});
    SceneMerge* merge = open();
    ASSERT_NE(merge, nullptr);
    LayerMergeBuild* build = openBuild(merge);
    ASSERT_NE(build, nullptr);
    ASSERT_EQ(build->rowButtons().size(), 1u);
    const int coins = peaks::ItemCoinsCount::count();
    tap(build->rowButtons()[0]);
    seconds(1.5f);
    EXPECT_TRUE(MergeStorage::slots()[0].empty());
    auto* reward = dynamic_cast<LayerMergeBuildReward*>(merge->getChildByName(peaks::getPoolString(pool::node_3474x)));
    ASSERT_NE(reward, nullptr);
    EXPECT_FALSE(reward->button()->isEnabled());
    tap(reward->button());  // before the count-up ends nothing is paid
    EXPECT_EQ(peaks::ItemCoinsCount::count(), coins);
    seconds(2.5f);
    EXPECT_EQ(reward->coinLabel()->getString(), peaks::formatThousands(10000));
    shoot("merge_build_reward");
    EXPECT_EQ(standInPixels(), 0);
    tap(reward->button());
    tap(reward->button());
    seconds(3.0f);
    EXPECT_EQ(peaks::ItemCoinsCount::count(), coins + 10000);
    EXPECT_EQ(MergeBuild::index(), 1);
    EXPECT_EQ(LayerMergeBuild::shownStage(), 1);
    EXPECT_EQ(build->progressText()->getString(), "0/15");
    EXPECT_EQ(build->rowButtons().size(), 1u);
    EXPECT_EQ(merge->getChildByName(peaks::getPoolString(pool::node_3474x)), nullptr);
    EXPECT_EQ(merge->buildProgress()->getString(), "0/15");
}

// The count-up's figures: the thousands reached plus 210 and 111 a step, then the reward exactly.
TEST_F(MergeBuildScreensTest, TheRewardCountsUpInSteps) {
    const struct {
        int step, reward, shown;
    } cases[] = {{1, 10000, 321}, {10, 10000, 210}, {60, 10000, 5210}, {119, 1000000, 992209}, {120, 10000, 10000}};
    for (const auto& c : cases) EXPECT_EQ(LayerMergeBuildReward::countUpValue(c.step, c.reward), c.shown) << c.step;
}

// A made reward level's chest pays once: the badge counts it, its tap credits 500 coins and
// shuts it; a level not made shows its lock and a chest that cannot be opened.
TEST_F(MergeBuildScreensTest, ACollectionChestPaysOnce) {
    storePlate({{{0, 0}, {1, 3}}});
    MergeCollection::setUnlocked(1, 3, true);
    SceneMerge* merge = open();
    ASSERT_NE(merge, nullptr);
    EXPECT_TRUE(merge->collectionBadge()->isVisible());
    tap(merge->collectionButton());
    seconds(0.8f);
    auto* set = dynamic_cast<LayerMergeSet*>(merge->getChildByName("LayerMergeSet"));
    ASSERT_NE(set, nullptr);
    const LayerMergeSet::Cell* made = set->cell(1, 3);
    const LayerMergeSet::Cell* locked = set->cell(1, 5);
    ASSERT_NE(made, nullptr);
    ASSERT_NE(locked, nullptr);
    EXPECT_TRUE(made->picture->isVisible());
    EXPECT_FALSE(made->lock->isVisible());
    EXPECT_TRUE(locked->lock->isVisible());
    EXPECT_FALSE(locked->chest->isEnabled());
    EXPECT_EQ(set->cell(9, 1), nullptr);  // the rows of stage 1 on wait
    shoot("merge_collection");
    EXPECT_EQ(standInPixels(), 0);
    const int coins = peaks::ItemCoinsCount::count();
    tap(made->chest);
    frames(2);
    tap(made->chest);
    seconds(6.0f);
    EXPECT_EQ(peaks::ItemCoinsCount::count(), coins + 500);
    EXPECT_TRUE(MergeCollection::isClaimed(1, 3));
    EXPECT_FALSE(made->chest->isEnabled());
    EXPECT_FALSE(merge->collectionBadge()->isVisible());
}

}  // namespace
