/*
 * Turns a layout file into a node tree plus an optional timeline, and moves that timeline by frame
 * numbers.
 */
#include "core/ui/LoadedLayout.h"

#include "core/StringPool.h"
#include "engine/layout/CSLoader.h"

namespace peaks::ui {

bool LoadedLayout::play(int from, int to, bool loop) const {
    if (!timeline) return false;
    timeline->gotoFrameAndPlay(from, to, loop);
    return true;
}

bool LoadedLayout::pause(int frame) const {
    if (!timeline) return false;
    timeline->gotoFrameAndPause(frame);
    return true;
}

LoadedLayout loadLayout(PoolSlot fileSlot) { return loadLayoutFile(getPoolString(fileSlot)); }

LoadedLayout loadLayoutFile(const std::string& file) {
    LoadedLayout layout;
    if (file.empty()) return layout;
    layout.node = engine::CSLoader::createNode(file);
    if (layout.node == nullptr) return layout;
    layout.timeline.reset(engine::CSLoader::createTimeline(file));
    // The timeline runs as an action on the root. A layout without one still counts as loaded;
    // play and pause then return false.
    if (layout.timeline) layout.node->runAction(layout.timeline.get());
    return layout;
}

}  // namespace peaks::ui
