/*
 * Checks the jigsaw event's model: the stored record, the change of tickets into dice, the roll,
 * the rewards and the placing of pieces. The state is one string of numbers joined by '*':
 * tickets, dice, die face, sixteen piece flags, the flag of the convert notice and the guide step.
 * Tests write such a string, restart the engine so that it is read afresh, and then call Jigsaw's
 * static functions. A turn runs from roll(), which spends a die and sets rewardIndex(), to
 * claim(), which pays that face and places a piece if the face asks for one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameClock.h"
#include "engine/base/RandomSource.h"
#include "engine/platform/LocalTime.h"
#include "engine/storage/UserDefault.h"
#include "events/tickets/jigsaw/Jigsaw.h"
#include "support/CoreFixture.h"

namespace {

using tickets::Jigsaw;

class JigsawModelTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        engine::LocalTime::setLocal(2026, 6, 1, 12, 0, 0);
    }
    // A new run of the program on the same store: the record is read again.
    void storeRecord(const std::string& text) {
        // The text must be stored before the reset: the store outlives it, while the record held
        // in memory does not.
        store()->setStringForKey("jigsaw_config", text);
        engine::resetEngine();
        // Set again after the reset, so that each run sees the same moment.
        engine::LocalTime::setLocal(2026, 6, 1, 12, 0, 0);
    }
    std::string stored() { return store()->getStringForKey("jigsaw_config", ""); }
    // Marks pieces 0 to count - 1 and clears none, so a smaller count needs a fresh record first.
    void placeAll(int count) {
        for (int k = 0; k < count; ++k) Jigsaw::setPieceOwned(k, true);
    }
};

struct RecordCase {
    const char* name;
    const char* text;
    int tickets, dice, face, pieces, guide;
};

TEST_F(JigsawModelTest, TheStoredRecordReadsByItsRules) {
    // Dice one past the int range read as 0, face 9 is cut to 5, and a piece flag counts when it
    // is not zero, so 1, 1 and -5 make three pieces. The last field, index 20, is the guide step.
    const std::string big = "3*2147483648*9*1*1*-5*0*0*0*0*0*0*0*0*0*0*0*0*0*0*2";
    const RecordCase cases[] = {
        {"missing", "", 0, 0, 0, 0, 0},
        {"one field is ignored", "5", 0, 0, 0, 0, 0},
        {"two fields pad with zeros", "3*1", 3, 1, 0, 0, 0},
        {"letters read as the default", "abc*7", 0, 7, 0, 0, 0},
        {"past the int range and odd values", big.c_str(), 3, 0, 5, 3, 2},
        {"a face below the range", "0*0*-4", 0, 0, 0, 0, 0},
    };
    for (const RecordCase& c : cases) {
        SCOPED_TRACE(c.name);
        storeRecord(c.text);
        EXPECT_EQ(Jigsaw::ticket(), c.tickets);
        EXPECT_EQ(Jigsaw::dice(), c.dice);
        EXPECT_EQ(Jigsaw::getDieFace(), c.face);
        EXPECT_EQ(Jigsaw::getPieceCount(), c.pieces);
        EXPECT_EQ(Jigsaw::getGuideStep(), c.guide);
    }
}

TEST_F(JigsawModelTest, ALongerRecordIsKeptWholeAndAFreshRunStoresTwentyOneFields) {
    storeRecord("1*2*3*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0*44*55");
    Jigsaw::addTicket(1);
    // Only the first field changes; the two fields past the twenty-first are written back as they
    // were.
    EXPECT_EQ(stored(), "2*2*3*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0*44*55");
    storeRecord("");
    Jigsaw::reset();
    // A fresh run starts with two dice.
    EXPECT_EQ(stored(), "0*2*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0");
}

TEST_F(JigsawModelTest, ResetKeepsOnlyTheGuideStep) {
    // Field 19 is the convert notice's flag and field 20 the guide step; the reset clears the
    // first and keeps the second.
    storeRecord("9*0*4*1*1*1*0*0*0*0*0*0*0*0*0*0*0*0*0*1*3");
    Jigsaw::reset();
    EXPECT_EQ(Jigsaw::ticket(), 0);
    EXPECT_EQ(Jigsaw::dice(), 2);
    EXPECT_EQ(Jigsaw::getPieceCount(), 0);
    EXPECT_FALSE(Jigsaw::isConvertShown());
    EXPECT_EQ(Jigsaw::getGuideStep(), 3);
}

TEST_F(JigsawModelTest, CountsNeverGoBelowZeroAndOutOfRangeArgumentsChangeNothing) {
    Jigsaw::addTicket(-5);
    Jigsaw::addDice(-1);
    EXPECT_EQ(Jigsaw::ticket(), 0);
    EXPECT_EQ(Jigsaw::dice(), 0);
    Jigsaw::setDieFace(3);
    // A face outside 0 to 5 is ignored by the setter, unlike one in the stored record, which is
    // cut to the range.
    Jigsaw::setDieFace(6);
    Jigsaw::setDieFace(-1);
    EXPECT_EQ(Jigsaw::getDieFace(), 3);
    // Pieces are numbered 0 to 15, so 16 is the first index out of range.
    Jigsaw::setPieceOwned(16, true);
    Jigsaw::setPieceOwned(-1, true);
    EXPECT_EQ(Jigsaw::getPieceCount(), 0);
    EXPECT_FALSE(Jigsaw::isPieceOwned(16));
}

TEST_F(JigsawModelTest, OpeningTheScreenMakesTwoDicePerTenTickets) {
    struct Case {
        // 27 tickets hold two full tens: they give four dice on top of the one there, and 7
        // tickets stay.
        int tickets, dice, ticketsAfter, diceAfter;
    } cases[] = {{27, 1, 7, 5}, {9, 0, 9, 0}, {10, 0, 0, 2}, {0, 3, 0, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tickets);
        storeRecord(std::to_string(c.tickets) + "*" + std::to_string(c.dice));
        Jigsaw::convertTickets();
        EXPECT_EQ(Jigsaw::ticket(), c.ticketsAfter);
        EXPECT_EQ(Jigsaw::dice(), c.diceAfter);
        // Fewer than ten tickets are left in each case, so the second term is 0 and nothing more
        // is promised.
        EXPECT_EQ(Jigsaw::promisedDice(), c.diceAfter + c.ticketsAfter / 10);
    }
}

TEST_F(JigsawModelTest, TheRunLastsOneDay) {
    const int now = getNowSecs();
    struct Case {
        // The time left is valid from 1 to 86400 seconds. An end that is reached, past or more
        // than a day ahead gives -1.
        int end, left;
    } cases[] = {{now, -1}, {now + 86400, 86400}, {now + 86401, -1}, {now - 5, -1}, {now + 60, 60}};
    for (const Case& c : cases) {
        store()->setDoubleForKey("jigsaw_endtime", c.end);
        engine::resetEngine();
        engine::LocalTime::setLocal(2026, 6, 1, 12, 0, 0);
        EXPECT_EQ(Jigsaw::getLeftTime(), c.left) << c.end - now;
    }
}

TEST_F(JigsawModelTest, ARollWithNoDieIsRefused) {
    storeRecord("0*0*2");
    // rewardIndex() returns a reference, so a test can put a face in place through it.
    Jigsaw::rewardIndex() = -1;
    EXPECT_EQ(Jigsaw::roll(), -1);
    EXPECT_EQ(Jigsaw::rewardIndex(), -1);
    EXPECT_EQ(Jigsaw::getDieFace(), 2);
    EXPECT_EQ(Jigsaw::faceReward().item, -1);
}

TEST_F(JigsawModelTest, ARollSpendsOneDieAndStoresItsFace) {
    storeRecord("0*3");
    for (int i = 0; i < 3; ++i) {
        const int face = Jigsaw::roll();
        ASSERT_GE(face, 0);
        ASSERT_LT(face, Jigsaw::kFaces);
        EXPECT_EQ(Jigsaw::getDieFace(), face);
        EXPECT_EQ(Jigsaw::rewardIndex(), face);
    }
    EXPECT_EQ(Jigsaw::dice(), 0);
    // The three dice are spent, so the fourth roll is refused.
    EXPECT_EQ(Jigsaw::roll(), -1);
}

TEST_F(JigsawModelTest, EachFacePaysItsReward) {
    struct Case {
        int face, pieces, item, amount, faceAfter;
        bool convert;
    } cases[] = {
        {0, 0, 6, 1, 0, false},   {1, 0, 11, 2000, 1, false}, {2, 0, 3, 1, 2, false},
        {3, 0, 4, 1, 3, false},   {4, 0, 35, 1, 4, false},    {5, 15, 35, 1, 5, false},
        {4, 16, 11, 2000, 1, false}, {5, 16, 11, 2000, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.face * 100 + c.pieces);
        storeRecord("0*0");
        placeAll(c.pieces);
        Jigsaw::rewardIndex() = c.face;
        const Jigsaw::Reward r = Jigsaw::faceReward();
        EXPECT_EQ(r.item, c.item);
        EXPECT_EQ(r.amount, c.amount);
        EXPECT_EQ(Jigsaw::rewardIndex(), c.faceAfter);
    }
}

TEST_F(JigsawModelTest, ThePieceFaceWithTheWholePictureShowsTheNoticeOncePerRun) {
    storeRecord("0*2");
    placeAll(16);
    Jigsaw::rewardIndex() = 4;
    EXPECT_TRUE(Jigsaw::isConvertDue());
    Jigsaw::setConvertShown(true);
    EXPECT_FALSE(Jigsaw::isConvertDue());
    // The reset clears the notice's flag and the pieces but leaves the reward index at 4, so
    // placing the pieces again is enough to make the notice due.
    Jigsaw::reset();
    placeAll(16);
    EXPECT_TRUE(Jigsaw::isConvertDue());
    Jigsaw::rewardIndex() = 1;
    EXPECT_FALSE(Jigsaw::isConvertDue());
}

// The search goes up from the start and wraps after 15: with 14 and 15 owned, a start at 14 ends
// at 0. With all sixteen owned it gives -1 and places nothing.
TEST_F(JigsawModelTest, APieceIsTheFirstMissingOneFromItsStart) {
    struct Case {
        std::vector<int> owned;
        int start, placed;
    } cases[] = {
        {{}, 7, 7},
        {{7, 8}, 7, 9},
        {{14, 15}, 14, 0},
        {{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}, 3, 15},
        {{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}, 3, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start);
        storeRecord("0*0");
        for (int k : c.owned) Jigsaw::setPieceOwned(k, true);
        EXPECT_EQ(Jigsaw::placePiece(c.start), c.placed);
        EXPECT_EQ(Jigsaw::getPieceCount(), static_cast<int>(c.owned.size()) + (c.placed >= 0 ? 1 : 0));
    }
}

TEST_F(JigsawModelTest, TheRandomDrawWithFifteenPlacedAlwaysPlacesTheLast) {
    engine::RandomSource::get().fixSeed(7);
    for (int round = 0; round < 20; ++round) {
        storeRecord("0*0");
        placeAll(15);
        // Pieces 0 to 14 are owned, so any random start leads to 15.
        EXPECT_EQ(Jigsaw::drawPiece(), 15);
    }
}

TEST_F(JigsawModelTest, MilestonesComeAtFiveElevenAndSixteenPieces) {
    for (int n = 0; n <= 16; ++n) {
        const Jigsaw::Milestone* m = Jigsaw::milestoneAt(n);
        EXPECT_EQ(m != nullptr, n == 5 || n == 11 || n == 16) << n;
    }
    const Jigsaw::Milestone* five = Jigsaw::milestoneAt(5);
    ASSERT_NE(five, nullptr);
    EXPECT_TRUE(five->chest);
    // Two of item 2 and one of item 1.
    EXPECT_EQ(five->rewards, (std::vector<std::array<int, 2>>{{2, 2}, {1, 1}}));
    EXPECT_EQ(Jigsaw::milestoneAt(11)->rewards, (std::vector<std::array<int, 2>>{{0, 1}, {2, 3}, {5, 1}}));
    EXPECT_EQ(Jigsaw::milestoneAt(16)->rewards, (std::vector<std::array<int, 2>>{{0, 2}, {1, 2}, {5, 1}}));
}

TEST_F(JigsawModelTest, AClaimedPieceIsPlacedWithoutTheScreenAndPaysItsMilestoneOnce) {
    storeRecord("0*2");
    placeAll(4);
    Jigsaw::roll();
    // Must follow roll(), which writes the index itself and without which claim() pays nothing.
    Jigsaw::rewardIndex() = 5;  // as if it had landed on a piece
    const Jigsaw::Claim first = Jigsaw::claim();
    EXPECT_EQ(first.reward.item, Jigsaw::kItemPiece);
    // Pieces 0 to 3 are owned, so the draw can only fill a later one.
    EXPECT_GE(first.piece, 4);
    EXPECT_EQ(Jigsaw::getPieceCount(), 5);
    ASSERT_NE(first.milestone, nullptr);
    EXPECT_EQ(first.milestone->pieces, 5);
    const Jigsaw::Claim again = Jigsaw::claim();
    EXPECT_EQ(again.reward.item, -1) << "a face is claimed once";
    EXPECT_EQ(Jigsaw::getPieceCount(), 5);
    Jigsaw::roll();
    Jigsaw::rewardIndex() = 4;
    const Jigsaw::Claim sixth = Jigsaw::claim();
    EXPECT_EQ(Jigsaw::getPieceCount(), 6);
    EXPECT_EQ(sixth.milestone, nullptr);
    EXPECT_EQ(Jigsaw::claim().reward.item, -1);
    EXPECT_EQ(Jigsaw::dice(), 0);
}

TEST_F(JigsawModelTest, AClaimWithoutARollPaysNothing) {
    storeRecord("0*0");
    // Face 1 would pay coins, so the empty claim shows that an index alone is not enough.
    Jigsaw::rewardIndex() = 1;
    EXPECT_EQ(Jigsaw::roll(), -1);
    EXPECT_EQ(Jigsaw::claim().reward.item, -1);
}

TEST_F(JigsawModelTest, TheDieFacesLandAtTheirRotations) {
    EXPECT_EQ(Jigsaw::endRotation(1), (std::array<float, 3>{0, 90, 0}));
    EXPECT_EQ(Jigsaw::endRotation(4), (std::array<float, 3>{0, 0, 270}));
    // A face past the last one uses the last one's rotation.
    EXPECT_EQ(Jigsaw::endRotation(9), Jigsaw::endRotation(5));
}

}  // namespace
