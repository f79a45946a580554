#pragma once
#include <string_view>

namespace engine {

class ParticleSystem;

// Effects the game starts again and again (a trail for each rock of an eruption, a burst for each
// star) take their systems from here. A system of the file that everyone has let go (finished,
// removed, its scene gone) is handed out again, started as a new one, so a repeated effect takes
// nothing from the heap; otherwise a new one is made, and a few of those are kept a file for
// later. Kept systems go with engine::resetEngine().
// The system is the caller's as ParticleSystem::create's is: it lives while something holds it.
// nullptr when none can be made.
ParticleSystem* takeParticleSystem(std::string_view file);

}  // namespace engine
