#include "engine/render/SoftwareRenderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "engine/base/FloatCast.h"
#include "engine/render/Texture2D.h"

namespace engine {

namespace {
float cross(const Vec2& a, const Vec2& b) { return a.x * b.y - a.y * b.x; }

bool finite(const Rect& r) {
    return std::isfinite(r.origin.x) && std::isfinite(r.origin.y) && std::isfinite(r.size.width) &&
           std::isfinite(r.size.height);
}
}  // namespace

SoftwareRenderer::SoftwareRenderer(int width, int height)
    : width_(std::max(1, width)), height_(std::max(1, height)),
      pixels_(static_cast<size_t>(width_) * height_ * 4, 0) {}

Color4B SoftwareRenderer::getPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color4B(0, 0, 0, 0);
    const uint8_t* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
    return Color4B(p[0], p[1], p[2], p[3]);
}

void SoftwareRenderer::onBeginFrame(const Size& designSize) {
    sx_ = designSize.width > 0 ? width_ / designSize.width : 1;
    sy_ = designSize.height > 0 ? height_ / designSize.height : 1;
    if (!clearOnBegin_) return;
    for (size_t i = 0; i < pixels_.size(); i += 4) {
        pixels_[i] = clear_.r;
        pixels_[i + 1] = clear_.g;
        pixels_[i + 2] = clear_.b;
        pixels_[i + 3] = clear_.a;
    }
}

void SoftwareRenderer::flush(const std::vector<RenderCommand>& commands) {
    for (const auto& c : commands) {
        if (c.kind == DrawKind::Placeholder) {
            for (const auto& piece : expandPlaceholder(c)) rasterise(piece);
        } else if (c.kind == DrawKind::Triangles) {
            for (size_t i = 0; i + 3 <= c.triangles.size(); i += 3) rasteriseTriangle(c, &c.triangles[i]);
        } else {
            rasterise(c);
        }
    }
}

void SoftwareRenderer::blend(int x, int y, Color4B s) {
    uint8_t* d = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
    if (s.a == 255) {
        d[0] = s.r, d[1] = s.g, d[2] = s.b, d[3] = 255;
        return;
    }
    float sa = s.a / 255.0f, da = d[3] / 255.0f;
    float oa = sa + da * (1 - sa);
    if (oa <= 0) {
        d[0] = d[1] = d[2] = d[3] = 0;
        return;
    }
    auto mix = [&](uint8_t sc, uint8_t dc) {
        return static_cast<uint8_t>(std::lround((sc * sa + dc * da * (1 - sa)) / oa));
    };
    d[0] = mix(s.r, d[0]);
    d[1] = mix(s.g, d[1]);
    d[2] = mix(s.b, d[2]);
    d[3] = static_cast<uint8_t>(std::lround(oa * 255));
}

void SoftwareRenderer::rasterise(const RenderCommand& cmd) {
    Vec2 p[4];
    for (int i = 0; i < 4; ++i) p[i] = Vec2(cmd.quad[i].x * sx_, height_ - cmd.quad[i].y * sy_);
    Vec2 e1 = p[1] - p[0], e2 = p[3] - p[0];
    float det = cross(e1, e2);
    // A degenerate quad, or one with a NaN or overflowing corner, covers no pixel.
    if (!std::isfinite(det) || std::fabs(det) < 1e-6f) return;
    if (cmd.clipped && !finite(cmd.clipRect)) return;
    float minX = p[0].x, maxX = p[0].x, minY = p[0].y, maxY = p[0].y;
    for (const Vec2& q : p) {
        minX = std::min(minX, q.x), maxX = std::max(maxX, q.x);
        minY = std::min(minY, q.y), maxY = std::max(maxY, q.y);
    }
    int x0 = clampToInt(std::floor(minX), 0, width_), x1 = clampToInt(std::ceil(maxX), -1, width_ - 1);
    int y0 = clampToInt(std::floor(minY), 0, height_), y1 = clampToInt(std::ceil(maxY), -1, height_ - 1);
    if (cmd.clipped) {
        // Design y runs up, pixel rows down.
        const Rect& c = cmd.clipRect;
        x0 = std::max(x0, clampToInt(std::ceil(c.getMinX() * sx_ - 0.5f), 0, width_));
        x1 = std::min(x1, clampToInt(std::ceil(c.getMaxX() * sx_ - 0.5f), 0, width_) - 1);
        y0 = std::max(y0, clampToInt(std::ceil(height_ - c.getMaxY() * sy_ - 0.5f), 0, height_));
        y1 = std::min(y1, clampToInt(std::ceil(height_ - c.getMinY() * sy_ - 0.5f), 0, height_) - 1);
    }
    const Texture2D* tex = cmd.kind == DrawKind::TexturedQuad ? cmd.texture.get() : nullptr;
    Vec2 t0 = cmd.texCoords[0], tu = cmd.texCoords[1] - t0, tv = cmd.texCoords[3] - t0;
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            Vec2 d(x + 0.5f - p[0].x, y + 0.5f - p[0].y);
            float s = cross(d, e2) / det, t = cross(e1, d) / det;
            if (s < 0 || s >= 1 || t < 0 || t >= 1) continue;
            Color4B c = cmd.color;
            if (tex) {
                Vec2 uv = t0 + tu * s + tv * t;
                int tx = clampToInt(std::floor(uv.x), 0, tex->getPixelsWide() - 1);
                int ty = clampToInt(std::floor(uv.y), 0, tex->getPixelsHigh() - 1);
                Color4B texel = tex->getPixel(tx, ty);
                c = Color4B(static_cast<uint8_t>(texel.r * cmd.color.r / 255), static_cast<uint8_t>(texel.g * cmd.color.g / 255),
                            static_cast<uint8_t>(texel.b * cmd.color.b / 255), static_cast<uint8_t>(texel.a * cmd.color.a / 255));
                if (cmd.effect == PixelEffect::Grey) {
                    auto g = static_cast<uint8_t>(std::lround(0.299f * c.r + 0.587f * c.g + 0.114f * c.b));
                    c.r = c.g = c.b = g;
                }
            }
            if (c.a) blend(x, y, c);
        }
    }
}

