#include "core/Random.h"

#include "core/Utils.h"
#include "engine/base/RandomSource.h"

namespace peaks {

int randInt() { return engine::rand(); }

int fillDistinctRandom(int* values, int count, int mod) {
    // Only mod - 1 distinct non-zero values exist: asking for more would never end.
    if (values == nullptr || count <= 0 || mod <= 1 || count > mod - 1) return 0;
    for (int i = 0; i < count; ++i) {
        int v;
        do {
            v = engine::rand() % mod;
        } while (v == 0 || !isNotInArray(v, values, i));
        values[i] = v;
    }
    return count;
}

}  // namespace peaks
