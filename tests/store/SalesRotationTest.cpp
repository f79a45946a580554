#include <gtest/gtest.h>

#include "core/GameClock.h"
#include "core/KeyValue.h"
#include "core/LevelProgress.h"
#include "engine/platform/LocalTime.h"
#include "engine/storage/UserDefault.h"
#include "names/KeyNames.h"
#include "store/sales/SalesManager.h"
#include "support/CoreFixture.h"

namespace {

class SalesRotationTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        engine::LocalTime::setLocal(2026, 6, 1, 12, 0, 0);
    }
    void setEnd(double end) { store()->setDoubleForKey("sales_endtime", end); }
    double end() { return store()->getDoubleForKey("sales_endtime", 0.0); }
};

struct StartCase {
    const char* name;
    int level;
    int endFromNow;  // stored end minus now; kNever: no sale yet
    bool starts;
};
constexpr int kNever = 1 << 30;

// When a home visit starts a new sale: by level, and by how the last one's end lies to now.
TEST_F(SalesRotationTest, ANewSaleStartsByLevelAndTheDayAfterTheLastEnded) {
    const StartCase cases[] = {
        {"level 18 never", 18, kNever, false},
        {"level 19 never", 19, kNever, true},
        {"running", 19, 1000, false},
        {"ends this second", 19, 0, false},
        {"ended 1000 s ago", 30, -1000, false},
        {"ended 86399 s ago", 30, -86399, false},
        {"ended 86400 s ago", 30, -86400, true},
        {"1800 ahead", 30, 1800, false},
        {"1801 ahead: clock set back", 30, 1801, true},
    };
    for (const auto& c : cases) {
        setCurrentLevel(c.level);
        store()->deleteValueForKey("sales_endtime");
        if (c.endFromNow != kNever) setEnd(getNowSecs() + c.endFromNow);
        const double before = end();
        EXPECT_EQ(SalesManager::checkStart(), c.starts) << c.name;
        EXPECT_EQ(end(), c.starts ? getNowSecs() + 1800.0 : before) << c.name;
    }
}

struct TypeCase {
    int counts[5];
    int chosen;
};

// The type shown least often starts; a tie goes to the lowest type.
TEST_F(SalesRotationTest, TheTypeShownLeastOftenStarts) {
    const TypeCase cases[] = {{{0, 0, 0, 0, 0}, 0}, {{3, 2, 2, 5, 2}, 1}, {{1, 1, 1, 1, 0}, 4}, {{2, 1, 1, 0, 0}, 3}};
    for (const auto& c : cases) {
        for (int t = 0; t < 5; ++t) setIntValue(keys::sales_show_times(t), c.counts[t]);
        SalesManager::reset();
        EXPECT_EQ(SalesManager::getType(), c.chosen);
        EXPECT_EQ(SalesManager::getShowCount(c.chosen), c.counts[c.chosen] + 1);
    }
}

// Over days of visits the five types come in turn, each running 1800 s and opening by itself once.
TEST_F(SalesRotationTest, TypesComeInTurnAndEachOpensByItselfOnce) {
    setCurrentLevel(40);
    for (int run = 0; run < 7; ++run) {
        ASSERT_TRUE(SalesManager::checkStart()) << run;
        EXPECT_EQ(SalesManager::getType(), run % 5);
        EXPECT_EQ(SalesManager::getLeftTime(), 1800);
        EXPECT_TRUE(SalesManager::shouldAutoShow());
        setIntValue(keys::sales_canshow, 1);  // what show() stores
        EXPECT_FALSE(SalesManager::shouldAutoShow());
        engine::LocalTime::advance(1800);
        EXPECT_EQ(SalesManager::getLeftTime(), -1);
        EXPECT_FALSE(SalesManager::checkStart());
        engine::LocalTime::advance(86400);
    }
}

}  // namespace
