/*
 * Checks the tournament's rules without a screen: places, opponents' growth, the end mail, when a
 * new round is due, and the repair of stored lists. The tests write a period straight into the
 * store and then ask the static Tournament functions, which share that store and keep values
 * between calls. A new case therefore drops the cached state first, or it would be answered from
 * the one before. The fixed clock makes the distance to the period's end exact.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/GameClock.h"
#include "core/KeyValue.h"
#include "core/LevelProgress.h"
#include "engine/platform/LocalTime.h"
#include "home/inbox/LayerInbox.h"
#include "names/KeyNames.h"
#include "events/progress/tournament/Tournament.h"
#include "support/CoreFixture.h"

namespace {

// Thirty targets, highest first, with equal values at the low end so that ties can be tried.
const char* kTargets = "100*90*80*70*60*50*40*30*20*18*16*14*12*10*9*8*7*6*5*5*4*4*3*3*2*2*1*1*1*1";

class TournamentTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        engine::LocalTime::setLocal(2026, 6, 10, 12, 0, 0);
        setCurrentLevel(40);
    }
    // A period ending `fromNow` seconds from now with the fixed targets above.
    void setPeriod(int fromNow, int stars, int round = 1) {
        // Comes before the writes, so that nothing cached from an earlier case outlives the new
        // values.
        engine::resetEngine();
        store()->setDoubleForKey("tournament_endtime", static_cast<double>(getNowSecs() + fromNow));
        store()->setStringForKey("tournament_end_stars", kTargets);
        setIntValue(keys::tournament_user_star, stars);
        setIntValue(keys::tournament_idx, round);
    }
};

// A place is the number of opponents with strictly more stars, so a tie goes to the player. With 5
// stars, the eighteen targets from 100 down to 6 are above, which gives 18; with 0 all thirty are
// above, and 30 means no place in the list.
TEST_F(TournamentTest, PlacesWithTiesAndWithoutStars) {
    struct RankCase {
        int stars, place;
    };
    // The period is over: the opponents show their whole targets.
    const RankCase cases[] = {{0, 30}, {100, 0}, {101, 0}, {90, 1}, {89, 2}, {20, 8}, {5, 18}, {1, 26}};
    for (const RankCase& c : cases) {
        setPeriod(-10, c.stars);
        EXPECT_EQ(Tournament::getPlayerRank(), c.place) << c.stars;
    }
}

// With 85 stars the player slips in between 90 and 80. Places before the player keep their
// opponent's index, and places after it are one higher than the index: place 3 holds opponent 2
// with 80 stars.
TEST_F(TournamentTest, TheListAroundThePlayer) {
    setPeriod(-10, 85);
    ASSERT_EQ(Tournament::getPlayerRank(), 2);
    EXPECT_EQ(Tournament::getStarsAt(1), 90);
    EXPECT_EQ(Tournament::getStarsAt(2), 85);
    EXPECT_EQ(Tournament::getStarsAt(3), 80);
    EXPECT_EQ(Tournament::getOpponentName(1), Tournament::names()[1]);
    EXPECT_EQ(Tournament::getOpponentName(3), Tournament::names()[2]);
    EXPECT_NE(Tournament::getOpponentName(2), Tournament::names()[2]);
}

TEST_F(TournamentTest, OpponentsGrowWithTheTimePassed) {
    // Half of the window is left, so half has passed and the target of 100 shows as 50.
    setPeriod(Tournament::kWindow / 2, 0);
    EXPECT_EQ(Tournament::vectorStars()[0], 50);
    EXPECT_EQ(Tournament::getLeftTime(), Tournament::kWindow / 2);
}

TEST_F(TournamentTest, TheMailPaysPlacesOneToTenOnce) {
    struct MailCase {
        int stars, round, mails, coins;
    };
    // 18 stars have nine targets above them and take the tenth place, the last that pays; 17 fall
    // to the eleventh and get no mail. Round 2 pays three times the others here: 90000 against
    // 30000 for the first place, 6000 against 2000 for the tenth.
    const MailCase cases[] = {{0, 2, 0, 0}, {101, 2, 1, 90000}, {101, 3, 1, 30000}, {18, 2, 1, 6000},
                              {18, 1, 1, 2000}, {17, 2, 0, 0}};
    for (const MailCase& c : cases) {
        // Empties the inbox, so that the count covers this case's mail alone.
        store()->setStringForKey("inbox_mails", "");
        setPeriod(-Tournament::kWindow, c.stars, c.round);
        ASSERT_TRUE(Tournament::isNewRoundDue()) << c.stars;
        Tournament::reset();
        // Makes loadMails read what reset() stored, not what is still held in memory.
        engine::resetEngine();
        LayerInbox::loadMails();
        ASSERT_EQ(LayerInbox::mailCount(), c.mails) << c.stars << " round " << c.round;
        if (c.mails == 1) { EXPECT_EQ(LayerInbox::getMail(0).value, c.coins) << c.stars; }
        if (c.stars > 0) { EXPECT_EQ(Tournament::getStars(), 0); }
    }
}

// Stars cached while the period ran must not decide the place of the mail.
TEST_F(TournamentTest, TheMailRanksAgainstTheFinalStars) {
    // Only 60 seconds of the window have passed.
    setPeriod(Tournament::kWindow - 60, 20);
    ASSERT_EQ(Tournament::getPlayerRank(), 0);  // the opponents have barely started
    engine::LocalTime::setLocal(2026, 6, 16, 12, 0, 0);
    ASSERT_TRUE(Tournament::isNewRoundDue());
    // The test makes no call to reset() here; the mail is there once the mails are loaded.
    LayerInbox::loadMails();
    ASSERT_EQ(LayerInbox::mailCount(), 1);
    // Against the full targets, eight opponents from 100 to 30 beat 20 stars, so the player is
    // ninth. The place cached above would have made it the first.
    EXPECT_EQ(LayerInbox::getMail(0).kind, 9);
}

TEST_F(TournamentTest, NewRoundRule) {
    struct DueCase {
        int level, fromNow;
        bool due;
    };
    // The end alone does not bring a new round: 100 seconds after it none is due, a full window
    // after it one is. Level 30 gets none even then. An end further away than one window cannot
    // come from a period started now, so it counts as due too.
    const DueCase cases[] = {
        {30, -Tournament::kWindow, false}, {40, 100, false},  {40, -100, false},
        {40, -Tournament::kWindow, true},  {40, Tournament::kWindow + 1, true},  // the clock set back
    };
    for (const DueCase& c : cases) {
        setCurrentLevel(c.level);
        setPeriod(c.fromNow, 0);
        EXPECT_EQ(Tournament::isNewRoundDue(), c.due) << c.level << " " << c.fromNow;
    }
    // A store without an end time also asks for a new round.
    store()->deleteValueForKey("tournament_endtime");
    EXPECT_TRUE(Tournament::isNewRoundDue());
}

TEST_F(TournamentTest, ANewPeriodRuns) {
    // No period is stored beforehand, so this is a first start.
    Tournament::reset();
    EXPECT_GT(Tournament::getLeftTime(), 0);
    EXPECT_TRUE(Tournament::shouldAutoShow());
    Tournament::addStars(3);
    EXPECT_EQ(Tournament::getStars(), 3);
    const std::set<std::string> distinct(Tournament::names().begin(), Tournament::names().end());
    EXPECT_EQ(distinct.size(), 30u);
    Tournament::setShowed();
    // The board offers itself once per period, until setShowed() marks it as seen.
    EXPECT_FALSE(Tournament::shouldAutoShow());
}

// Lists stored short or damaged would leave places without an opponent: they are drawn again.
TEST_F(TournamentTest, ShortStoredListsAreRegenerated) {
    const char* stored[] = {"", "5*4*3", "Ann*Bo", "a*b*c*d*e*f*g*h*i*j*k"};
    for (const char* text : stored) {
        setPeriod(-10, 0);
        store()->setStringForKey("tournament_end_stars", text);
        store()->setStringForKey("tournament_names", text);
        EXPECT_EQ(Tournament::vectorStars().size(), 30u) << text;
        EXPECT_EQ(Tournament::names().size(), 30u) << text;
        // The player has no stars and so no place, which leaves all thirty places to opponents.
        for (int place = 0; place < 30; ++place) EXPECT_FALSE(Tournament::getOpponentName(place).empty()) << text;
        setIntValue(keys::tournament_user_star, 1);
        EXPECT_LE(Tournament::getPlayerRank(), 30);
    }
}

}  // namespace
