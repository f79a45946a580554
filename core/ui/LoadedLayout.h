#pragma once
#include <string>

#include "core/names/Names.h"
#include "engine/base/Ref.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/scene/Node.h"

namespace peaks::ui {

// A layout file's node tree with its timeline running on the root.
struct LoadedLayout {
    engine::Node* node = nullptr;
    engine::RefPtr<engine::ActionTimeline> timeline;

    explicit operator bool() const { return node != nullptr; }
    // Plays frames from..to; false when the layout has no timeline.
    bool play(int from, int to, bool loop = false) const;
    // Stands the timeline on one frame.
    bool pause(int frame) const;
};

// Builds the layout file named by the pool slot (or the file itself); an empty result when the
// file is missing or damaged.
LoadedLayout loadLayout(PoolSlot fileSlot);
LoadedLayout loadLayoutFile(const std::string& file);

}  // namespace peaks::ui
