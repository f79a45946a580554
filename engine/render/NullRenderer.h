#pragma once
#include <cstddef>
#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

// Draws nothing; keeps what would have been drawn, for tests and headless runs.
class NullRenderer : public Renderer {
public:
    // The last finished frame, in drawing order.
    const std::vector<RenderCommand>& getLastFrame() const { return lastFrame_; }
    size_t count(DrawKind kind) const;
    size_t getFrameCount() const { return frames_; }
    // Commands of every frame so far, by kind.
    size_t getTotalCount(DrawKind kind) const { return totals_[static_cast<size_t>(kind)]; }

protected:
    void flush(const std::vector<RenderCommand>& commands) override;

private:
    std::vector<RenderCommand> lastFrame_;
    size_t frames_ = 0;
    size_t totals_[4] = {0, 0, 0, 0};
};

}  // namespace engine
