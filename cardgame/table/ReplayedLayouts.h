#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/Types.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/scene/Node.h"

namespace peaks::cardgame {

// The layouts a step shows for a moment and takes off again (a coin pop, a flash, a burst, a
// snowball) or lays over a card until it breaks (ice). One taken off is kept for the process, with
// its timeline, and the next step asking for the same layout gets it back, in this scene or a later
// one, so such a step builds no layout in its frame once it has been shown once.
class ReplayedLayouts {
public:
    // The process's store; an engine reset drops it with what it keeps.
    static ReplayedLayouts& get();

    // Room for everything kept, so keeping one more does not grow the list in a frame.
    ReplayedLayouts();

    // Shows `layout` under parent at z and `at` (above what parent shows at that z), plays its
    // timeline from frame 0 to lastFrame and takes it off after lastFrame / 60 s, or with its
    // parent. The node, or null when the layout is missing.
    engine::Node* show(engine::Node* parent, std::string_view layout, int lastFrame, int z, const engine::Vec2& at);

    // Puts `layout` under parent at z and `at`, in the scale, rotation, opacity and visibility it was
    // built with, its timeline (into *timeline; null without one) running on it and standing on
    // frame 0. The caller plays it and takes it off its parent, which makes it free again. The node,
    // or null when the layout is missing.
    engine::Node* lend(engine::Node* parent, std::string_view layout, int z, const engine::Vec2& at,
                       engine::ActionTimeline** timeline);

    // Beyond this many kept layouts, a layout no kept one is free for is built for its one use.
    static constexpr size_t kMaxKept = 64;
    size_t keptCount() const { return kept_.size(); }

private:
    struct Kept {
        std::string layout;
        engine::RefPtr<engine::Node> node;
        engine::RefPtr<engine::ActionTimeline> timeline;
        // As built: what a play may have changed on the node itself.
        engine::Vec2 scale;
        float rotation = 0;
        std::uint8_t opacity = 255;
        bool visible = true;
        // Shown for a while under a parent in the running scene: it goes with that scene.
        bool timed = false;
    };
    struct Placed {
        engine::Node* node = nullptr;
        engine::ActionTimeline* timeline = nullptr;
    };
    Placed place(engine::Node* parent, std::string_view layout, int z, const engine::Vec2& at, bool timed);
    Kept* freeOne(std::string_view layout);
    std::vector<Kept> kept_;
};

}  // namespace peaks::cardgame
