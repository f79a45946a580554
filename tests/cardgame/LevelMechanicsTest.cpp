#include <gtest/gtest.h>
#include <cjson/cJSON.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "cardgame/CardData.h"
#include "cardgame/LevelFileFormat.h"
#include "engine/base/Engine.h"
#include "engine/platform/FileUtils.h"
#include "support/GameNamespaces.h"
#include "tools/levelgen/Mechanics.h"

namespace {

using Json = std::unique_ptr<cJSON, decltype(&cJSON_Delete)>;

// A built level file as the generator wrote it.
Json levelFile(int level) {
    std::vector<unsigned char> bytes = engine::FileUtils::getInstance()->getDataFromFile(levelFilePath(level));
    std::string text(bytes.begin(), bytes.end());
    scrambleLevelBytes(text);
    return Json(cJSON_Parse(text.c_str()), cJSON_Delete);
}

bool carries(const cJSON* card, const levelgen::Mechanic& m) {
    if (m.type >= 0) {
        const cJSON* t = cJSON_GetObjectItem(card, "t");
        return t != nullptr && t->valueint == m.type;
    }
    if (m.key != nullptr) return cJSON_GetObjectItem(card, m.key) != nullptr;
    const cJSON* num = cJSON_GetObjectItem(cJSON_GetObjectItem(card, "special"), "num");
    return num != nullptr && num->valueint >= m.numMin && num->valueint <= m.numMax;
}

// The cards of the main desk that carry a mechanic, and whether each lies free.
std::vector<bool> carriers(int level, const levelgen::Mechanic& m) {
    std::vector<bool> free;
    Json root = levelFile(level);
    const cJSON* card = nullptr;
    cJSON_ArrayForEach(card, cJSON_GetObjectItem(root.get(), "desk")) {
        if (carries(card, m)) free.push_back(cJSON_GetArraySize(cJSON_GetObjectItem(card, "o")) == 0);
    }
    return free;
}

class LevelMechanics : public ::testing::Test {
protected:
    void SetUp() override {
        engine::resetEngine();
        engine::FileUtils::getInstance()->setAssetRoot(PEAKS_ASSET_DIR);
    }
    void TearDown() override { engine::resetEngine(); }
};

// Each mechanic the table plays comes first on its own level, on two cards, free ones when it may
// lie anywhere, so the player meets it where the guide can show it.
TEST_F(LevelMechanics, EachStartsOnItsFirstLevelOnFewFreeCards) {
    int checked = 0;
    for (const levelgen::Mechanic& m : levelgen::kMechanics) {
        if (!m.enabled) continue;
        ++checked;
        for (int level = std::max(1, m.firstLevel - 3); level < m.firstLevel; ++level)
            EXPECT_TRUE(carriers(level, m).empty()) << m.name << " already on level " << level;
        const std::vector<bool> first = carriers(m.firstLevel, m);
        EXPECT_GE(first.size(), 1u) << m.name;
        EXPECT_LE(first.size(), 2u) << m.name;
        if (m.placement == levelgen::Placement::Any)
            EXPECT_TRUE(std::all_of(first.begin(), first.end(), [](bool f) { return f; })) << m.name;
        if (m.placement == levelgen::Placement::Covered)
            EXPECT_TRUE(std::none_of(first.begin(), first.end(), [](bool f) { return f; })) << m.name;
    }
    EXPECT_GE(checked, 15);
}

// A mechanic that only another clears (flowers, a mole) never comes without it.
TEST_F(LevelMechanics, FlowersAndMolesComeOnlyWithWhatClearsThem) {
    auto row = [](std::string_view name) {
        return *std::find_if(std::begin(levelgen::kMechanics), std::end(levelgen::kMechanics),
                             [&](const levelgen::Mechanic& m) { return name == m.name; });
    };
    const std::pair<std::string_view, std::string_view> pairs[] = {{"flowers", "windmill"}, {"mole", "mole_remover"}};
    for (const auto& [needy, clearer] : pairs) {
        const levelgen::Mechanic& a = row(needy);
        const levelgen::Mechanic& b = row(clearer);
        for (int level = a.firstLevel; level <= kLevelFileCount; level += 97) {
            if (carriers(level, a).empty()) continue;
            EXPECT_TRUE(b.enabled) << needy << " on level " << level;
            EXPECT_FALSE(carriers(level, b).empty()) << needy << " without " << clearer << " on level " << level;
        }
    }
}

// Every desk of a level file: the main one, then the spare ones.
std::vector<const cJSON*> desks(const cJSON* root) {
    std::vector<const cJSON*> out = {cJSON_GetObjectItem(root, "desk")};
    const cJSON* spare = nullptr;
    cJSON_ArrayForEach(spare, cJSON_GetObjectItem(cJSON_GetObjectItem(root, "spare"), "desks")) {
        out.push_back(cJSON_GetObjectItem(spare, "desk"));
    }
    return out;
}

int intItem(const cJSON* card, const char* key) {
    const cJSON* item = cJSON_GetObjectItem(card, key);
    return item ? item->valueint : 0;
}

// Whether the card of id `upper` lies on the card of id `lower`, directly or over others.
bool liesOver(const cJSON* desk, int upper, int lower) {
    std::vector<int> open = {lower}, seen;
    while (!open.empty()) {
        const int id = open.back();
        open.pop_back();
        if (std::find(seen.begin(), seen.end(), id) != seen.end()) continue;
        seen.push_back(id);
        const cJSON* card = nullptr;
        cJSON_ArrayForEach(card, desk) {
            if (intItem(card, "id") != id) continue;
            const cJSON* on = nullptr;
            cJSON_ArrayForEach(on, cJSON_GetObjectItem(card, "o")) {
                if (on->valueint == upper) return true;
                open.push_back(on->valueint);
            }
        }
    }
    return false;
}

// Flowers wilt only in the wind of a windmill tapped while they lie free: so every flower card is
// free from the deal on, and its desk has a windmill that no flower card lies over and that no
// volcano or sun can take away first.
TEST_F(LevelMechanics, FlowersLieFreeWithAWindmillNothingElseTakes) {
    int flowerDesks = 0;
    for (int level = 1; level <= kLevelFileCount; ++level) {
        Json root = levelFile(level);
        ASSERT_NE(root, nullptr) << level;
        for (const cJSON* desk : desks(root.get())) {
            std::vector<int> flowers, windmills;
            bool taker = false;
            const cJSON* card = nullptr;
            cJSON_ArrayForEach(card, desk) {
                const int t = intItem(card, "t"), id = intItem(card, "id");
                if (intItem(card, "fl") > 0) {
                    flowers.push_back(id);
                    EXPECT_EQ(cJSON_GetArraySize(cJSON_GetObjectItem(card, "o")), 0) << "covered flowers on level " << level;
                }
                if (t == 23) windmills.push_back(id);
                taker = taker || t == 8 || t == 26;
            }
            if (flowers.empty()) continue;
            ++flowerDesks;
            EXPECT_FALSE(windmills.empty()) << "flowers without a windmill on level " << level;
            EXPECT_FALSE(taker) << "a volcano or sun beside flowers on level " << level;
            for (int w : windmills)
                for (int f : flowers) EXPECT_FALSE(liesOver(desk, f, w)) << "flowers over the windmill on level " << level;
        }
    }
    EXPECT_GE(flowerDesks, 100) << "flowers are played";
}

}  // namespace

