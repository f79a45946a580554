#pragma once
#include <set>
#include <string>
#include <vector>

namespace effectbuild {

// "" when the skeleton text is sound: JSON with an "animations" list, each part a frame of
// `frames`, each move naming a part and a known property. Otherwise the first fault.
std::string checkSkeleton(const std::string& text, const std::set<std::string>& frames);
// "" when the text is a particle list (a plist holding "maxParticles"), else the fault.
std::string checkParticles(const std::string& text);
// The skeleton and particle files a source names in string literals ("dir/name.skel").
std::vector<std::string> namedEffects(const std::string& source);

}  // namespace effectbuild
