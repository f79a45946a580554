#pragma once
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/render/Renderer.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;

namespace engine {

class GLView;
class Texture2D;

// Draws through SDL's 2D renderer: every command becomes two triangles of
// SDL_RenderGeometry, mapped from design space (y up) to output pixels (y down) by
// the view's scale. Textures are uploaded on first use and when their pixels change.
class SdlRenderer : public Renderer {
public:
    // Does not own the SDL renderer. `view` gives the design-to-pixel mapping (may be null:
    // then the design surface is stretched over the whole output).
    SdlRenderer(SDL_Renderer* sdl, GLView* view);
    ~SdlRenderer() override;

    void setClearColor(const Color4B& c) { clear_ = c; }
    // Presents the frame at the end of endFrame (off when a caller captures first).
    void setPresentOnEnd(bool on) { present_ = on; }
    // GPU copies are gone after a device reset; forget them so they are uploaded again.
    void dropUploadedTextures();
    size_t getUploadedTextureCount() const { return uploads_.size(); }

protected:
    void flush(const std::vector<RenderCommand>& commands) override;

private:
    struct Upload {
        SDL_Texture* plain = nullptr;
        SDL_Texture* grey = nullptr;
        uint64_t version = 0;
        uint64_t lastFrame = 0;
    };
    SDL_Texture* textureFor(Texture2D* tex, PixelEffect effect);
    void drawQuad(const RenderCommand& cmd, SDL_Texture* tex, int texW, int texH);
    void drawTriangles(const RenderCommand& cmd, SDL_Texture* tex);
    // Design space to output pixels: x * sx + offX, (design height - y) * sy + offY.
    struct Mapping {
        float sx = 1, sy = 1, offX = 0, offY = 0, designHeight = 0;
    };
    Mapping mapping() const;
    void collectUnused();

    SDL_Renderer* sdl_;
    GLView* view_;
    Color4B clear_{0, 0, 0, 255};
    bool present_ = true;
    uint64_t frame_ = 0;
    std::unordered_map<uint64_t, Upload> uploads_;
    std::vector<SDL_Vertex> triangleScratch_;
};

}  // namespace engine
