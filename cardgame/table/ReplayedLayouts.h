#pragma once
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/Types.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/scene/Node.h"

namespace peaks::cardgame {

// The layouts a step shows for a moment and takes off again: a coin pop, a flash, a burst. One
// that has played is kept, with its timeline, and the next step showing the same layout shows it
// again, so such a step builds no layout in its frame.
class ReplayedLayouts {
public:
    // Shows `layout` under parent at z and `at` (above what parent shows at that z), plays its
    // timeline from frame 0 to lastFrame and takes it off after lastFrame / 60 s, or with its
    // parent. The node, or null when the layout is missing.
    engine::Node* show(engine::Node* parent, const std::string& layout, int lastFrame, int z, const engine::Vec2& at);

private:
    struct Kept {
        std::string layout;
        engine::RefPtr<engine::Node> node;
        engine::RefPtr<engine::ActionTimeline> timeline;
    };
    std::vector<Kept> kept_;
};

}  // namespace peaks::cardgame
