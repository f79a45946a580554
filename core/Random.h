#pragma once

namespace peaks {

// A uniform integer in 0..2147483647 from the run's random source.
int randInt();

// Seeds rand() from the clock in milliseconds, then fills values[0..] with distinct
// non-zero values of rand() % mod. Only mod - 1 such values exist, so at most that many
// are written; returns how many were.
int fillDistinctRandom(int* values, int count, int mod);

}  // namespace peaks
