#pragma once
#include <string>

#include "engine/scene/Node.h"

namespace peaks {

// A burst from a layout: every piece of the layout's container flies outward from its centre,
// spinning, scaling and fading, then the node removes itself. Its tuning comes from the
// container's custom property, "start*<s>*end*<e>*time*<frames>*distance*<d>".
class NodeCsbEffect : public engine::Node {
public:
    ENGINE_CREATE_FUNC(NodeCsbEffect)
    bool init() override;

    // Loads the layout under this node, adds this node to parent and starts the burst.
    // The caller may position the node afterwards.
    void playCsbEffect(const std::string& layoutFile, engine::Node* parent);

    struct Tuning {
        float start = 30, end = 0, time = 1, distance = 50;
    };
    // The tuning a custom property gives; defaults where it gives none.
    static Tuning parseTuning(const std::string& property);
};

}  // namespace peaks
