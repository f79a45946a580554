#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "cardgame/autoplay/AutoPlayer.h"
#include "cardgame/model/TableDifficulty.h"
#include "core/GameItem.h"
#include "core/ItemCoinsCount.h"
#include "core/ItemManager.h"
#include "core/KeyValue.h"
#include "engine/render/TextureCache.h"
#include "names/KeyNames.h"
#include "support/GameNamespaces.h"
#include "support/TableFixture.h"

namespace {

// A free wild card that always plays, so the try counts as played (the level pays combos), and
// a card whose sandglass never runs out: every try is lost once the stock is spent.
const char* kNeverWon =
    "[{\"id\":1,\"t\":5,\"x\":-100,\"y\":100},"
    "{\"id\":2,\"t\":0,\"special\":{\"num\":4},\"s\":99,\"x\":100,\"y\":100}]";

const char* kCombos = "\"continuousRewardCoins\":[1],\"continuousRewardScores\":[10]";

class AutoPlayerTest : public TableTest {};

// The retries go through the lost layer and the level-start popup: the tries counter rises with
// each one, and only the later, careful tries buy +5 when few cards are left.
TEST_F(AutoPlayerTest, RetriesALostLevelThroughTheLostLayer) {
    writeLevel(30, levelJson(kNeverWon, 1, kCombos));
    const AutoPlayResult r = AutoPlayer::playLevel(30, 3);
    EXPECT_EQ(r.end, AutoPlayResult::End::Lost) << AutoPlayer::describe(r);
    EXPECT_EQ(r.tries, 3);
    EXPECT_EQ(getIntValue(keys::level_play_times, 0), 3);
    EXPECT_EQ(r.add5s, 4) << "two +5 in each careful try, none in the greedy first one";
    EXPECT_EQ(r.tableLeft, 1);
}

TEST_F(AutoPlayerTest, AGreedyTryBuysNothing) {
    writeLevel(30, levelJson(kNeverWon, 1, kCombos));
    const AutoPlayResult r = AutoPlayer::playLevel(30, 1);
    EXPECT_EQ(r.end, AutoPlayResult::End::Lost) << AutoPlayer::describe(r);
    EXPECT_EQ(r.tries, 1);
    EXPECT_EQ(r.add5s + r.undos, 0);
}

// The last try selects the remove booster on the level-start popup before it is dealt: the purse
// buys it and the table spends it, so none is left owned; the tries before it select none.
TEST_F(AutoPlayerTest, TheLastTrySelectsABoosterOnTheLevelStartPopup) {
    writeLevel(30, levelJson(kNeverWon, 1, kCombos));
    const AutoPlayResult early = AutoPlayer::playLevel(30, 4);
    EXPECT_EQ(early.boosters, 0) << AutoPlayer::describe(early);

    const AutoPlayResult r = AutoPlayer::playLevel(30, 5);
    EXPECT_EQ(r.end, AutoPlayResult::End::Lost) << AutoPlayer::describe(r);
    EXPECT_EQ(r.tries, 5);
    EXPECT_EQ(r.boosters, 1) << AutoPlayer::describe(r);
    EXPECT_EQ(ItemManager::getCount(kItemRemoveBooster), 0);
}

// A free card and no stock: nothing matches it but a wild card. The greedy first try gives the
// level up; the careful second one taps the HUD's wild button and plays the card onto the wild.
const char* kOnlyAWildHelps = "[{\"id\":1,\"t\":2,\"special\":{\"num\":6},\"x\":0,\"y\":100}]";

TEST_F(AutoPlayerTest, ACarefulTryPlaysOnTheWildCard) {
    writeLevel(30, levelJson(kOnlyAWildHelps, 0, kCombos));
    const AutoPlayResult greedy = AutoPlayer::playLevel(30, 1);
    EXPECT_EQ(greedy.end, AutoPlayResult::End::Lost) << AutoPlayer::describe(greedy);
    EXPECT_EQ(greedy.wilds, 0);

    const AutoPlayResult r = AutoPlayer::playLevel(30, 2);
    EXPECT_EQ(r.end, AutoPlayResult::End::Won) << AutoPlayer::describe(r);
    EXPECT_EQ(r.tries, 2);
    EXPECT_EQ(r.wilds, 1);
    EXPECT_EQ(r.add5s, 0) << "the wild comes before +5";
}

// Each level starts on the same purse, whatever the levels before it spent or won.
TEST_F(AutoPlayerTest, EachLevelStartsOnTheSamePurse) {
    writeLevel(30, levelJson(kOnlyAWildHelps, 0, kCombos));
    writeLevel(31, levelJson(kNeverWon, 1, kCombos));
    AutoPlayer::playLevel(31, 3);
    const int afterSpending = ItemCoinsCount::count();
    AutoPlayer::playLevel(30, 1);
    const int first = ItemCoinsCount::count();
    ItemCoinsCount::addCount(-afterSpending);
    ItemManager::addCount(kItemWildCard, 3);
    AutoPlayer::playLevel(30, 1);
    EXPECT_EQ(ItemCoinsCount::count(), first);
    EXPECT_EQ(ItemManager::getCount(kItemWildCard), 0);
}

// Level 1 has no quit button: a table with no move and no card left there is stuck, which the
// player reports instead of ending the level itself.
TEST_F(AutoPlayerTest, ATableWithNoWayOutIsStuck) {
    writeLevel(1, levelJson(kNeverWon, 1, kCombos));
    const AutoPlayResult r = AutoPlayer::playLevel(1);
    EXPECT_EQ(r.end, AutoPlayResult::End::Stuck) << AutoPlayer::describe(r);
    EXPECT_EQ(r.reason, "no move and no way out");
    EXPECT_EQ(r.tries, 1);
}

// The summary gives per band the first-try rate, the levels won within the tries, their mean
// tries and the stuck tables.
TEST_F(AutoPlayerTest, TheSummaryCountsTriesPerBand) {
    writeLevel(30, levelJson(kNeverWon, 1, kCombos));
    writeLevel(31, levelJson("[{\"id\":1,\"t\":5,\"x\":0,\"y\":100}]", 1, kCombos));
    std::ostringstream out;
    const auto results = AutoPlayer::playRange(30, 31, out);
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(results[1].end, AutoPlayResult::End::Won);
    EXPECT_NE(out.str().find("levels 30-31: first try won 1 of 2 (50.0%), within 5 tries 1, mean tries to win 1.00, stuck 0\n"),
              std::string::npos)
        << out.str();
}

// Nothing of a played level stays behind: once the next level runs, the last one's scene is freed
// (no leaked reference keeps its nodes) and the pictures held are the same as after the first.
TEST_F(AutoPlayerTest, APlayedLevelLeavesNothingBehind) {
    struct Watched : engine::Node {
        bool* gone = nullptr;
        ~Watched() override {
            if (gone) *gone = true;
        }
    };
    writeLevel(31, levelJson("[{\"id\":1,\"t\":5,\"x\":0,\"y\":100}]", 1, kCombos));
    ASSERT_EQ(AutoPlayer::playLevel(31).end, AutoPlayResult::End::Won);
    const size_t textures = engine::TextureCache::getInstance()->getTextureCount();
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        bool gone = false;
        auto* watched = engine::createWithInit<Watched>();
        watched->gone = &gone;
        director()->getRunningScene()->addChild(watched);
        ASSERT_EQ(AutoPlayer::playLevel(31).end, AutoPlayResult::End::Won);
        frames(1);
        EXPECT_TRUE(gone) << "the last level's scene is still held";
        EXPECT_EQ(engine::TextureCache::getInstance()->getTextureCount(), textures);
    }
}

// A stride plays the first level and every n-th one after it, and only those reach the summary.
TEST_F(AutoPlayerTest, AStridePlaysAnEvenSample) {
    for (int level = 30; level <= 35; ++level) writeLevel(level, levelJson("[{\"id\":1,\"t\":5,\"x\":0,\"y\":100}]", 1, kCombos));
    std::ostringstream out;
    const auto results = AutoPlayer::playRange(30, 35, out, 2);
    ASSERT_EQ(results.size(), 3u);
    EXPECT_EQ(results[0].level, 30);
    EXPECT_EQ(results[1].level, 32);
    EXPECT_EQ(results[2].level, 34);
    EXPECT_NE(out.str().find("levels 30-34: first try won 3 of 3"), std::string::npos) << out.str();
}

}  // namespace
