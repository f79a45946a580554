#pragma once
#include <string>

#include "core/names/Names.h"
#include "engine/base/Types.h"
#include "engine/physics/PhysicsShape.h"
#include "engine/scene/Node.h"
#include "minigames/rungame/RunTags.h"

namespace engine {
class PhysicsBody;
}

namespace peaks::rungame {

class LayerGameRun;

// What every object of a map shares: the placeholder node of the map layout it is bound to
// (which carries the tag and the body), the level it plays in and the marker picture whose
// size is the placeholder's size.
class RunActor : public engine::Node {
public:
    engine::Node* root() const { return root_; }
    LayerGameRun* level() const { return level_; }
    // The body the placeholder carries, or nullptr.
    engine::PhysicsBody* body() const;
    // The placeholder's marker picture (its child named "icon"), or nullptr.
    engine::Node* marker() const;
    engine::Size markerSize() const;

    // The actor bound to a tagged node under the given name, or nullptr.
    template <class T>
    static T* of(engine::Node* root, PoolSlot name);
    template <class T>
    static T* of(engine::Node* root, const std::string& name) {
        return root != nullptr ? dynamic_cast<T*>(root->getChildByName(name)) : nullptr;
    }

protected:
    // Keeps the placeholder and the level, adds this actor to it under `name` and tags it.
    void attach(engine::Node* root, LayerGameRun* level, const std::string& name, int tag);
    void attach(engine::Node* root, LayerGameRun* level, PoolSlot name, int tag);
    // Gives `node` (the placeholder by default) a body of the shape with the masks, in the level's world.
    engine::PhysicsBody* giveBody(const engine::PhysicsShape& shape, RunMasks masks, bool dynamic,
                                  bool rotation = false, engine::Node* node = nullptr);
    // Takes the body out of the world after the step the call is in.
    void dropBodyLater(float seconds = 0.01f);

    engine::Node* root_ = nullptr;
    LayerGameRun* level_ = nullptr;
};

const std::string& actorName(PoolSlot slot);

template <class T>
T* RunActor::of(engine::Node* root, PoolSlot name) {
    return of<T>(root, actorName(name));
}

}  // namespace peaks::rungame
