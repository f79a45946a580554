#pragma once

namespace engine {

// How a shape weighs, bounces and grips. A pair's restitution and friction are the products
// of both shapes' values, so a ball of 1.1 against a peg of 0.8 bounces at 0.88.
struct PhysicsMaterial {
    float density = 0.1f;
    float restitution = 0.5f;
    float friction = 0.5f;
};

}  // namespace engine
