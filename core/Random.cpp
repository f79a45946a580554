#include "core/Random.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>

#include "core/Utils.h"
#include "engine/platform/LocalTime.h"

namespace {
uint32_t deviceSeed() {
    uint32_t seed = 0;
    if (FILE* f = std::fopen("/dev/urandom", "rb")) {
        size_t n = std::fread(&seed, sizeof seed, 1, f);
        std::fclose(f);
        if (n == 1) return seed;
    }
    return std::random_device{}();
}
}  // namespace

int randInt() {
    std::mt19937 gen(deviceSeed());
    return std::uniform_int_distribution<int>(0, INT_MAX)(gen);
}

int fillDistinctRandom(int* values, int count, int mod) {
    int64_t ms = static_cast<int64_t>(engine::LocalTime::now()) * 1000 +
                 engine::LocalTime::microseconds() / 1000;
    std::srand(static_cast<unsigned>(ms));
    if (!values || mod <= 1) return 0;
    int n = std::clamp(count, 0, mod - 1);
    for (int i = 0; i < n; ++i) {
        int v;
        do {
            v = std::rand() % mod;
        } while (v == 0 || !isNotInArray(v, values, i));
        values[i] = v;
    }
    return n;
}
