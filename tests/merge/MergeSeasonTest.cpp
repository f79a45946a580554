/*
 * Runs the merge season against chosen levels and stored end times and checks what survives.
 * MergeSeason::getLeftTime() is more than a getter: it can start a season and wipe the merge data,
 * so each case seeds its data first and reads the clock before looking at the stores. The
 * auto-show check then builds on a freshly started season, with its steps sharing one clock and
 * one set of chests.
 */
#include <gtest/gtest.h>

#include "MergeFixture.h"
#include "core/GameClock.h"
#include "engine/storage/UserDefault.h"
#include "merge/MergeBuild.h"
#include "merge/MergeChests.h"
#include "merge/MergeCollection.h"
#include "merge/MergeSeason.h"
#include "merge/MergeStorage.h"

using namespace peaks::merge;

namespace {
constexpr int kDay = 86400;
// A double holds whole seconds exactly far beyond the 32-bit range, so the cast loses nothing
// here.
void storeEnd(long long end) {
    engine::UserDefault::getInstance()->setDoubleForKey(keys::merge_endtime.text, static_cast<double>(end));
}
}  // namespace

TEST_F(MergeTest, SeasonClock) {
    struct Case {
        const char* name;
        int level;
        long long endFromNow;  // 0: none stored
        // -1 means no season is running, either because the level is too low or because the last
        // one ended too recently.
        int left;
        bool reset;
    } cases[] = {
        {"level 22", 22, 0, -1, false},
        {"first season", 23, 0, MergeSeason::kSeasonSecs, true},
        {"running", 30, 5 * kDay, 5 * kDay, false},
        {"ended 10 days ago", 30, -10LL * kDay, -1, false},
        {"ended 16 days ago", 30, -16LL * kDay, MergeSeason::kSeasonSecs, true},
        {"70 days ahead", 30, 70LL * kDay, MergeSeason::kSeasonSecs, true},
    };
    // Ten days after the end the old data is still there, at sixteen it is gone and a full season
    // runs. An end 70 days ahead is not believed and restarts too.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const long long now = peaks::getNowSecs64();
        peaks::setCurrentLevel(c.level);
        storeEnd(c.endFromNow ? now + c.endFromNow : 0);
        // Merge data that a reset clears, and banked tickets that it keeps.
        MergeCollection::setUnlocked(2, 2, true);
        MergeStorage::addItem(3, 3);
        // The count comes first and the kind second: four chests of kind 1.
        MergeChests::addCount(4, 1);
        peaks::setIntValue(keys::merge_build_index, 2);
        peaks::setIntValue(keys::merge_ticket, 40);
        writeText(keys::merge_plate, "5*5*");

        // This call performs the reset, so it has to come before the checks below.
        EXPECT_EQ(MergeSeason::getLeftTime(), c.left);
        EXPECT_EQ(MergeCollection::isUnlocked(2, 2), !c.reset);
        EXPECT_EQ(MergeStorage::slots()[0] == (MergeItem{3, 3}), !c.reset);
        EXPECT_EQ(MergeChests::count(1) == 0, c.reset);
        EXPECT_EQ(MergeBuild::index() == 0, c.reset);
        EXPECT_EQ(readText(keys::merge_plate).empty(), c.reset);
        EXPECT_EQ(MergeChests::ticket(), 40);
        if (c.reset) {
            EXPECT_EQ(MergeSeason::getLeftTime(), MergeSeason::kSeasonSecs);
        }
        // Clears what a case without a reset leaves, so the next item lands in slot 0 again.
        MergeSeason::reset();
    }
}

TEST_F(MergeTest, AutoShow) {
    MergeSeason::getLeftTime();  // starts a season: 2 kind-0 chests
    MergeChests::addCount(1, 0);
    // 15 tickets are worth one chest: 29 / 15 = 1 gives 4 in total, which is too few, while 30 /
    // 15 = 2 gives 5.
    peaks::setIntValue(keys::merge_ticket, 29);
    EXPECT_FALSE(MergeSeason::shouldAutoShow());  // 3 + 1
    peaks::setIntValue(keys::merge_ticket, 30);
    EXPECT_TRUE(MergeSeason::shouldAutoShow());  // 3 + 2
    MergeSeason::markShown();
    EXPECT_FALSE(MergeSeason::shouldAutoShow());
    engine::LocalTime::advance(541);
    EXPECT_TRUE(MergeSeason::shouldAutoShow());
    // Below level 23 the popup stays away, although chests and waiting time would both allow it.
    peaks::setCurrentLevel(22);
    EXPECT_FALSE(MergeSeason::shouldAutoShow());
}
