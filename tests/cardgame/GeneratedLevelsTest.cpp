#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "cardgame/LevelData.h"
#include "cardgame/LevelFileFormat.h"
#include "engine/base/Engine.h"
#include "engine/platform/FileUtils.h"
#include "support/GameNamespaces.h"
#include "tools/levelgen/Mechanics.h"

namespace {

// The level files built into the runtime asset tree.
class GeneratedLevels : public ::testing::Test {
protected:
    void SetUp() override {
        engine::resetEngine();
        engine::FileUtils::getInstance()->setAssetRoot(PEAKS_ASSET_DIR);
    }
    void TearDown() override { engine::resetEngine(); }

    static std::vector<int> sample() {
        std::vector<int> levels;
        for (int l = 1; l <= 12; ++l) levels.push_back(l);
        for (int l = 13; l < kLevelFileCount; l += 37) levels.push_back(l);
        for (int l : {45, 325, 4599, 4600}) levels.push_back(l);
        return levels;
    }

    // Loads a level into a cleared model, so a file that fails to load shows up as an empty table.
    static void load(int level) {
        LevelData::get().cards.clear();
        LevelData::get().extraTablesCards.clear();
        LevelData::get().loadLevel(level);
    }

    static std::vector<std::vector<CardData>> desks() {
        std::vector<std::vector<CardData>> all;
        for (int t = 0; t < LevelData::get().getTableCount(); ++t) {
            std::vector<CardData> desk;
            for (int i = 0; i < LevelData::get().getTableCardCount(t); ++i) desk.push_back(LevelData::get().tableCard(t, i));
            all.push_back(desk);
        }
        return all;
    }
};

int totalCards() {
    int n = 0;
    for (int t = 0; t < LevelData::get().getTableCount(); ++t) n += LevelData::get().getTableCardCount(t);
    return n;
}

}  // namespace

TEST_F(GeneratedLevels, EveryLevelFileIsThere) {
    for (int level = 1; level <= kLevelFileCount; ++level) {
        ASSERT_TRUE(engine::FileUtils::getInstance()->isFileExist(levelFilePath(level))) << level;
    }
}

TEST_F(GeneratedLevels, CoveringIsConsistent) {
    for (int level : sample()) {
        load(level);
        for (const std::vector<CardData>& desk : desks()) {
            ASSERT_GE(desk.size(), 20u) << level;
            ASSERT_LE(desk.size(), 60u) << level;
            std::map<int, const CardData*> byId;
            for (const CardData& c : desk) EXPECT_TRUE(byId.emplace(c.id, &c).second) << level << " id " << c.id;

            int freeCards = 0;
            for (const CardData& c : desk) {
                if (c.coverIds.empty()) ++freeCards;
                for (int id : c.coverIds) {
                    ASSERT_TRUE(byId.count(id)) << level << " card " << c.id << " covered by " << id;
                    const CardData& top = *byId[id];
                    // A covering card overlaps the card, lies above it and is dealt no earlier.
                    EXPECT_LT(std::fabs(top.x - c.x), 89.0f) << level;
                    EXPECT_LT(std::fabs(top.y - c.y), 135.0f) << level;
                    EXPECT_GT(top.zOrder, c.zOrder) << level;
                    EXPECT_GE(top.dealOrder, c.dealOrder) << level;
                }
            }
            EXPECT_GE(freeCards, 1) << level;

            // Acyclic: peel off cards whose covering cards are all gone, as play would.
            std::set<int> left;
            for (const CardData& c : desk) left.insert(c.id);
            bool progress = true;
            while (!left.empty() && progress) {
                progress = false;
                for (const CardData& c : desk) {
                    if (!left.count(c.id)) continue;
                    if (std::none_of(c.coverIds.begin(), c.coverIds.end(), [&](int id) { return left.count(id) > 0; })) {
                        left.erase(c.id);
                        progress = true;
                    }
                }
            }
            EXPECT_TRUE(left.empty()) << level << ": covering has a cycle";
        }
    }
}

TEST_F(GeneratedLevels, CardsFitTheTableArea) {
    for (int level : sample()) {
        load(level);
        for (const std::vector<CardData>& desk : desks()) {
            for (const CardData& c : desk) {
                EXPECT_LE(std::fabs(c.x), 470.0f) << level;
                EXPECT_GE(c.y, -95.0f) << level;  // clear of the stock row at -247
                EXPECT_LE(c.y, 180.0f) << level;  // clear of the top HUD
            }
        }
    }
}

// Plain cards take their numbers from the table, but for the free cards of the teaching levels
// and the cards of any number. A special card is one of a mechanic switched on by this level, and
// may set its number (an add-cards card sets how many it adds).
TEST_F(GeneratedLevels, NumbersAreLeftToTheTable) {
    for (int level : sample()) {
        load(level);
        for (const std::vector<CardData>& desk : desks()) {
            for (const CardData& c : desk) {
                if (c.type > 3) {
                    EXPECT_TRUE(std::any_of(std::begin(levelgen::kMechanics), std::end(levelgen::kMechanics),
                                            [&](const levelgen::Mechanic& m) {
                                                return m.enabled && m.type == c.type && level >= m.firstLevel;
                                            }))
                        << level << " card " << c.id << " type " << c.type;
                    if (c.type == CardType::AddNum) {
                        EXPECT_GE(c.num, 1) << level;
                        EXPECT_LE(c.num, 3) << level;
                    }
                    continue;
                }
                EXPECT_GE(c.type, 0) << level;
                if (level <= 3 && c.coverIds.empty()) {
                    EXPECT_GE(c.num, 0) << level;
                    EXPECT_LE(c.num, 12) << level;
                } else {
                    EXPECT_TRUE(c.num == -1 || c.num == 100) << level << " card " << c.id << " num " << c.num;
                }
            }
        }
    }
}

