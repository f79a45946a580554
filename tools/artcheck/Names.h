#pragma once
#include <string>
#include <vector>

namespace artcheck {

// A picture some built file asks for: a sprite-sheet frame, or a file of the asset tree.
struct Wanted {
    std::string name;
    bool frame = false;
    std::string from;  // the file that names it
};

// The pictures of one built layout (JSON text): sprite, image and button images, and the
// particle files it nests (returned in `particles`, to be read by particleTexture).
bool layoutPictures(const std::string& json, const std::string& from, std::vector<Wanted>& out,
                    std::vector<std::string>& particles, std::string& error);

// The texture a particle ".plist" names, or "" when it names none.
std::string particleTexture(const std::string& plist);

}  // namespace artcheck
