/*
 * Checks the villa's stored progress without opening a scene. Stars pay for the pieces of a room,
 * a full room is completed, and completion opens the next one. The key-value store is the shared
 * state: a test writes keys or stars, calls VillaModel, then reads back through the model or the
 * store. Buying and completing are two separate steps, so a full room may still await its
 * completion, and loadVillaData also closes that gap. The fixture counts the notifications that
 * ask for the house selector.
 */
#include <gtest/gtest.h>

#include "core/KeyValue.h"
#include "engine/base/NotificationCenter.h"
#include "home/villa/VillaModel.h"
#include "names/KeyNames.h"
#include "support/CoreFixture.h"

namespace {

// The observer is registered under this fixture's address and its lambda writes to `views`, so
// TearDown must remove it from the shared center before the fixture is destroyed.
class Villa : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        engine::NotificationCenter::getInstance()->addObserver(this, "show_villa_view", [this] { ++views; });
    }
    void TearDown() override {
        engine::NotificationCenter::getInstance()->removeAllObservers(this);
        CoreTest::TearDown();
    }
    // Buys one piece as the villa does: the piece, then its get animation's end.
    VillaModel::Buy buy(int room) {
        const VillaModel::Buy result = VillaModel::buyPiece(room);
        // A refused purchase skips the completion step. buyPiece by itself stores the piece but
        // does not complete the room, even when the piece was the last one.
        if (result == VillaModel::Buy::Bought) VillaModel::completeIfDone(room);
        return result;
    }
    int views = 0;
};

TEST_F(Villa, AFreshStoreShowsRoomZeroUnlocked) {
    const VillaModel::View v = VillaModel::loadVillaData();
    EXPECT_TRUE(v.isShow);
    EXPECT_EQ(v.petIndex, 0);
    EXPECT_TRUE(VillaModel::isUnlocked(0));
    EXPECT_FALSE(VillaModel::isUnlocked(1));
}

TEST_F(Villa, BuyingEveryPieceOfARoomCompletesItAndUnlocksTheNext) {
    VillaModel::loadVillaData();
    // Exactly the cost of the whole room, so the balance reaches 0 only if each piece takes
    // price(0), and a dearer piece would stop the loop early.
    setVillaStars(VillaModel::pieceCount(0) * VillaModel::price(0));
    for (int i = 0; i < VillaModel::pieceCount(0); ++i) {
        ASSERT_EQ(buy(0), VillaModel::Buy::Bought) << i;
        EXPECT_EQ(VillaModel::isComplete(0), i == VillaModel::pieceCount(0) - 1);
    }
    EXPECT_EQ(getVillaStars(), 0);
    EXPECT_EQ(VillaModel::maxPetIndex(), 1);
    EXPECT_TRUE(VillaModel::isUnlocked(1));
    EXPECT_TRUE(getBoolValue(keys::show_villa_red_dot, 0));
    EXPECT_EQ(views, 1) << "the house selector is asked for";
    // Plenty of stars, so the refusal below can come only from the full room; the unchanged 100
    // shows that a refusal costs nothing.
    setVillaStars(100);
    EXPECT_EQ(buy(0), VillaModel::Buy::RoomFull);
    EXPECT_EQ(getVillaStars(), 100);
    EXPECT_EQ(VillaModel::loadVillaData().petIndex, 1) << "the next home shows the new room";
}

// One purchase in a room with no pieces: `stars` is the balance before and `left` the balance
// after. Room 4 costs 15, so 20 stars leave 5, while 14 are one short and stay 14.
struct PriceCase {
    int room, stars;
    VillaModel::Buy result;
    int left;
};

class VillaPrice : public Villa, public ::testing::WithParamInterface<PriceCase> {};

