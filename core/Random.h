#pragma once

namespace peaks {

// A uniform integer in 0..2147483647 from the run's random source.
int randInt();

// Fills values[0..count) with distinct non-zero values of rand() % mod, drawn from the run's
// one random source (no reseed, so other draws keep their sequence). Only mod - 1 such values
// exist: a larger count is refused and nothing is written. Returns how many were written.
int fillDistinctRandom(int* values, int count, int mod);

}  // namespace peaks
