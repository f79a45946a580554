#include "core/Random.h"

#include <algorithm>
#include <cstdint>

#include "core/Utils.h"
#include "engine/base/RandomSource.h"
#include "engine/platform/LocalTime.h"

namespace peaks {

int randInt() { return engine::rand(); }

int fillDistinctRandom(int* values, int count, int mod) {
    int64_t ms = static_cast<int64_t>(engine::LocalTime::now()) * 1000 +
                 engine::LocalTime::microseconds() / 1000;
    engine::RandomSource::get().reseed(static_cast<unsigned>(ms));
    if (!values || mod <= 1) return 0;
    int n = std::clamp(count, 0, mod - 1);
    for (int i = 0; i < n; ++i) {
        int v;
        do {
            v = engine::rand() % mod;
        } while (v == 0 || !isNotInArray(v, values, i));
        values[i] = v;
    }
    return n;
}

}  // namespace peaks
