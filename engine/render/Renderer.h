#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/Types.h"
#include "engine/render/Texture2D.h"

namespace engine {

// What a pixel stage does beyond modulating the texture by the vertex colour. The
// backends have no programmable stage; a shader program names one of these.
enum class PixelEffect { None, Grey };

enum class DrawKind { SolidRect, TexturedQuad, Placeholder, Triangles };

// A corner of a textured triangle: design-space place, texel and colour.
struct TriangleVertex {
    Vec2 position;
    Vec2 texCoord;
    Color4B color;
};

// One queued draw. Corners are in design space (origin bottom left) in the order
// bottom-left, bottom-right, top-right, top-left of the node-space rectangle.
struct RenderCommand {
    DrawKind kind = DrawKind::SolidRect;
    float globalZ = 0;
    std::array<Vec2, 4> quad;
    // Texel coordinates (origin top left of the texture) for the same corners.
    std::array<Vec2, 4> texCoords;
    // Colour and opacity that modulate the texels (or fill a solid rect).
    Color4B color;
    RefPtr<Texture2D> texture;
    // Texture file, or for a placeholder the missing image or frame name.
    std::string textureName;
    PixelEffect effect = PixelEffect::None;
    // When set, only the part inside `clipRect` (design space) is drawn.
    bool clipped = false;
    Rect clipRect;
    // Triangles: three corners each, drawn as given (the caller culls and orders them).
    std::vector<TriangleVertex> triangles;
};

// What nodes draw through. Draw calls queue commands; endFrame sorts them stably by
// global z (equal z keeps the order of the tree walk) and hands them to the backend.
// Transforms map node space to design space.
class Renderer {
public:
    virtual ~Renderer() = default;

    void beginFrame(const Size& designSize);
    void endFrame();

    void drawSolidRect(const AffineTransform& transform, const Rect& rect, const Color4B& color, float globalZ);
    // `texCoords` are texels for the rect's corners (bottom-left, bottom-right, top-right, top-left).
    void drawTexturedQuad(const AffineTransform& transform, const Rect& rect, Texture2D* texture,
                          const std::array<Vec2, 4>& texCoords, const Color4B& color, float globalZ,
                          PixelEffect effect = PixelEffect::None);
    // Textured triangles, three vertices each, already in design space (a model's faces).
    void drawTriangles(const TriangleVertex* vertices, size_t count, Texture2D* texture, float globalZ);
    // A visible stand-in for a picture that could not be loaded, covering `rect`.
    void drawPlaceholder(const AffineTransform& transform, const Rect& rect, const std::string& missingName,
                         const Color4B& color, float globalZ);

    // Draws queued until the matching pop show only inside the design-space rectangle
    // (and inside any clip already pushed). Scroll views clip their content this way.
    void pushClipRect(const Rect& designRect);
    void popClipRect();

    // Whether a node-space rectangle under the transform touches the design surface.
    bool isVisibleInView(const AffineTransform& transform, const Size& size) const;
    // The same, and inside the clip pushed last (a scroll view's window), if any.
    bool isVisibleInClip(const AffineTransform& transform, const Size& size) const;
    const Size& getDesignSize() const { return designSize_; }
    // Commands queued since beginFrame, in arrival order.
    const std::vector<RenderCommand>& getQueuedCommands() const { return queue_; }

protected:
    virtual void onBeginFrame(const Size& designSize) {}
    // Commands already sorted for drawing.
    virtual void flush(const std::vector<RenderCommand>& commands) = 0;

private:
    // A fresh command at the end of the queue, in the current clip.
    RenderCommand& push(DrawKind kind, const AffineTransform& transform, const Rect& rect, const Color4B& color,
                        float globalZ);
    void recycleQueue();
    Size designSize_{1280, 720};
    std::vector<RenderCommand> queue_;
    // Finished commands kept for reuse.
    std::vector<RenderCommand> spare_;
    std::vector<Rect> clips_;
};

// Placeholder look shared by the backends: a translucent magenta fill with a dark
// frame and a diagonal, so a missing picture is easy to spot at its right size.
std::vector<RenderCommand> expandPlaceholder(const RenderCommand& placeholder);

}  // namespace engine
