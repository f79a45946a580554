/*
 * Checks the building stages: items held on the board or in storage are delivered to a stage's
 * targets, and a completed stage pays its coins and opens the next. Deliveries name a target by
 * its index in the current stage and take the board by pointer, so the item used up disappears
 * from its cell. Progress is kept in stored values reached through static calls, not in an object
 * the tests own.
 */
#include <gtest/gtest.h>

#include "MergeFixture.h"
#include "core/ItemCoinsCount.h"
#include "merge/MergeBuild.h"
#include "merge/MergeStorage.h"

using namespace peaks::merge;

TEST_F(MergeTest, AFreshSeasonBuildsStageZero) {
    EXPECT_EQ(MergeBuild::index(), 0);
    EXPECT_EQ(MergeBuild::getFinishedCount(0), 0);
    EXPECT_EQ(MergeBuild::getTargetCount(), 13);
    EXPECT_TRUE(MergeBuild::isBuildTarget(1, 5));
    EXPECT_FALSE(MergeBuild::isBuildTarget(1, 4));
    EXPECT_FALSE(MergeBuild::isBuildTarget(6, 5));  // a stage-1 target
}

TEST_F(MergeTest, DeliveryFromBoardThenStorage) {
    loadBoard({{{0, 0}, {1, 5}}});
    MergeStorage::addItem(1, 7);
    EXPECT_TRUE(MergeBuild::deliver(0, &board));
    EXPECT_TRUE(board.item({0, 0}).empty());
    // The board has no (1, 7), so this one is taken from storage and its slot is emptied.
    EXPECT_TRUE(MergeBuild::deliver(1, &board));
    EXPECT_EQ(MergeStorage::slots()[0], MergeItem{});
    EXPECT_FALSE(MergeBuild::deliver(1, &board));  // finished already
    EXPECT_FALSE(MergeBuild::deliver(2, &board));  // nobody holds (3, 6)
    EXPECT_EQ(MergeBuild::getFinishedCount(0), 2);
    // A target already delivered is no longer asked for.
    EXPECT_FALSE(MergeBuild::isBuildTarget(1, 5));
    EXPECT_EQ(readText(keys::merge_build_finished(0)).substr(0, 6), "1*1*0*");
}

TEST_F(MergeTest, DeliverableItems) {
    const int now = peaks::getNowSecs();
    loadBoard({{{0, 0}, {3, 6}}, {{1, 0}, {3, 6}}, {{2, 0}, {5, 4}}, {{3, 0}, {6, 5}}, {{4, 0}, {4, 7}}});
    board.setItem({4, 0}, {4, 7}, true);
    board.bubbles().add(4, 0, now + 30);
    // deliverableItems is not handed the board and works from the stored values, so both the
    // timers and the plate must be saved first.
    board.bubbles().save();
    board.save();
    MergeStorage::addItem(1, 5);
    MergeStorage::addItem(3, 6);
    // once each; (5, 4) is too low, (6, 5) is of stage 1 and the (4, 7) is a live bubble
    EXPECT_EQ(MergeBuild::deliverableItems(now), (std::vector<MergeItem>{{3, 6}, {1, 5}}));
    // A plate text cut short gives no board items. What remains comes from storage in slot order,
    // so (1, 5) now precedes (3, 6).
    writeText(keys::merge_plate, board.plateText().substr(0, 200));
    EXPECT_EQ(MergeBuild::deliverableItems(now), (std::vector<MergeItem>{{1, 5}, {3, 6}}));
}

TEST_F(MergeTest, StageRewardPaysOnceAndMovesOn) {
    loadBoard({});
    const int coins = peaks::ItemCoinsCount::count();
    // An unfinished stage pays 0 and does not move the index.
    EXPECT_EQ(MergeBuild::takeStageReward(), 0);
    for (int stage = 0; stage < MergeBuild::kStages; ++stage) {
        ASSERT_EQ(MergeBuild::index(), stage);
        for (int i = 0; i < MergeBuild::targetCount(stage); ++i) {
            const MergeItem t = MergeBuild::target(stage, i);
            ASSERT_TRUE(board.addItem(t.type, t.level));
            ASSERT_TRUE(MergeBuild::deliver(i, &board));
        }
        EXPECT_EQ(MergeBuild::takeStageReward(), MergeBuild::rewardCoins(stage));
        // The index has moved on to a stage with nothing delivered, so a second call pays nothing;
        // after the last stage it must stay 0 as well.
        EXPECT_EQ(MergeBuild::takeStageReward(), 0);
    }
    // Past the last stage the index stays at 4 instead of running to 5.
    EXPECT_EQ(MergeBuild::index(), 4);
    EXPECT_EQ(peaks::ItemCoinsCount::count(), coins + 10000 + 20000 + 35000 + 70000 + 1000000);
    for (int level = 5; level <= 16; ++level)
        for (int type = 1; type <= 14; ++type) EXPECT_FALSE(MergeBuild::isBuildTarget(type, level));
}

// Stage 4 asks for treasure up to 15 and adventure up to 16: the chains it keeps open must
// hold them, and chain jumps from the open chains must reach them.
TEST(MergeBuildStages, EveryTargetCanBeMadeAtItsStage) {
    for (int stage = 0; stage < MergeBuild::kStages; ++stage) {
        const int chains = MergeBuild::getItemTypeCount(stage);
        for (int i = 0; i < MergeBuild::targetCount(stage); ++i) {
            const MergeItem t = MergeBuild::target(stage, i);
            SCOPED_TRACE(testing::Message() << "stage " << stage << " " << t.type << "/" << t.level);
            // Chains are numbered from 1, so a type up to the count is open at that stage.
            EXPECT_LE(t.type, chains);
            EXPECT_LE(t.level, maxLevel(t.type));
        }
    }
    EXPECT_EQ(MergeBuild::getItemTypeCount(4), 14);
}
