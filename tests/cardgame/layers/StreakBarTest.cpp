/*
 * Plays, undoes and draws cards on a small table and checks how the HUD's streak bar fills, pays
 * out and picks its next reward. The fixture starts the level; setReward fixes the reward that
 * would otherwise be random, and play forces a matching card. Played cards fill slots from the
 * last one down, a full bar pays and moves rewardRound on, and a restart sets the rounds back to
 * zero. Flights and the next draw take time, so the tests let seconds pass before they look at the
 * results.
 */
#include <gtest/gtest.h>

#include <string>

#include "cardgame/layers/ItemCardStreaks.h"
#include "cardgame/layers/ItemGameWild.h"
#include "cardgame/layers/LayerGameUI.h"
#include "core/ItemCoinsCount.h"
#include "core/KeyValue.h"
#include "engine/base/RandomSource.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/sprites/Sprite.h"
#include "engine/sprites/SpriteFrame.h"
#include "names/KeyNames.h"
#include "names/PoolNames.h"
#include "support/GameNamespaces.h"
#include "support/TableFixture.h"

namespace {

// Seven free cards in a row: enough plays to fill any bar.
std::string sevenFree() {
    std::string desk = "[";
    for (int i = 0; i < 7; ++i) {
        if (i > 0) desk += ",";
        // Ids run from 1 to 7, x from -300 to 300, and t cycles through 0 to 3, so the fifth card
        // has t 0 again.
        desk += "{\"id\":" + std::to_string(i + 1) + ",\"t\":" + std::to_string(i % 4) +
                ",\"special\":{\"num\":4},\"x\":" + std::to_string(-300 + 100 * i) + ",\"y\":100,\"z\":1}";
    }
    return desk + "]";
}

class StreakBar : public TableTest {
protected:
    LayerCardTable* startLevel(int level = 30, int stock = 4) {
        // Taught already: the guides would take the taps.
        setIntValue(keys::miss_guide, 1);
        setIntValue(keys::streak_guide, 1);
        writeLevel(level, levelJson(sevenFree(), stock));
        return start(level);
    }
    ItemCardStreaks* bar() { return scene_->gameLayer->hud->streakBar; }
    // The bar's next reward, as if drawn so.
    void setReward(int kind) {
        // The kind and its slot count must change together, since the tests fill the bar by
        // slotCount; clearing afterwards drops cards counted under the former reward.
        bar()->rewardKind = kind;
        bar()->slotCount = ItemCardStreaks::slotsFor(kind);
        bar()->clearCardTypes();
    }
    void play(LayerCardTable* t) {
        NodeCard* card = tableNodes(t).front();
        // Puts the waste top one rank below the card so that it can be played: num 4 gives (4 +
        // 12) % 13 = 3, and num 0 wraps to 12. Without this a play would depend on the card that
        // happens to lie there.
        wasteNodes(t).back()->setNumberAndSuit((card->cardData.num + 12) % 13, 0);
        t->onCardTapped(card);
        settle(t);
    }
    // An empty string means the slot shows nothing, be it a missing sprite, a hidden one or one
    // without a frame.
    std::string pictureIn(int slot) {
        auto* sprite = dynamic_cast<engine::Sprite*>(ItemCardStreaks::child(bar()->slots[slot], {pool::picture}));
        if (sprite == nullptr || !sprite->isVisible() || sprite->getSpriteFrame() == nullptr) return "";
        return sprite->getSpriteFrame()->getName();
    }
};

TEST_F(StreakBar, RewardsComeInTheirOrderWithTheirSlots) {
    ASSERT_NE(startLevel(), nullptr);
    ItemCardStreaks* b = bar();
    int coinsFirst = 0;
    for (unsigned seed = 1; seed <= 300; ++seed) {
        // Each seed gives a repeatable draw, and setting rewardRound before resetForLevel picks
        // which step of the order is drawn.
        engine::RandomSource::get().reseed(seed);
        b->rewardRound = 0;
        b->resetForLevel();
        ASSERT_TRUE(b->rewardKind == ItemCardStreaks::kCoins || b->rewardKind == ItemCardStreaks::kPlainCard);
        coinsFirst += b->rewardKind == ItemCardStreaks::kCoins;
        // Kept because the next reset overwrites rewardKind, and round 1 must give whichever of
        // the two round 0 did not.
        const int first = b->rewardKind;
        b->rewardRound = 1;
        b->resetForLevel();
        EXPECT_EQ(b->rewardKind, first == ItemCardStreaks::kCoins ? ItemCardStreaks::kPlainCard : ItemCardStreaks::kCoins);
        b->rewardRound = 2;
        b->resetForLevel();
        EXPECT_EQ(b->rewardKind, ItemCardStreaks::kWildCard);
        EXPECT_EQ(b->slotCount, 6);
        b->rewardRound = 3;
        b->resetForLevel();
        // The kind in round 3 is left open here, so the slot count is checked against it: kinds 0,
        // 1 and 2 have 4, 5 and 6 slots.
        EXPECT_EQ(b->slotCount, 4 + b->rewardKind);
        EXPECT_EQ(b->filledCount, 0);
    }
    // One in ten of 300 seeds is about 30; the bounds of 10 and 60 leave room for chance.
    EXPECT_GT(coinsFirst, 10) << "100 coins first in about one try in ten";
    EXPECT_LT(coinsFirst, 60);
}

TEST_F(StreakBar, SlotCountsFollowTheReward) {
    EXPECT_EQ(ItemCardStreaks::slotsFor(ItemCardStreaks::kCoins), 4);
    EXPECT_EQ(ItemCardStreaks::slotsFor(ItemCardStreaks::kPlainCard), 5);
    EXPECT_EQ(ItemCardStreaks::slotsFor(ItemCardStreaks::kWildCard), 6);
}

// The picture a played card leaves: its suit, the wild star for every wild, a plain card for the rest.
struct PictureCase {
    int type;
    int picture;
};

class StreakPictures : public StreakBar, public ::testing::WithParamInterface<PictureCase> {};

TEST_P(StreakPictures, EachPlayedTypeShowsItsOwnPictureInTheSlotItFills) {
    ASSERT_NE(startLevel(), nullptr);
    setReward(ItemCardStreaks::kWildCard);
    // The slot showed a heart before: its picture must not stay.
    bar()->addCardType(0);
    bar()->clearCardTypes();
    bar()->addCardType(GetParam().type);
    EXPECT_EQ(bar()->slotTypes[5], GetParam().picture);
    EXPECT_EQ(pictureIn(5), "searching/tb/type" + std::to_string(GetParam().picture) + ".png");
    EXPECT_EQ(pictureIn(4), "") << "the bar fills from its last slot";
}

INSTANTIATE_TEST_SUITE_P(Types, StreakPictures,
                         ::testing::Values(PictureCase{0, 1}, PictureCase{1, 2}, PictureCase{2, 3}, PictureCase{3, 4},
                                           PictureCase{5, 7}, PictureCase{24, 7}, PictureCase{25, 7},
                                           PictureCase{30, 5}, PictureCase{31, 5}),
                         [](const auto& info) { return "Type" + std::to_string(info.param.type); });

TEST_F(StreakBar, PlayedCardsFillTheBarAnUndoTakesOneBackADrawEmptiesIt) {
    LayerCardTable* t = startLevel();
    ASSERT_NE(t, nullptr);
    setReward(ItemCardStreaks::kWildCard);
    play(t);
    play(t);
    EXPECT_EQ(bar()->filledCount, 2);
    EXPECT_NE(pictureIn(5), "");
    EXPECT_NE(pictureIn(4), "");
    // The second card went into slot 4, so the undo must clear that one and leave slot 5 as it
    // was.
    t->undo();
    settle(t);
    EXPECT_EQ(bar()->filledCount, 1);
    EXPECT_EQ(pictureIn(4), "");
    EXPECT_NE(pictureIn(5), "");
    t->drawStock(false);
    settle(t);
    EXPECT_EQ(bar()->filledCount, 0);
    for (int k = 0; k < ItemCardStreaks::kMaxSlots; ++k) EXPECT_EQ(pictureIn(k), "") << k;
    bar()->removeCardType();
    EXPECT_EQ(bar()->filledCount, 0) << "an empty bar has nothing to take back";
}

TEST_F(StreakBar, AFullBarOfFourPaysAHundredCoinsAtOnceAndDrawsTheNextReward) {
    LayerCardTable* t = startLevel();
    ASSERT_NE(t, nullptr);
    setReward(ItemCardStreaks::kCoins);
    // Round 0 makes the next draw round 1, which after coins gives the plain card and five slots.
    bar()->rewardRound = 0;
    const int coins = ItemCoinsCount::count();
    for (int i = 0; i < 3; ++i) play(t);
    EXPECT_EQ(ItemCoinsCount::count(), coins);
    play(t);
    EXPECT_EQ(ItemCoinsCount::count(), coins + 100) << "credited at once, the flight only shows it";
    seconds(1.5f);
    EXPECT_EQ(bar()->rewardRound, 1);
    EXPECT_EQ(bar()->rewardKind, ItemCardStreaks::kPlainCard);
    EXPECT_EQ(bar()->slotCount, 5);
    EXPECT_EQ(bar()->filledCount, 0);
    // Checked again after the flight, so that its end does not credit the coins a second time.
    EXPECT_EQ(ItemCoinsCount::count(), coins + 100);
}

struct CardRewardCase {
    int kind;
    bool wild;
};

class StreakCardRewards : public StreakBar, public ::testing::WithParamInterface<CardRewardCase> {};

TEST_P(StreakCardRewards, AFullBarPutsItsCardIntoTheStockBehindTheFront) {
    LayerCardTable* t = startLevel(30, 4);
    ASSERT_NE(t, nullptr);
    setReward(GetParam().kind);
    // Read before the plays, because a paid bar takes the slot count of its next reward. The loop
    // stops one card short so that the stock can be measured just before the play that pays.
    const int slots = bar()->slotCount;
    for (int i = 0; i + 1 < slots; ++i) play(t);
    const size_t stock = stockNodes(t).size();
    NodeCard* front = stockNodes(t).front();
    play(t);
    seconds(2.0f);
    settle(t);
    ASSERT_EQ(stockNodes(t).size(), stock + 1);
    EXPECT_EQ(stockNodes(t).front(), front) << "the card drawn next stays first";
    int wilds = 0;
    // The whole stock is checked, since the new card must end up like the rest: stock origin and
    // full scale after its flight.
    for (NodeCard* c : stockNodes(t)) {
        wilds += c->cardData.type == CardType::Wild;
        EXPECT_EQ(c->origin, kOriginStock);
        EXPECT_FLOAT_EQ(c->getScale(), 1.0f);
    }
    EXPECT_EQ(wilds, GetParam().wild ? 1 : 0);
    EXPECT_EQ(t->getLocalZOrder(), 1) << "the table goes back under the HUD";
}

INSTANTIATE_TEST_SUITE_P(Kinds, StreakCardRewards,
                         ::testing::Values(CardRewardCase{ItemCardStreaks::kPlainCard, false},
                                           CardRewardCase{ItemCardStreaks::kWildCard, true}),
                         [](const auto& info) { return info.param.wild ? std::string("Wild") : std::string("Plain"); });

TEST_F(StreakBar, ABarOfSixSaysWhenItIsOneCardShort) {
    ASSERT_NE(startLevel(), nullptr);
    setReward(ItemCardStreaks::kWildCard);
    // Four of six cards still leave two to go; the fifth leaves one, and that is when the call
    // returns true.
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(bar()->addCardType(0)) << i;
    EXPECT_TRUE(bar()->addCardType(0));
    setReward(ItemCardStreaks::kPlainCard);
    // The fifth card here fills the bar of five, and even that returns false.
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(bar()->addCardType(0)) << "only a bar of six tells";
}

class StreakLevels : public StreakBar, public ::testing::WithParamInterface<int> {};

TEST_P(StreakLevels, TheFirstTwoLevelsHaveNoBar) {
    const int level = GetParam();
    ASSERT_NE(startLevel(level), nullptr);
    const bool shown = level >= 3;
    EXPECT_EQ(bar()->isVisible(), shown);
    bar()->addCardType(0);
    EXPECT_EQ(bar()->filledCount, shown ? 1 : 0) << "a hidden bar takes no card";
}

INSTANTIATE_TEST_SUITE_P(Levels, StreakLevels, ::testing::Values(1, 2, 3));

TEST_F(StreakBar, ARestartDropsTheWaitingRewardAndStartsTheRewardsOver) {
    LayerCardTable* t = startLevel();
    ASSERT_NE(t, nullptr);
    setReward(ItemCardStreaks::kCoins);
    bar()->rewardRound = 3;
    // Four cards fill the coin bar, which leaves its next draw waiting. Were that draw not dropped
    // by the reset, rewardRound would move on within the 1.5 s below.
    for (int i = 0; i < 4; ++i) bar()->addCardType(0);
    scene_->gameLayer->hud->reset();
    EXPECT_EQ(bar()->rewardRound, 0);
    EXPECT_EQ(bar()->filledCount, 0);
    EXPECT_EQ(bar()->slotCount, 4 + bar()->rewardKind);
    seconds(1.5f);
    EXPECT_EQ(bar()->rewardRound, 0) << "the paid bar's next draw does not come after the restart";
    EXPECT_TRUE(bar()->rewardIcon->isVisible());
}

// One card short of the wild card with nothing left to play: the wild button jumps to say it can finish the bar.
class StreakWildJump : public StreakBar, public ::testing::WithParamInterface<bool> {};

TEST_P(StreakWildJump, TheWildButtonJumpsWhenTheBarOfSixIsOneShortAndNothingPlays) {
    const bool somethingPlays = GetParam();
    LayerCardTable* t = startLevel();
    ASSERT_NE(t, nullptr);
    setReward(ItemCardStreaks::kWildCard);
    // Four cards here and the one from play make five of six, the state in which addCardType
    // returns true.
    for (int i = 0; i < 4; ++i) bar()->addCardType(0);
    // Every card is a 4: after a 4 is played, only a 5 would play.
    if (somethingPlays) cardById(t, 2)->setNumberAndSuit(5, 0);
    ItemGameWild* wild = scene_->gameLayer->hud->wildButton;
    ASSERT_TRUE(wild->isVisible());
    play(t);
    // The jump starts at frame 50, so one comparison covers both cases: it must have started when
    // nothing plays and must not have when something does.
    EXPECT_EQ(wild->timeline()->getStartFrame() == 50, !somethingPlays);
}

INSTANTIATE_TEST_SUITE_P(Table, StreakWildJump, ::testing::Bool(),
                         [](const auto& info) { return info.param ? std::string("SomethingPlays") : std::string("NothingPlays"); });

}  // namespace
