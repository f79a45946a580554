#pragma once
#include <string>
#include <vector>

namespace peaks::cardgame {

// The sprite frame names "<prefix><n>.png" for n in [first, last], built once: a card's face
// changes them while it flies, and a name built on each change allocates in that frame.
class FrameNames {
public:
    FrameNames(const char* prefix, int first, int last);
    // A number outside the range is built on the spot (and kept until the next one).
    const std::string& operator[](int n) const;

private:
    std::string prefix_;
    int first_;
    std::vector<std::string> names_;
    mutable std::string other_;
};

}  // namespace peaks::cardgame
