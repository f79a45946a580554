#pragma once
#include "engine/base/Types.h"

namespace engine {

// What nodes draw through. The null renderer counts commands for tests; the SDL renderer
// puts them on screen. Transforms map node space to design space (origin bottom left).
class Renderer {
public:
    virtual ~Renderer() = default;
    virtual void beginFrame(const Size& designSize) {}
    virtual void endFrame() {}
    virtual void drawSolidRect(const AffineTransform& transform, const Rect& rect, const Color4B& color,
                               float globalZ) = 0;
};

}  // namespace engine
