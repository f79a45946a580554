#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

// Rasterises commands on the CPU into an RGBA image (rows top first): solid and
// textured parallelograms with nearest sampling and source-over blending. Used for
// render textures and for screenshots without a display.
class SoftwareRenderer : public Renderer {
public:
    SoftwareRenderer(int width, int height);
    // Draws straight into someone else's RGBA rows (a texture's), `pitch` bytes apart; with
    // `bottomFirst` the first row in memory is the bottom one, as a frame buffer holds them.
    SoftwareRenderer(uint8_t* pixels, int width, int height, int pitch, bool bottomFirst);

    int getWidth() const { return width_; }
    int getHeight() const { return height_; }
    // Fills the whole image; applied at the next beginFrame and kept until changed.
    void setClearColor(const Color4B& c) { clear_ = c; }
    // When off, beginFrame keeps the previous picture.
    void setClearOnBegin(bool on) { clearOnBegin_ = on; }
    Color4B getPixel(int x, int y) const;
    // The image this renderer owns (empty when it draws into outside rows).
    const std::vector<uint8_t>& getPixels() const { return pixels_; }
    // Writes the image as PNG; false on failure.
    bool savePNG(const std::string& path) const;

protected:
    void onBeginFrame(const Size& designSize) override;
    void flush(const std::vector<RenderCommand>& commands) override;

private:
    // A quad's fixed part, worked out once and drawn a band of rows at a time.
    struct Quad {
        const RenderCommand* cmd;
        Vec2 p0, e1, e2;
        float det;
        int x0, x1, y0, y1;
        // Each row's run ends are solved for rather than searched (the quad is of a sane size).
        bool solvable;
        const uint8_t* texels;
    };
    // Something to draw in rows [y0, y1]: a quad, or a triangle of a command.
    struct Piece {
        const RenderCommand* cmd;
        size_t triangle;
        int y0, y1;
        Quad quad;
    };
    bool prepare(const RenderCommand& cmd, Quad& q) const;
    void rasteriseRows(const Quad& q, int yFrom, int yTo);
    void rasteriseTriangle(const RenderCommand& cmd, const TriangleVertex* v, int yFrom, int yTo);
    void blend(int x, int y, Color4B src);
    uint8_t* row(int y) const { return base_ + static_cast<std::ptrdiff_t>(y) * rowStep_; }

    int width_, height_;
    std::vector<uint8_t> pixels_;
    uint8_t* base_;
    std::ptrdiff_t rowStep_;
    Color4B clear_{0, 0, 0, 255};
    bool clearOnBegin_ = true;
    // The clear asked for at beginFrame, done band by band as the frame is drawn.
    bool clearPending_ = false;
    Color4B pendingClear_;
    // Every pixel of the frame being drawn is opaque.
    bool opaqueFrame_ = false;
    std::vector<RenderCommand> placeholderPieces_;
    std::vector<size_t> placeholderCounts_;
    std::vector<Piece> pieces_;
    float sx_ = 1, sy_ = 1;
};

}  // namespace engine
