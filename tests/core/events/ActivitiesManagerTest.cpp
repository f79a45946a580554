/*
 * Checks which timed events the manager starts, by level, number already running, cooldown and
 * past run counts. The fixture's hooks work out the time left from the same stored end time that
 * the manager writes at a start, so an event begun by init() counts as running with no further
 * set-up. End times and run counts stay in the store between calls of init(), so a test that needs
 * a clean start for each case has to clear them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>

#include "core/GameClock.h"
#include "core/LevelProgress.h"
#include "core/events/ActivitiesManager.h"
#include "engine/platform/LocalTime.h"
#include "engine/storage/UserDefault.h"
#include "support/CoreFixture.h"
#include "support/GameNamespaces.h"

namespace {

class Calendar : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        engine::LocalTime::setLocal(2026, 12, 31, 12, 0, 0);
        resets.fill(0);
    }
    // Events that keep their end time under their calendar key, as the real ones do.
    void registerAll(int except = -1) {
        // Type 0 gets no hooks here, so a test that needs it has to register it itself.
        for (int t = 1; t < kActivityCount; ++t) {
            if (t == except) continue;
            ActivityHooks hooks;
            // Goes negative once the end has passed, and far below 0 when no end is stored,
            // because endTime falls back to 0.
            hooks.getLeftTime = [t] { return endTime(t) - getNowSecs(); };
            hooks.reset = [this, t] { ++resets[t]; };
            ActivitiesManager::registerEvent(static_cast<EActivitiesType>(t), hooks);
        }
    }
    static int endTime(int t) {
        return static_cast<int>(
            engine::UserDefault::getInstance()->getDoubleForKey(ActivitiesManager::endTimeKey(t).c_str(), 0));
    }
    static void setEndTime(int t, int end) {
        engine::UserDefault::getInstance()->setDoubleForKey(ActivitiesManager::endTimeKey(t).c_str(), end);
    }
    static bool running(int t) {
        const auto& a = ActivitiesManager::actives();
        return std::find(a.begin(), a.end(), t) != a.end();
    }
    std::array<int, kActivityCount> resets{};
};

TEST_F(Calendar, LevelsOpenTheEventsByTheirMinimumLevel) {
    registerAll();
    struct Case { int level; std::vector<int> mayRun; size_t count; };
    for (const Case& c : {Case{25, {}, 0}, Case{26, {kActivityJackpot, kActivityCarRace}, 2},
                          Case{29, {kActivityJackpot, kActivityCarRace, kActivityMonopoly}, 3}}) {
        // Run counts and end times from the level before would leave its events running or cooling
        // down, and change what may start now.
        engine::UserDefault::getInstance()->deleteValueForKey("activities_valid");
        for (int t = 0; t < kActivityCount; ++t) engine::UserDefault::getInstance()->deleteValueForKey(
            ActivitiesManager::endTimeKey(t).c_str());
        setCurrentLevel(c.level);
        ActivitiesManager::init();
        // The count catches an event that opened too early, which the loop over the expected types
        // would not notice.
        EXPECT_EQ(ActivitiesManager::actives().size(), c.count) << c.level;
        for (int t : c.mayRun) EXPECT_TRUE(running(t)) << c.level << " type " << t;
    }
    setCurrentLevel(31);
    engine::UserDefault::getInstance()->deleteValueForKey("activities_valid");
    for (int t = 0; t < kActivityCount; ++t) setEndTime(t, 0);
    ActivitiesManager::init();
    EXPECT_EQ(ActivitiesManager::actives().size(), 4u);
    for (int t : ActivitiesManager::actives()) {
        EXPECT_EQ(resets[t], 1) << t;
        EXPECT_EQ(endTime(t), getNowSecs() + ActivitiesManager::rule(t).duration) << t;
        EXPECT_EQ(ActivitiesManager::getRunCount(t), 1) << t;
    }
}

TEST_F(Calendar, FourRunningEventsStopNewOnesButNotATournamentRound) {
    registerAll();
    int tournamentResets = 0;
    ActivityHooks tournament;
    // No time left but a new round due: together these let the tournament start although four
    // others are running.
    tournament.getLeftTime = [] { return 0; };
    tournament.isNewRoundDue = [] { return true; };
    tournament.reset = [&] { ++tournamentResets; };
    ActivitiesManager::registerEvent(kActivityTournament, tournament);
    setCurrentLevel(100);
    // With 1000 seconds left, these four count as running and fill the limit before init() is
    // called.
    for (int t : {1, 2, 3, 4}) setEndTime(t, getNowSecs() + 1000);
    ActivitiesManager::init();
    EXPECT_EQ(ActivitiesManager::actives().size(), 5u);
    EXPECT_TRUE(running(kActivityTournament));
    EXPECT_EQ(tournamentResets, 1);
    for (int t = 5; t < kActivityCount; ++t) EXPECT_EQ(resets[t], 0) << t;
}

TEST_F(Calendar, TheCooldownCountsFromTheEndEitherWay) {
    ActivityHooks carRace;
    carRace.getLeftTime = [] { return endTime(kActivityCarRace) - getNowSecs(); };
    ActivitiesManager::registerEvent(kActivityCarRace, carRace);
    setCurrentLevel(100);
    const int cooldown = ActivitiesManager::rule(kActivityCarRace).cooldown;
    struct Case { int endOffset; bool starts; };
    // What counts is the distance between now and the stored end, on either side. After the end,
    // one second short of the cooldown still waits and the full cooldown starts. With the end
    // ahead of now, as when the clock was set back, exactly the cooldown is left alone and one
    // second more starts a new run.
    for (const Case& c : {Case{-100, false}, Case{-cooldown + 1, false}, Case{-cooldown, true},
                          Case{cooldown, false}, Case{cooldown + 1, true}}) {
        const int end = getNowSecs() + c.endOffset;
        setEndTime(kActivityCarRace, end);
        ActivitiesManager::init();
        // A start writes a new end time, so a changed value is the sign that the event began.
        EXPECT_EQ(endTime(kActivityCarRace) != end, c.starts) << c.endOffset;
    }
}

TEST_F(Calendar, AnEventThatRanMoreOftenThanTheLeastRunOnesWaits) {
    registerAll();
    setCurrentLevel(100);
    // Run counts by type number, split at the stars. The least is the 0 at place 7, which is what
    // min() has to find.
    engine::UserDefault::getInstance()->setStringForKey("activities_valid", "3*3*3*2*3*3*3*0*5*5*5*5*5*5*5*5");
    ActivitiesManager::init();
    EXPECT_EQ(ActivitiesManager::min(), 0);
    for (int t = 0; t < kActivityCount; ++t) {
        if (t == kActivityShell || t == kActivityTreasureWheel) continue;
        EXPECT_FALSE(running(t)) << t;
    }
    EXPECT_TRUE(running(kActivityShell));
    EXPECT_TRUE(running(kActivityTreasureWheel));
}

TEST_F(Calendar, AShortRunCountListReadsZerosAndIsWrittenBackWhole) {
    // The empty piece keeps its place and reads as 0, so the 7 still belongs to type 2. Types past
    // the end of the list read as 0 as well.
    engine::UserDefault::getInstance()->setStringForKey("activities_valid", "4**7");
    EXPECT_EQ(ActivitiesManager::getRunCount(0), 4);
    EXPECT_EQ(ActivitiesManager::getRunCount(1), 0);
    EXPECT_EQ(ActivitiesManager::getRunCount(2), 7);
    EXPECT_EQ(ActivitiesManager::getRunCount(9), 0);
    ActivitiesManager::addRunCount(9);
    // The write covers all sixteen types: gaps become 0 and place 9 alone goes up by one.
    EXPECT_EQ(engine::UserDefault::getInstance()->getStringForKey("activities_valid"), "4*0*7*0*0*0*0*0*0*1*0*0*0*0*0*0");
}

TEST_F(Calendar, OnlyRegisteredEventsStartAndAStartResetsOnlyItself) {
    registerAll(kActivityMagicalSale);
    setCurrentLevel(100);
    for (int round = 0; round < 8; ++round) {
        ActivitiesManager::init();
        EXPECT_FALSE(running(kActivityMagicalSale));
        // Six days between rounds give running events time to end and others a chance to begin.
        engine::LocalTime::advance(6 * 86400.0);
    }
    EXPECT_EQ(ActivitiesManager::getRunCount(kActivityMagicalSale), 0);
    // Still 0 means that no start ever wrote an end time for it.
    EXPECT_EQ(endTime(kActivityMagicalSale), 0);
    int started = 0;
    for (int t = 1; t < kActivityCount; ++t) started += ActivitiesManager::getRunCount(t);
    int resetCount = 0;
    for (int t = 1; t < kActivityCount; ++t) resetCount += resets[t];
    // A start adds one run and calls one reset, so equal totals show that no start reset another
    // event as well. Type 0 is left out of both sums, having no reset hook.
    EXPECT_EQ(resetCount, started);
}

}  // namespace
