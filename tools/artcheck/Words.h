#pragma once
#include <string>

namespace artcheck {

// Why an SVG source holds words, or "" when it holds none. Every SVG fails on a text element;
// one whose frame name says it is a title (`name` is its path under the art folder) also fails
// on glyphs converted to paths, which drawing programs mark as such.
std::string wordsInPicture(const std::string& svg, const std::string& name);

// Whether a frame name says the picture carries a title or a caption.
bool namedAsTitle(const std::string& name);

}  // namespace artcheck
