#include <gtest/gtest.h>
#include <algorithm>
#include <set>
#include <vector>

#include "core/Random.h"
#include "core/Utils.h"
#include "engine/base/Engine.h"
#include "engine/base/RandomSource.h"
#include "support/GameNamespaces.h"

namespace {

TEST(Random, FillDistinctRandomRefusesMoreThanThereAre) {
    struct Case {
        int count, mod, filled;
    };
    const Case cases[] = {
        {5, 10, 5}, {9, 10, 9}, {10, 10, 0}, {50, 10, 0}, {3, 2, 0}, {1, 2, 1},
        {3, 1, 0},  {3, 0, 0},  {3, -4, 0},  {0, 10, 0},  {-2, 10, 0},
    };
    constexpr int kUntouched = -7;
    for (const auto& c : cases) {
        std::vector<int> values(64, kUntouched);
        ASSERT_EQ(fillDistinctRandom(values.data(), c.count, c.mod), c.filled)
            << "count=" << c.count << " mod=" << c.mod;
        std::set<int> seen;
        for (int i = 0; i < c.filled; ++i) {
            EXPECT_GE(values[i], 1);
            EXPECT_LT(values[i], c.mod);
            EXPECT_TRUE(seen.insert(values[i]).second) << "repeated " << values[i];
        }
        for (size_t i = c.filled; i < values.size(); ++i) EXPECT_EQ(values[i], kUntouched);
    }
}

// The draw takes the run's sequence as it stands: a seeded run fills the same values, and the
// draws after it are the source's next ones, not a sequence restarted from the clock.
TEST(Random, FillDistinctRandomDrawsFromTheRunsSource) {
    engine::resetEngine();  // no fixed seed left by another test
    auto& source = engine::RandomSource::get();
    source.reseed(42);
    std::vector<int> first(6);
    ASSERT_EQ(fillDistinctRandom(first.data(), 6, 40), 6);
    const int after = randInt();
    source.reseed(42);
    std::vector<int> again(6);
    ASSERT_EQ(fillDistinctRandom(again.data(), 6, 40), 6);
    EXPECT_EQ(again, first);
    EXPECT_EQ(randInt(), after);
    // And exactly those draws: the non-zero distinct values of the sequence, in order.
    source.reseed(42);
    std::vector<int> expected;
    while (expected.size() < 6) {
        const int v = randInt() % 40;
        if (v != 0 && std::find(expected.begin(), expected.end(), v) == expected.end()) expected.push_back(v);
    }
    EXPECT_EQ(first, expected);
}

TEST(Random, RandIntIsNonNegative) {
    for (int i = 0; i < 100; ++i) EXPECT_GE(randInt(), 0);
}

TEST(Utils, IsNotInArray) {
    const int a[] = {4, 8, 15, 16};
    EXPECT_FALSE(isNotInArray(15, a, 4));
    EXPECT_TRUE(isNotInArray(15, a, 2));  // only the first n count
    EXPECT_TRUE(isNotInArray(23, a, 4));
    EXPECT_TRUE(isNotInArray(4, a, 0));
}

TEST(Utils, WideScreenFlag) {
    for (auto [in, want] : {std::pair{1, true}, {0, false}, {2, true}, {-1, true}, {0, false}}) {
        setWideScreen(in);
        EXPECT_EQ(isWideScreen(), want) << in;
    }
}

}  // namespace