TEST_P(VillaPrice, TakesTheWholePriceOrNothing) {
    const PriceCase& c = GetParam();
    setVillaStars(c.stars);
    // Rooms 2 and 4 are bought into here with no progress stored, so buyPiece decides without
    // asking whether the room is unlocked.
    EXPECT_EQ(VillaModel::buyPiece(c.room), c.result);
    EXPECT_EQ(getVillaStars(), c.left);
    EXPECT_EQ(VillaModel::placedPieces(c.room), c.result == VillaModel::Buy::Bought ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, VillaPrice,
                         ::testing::Values(PriceCase{0, 3, VillaModel::Buy::Bought, 0},
                                           PriceCase{0, 2, VillaModel::Buy::TooFewStars, 2},
                                           PriceCase{2, 9, VillaModel::Buy::Bought, 0},
                                           PriceCase{4, 20, VillaModel::Buy::Bought, 5},
                                           PriceCase{4, 14, VillaModel::Buy::TooFewStars, 14}));

// The program stopped after the last piece was stored and before its completion: the next load
// completes the room, so the villa is never stuck on a full room that refuses every purchase.
TEST_F(Villa, AStoreSavedMidPurchaseLoadsIntoAConsistentVilla) {
    setIntValue(keys::maxPetIndex, 2);
    // Room 2 holds all its pieces while the highest room is still 2: the state between the two
    // steps of a purchase.
    setIntValue(keys::furnitureIndex_(2), VillaModel::pieceCount(2));
    const VillaModel::View v = VillaModel::loadVillaData();
    EXPECT_TRUE(VillaModel::isComplete(2));
    EXPECT_EQ(VillaModel::maxPetIndex(), 3);
    EXPECT_TRUE(VillaModel::isUnlocked(3));
    EXPECT_EQ(v.petIndex, 3);
    setVillaStars(12);
    EXPECT_EQ(VillaModel::buyPiece(3), VillaModel::Buy::Bought);
}

TEST_F(Villa, TheLastRoomHidesTheVillaButARequestedRoomShowsOnce) {
    setIntValue(keys::maxPetIndex, 4);
    // One piece short of full, and the 15 stars below are exactly one piece of room 4.
    setIntValue(keys::furnitureIndex_(4), VillaModel::pieceCount(4) - 1);
    setVillaStars(15);
    ASSERT_EQ(buy(4), VillaModel::Buy::Bought);
    EXPECT_TRUE(VillaModel::isComplete(4));
    // Room 4 has no successor, so completing it leaves the highest index at 4, sets no red dot and
    // asks for no selector.
    EXPECT_EQ(VillaModel::maxPetIndex(), 4);
    EXPECT_FALSE(getBoolValue(keys::show_villa_red_dot, 0));
    EXPECT_EQ(views, 0);
    EXPECT_FALSE(VillaModel::loadVillaData().isShow);
    // A stored room request overrides the hidden villa for one load. That load uses the request
    // up, so the next one hides the villa again.
    setIntValue(keys::villa2InIndex, 2);
    const VillaModel::View once = VillaModel::loadVillaData();
    EXPECT_TRUE(once.isShow);
    EXPECT_EQ(once.petIndex, 2);
    EXPECT_FALSE(VillaModel::loadVillaData().isShow);
}

TEST_F(Villa, PieceThirteenOfRoomZeroTakesPieceTwelvesPlace) {
    // With 13 placed, pieces 0 to 12 count as placed and 12 stands. The 14th purchase adds piece
    // 13, which hides 12 although the count still covers it.
    setIntValue(keys::furnitureIndex_(0), 13);
    EXPECT_TRUE(VillaModel::pieceStands(0, 12));
    setIntValue(keys::furnitureIndex_(0), 14);
    EXPECT_FALSE(VillaModel::pieceStands(0, 12));
    EXPECT_TRUE(VillaModel::pieceStands(0, 13));
    EXPECT_TRUE(VillaModel::hasOldPiece(0, 12));
    EXPECT_FALSE(VillaModel::hasOldPiece(0, 4));
    EXPECT_EQ(VillaModel::pieceNameRow(1, 28), 188);
}

TEST_F(Villa, AnOutOfRangeStoredCountReadsInsideTheRoom) {
    // Readers clamp the stored count to the room: 400 reads as the full piece count and -3 as 0,
    // so callers can use it as a loop bound.
    setIntValue(keys::furnitureIndex_(1), 400);
    EXPECT_EQ(VillaModel::placedPieces(1), VillaModel::pieceCount(1));
    setIntValue(keys::furnitureIndex_(1), -3);
    EXPECT_EQ(VillaModel::placedPieces(1), 0);
}

}  // namespace