void SoftwareRenderer::rasteriseTriangle(const RenderCommand& cmd, const TriangleVertex* v) {
    Vec2 p[3];
    for (int i = 0; i < 3; ++i) p[i] = Vec2(v[i].position.x * sx_, height_ - v[i].position.y * sy_);
    const float area = cross(p[1] - p[0], p[2] - p[0]);
    if (!std::isfinite(area) || std::fabs(area) < 1e-6f) return;
    const Texture2D* tex = cmd.texture.get();
    int x0 = clampToInt(std::floor(std::min({p[0].x, p[1].x, p[2].x})), 0, width_);
    int x1 = clampToInt(std::ceil(std::max({p[0].x, p[1].x, p[2].x})), -1, width_ - 1);
    int y0 = clampToInt(std::floor(std::min({p[0].y, p[1].y, p[2].y})), 0, height_);
    int y1 = clampToInt(std::ceil(std::max({p[0].y, p[1].y, p[2].y})), -1, height_ - 1);
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            const Vec2 q(x + 0.5f, y + 0.5f);
            // Barycentric weights, a hair generous so shared edges leave no gap.
            const float w0 = cross(p[2] - p[1], q - p[1]) / area;
            const float w1 = cross(p[0] - p[2], q - p[2]) / area;
            const float w2 = 1 - w0 - w1;
            if (w0 < -1e-4f || w1 < -1e-4f || w2 < -1e-4f) continue;
            auto mix = [&](float a, float b, float c) { return a * w0 + b * w1 + c * w2; };
            const Vec2 uv(mix(v[0].texCoord.x, v[1].texCoord.x, v[2].texCoord.x),
                          mix(v[0].texCoord.y, v[1].texCoord.y, v[2].texCoord.y));
            auto channel = [&](uint8_t Color4B::*m) {
                return mix(v[0].color.*m, v[1].color.*m, v[2].color.*m) / 255.0f;
            };
            Color4B texel(255, 255, 255, 255);
            if (tex)
                texel = tex->getPixel(clampToInt(std::floor(uv.x), 0, tex->getPixelsWide() - 1),
                                      clampToInt(std::floor(uv.y), 0, tex->getPixelsHigh() - 1));
            auto shade = [](uint8_t t, float k) { return static_cast<uint8_t>(std::lround(t * std::clamp(k, 0.0f, 1.0f))); };
            const Color4B c(shade(texel.r, channel(&Color4B::r)), shade(texel.g, channel(&Color4B::g)),
                            shade(texel.b, channel(&Color4B::b)), shade(texel.a, channel(&Color4B::a)));
            if (c.a) blend(x, y, c);
        }
    }
}

bool SoftwareRenderer::savePNG(const std::string& path) const {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(pixels_.data()), width_, height_, 32,
                                                        width_ * 4, SDL_PIXELFORMAT_RGBA32);
    if (!s) return false;
    bool ok = IMG_SavePNG(s, path.c_str()) == 0;
    SDL_FreeSurface(s);
    return ok;
}

}  // namespace engine
