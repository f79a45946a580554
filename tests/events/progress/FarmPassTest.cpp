/*
 * Tests the farm pass rules on stored values alone: steps, collecting, premium, the change of
 * season and damaged indexes. Ten won levels make a step and a season ends at twenty. Free and
 * premium rewards each have an index of the last collected step, so one track can be behind the
 * other. Rewards due are the ones between a track's index and the capped step.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/KeyValue.h"
#include "core/LevelProgress.h"
#include "names/KeyNames.h"
#include "events/progress/farm/FarmPass.h"
#include "support/CoreFixture.h"

namespace {

class FarmPassTest : public CoreTest {};

// Keeps the order and drops the counts, so a test can compare the sequence in which rewards are
// handed out.
std::vector<int> kinds(const std::vector<Item>& items) {
    std::vector<int> k;
    for (const Item& i : items) k.push_back(i.kind);
    return k;
}

struct StepCase {
    int level, step, capped, progress, nextLevel, free, withVip;
    bool claim;
};

TEST_F(FarmPassTest, StepsAndCountsAtLevels) {
    // Level 41 means 40 won levels: step 4, progress 10 rather than 0, next step at 50. Level 221
    // is at step 22, but only 20 steps carry rewards.
    const StepCase cases[] = {
        {1, 0, 0, 0, 10, 0, 0, false},     {41, 4, 4, 10, 50, 2, 6, false},
        {201, 20, 20, 10, 210, 12, 32, false}, {221, 22, 20, 10, 230, 12, 32, true},
    };
    for (const StepCase& c : cases) {
        setCurrentLevel(c.level);
        // setVip() at the end of the previous pass leaves season 0's premium flag set, which would
        // raise the free count checked here.
        setIntValue(keys::flower_vip(0), 0);
        EXPECT_EQ(FarmPass::getCurrentStep(), c.step) << c.level;
        EXPECT_EQ(FarmPass::cappedStep(), c.capped) << c.level;
        EXPECT_EQ(FarmPass::stepProgress(), c.progress) << c.level;
        EXPECT_EQ(FarmPass::nextStepLevel(), c.nextLevel) << c.level;
        EXPECT_EQ(FarmPass::getCollectableRewardCount(), c.free) << c.level;
        EXPECT_EQ(FarmPass::shouldShowClaim(), c.claim || c.level == 201) << c.level;
        FarmPass::setVip();
        // Premium adds one reward for each capped step: 2 + 4 = 6 at level 41, and 12 + 20 = 32
        // from level 201 on.
        EXPECT_EQ(FarmPass::getCollectableRewardCount(), c.withVip) << c.level;
    }
}

TEST_F(FarmPassTest, CollectingTwiceGivesEachRewardOnceInStepOrder) {
    setCurrentLevel(41);
    FarmPass::setVip();
    // The free kinds 3, 4 and the premium kinds 3, 5, 4, 4 are merged by step, with the free
    // reward first within a step.
    EXPECT_EQ(kinds(FarmPass::collect()), (std::vector<int>{3, 3, 5, 4, 4, 4}));
    EXPECT_TRUE(FarmPass::collect().empty());
    EXPECT_FALSE(FarmPass::hasUncollectedReward());
    // The index holds the step, not the number of rewards: it is 4 although only two free rewards
    // were given.
    EXPECT_EQ(getIntValue(keys::flower_collect_index, 0), 4);
    EXPECT_EQ(getIntValue(keys::flower_vcollect_index, 0), 4);
}

TEST_F(FarmPassTest, PremiumBoughtAfterFreeStepsOpensTheirPremiumRewards) {
    setCurrentLevel(61);
    EXPECT_EQ(kinds(FarmPass::collect()), (std::vector<int>{3, 4, 6}));
    EXPECT_EQ(FarmPass::getCollectableRewardCount(), 0);
    FarmPass::setVip();
    // Collecting without premium leaves the premium index where it was, so the purchase opens all
    // six steps from the first.
    EXPECT_EQ(FarmPass::getCollectableRewardCount(), 6);
    EXPECT_EQ(kinds(FarmPass::collect()), (std::vector<int>{3, 5, 4, 4, 6, 0}));
}

TEST_F(FarmPassTest, AFinishedSeasonStopsAtTheLastStepAndChangesOnlyWhenAsked) {
    setCurrentLevel(221);
    EXPECT_EQ(FarmPass::collect().size(), 12u);
    EXPECT_EQ(FarmPass::getCollectableRewardCount(), 0);
    // The rows keep this season's levels while it waits to be changed.
    EXPECT_EQ(FarmPass::rowLevel(0), 10);
    EXPECT_EQ(FarmPass::rowLevel(19), 200);
    EXPECT_FALSE(FarmPass::changeSeasonIfDue());
    FarmPass::setVip();
    FarmPass::requestSeasonChange();
    EXPECT_TRUE(FarmPass::changeSeasonIfDue());
    EXPECT_EQ(FarmPass::season(), 1);
    // Premium belongs to a season and does not carry over into the next.
    EXPECT_FALSE(FarmPass::isVip());
    // The new season starts after level 200, so the 20 levels won beyond it already make two
    // steps.
    EXPECT_EQ(FarmPass::getCurrentStep(), 2);
    EXPECT_EQ(FarmPass::rowLevel(0), 210);
    EXPECT_FALSE(FarmPass::shouldShowClaim());
}

TEST_F(FarmPassTest, DamagedIndexesReadWithinTheSteps) {
    setCurrentLevel(201);
    // An index below zero reads as nothing collected, so all 12 free rewards are due. One beyond
    // the last step reads as all collected.
    setIntValue(keys::flower_collect_index, -50);
    setIntValue(keys::flower_show_index, -3);
    EXPECT_EQ(FarmPass::getCollectableRewardCount(), 12);
    setIntValue(keys::flower_collect_index, 900);
    EXPECT_EQ(FarmPass::getCollectableRewardCount(), 0);
    EXPECT_TRUE(FarmPass::collect().empty());
}

}  // namespace
