/*
 * Draws a run's random numbers from one 64-bit state that each draw advances, so the same seed and
 * the same calls repeat the same results.
 */
#include "engine/base/RandomSource.h"

#include <cstdio>
#include <random>

#include "engine/base/Engine.h"

namespace engine {

namespace {

RandomSource* instance = nullptr;

uint64_t deviceSeed() {
    uint64_t seed = 0;
    if (FILE* f = std::fopen("/dev/urandom", "rb")) {
        const size_t n = std::fread(&seed, sizeof seed, 1, f);
        std::fclose(f);
        if (n == 1) return seed;
    }
    // Reached when the device file cannot be opened or read in full; two 32-bit draws fill the
    // high and low halves.
    return (static_cast<uint64_t>(std::random_device{}()) << 32) ^ std::random_device{}();
}

// splitmix64: small, fast, and every seed (0 included) gives a good sequence.
uint64_t mix(uint64_t& state) {
    uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

}  // namespace

RandomSource::RandomSource() : state_(deviceSeed()) {}

RandomSource& RandomSource::get() {
    return *engineInstance(instance, [] { return new RandomSource(); }, [] {
        delete instance;
        instance = nullptr;
    });
}

void RandomSource::fixSeed(uint64_t seed) {
    state_ = seed;
    fixed_ = true;
}

void RandomSource::reseed(uint64_t seed) {
    if (!fixed_) state_ = seed;
}

// Dropping 33 of the 64 bits leaves 31, so the result is never negative.
int RandomSource::next() { return static_cast<int>(mix(state_) >> 33); }

// A non-positive n returns before the draw, so it leaves the sequence where it was.
int RandomSource::below(int n) { return n <= 0 ? 0 : static_cast<int>(mix(state_) % static_cast<uint64_t>(n)); }

}  // namespace engine
