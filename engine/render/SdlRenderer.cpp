/*
 * Turns a frame's render commands into SDL geometry: flush clears the output, draws the commands
 * in list order, presents if asked, then frees GPU copies that have gone unused. Textured commands
 * first pass through textureFor, which keeps a plain and a grey copy per texture id and renews
 * them when the texture's version changes. Both draw paths take their scale and offsets from
 * mapping and set the clip themselves, as SDL keeps the last one. The frame counter links the two
 * ends: textureFor stamps entries with it and collectUnused measures their age by it.
 */
#include "engine/render/SdlRenderer.h"

#include <SDL.h>

#include <cmath>
#include <vector>

#include "engine/director/GLView.h"
#include "engine/render/Texture2D.h"

namespace engine {

namespace {
// Frames a texture may go unused before its GPU copy is freed.
constexpr uint64_t kUnusedFrames = 300;

// Takes the pointer by reference so the caller's slot becomes null, which textureFor reads as "not
// uploaded".
void destroy(SDL_Texture*& t) {
    if (t) SDL_DestroyTexture(t);
    t = nullptr;
}

SDL_Texture* upload(SDL_Renderer* r, const Texture2D* tex, bool grey) {
    SDL_Surface* src = tex->getSurface();
    if (!src) return nullptr;
    if (!grey) {
        SDL_Texture* t = SDL_CreateTextureFromSurface(r, src);
        if (t) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        return t;
    }
    SDL_Surface* g = SDL_ConvertSurfaceFormat(src, SDL_PIXELFORMAT_RGBA32, 0);
    if (!g) return nullptr;
    auto* px = static_cast<uint8_t*>(g->pixels);
    for (int y = 0; y < g->h; ++y) {
        // Rows are stepped by pitch, as a surface row may be padded beyond w * 4 bytes.
        uint8_t* row = px + y * g->pitch;
        for (int x = 0; x < g->w; ++x) {
            uint8_t* p = row + x * 4;
            // The weights sum to 1, so the result stays within a byte: pure red (255, 0, 0) gives
            // 76.2, stored as 76. Alpha is left alone.
            auto l = static_cast<uint8_t>(std::lround(0.299f * p[0] + 0.587f * p[1] + 0.114f * p[2]));
            p[0] = p[1] = p[2] = l;
        }
    }
    SDL_Texture* t = SDL_CreateTextureFromSurface(r, g);
    SDL_FreeSurface(g);
    if (t) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    return t;
}
}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* sdl, GLView* view) : sdl_(sdl), view_(view) {}

// Destroys textures made by the SDL renderer, so that renderer must still be alive here.
SdlRenderer::~SdlRenderer() { dropUploadedTextures(); }

void SdlRenderer::dropUploadedTextures() {
    for (auto& [id, u] : uploads_) {
        destroy(u.plain);
        destroy(u.grey);
    }
    uploads_.clear();
}

SDL_Texture* SdlRenderer::textureFor(Texture2D* tex, PixelEffect effect) {
    // Keyed by id, not address: ids come from a rising counter, so a new texture at a reused
    // address can't pick up an old copy.
    Upload& u = uploads_[tex->getId()];
    if (u.version != tex->getVersion()) {
        destroy(u.plain);
        destroy(u.grey);
        u.version = tex->getVersion();
    }
    u.lastFrame = frame_;
    SDL_Texture*& slot = effect == PixelEffect::Grey ? u.grey : u.plain;
    // A failed upload leaves the slot null, so it is tried again at the next draw.
    if (!slot) slot = upload(sdl_, tex, effect == PixelEffect::Grey);
    return slot;
}

SdlRenderer::Mapping SdlRenderer::mapping() const {
    int outW = 0, outH = 0;
    SDL_GetRendererOutputSize(sdl_, &outW, &outH);
    const Size& design = getDesignSize();
    Mapping m;
    m.designHeight = design.height;
    if (view_) {
        // The view maps to the window's size; the output may be larger on high-DPI screens.
        Size frame = view_->getFrameSize();
        // With a frame 800 wide and an output of 1600 pixels, kx is 2.
        float kx = frame.width > 0 ? outW / frame.width : 1, ky = frame.height > 0 ? outH / frame.height : 1;
        m.sx = view_->getScaleX() * kx;
        m.sy = view_->getScaleY() * ky;
        // Centres the scaled design: 1000 units at 1.5 in a 1600 pixel output leave 50 on each
        // side.
        m.offX = (outW - design.width * m.sx) / 2;
        m.offY = (outH - design.height * m.sy) / 2;
    } else {
        m.sx = design.width > 0 ? outW / design.width : 1;
        m.sy = design.height > 0 ? outH / design.height : 1;
    }
    return m;
}

