#pragma once
#include <functional>

#include "engine/base/Ref.h"
#include "engine/base/Types.h"

namespace engine {

class Node;
class PhysicsBody;

// Two bodies touching. The normal is a unit vector pointing from A to B.
struct PhysicsContact {
    PhysicsBody* bodyA = nullptr;
    PhysicsBody* bodyB = nullptr;
    Node* nodeA = nullptr;
    Node* nodeB = nullptr;
    Vec2 normal;
    Vec2 point;
};

// Told of pairs whose masks ask for reports. Begin returns whether the pair may collide; a
// refused pair passes through until it separates. Calls come on the engine thread, inside
// the world's step: bodies removed or changed there take effect once the step is over.
class PhysicsContactListener : public Ref {
public:
    static PhysicsContactListener* create();
    std::function<bool(const PhysicsContact&)> onContactBegin;
    std::function<void(const PhysicsContact&)> onContactSeparate;
};

}  // namespace engine