TEST_F(GeneratedLevels, RewardsAndPricesFitTheScoring) {
    for (int level : sample()) {
        load(level);
        const int n = totalCards();
        EXPECT_GE(LevelData::get().bottomNum, 8) << level;
        EXPECT_LE(LevelData::get().bottomNum, 40) << level;
        ASSERT_EQ(LevelData::get().starScores.size(), 3u) << level;
        EXPECT_GT(LevelData::get().starScores[0], 0) << level;
        EXPECT_LT(LevelData::get().starScores[0], LevelData::get().starScores[1]) << level;
        EXPECT_LT(LevelData::get().starScores[1], LevelData::get().starScores[2]) << level;
        ASSERT_FALSE(LevelData::get().continuousRewardScores.empty()) << level;
        ASSERT_FALSE(LevelData::get().continuousRewardCoins.empty()) << level;
        ASSERT_FALSE(LevelData::get().bottomCardRewardScores.empty()) << level;

        // Clearing the table one card per run earns at least one star; three stars stay below
        // a clear in one run with the whole stock left.
        int worst = 0, best = 0;
        for (int k = 0; k < n; ++k) {
            worst += LevelData::get().continuousScoreAt(0);
            best += LevelData::get().continuousScoreAt(k);
        }
        best += LevelData::get().bottomNum * LevelData::get().bottomCardScoreAt(n);
        EXPECT_LE(LevelData::get().starScores[0], worst) << level;
        EXPECT_LE(LevelData::get().starScores[2], best) << level;

        EXPECT_EQ(LevelData::get().boosterCost.size(), 4u) << level;
        EXPECT_GT(LevelData::get().wildCost, 0) << level;
        EXPECT_FALSE(LevelData::get().bottomCardCost.empty()) << level;
        EXPECT_FALSE(LevelData::get().cancelCost.empty()) << level;
    }
}

TEST_F(GeneratedLevels, DifficultyRisesWithTheLevel) {
    auto average = [&](int from, int to, const std::function<double()>& measure) {
        double sum = 0;
        for (int level = from; level <= to; ++level) {
            load(level);
            sum += measure();
        }
        return sum / (to - from + 1);
    };
    auto cards = [] { return static_cast<double>(totalCards()); };
    auto stockShare = [] { return static_cast<double>(LevelData::get().bottomNum) / totalCards(); };
    auto coveredShare = [] {
        int covered = 0;
        for (const CardData& c : LevelData::get().cards) covered += c.coverIds.empty() ? 0 : 1;
        return static_cast<double>(covered) / LevelData::get().cards.size();
    };
    EXPECT_LT(average(1, 10, cards), average(4501, 4600, cards));
    EXPECT_GT(average(11, 110, stockShare), average(4501, 4600, stockShare) + 0.2);
    EXPECT_LT(average(11, 110, coveredShare), average(4501, 4600, coveredShare));
}

TEST_F(GeneratedLevels, SeveralTablesOnlyFromLaterLevels) {
    int multi = 0;
    for (int level = 1; level <= 400; ++level) {
        load(level);
        if (LevelData::get().getTableCount() > 1) {
            EXPECT_GE(level, 40);
            ++multi;
        }
    }
    EXPECT_GT(multi, 0);
}

// Every desk can start: a free card that carries nothing waits for no other play (a table whose
// free cards all hold a sandglass, flowers or a bottle never moves). And the small desks of a
// two-desk level get no bottle, which would keep the cards under it until cards of its suits filled it.
TEST_F(GeneratedLevels, EveryDeskStartsWithAPlainFreeCard) {
    auto plain = [](const CardData& c) {
        const int marks[] = {c.wheat, c.bomb, c.sandglass, c.flowers, c.medusa, c.stone, c.drift, c.woodpecker, c.tumbler,
                             c.sun, c.snow, c.ice, c.wildMaker, c.leaves, c.lock, c.countdown};
        return c.type >= 0 && c.type <= 3 && c.coverIds.empty() &&
               std::all_of(std::begin(marks), std::end(marks), [](int m) { return m == 0; });
    };
    for (int level = 1; level <= kLevelFileCount; level += 3) {
        load(level);
        for (const std::vector<CardData>& desk : desks()) {
            EXPECT_TRUE(std::any_of(desk.begin(), desk.end(), plain)) << level;
            if (LevelData::get().getTableCount() > 1)
                EXPECT_TRUE(std::none_of(desk.begin(), desk.end(), [](const CardData& c) { return c.type == CardType::Bottle; }))
                    << level;
        }
    }
}