void SdlRenderer::drawTriangles(const RenderCommand& cmd, SDL_Texture* tex) {
    const Mapping m = mapping();
    const float texW = static_cast<float>(cmd.texture->getPixelsWide());
    const float texH = static_cast<float>(cmd.texture->getPixelsHigh());
    std::vector<SDL_Vertex>& v = triangleScratch_;
    v.resize(cmd.triangles.size());
    for (size_t i = 0; i < v.size(); ++i) {
        const TriangleVertex& t = cmd.triangles[i];
        v[i].position = SDL_FPoint{t.position.x * m.sx + m.offX, (m.designHeight - t.position.y) * m.sy + m.offY};
        v[i].color = SDL_Color{t.color.r, t.color.g, t.color.b, t.color.a};
        v[i].tex_coord = SDL_FPoint{t.texCoord.x / texW, t.texCoord.y / texH};
    }
    // Lifts any clip left by an earlier quad.
    SDL_RenderSetClipRect(sdl_, nullptr);
    SDL_RenderGeometry(sdl_, tex, v.data(), static_cast<int>(v.size()), nullptr, 0);
}

void SdlRenderer::drawQuad(const RenderCommand& cmd, SDL_Texture* tex, int texW, int texH) {
    const Mapping mp = mapping();
    const float sx = mp.sx, sy = mp.sy, offX = mp.offX, offY = mp.offY;
    const Size& design = getDesignSize();
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i) {
        v[i].position = SDL_FPoint{cmd.quad[i].x * sx + offX, (design.height - cmd.quad[i].y) * sy + offY};
        v[i].color = SDL_Color{cmd.color.r, cmd.color.g, cmd.color.b, cmd.color.a};
        v[i].tex_coord = tex ? SDL_FPoint{cmd.texCoords[i].x / texW, cmd.texCoords[i].y / texH} : SDL_FPoint{0, 0};
    }
    if (cmd.clipped) {
        const Rect& c = cmd.clipRect;
        // The flip in y makes the clip's design-space maximum its top edge in pixels.
        SDL_Rect clip{static_cast<int>(std::lround(c.getMinX() * sx + offX)),
                      static_cast<int>(std::lround((design.height - c.getMaxY()) * sy + offY)),
                      static_cast<int>(std::lround(c.size.width * sx)), static_cast<int>(std::lround(c.size.height * sy))};
        // Returning with the old clip still set is harmless, since each draw sets its own.
        if (clip.w <= 0 || clip.h <= 0) return;
        SDL_RenderSetClipRect(sdl_, &clip);
    } else {
        SDL_RenderSetClipRect(sdl_, nullptr);
    }
    // Both triangles share the diagonal 0-2, so the corners must run in order round the quad.
    static const int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(sdl_, tex, v, 4, indices, 6);
}

void SdlRenderer::flush(const std::vector<RenderCommand>& commands) {
    ++frame_;
    // Applies to untextured quads; textured ones use the mode set in upload.
    SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(sdl_, clear_.r, clear_.g, clear_.b, clear_.a);
    SDL_RenderClear(sdl_);
    for (const auto& c : commands) {
        if (c.kind == DrawKind::Placeholder) {
            for (const auto& piece : expandPlaceholder(c)) drawQuad(piece, nullptr, 1, 1);
        } else if (c.kind == DrawKind::TexturedQuad && c.texture) {
            SDL_Texture* t = textureFor(c.texture.get(), c.effect);
            if (t) drawQuad(c, t, c.texture->getPixelsWide(), c.texture->getPixelsHigh());
        } else if (c.kind == DrawKind::SolidRect) {
            drawQuad(c, nullptr, 1, 1);
        } else if (c.kind == DrawKind::Triangles && c.texture) {
            SDL_Texture* t = textureFor(c.texture.get(), PixelEffect::None);
            if (t) drawTriangles(c, t);
        }
    }
    SDL_RenderSetClipRect(sdl_, nullptr);
    if (present_) SDL_RenderPresent(sdl_);
    collectUnused();
}

void SdlRenderer::collectUnused() {
    for (auto it = uploads_.begin(); it != uploads_.end();) {
        // A texture last drawn in frame 10 goes at the end of frame 311.
        if (frame_ - it->second.lastFrame > kUnusedFrames) {
            destroy(it->second.plain);
            destroy(it->second.grey);
            it = uploads_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
