/*
 * Copies each flushed frame, since the renderer recycles its queue straight afterwards, and adds
 * its commands to running totals indexed by the numeric value of their kind.
 */
#include "engine/render/NullRenderer.h"

#include <algorithm>

namespace engine {

size_t NullRenderer::count(DrawKind kind) const {
    return static_cast<size_t>(std::count_if(lastFrame_.begin(), lastFrame_.end(),
                                             [kind](const RenderCommand& c) { return c.kind == kind; }));
}

void NullRenderer::flush(const std::vector<RenderCommand>& commands) {
    lastFrame_ = commands;
    ++frames_;
    for (const auto& c : commands) ++totals_[static_cast<size_t>(c.kind)];
}

}  // namespace engine
