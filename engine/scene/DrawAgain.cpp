#include "engine/scene/DrawAgain.h"

namespace engine {

DrawAgain* DrawAgain::create(const std::vector<Node*>& targets) {
    return createWith<DrawAgain>([&](DrawAgain* node) {
        for (Node* target : targets)
            if (target != nullptr) node->targets_.emplace_back(target);
        return node->init();
    });
}

void DrawAgain::draw(Renderer* renderer, const AffineTransform& transform) {
    if (drawing_) return;
    drawing_ = true;
    // Targets stand under their own parents, not under this node; what the frame puts above the
    // world (a moved camera) is kept.
    const AffineTransform above = transform * getWorldToNodeTransform();
    for (const RefPtr<Node>& target : targets_)
        if (Node* parent = target->getParent()) target->visit(renderer, above * parent->getNodeToWorldTransform());
    drawing_ = false;
}

}  // namespace engine
