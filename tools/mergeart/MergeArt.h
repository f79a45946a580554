#pragma once
#include <string>
#include <vector>

namespace mergeart {

struct Picture {
    std::string name;  // "traveller/cheap/<type>_<chain><level>" without ".svg"
    std::string svg;
};

// One picture per level of each of the 15 chains. A level stands out from the one below by a
// larger, richer emblem: more gems on its ring, a gold rim from half the chain, a glow at the top.
std::vector<Picture> mergePictures();

}  // namespace mergeart
