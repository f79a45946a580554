#include "minigames/magicpair/MagicPairDeal.h"

#include <algorithm>

namespace peaks::minigames {

std::vector<int> dealPairValues(int places, const std::function<int()>& draw) {
    std::vector<int> dealt(static_cast<size_t>(std::max(0, places)), -1);
    // More pairs than faces would show two pairs alike: the places past the faces stay empty.
    const int pairs = std::min(std::max(0, places) / 2, kMagicPairFaces);
    std::vector<int> pool;
    for (int v = 0; v < pairs; ++v) pool.insert(pool.end(), {v, v});
    for (size_t i = 0; i < dealt.size() && !pool.empty(); ++i) {
        const int r = draw();
        const size_t at = static_cast<size_t>(r < 0 ? -(r + 1) : r) % pool.size();
        dealt[i] = pool[at];
        // The first occurrence of the value leaves the pool.
        pool.erase(std::find(pool.begin(), pool.end(), dealt[i]));
    }
    return dealt;
}

}  // namespace peaks::minigames
