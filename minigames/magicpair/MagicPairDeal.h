#pragma once
#include <functional>
#include <vector>

namespace peaks::minigames {

// The values dealt to a stage's card places: each of 0..N/2-1 twice, drawn in place order from
// the pool by draw() mod the pool's size. With an odd N the last place gets no card (-1), so the
// pool is never drawn from empty.
std::vector<int> dealPairValues(int places, const std::function<int()>& draw);

// The face pictures of the cards: values 0..14.
constexpr int kMagicPairFaces = 15;

}  // namespace peaks::minigames
