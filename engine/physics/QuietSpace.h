#pragma once

struct cpSpace;

namespace engine {

// A new Chipmunk space. Debian's library greets the first one with a banner on standard
// output, which would land in the program's and the tests' output; it is sent nowhere.
cpSpace* newQuietSpace();

}  // namespace engine
