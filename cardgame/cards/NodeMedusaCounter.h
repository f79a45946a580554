#pragma once
#include "engine/layout/ActionTimeline.h"
#include "engine/scene/Node.h"

namespace peaks::cardgame {

// The badge of a medusa card: its ticks while they last, then the marks of its stone.
class NodeMedusaCounter : public engine::Node {
public:
    ENGINE_CREATE_FUNC(NodeMedusaCounter)
    bool init() override;

    void refreshView(int ticks, int stone);

    engine::Node* layoutRoot = nullptr;
    engine::ActionTimeline* timeline = nullptr;
    engine::Node* ticksPanel = nullptr;
    engine::Node* ticksText = nullptr;
    engine::Node* stonePanel = nullptr;
    engine::Node* stoneMark1 = nullptr;
    engine::Node* stoneMark2 = nullptr;
};

}  // namespace peaks::cardgame
