#pragma once
#include <cstdint>

namespace engine {

// The one random source of a run. Game code draws from it instead of the C library, so a
// fixed seed (the program's --seed, or a test) makes a whole run repeatable. Without a fixed
// seed it starts from the device's entropy, and reseed() calls take the value they are given,
// which keeps "seed from the clock" rules working. An engine reset drops the fixed seed.
class RandomSource {
public:
    static RandomSource& get();

    // Fixes the seed for the rest of the run: reseed() is then ignored.
    void fixSeed(uint64_t seed);
    bool isSeedFixed() const { return fixed_; }
    // Restarts the sequence from seed, unless a fixed seed is set.
    void reseed(uint64_t seed);

    // 0..2147483647, the range of the C library's rand() on this platform.
    int next();
    // 0..n-1; 0 when n <= 0.
    int below(int n);

private:
    RandomSource();
    uint64_t state_ = 0;
    bool fixed_ = false;
};

// Shorthand for RandomSource::get().next().
inline int rand() { return RandomSource::get().next(); }

}  // namespace engine
