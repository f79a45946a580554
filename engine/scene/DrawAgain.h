#pragma once
#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/Node.h"

namespace engine {

// Draws other nodes of the tree again, where they stand in the world, at this node's own place
// in the draw order: a guide lifts its targets above its dim layer this way, in the frame's own
// pass, without drawing them into a picture first. A target that left the tree is passed over.
class DrawAgain : public Node {
public:
    static DrawAgain* create(const std::vector<Node*>& targets);

    void draw(Renderer* renderer, const AffineTransform& transform) override;
    const std::vector<RefPtr<Node>>& getTargets() const { return targets_; }

private:
    std::vector<RefPtr<Node>> targets_;
    // A target holding this node would draw it again without end.
    bool drawing_ = false;
};

}  // namespace engine
