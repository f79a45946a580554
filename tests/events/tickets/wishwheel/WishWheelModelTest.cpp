/*
 * Checks the wheel's rules without opening a screen: the tests write stored values such as wwt and
 * wwreward or call WishWheel::reset(), then read the outcome through WishWheel's static functions.
 * The spins made since a reset decide which sectors a draw may hit. The kept bonus sets both the
 * size of the pack and the angle the wheel faces, and granting the pack puts bonus, tickets and
 * spins back to their start.
 */
#include <gtest/gtest.h>

#include <set>

#include "core/ItemCoinsCount.h"
#include "core/ItemManager.h"
#include "engine/base/RandomSource.h"
#include "engine/platform/LocalTime.h"
#include "events/tickets/wishwheel/WishWheel.h"
#include "support/CoreFixture.h"

namespace {

using tickets::WishWheel;

class WishWheelModelTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        engine::LocalTime::setLocal(2026, 6, 1, 12, 0, 0);
    }
    void setInt(const char* key, int v) { store()->setIntegerForKey(key, v); }
};

TEST_F(WishWheelModelTest, TicketsAndBonusReadWithinTheirRanges) {
    struct Case {
        bool stored;
        int tickets, bonus, ticketsRead, bonusRead;
    } cases[] = {
        {false, 0, 0, 10, 30}, {true, -7, 10, 0, 30}, {true, 9, 30, 9, 30},
        {true, 25, 200, 25, 200}, {true, 10, 31, 10, 31},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tickets * 1000 + c.bonus);
        // Without the two keys the first case reads the defaults, 10 tickets and 30 percent. A
        // negative ticket count reads as 0, while 25 stays 25 and gives 25 / 10 = 2 spins.
        store()->deleteValueForKey("wwt");
        store()->deleteValueForKey("wwreward");
        if (c.stored) {
            setInt("wwt", c.tickets);
            setInt("wwreward", c.bonus);
        }
        EXPECT_EQ(WishWheel::tickets(), c.ticketsRead);
        EXPECT_EQ(WishWheel::bonus(), c.bonusRead);
        EXPECT_EQ(WishWheel::spinsAvailable(), c.ticketsRead / 10);
    }
}

TEST_F(WishWheelModelTest, EverySectorIsAllowedOnlyAfterItsSpins) {
    // The sectors 100, 50, 200, 30, 120, 90, 160, 70 and the spins each waits for.
    const int waits[WishWheel::kSectors] = {3, 0, 10, 0, 5, 0, 7, 0};
    for (int spins = 0; spins <= 12; ++spins)
        for (int s = 0; s < WishWheel::kSectors; ++s)
            EXPECT_EQ(WishWheel::isSectorAllowed(s, spins), spins >= waits[s]) << s << " after " << spins;
    // The sectors have the indices 0 to 7, so 8 is refused however many spins were made.
    EXPECT_FALSE(WishWheel::isSectorAllowed(8, 99));
}

TEST_F(WishWheelModelTest, TheFirstThreeSpinsHitOnlyTheSmallSectors) {
    engine::RandomSource::get().fixSeed(3);
    std::set<int> hit;
    for (int round = 0; round < 40; ++round) {
        WishWheel::reset();
        // The three draws see 0, 1 and 2 earlier spins, because drawSector() raises the count
        // itself; sector 0 waits for 3 and stays out. The sets are equal only if the 120 draws
        // also reach all four small sectors, which the fixed seed makes repeatable.
        for (int spin = 0; spin < 3; ++spin) hit.insert(WishWheel::drawSector());
        EXPECT_EQ(WishWheel::spinTimes(), 3);
    }
    EXPECT_EQ(hit, (std::set<int>{1, 3, 5, 7}));
}

TEST_F(WishWheelModelTest, TheBonusIsKeptOnlyWhenBeaten) {
    WishWheel::reset();
    // A reset leaves the bonus at 30, and an equal percentage does not beat it.
    EXPECT_FALSE(WishWheel::keepBonus(30));
    EXPECT_TRUE(WishWheel::keepBonus(90));
    EXPECT_FALSE(WishWheel::keepBonus(70));
    EXPECT_EQ(WishWheel::bonus(), 90);
    WishWheel::takeSpinTickets();
    EXPECT_EQ(WishWheel::tickets(), 0);
    // Taking tickets with none left stops at 0 and does not go to -10.
    WishWheel::takeSpinTickets();
    EXPECT_EQ(WishWheel::tickets(), 0);
}

TEST_F(WishWheelModelTest, ThePackGrowsWithTheBonus) {
    struct Case {
        int bonus, coins, booster;
    } cases[] = {{30, 23000, 2}, {50, 27000, 3}, {70, 30000, 3}, {90, 34000, 3},
                 {100, 36000, 4}, {120, 39000, 4}, {160, 46000, 5}, {200, 54000, 6}, {10, 23000, 2}};
    // The last row shows the lower end: a bonus of 10 still gets the pack of 30.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bonus);
        const WishWheel::Pack pack = WishWheel::packAmounts(c.bonus);
        EXPECT_EQ(pack[0], c.coins);
        for (int i = 1; i < WishWheel::kPackEntries; ++i) EXPECT_EQ(pack[i], c.booster);
    }
}

TEST_F(WishWheelModelTest, TheWheelFacesTheSectorOfTheBonus) {
    struct Case {
        int bonus;
        float angle;
    } cases[] = {{200, 90}, {100, 0}, {50, 45}, {30, 135}, {120, 180}, {160, 270}, {70, 315}, {90, 225}, {55, 0}};
    // The angle is the sector's index times 45: 160 has index 6, so 270. A bonus found on no
    // sector, such as 55, gives 0, the same as 100.
    for (const Case& c : cases) EXPECT_EQ(WishWheel::rotationOf(c.bonus), c.angle) << c.bonus;
}

TEST_F(WishWheelModelTest, AGrantedPackCreditsAtTheKeptBonusAndStartsOver) {
    setInt("wwreward", 200);
    setInt("wwt", 3);
    setInt("ww_spin_times", 12);
    const int b0 = ItemManager::getCount(0), b2 = ItemManager::getCount(2), coins = ItemCoinsCount::count();
    // The amounts must come from the bonus before the reset: 200 pays 54000 coins and 6 boosters,
    // where 30 would pay 23000 and 2.
    const WishWheel::Pack pack = WishWheel::grantPack();
    EXPECT_EQ(pack[0], 54000);
    EXPECT_EQ(ItemCoinsCount::count(), coins + 54000);
    EXPECT_EQ(ItemManager::getCount(0), b0 + 6);
    EXPECT_EQ(ItemManager::getCount(2), b2 + 6);
    EXPECT_EQ(WishWheel::bonus(), 30);
    EXPECT_EQ(WishWheel::tickets(), 10);
    EXPECT_EQ(WishWheel::spinTimes(), 0);
}

}  // namespace
