/*
 * Tests the monthly quest's rules on stored values: which levels count, how claims are recorded,
 * what the VIP track adds and when a new quest starts. Claims are kept per track as flags joined
 * by '*', one for each tier of ten levels. The clock is set to June 2026 and the level to 100,
 * above the limit of 67, so tests that need another date or level change it themselves.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "core/ItemManager.h"
#include "core/KeyValue.h"
#include "core/LevelProgress.h"
#include "engine/platform/LocalTime.h"
#include "names/KeyNames.h"
#include "events/progress/monthly/MonthlyQuest.h"
#include "support/CoreFixture.h"

namespace {

class MonthlyQuestTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        engine::LocalTime::setLocal(2026, 6, 10, 12, 0, 0);
        setCurrentLevel(100);
    }
    void setText(const char* key, const std::string& text) { store()->setStringForKey(key, text); }
    std::string text(const char* key) { return store()->getStringForKey(key, "<none>"); }
};

TEST_F(MonthlyQuestTest, LevelsCountFromLevel67) {
    // The limit itself counts: a win at 66 is ignored and one at 67 is the first to be added.
    setCurrentLevel(66);
    MonthlyQuest::addWonLevel();
    EXPECT_EQ(MonthlyQuest::finishedLevels(), 0);
    setCurrentLevel(67);
    MonthlyQuest::addWonLevel();
    EXPECT_EQ(MonthlyQuest::finishedLevels(), 1);
}

struct FlagCase {
    const char* stored;
    size_t length;
    int firstSet, secondSet, thirdSet;
};

TEST_F(MonthlyQuestTest, StoredClaimStringsReadAsFlags) {
    // Short texts are filled up to 30 flags with false, while 32 stored flags are all kept. Any
    // number but zero is true and text that is no number is false, so x*7* reads as 0, 1, 0.
    const FlagCase cases[] = {
        {"", 30, 0, 0, 0}, {"1*0*1", 30, 1, 0, 1}, {"x*7*", 30, 0, 1, 0},
        {"1*1*1*1*1*1*1*1*1*1*1*1*1*1*1*1*1*1*1*1*1*1*1*1*1*1*1*1*1*1*1*1", 32, 1, 1, 1},
    };
    for (const FlagCase& c : cases) {
        setText("monthly_collected", c.stored);
        // The flags are held in memory, so they must be loaded again after the stored text
        // changes.
        MonthlyQuest::loadCollected();
        ASSERT_EQ(MonthlyQuest::collected().size(), c.length) << c.stored;
        EXPECT_EQ(MonthlyQuest::collected()[0], c.firstSet != 0) << c.stored;
        EXPECT_EQ(MonthlyQuest::collected()[1], c.secondSet != 0) << c.stored;
        EXPECT_EQ(MonthlyQuest::collected()[2], c.thirdSet != 0) << c.stored;
        // Index 29 lies in the filled-up part of the short texts and must be false. The 32-flag
        // case really has a 1 there and is left out.
        EXPECT_FALSE(MonthlyQuest::collected()[29] && c.length == 30) << c.stored;
    }
}

TEST_F(MonthlyQuestTest, ClaimsBookTheirFlagAndCountDown) {
    setIntValue(keys::monthly_finished_level, 25);
    // 25 levels reach tiers 0 and 1, and without VIP only their normal rewards count.
    EXPECT_EQ(MonthlyQuest::getCollectableRewardCount(), 2);
    const Item first = MonthlyQuest::claim(0, false);
    EXPECT_EQ(first.kind, 11);
    EXPECT_EQ(first.count, 1000);
    // A refused claim returns kItemNone and books nothing, which is why the stored text below
    // still shows tier 1 as open.
    EXPECT_EQ(MonthlyQuest::claim(0, false).kind, kItemNone);  // once
    EXPECT_EQ(MonthlyQuest::claim(2, false).kind, kItemNone);  // not reached
    EXPECT_EQ(MonthlyQuest::claim(1, true).kind, kItemNone);   // no VIP track
    EXPECT_EQ(text("monthly_collected").substr(0, 4), "1*0*");
    EXPECT_EQ(MonthlyQuest::getCollectableRewardCount(), 1);
    MonthlyQuest::setVip();
    // One normal reward is left at tier 1, and VIP adds tiers 0 and 1 of its own track: 1 + 2 = 3.
    EXPECT_EQ(MonthlyQuest::getCollectableRewardCount(), 3);
    // Kind 0 is a real item here, not a refusal, as the falling count confirms.
    EXPECT_EQ(MonthlyQuest::claim(1, true).kind, 0);
    EXPECT_EQ(MonthlyQuest::getCollectableRewardCount(), 2);
}

TEST_F(MonthlyQuestTest, VipSumsSplitReachedAndComing) {
    struct SumCase {
        int finished;
        std::map<int, int> reached, coming;
    };
    // Ten finished levels move the first tier from coming to reached: kind 30 splits its 55 into 5
    // and 50, kind 32 its 30 into 5 and 25.
    const SumCase cases[] = {
        {0, {}, {{0, 10}, {1, 10}, {2, 10}, {3, 10}, {4, 15}, {5, 10}, {6, 10}, {11, 120000},
                 {30, 55}, {31, 55}, {32, 30}, {33, 30}}},
        {10, {{30, 5}, {31, 5}, {32, 5}, {33, 5}},
         {{0, 10}, {1, 10}, {2, 10}, {3, 10}, {4, 15}, {5, 10}, {6, 10}, {11, 120000},
          {30, 50}, {31, 50}, {32, 25}, {33, 25}}},
    };
    // Removes kinds whose sum is 0, so the comparison does not depend on whether vipSums() lists
    // them.
    auto shown = [](const std::map<int, int>& sums) {
        std::map<int, int> kept;
        for (auto [kind, n] : sums)
            if (n > 0) kept[kind] = n;
        return kept;
    };
    for (const SumCase& c : cases) {
        setIntValue(keys::monthly_finished_level, c.finished);
        EXPECT_EQ(shown(MonthlyQuest::vipSums(true)), c.reached) << c.finished;
        EXPECT_EQ(shown(MonthlyQuest::vipSums(false)), c.coming) << c.finished;
    }
}

TEST_F(MonthlyQuestTest, ResetEmptiesTheQuestAndThePercentItems) {
    setIntValue(keys::monthly_finished_level, 40);
    MonthlyQuest::setVip();
    setText("monthly_collected", "1*1");
    ItemManager::addCount(kItemBonusAll, 7);
    MonthlyQuest::reset();
    EXPECT_EQ(MonthlyQuest::finishedLevels(), 0);
    EXPECT_FALSE(MonthlyQuest::isVip());
    EXPECT_EQ(text("monthly_collected"), "");
    EXPECT_EQ(text("monthly_collected_vip"), "");
    // Walks the kinds by number, so it relies on the percent items having consecutive values
    // between these two.
    for (int kind = kItemBonusLevelCoins; kind <= kItemBonusStarChest; ++kind) EXPECT_EQ(ItemManager::getCount(kind), 0);
}

// The month alone does not tell a quest of June 2026 from one of June 2027.
TEST_F(MonthlyQuestTest, ANewMonthOrYearStartsANewQuest) {
    struct MonthCase {
        int year, month;
        bool resets;
    };
    const MonthCase cases[] = {{2026, 6, false}, {2026, 7, true}, {2027, 6, true}};
    for (const MonthCase& c : cases) {
        // An index of 0 stands for no recorded month, so the first call only notes the current
        // date and does not report a new quest.
        setIntValue(keys::monthly_index, 0);
        EXPECT_FALSE(MonthlyQuest::startMonthIfNew());  // records June 2026
        setIntValue(keys::monthly_finished_level, 30);
        // The clock moves only after June 2026 is recorded, so the next call compares two dates.
        // June 2027 has the same month and resets through the year alone.
        engine::LocalTime::setLocal(c.year, c.month, 10, 12, 0, 0);
        EXPECT_EQ(MonthlyQuest::startMonthIfNew(), c.resets) << c.year << "-" << c.month;
        EXPECT_EQ(MonthlyQuest::finishedLevels(), c.resets ? 0 : 30) << c.year << "-" << c.month;
        // Puts the clock back so that the next case records June 2026 again.
        engine::LocalTime::setLocal(2026, 6, 10, 12, 0, 0);
    }
}

TEST_F(MonthlyQuestTest, BelowLevel67TheMonthIsNotChecked) {
    // The stored month differs from June and would start a new quest at level 67 or above. At 66
    // the check is skipped and the 30 levels stay.
    setIntValue(keys::monthly_index, 3);
    setIntValue(keys::monthly_finished_level, 30);
    setCurrentLevel(66);
    EXPECT_FALSE(MonthlyQuest::startMonthIfNew());
    EXPECT_EQ(MonthlyQuest::finishedLevels(), 30);
}

}  // namespace