namespace {

// Every desk of a level file: the main one, then those under "spare".
std::vector<const cJSON*> desksOf(const cJSON* root) {
    std::vector<const cJSON*> out = {cJSON_GetObjectItem(root, "desk")};
    const cJSON* desk = nullptr;
    cJSON_ArrayForEach(desk, cJSON_GetObjectItem(cJSON_GetObjectItem(root, "spare"), "desks")) {
        out.push_back(cJSON_GetObjectItem(desk, "desk"));
    }
    return out;
}

int typeOf(const cJSON* card) {
    const cJSON* t = cJSON_GetObjectItem(card, "t");
    return t ? t->valueint : -1;
}

// For each card of a desk (by index), the indices of the cards lying on it.
std::vector<std::vector<int>> coversOf(const cJSON* desk) {
    std::map<int, int> indexOfId;
    int k = 0;
    const cJSON* card = nullptr;
    cJSON_ArrayForEach(card, desk) indexOfId[cJSON_GetObjectItem(card, "id")->valueint] = k++;
    std::vector<std::vector<int>> covers;
    cJSON_ArrayForEach(card, desk) {
        covers.emplace_back();
        const cJSON* id = nullptr;
        cJSON_ArrayForEach(id, cJSON_GetObjectItem(card, "o")) covers.back().push_back(indexOfId.at(id->valueint));
    }
    return covers;
}

// Whether card `a` lies under card `b`, directly or through other cards.
bool liesUnder(const std::vector<std::vector<int>>& covers, int a, int b) {
    for (int c : covers[a])
        if (c == b || liesUnder(covers, c, b)) return true;
    return false;
}

}  // namespace

// A card that never matches and leaves only by its own rule must be able to leave: one remover a
// mole, neither under nor over a mole, and no volcano or sun that could take one of a pair; a
// sun, sandglass, bottle or tumbler, which needs plays after it turns up, under one card at most; one bottle
// a desk, since only the first fills. And every card is dealt its suit, as from a shuffled deck.
TEST_F(LevelMechanics, EveryCardThatLeavesByItsOwnRuleCanLeave) {
    int moleDesks = 0;
    for (int level = 1; level <= kLevelFileCount; ++level) {
        Json root = levelFile(level);
        ASSERT_TRUE(root) << level;
        for (const cJSON* desk : desksOf(root.get())) {
            const std::vector<std::vector<int>> covers = coversOf(desk);
            std::vector<int> moles, removers, suits(4, 0);
            int clearers = 0, bottles = 0, n = 0;
            const cJSON* card = nullptr;
            cJSON_ArrayForEach(card, desk) {
                const int k = n++;
                const int t = typeOf(card);
                ASSERT_GE(t, 0) << "level " << level << " card " << k << " has no suit";
                if (t <= 3) ++suits[t];
                if (t == CardType::Mole) moles.push_back(k);
                if (t == CardType::MoleRemove) removers.push_back(k);
                if (t == CardType::Volcano || t == CardType::Sunny) ++clearers;
                if (t == CardType::Bottle) ++bottles;
                const bool needsPlaysAfter = t == CardType::Sunny || t == CardType::Bottle ||
                                             cJSON_GetObjectItem(card, "tu") != nullptr ||
                                             cJSON_GetObjectItem(card, "s") != nullptr;
                if (needsPlaysAfter) {
                    for (int c : covers[k]) EXPECT_TRUE(covers[c].empty()) << "level " << level << " card " << k;
                }
            }
            EXPECT_LE(bottles, 1) << level;
            for (int s : suits) EXPECT_LE(s, (n + 3) / 4) << "level " << level << " suits are uneven";
            EXPECT_EQ(moles.size(), removers.size()) << level;
            if (moles.empty()) continue;
            ++moleDesks;
            EXPECT_EQ(clearers, 0) << level;
            for (int m : moles)
                for (int r : removers)
                    EXPECT_FALSE(liesUnder(covers, m, r) || liesUnder(covers, r, m)) << "level " << level;
        }
    }
    EXPECT_GT(moleDesks, 100);
}
