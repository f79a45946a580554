#pragma once

// Heap allocations of this process while counting is on (the bench binary replaces operator new).
namespace alloccount {

// Zeroes the count and starts counting.
void start();
// Stops counting and returns the allocations since start().
long stop();

}  // namespace alloccount
