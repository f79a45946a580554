#include "engine/render/SoftwareRenderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/base/FloatCast.h"
#include "engine/render/PixelRuns.h"
#include "engine/render/Texture2D.h"

namespace engine {

namespace {
// Pixels are copied whole between images and colours.
static_assert(sizeof(Color4B) == 4);

float cross(const Vec2& a, const Vec2& b) { return a.x * b.y - a.y * b.x; }

bool finite(const Rect& r) {
    return std::isfinite(r.origin.x) && std::isfinite(r.origin.y) && std::isfinite(r.size.width) &&
           std::isfinite(r.size.height);
}
}  // namespace

SoftwareRenderer::SoftwareRenderer(int width, int height)
    : width_(std::max(1, width)), height_(std::max(1, height)),
      pixels_(static_cast<size_t>(width_) * height_ * 4, 0), base_(pixels_.data()), rowStep_(width_ * 4) {}

SoftwareRenderer::SoftwareRenderer(uint8_t* pixels, int width, int height, int pitch, bool bottomFirst)
    : width_(std::max(1, width)), height_(std::max(1, height)),
      base_(bottomFirst ? pixels + static_cast<std::ptrdiff_t>(height_ - 1) * pitch : pixels),
      rowStep_(bottomFirst ? -pitch : pitch) {}

Color4B SoftwareRenderer::getPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color4B(0, 0, 0, 0);
    const uint8_t* p = row(y) + x * 4;
    return Color4B(p[0], p[1], p[2], p[3]);
}

void SoftwareRenderer::onBeginFrame(const Size& designSize) {
    sx_ = designSize.width > 0 ? width_ / designSize.width : 1;
    sy_ = designSize.height > 0 ? height_ / designSize.height : 1;
    clearPending_ = clearOnBegin_;
    pendingClear_ = clear_;
}

void SoftwareRenderer::flush(const std::vector<RenderCommand>& commands) {
    // A missing picture's box is drawn as the solid pieces it stands for, kept here for the frame.
    placeholderPieces_.clear();
    placeholderCounts_.clear();
    for (const auto& c : commands) {
        if (c.kind != DrawKind::Placeholder) continue;
        std::vector<RenderCommand> expanded = expandPlaceholder(c);
        placeholderCounts_.push_back(expanded.size());
        for (auto& piece : expanded) placeholderPieces_.push_back(std::move(piece));
    }
    pieces_.clear();
    size_t nextPlaceholder = 0, nextCount = 0;
    auto addQuad = [&](const RenderCommand& c) {
        Piece piece{&c, 0, 0, 0, {}};
        if (!prepare(c, piece.quad)) return;
        piece.y0 = piece.quad.y0, piece.y1 = piece.quad.y1;
        pieces_.push_back(piece);
    };
    for (const auto& c : commands) {
        if (c.kind == DrawKind::Placeholder) {
            const size_t count = placeholderCounts_[nextCount++];
            for (size_t i = 0; i < count; ++i) addQuad(placeholderPieces_[nextPlaceholder++]);
        } else if (c.kind == DrawKind::Triangles) {
            for (size_t i = 0; i + 3 <= c.triangles.size(); i += 3) {
                const TriangleVertex* v = &c.triangles[i];
                const float top = std::min({v[0].position.y, v[1].position.y, v[2].position.y});
                const float bottom = std::max({v[0].position.y, v[1].position.y, v[2].position.y});
                pieces_.push_back({&c, i, clampToInt(std::floor(height_ - bottom * sy_), 0, height_),
                                   clampToInt(std::ceil(height_ - top * sy_), -1, height_ - 1), {}});
            }
        } else {
            addQuad(c);
        }
    }
    // Over an opaque clear every mix keeps each pixel opaque, so none needs looking at for it.
    opaqueFrame_ = clearPending_ && pendingClear_.a == 255;
    // The frame is drawn a band of rows at a time, every piece in order within a band, so the
    // band's pixels stay in the processor's cache from the clear to the last piece over them.
    constexpr int kBandRows = 32;
    for (int top = 0; top < height_; top += kBandRows) {
        const int bottom = std::min(height_, top + kBandRows) - 1;
        if (clearPending_)
            for (int y = top; y <= bottom; ++y) fillWords(row(y), width_, pendingClear_);
        for (const Piece& piece : pieces_) {
            if (piece.y1 < top || piece.y0 > bottom) continue;
            const int from = std::max(top, piece.y0), to = std::min(bottom, piece.y1);
            if (piece.cmd->kind == DrawKind::Triangles)
                rasteriseTriangle(*piece.cmd, &piece.cmd->triangles[piece.triangle], from, to);
            else
                rasteriseRows(piece.quad, from, to);
        }
    }
    clearPending_ = false;
}

void SoftwareRenderer::blend(int x, int y, Color4B s) { blendPixel(row(y) + x * 4, s); }

bool SoftwareRenderer::prepare(const RenderCommand& cmd, Quad& q) const {
    Vec2 p[4];
    for (int i = 0; i < 4; ++i) p[i] = Vec2(cmd.quad[i].x * sx_, height_ - cmd.quad[i].y * sy_);
    q.cmd = &cmd;
    q.p0 = p[0];
    q.e1 = p[1] - p[0], q.e2 = p[3] - p[0];
    q.det = cross(q.e1, q.e2);
    // A degenerate quad, or one with a NaN or overflowing corner, covers no pixel.
    if (!std::isfinite(q.det) || std::fabs(q.det) < 1e-6f) return false;
    if (cmd.clipped && !finite(cmd.clipRect)) return false;
    float minX = p[0].x, maxX = p[0].x, minY = p[0].y, maxY = p[0].y;
    for (const Vec2& c : p) {
        minX = std::min(minX, c.x), maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y), maxY = std::max(maxY, c.y);
    }
    q.x0 = clampToInt(std::floor(minX), 0, width_), q.x1 = clampToInt(std::ceil(maxX), -1, width_ - 1);
    q.y0 = clampToInt(std::floor(minY), 0, height_), q.y1 = clampToInt(std::ceil(maxY), -1, height_ - 1);
    if (cmd.clipped) {
        // Design y runs up, pixel rows down.
        const Rect& c = cmd.clipRect;
        q.x0 = std::max(q.x0, clampToInt(std::ceil(c.getMinX() * sx_ - 0.5f), 0, width_));
        q.x1 = std::min(q.x1, clampToInt(std::ceil(c.getMaxX() * sx_ - 0.5f), 0, width_) - 1);
        q.y0 = std::max(q.y0, clampToInt(std::ceil(height_ - c.getMaxY() * sy_ - 0.5f), 0, height_));
        q.y1 = std::min(q.y1, clampToInt(std::ceil(height_ - c.getMinY() * sy_ - 0.5f), 0, height_) - 1);
    }
    if (q.x0 > q.x1 || q.y0 > q.y1) return false;
    // Past this size a product in the test could overflow, and the run's ends are searched for.
    constexpr float kExactRange = 4.0e6f;
    q.solvable = std::max({std::fabs(minX), std::fabs(maxX), std::fabs(minY), std::fabs(maxY)}) < kExactRange;
    const Texture2D* tex = cmd.kind == DrawKind::TexturedQuad ? cmd.texture.get() : nullptr;
    q.texels = tex ? tex->getPixels() : nullptr;
    return !tex || q.texels;
}

void SoftwareRenderer::rasteriseRows(const Quad& q, int yFrom, int yTo) {
    const RenderCommand& cmd = *q.cmd;
    const Vec2 p0 = q.p0, e1 = q.e1, e2 = q.e2;
    const float det = q.det;
    const int x0 = q.x0, x1 = q.x1;
    const uint8_t* texels = q.texels;
    const Texture2D* tex = texels ? cmd.texture.get() : nullptr;
    const int texW = tex ? tex->getPixelsWide() : 0, texH = tex ? tex->getPixelsHigh() : 0;
    const int texPitch = tex ? tex->getPitch() : 0;
    const Vec2 t0 = cmd.texCoords[0], tu = cmd.texCoords[1] - t0, tv = cmd.texCoords[3] - t0;
    const Color4B tint = cmd.color;
    const bool plain = tint.r == 255 && tint.g == 255 && tint.b == 255 && tint.a == 255;
    const bool grey = cmd.effect == PixelEffect::Grey;
    // A pixel centre's place across the quad (0 to 1 inside it), in the same operations for every
    // pixel: each rounding step keeps the order of its inputs, so along a row s and t each move
    // one way only and the pixels inside make one run.
    auto inside = [&](int x, int y, float& s, float& t) {
        Vec2 d(x + 0.5f - p0.x, y + 0.5f - p0.y);
        s = cross(d, e2) / det, t = cross(e1, d) / det;
        return s >= 0 && s < 1 && t >= 0 && t < 1;
    };
    const float ds = e2.y / det, dt = -e1.y / det;
    // Where a place moving one way along the row first reaches `bound`: from the straight-line
    // guess, stepped to the exact pixel by the same test.
    auto firstReaching = [&](auto holds, double guess) {
        int x = static_cast<int>(std::clamp(std::ceil(guess), static_cast<double>(x0), static_cast<double>(x1) + 1));
        if (x <= x1 && !holds(x)) {
            do ++x;
            while (x <= x1 && !holds(x));
            return x;
        }
        while (x > x0 && holds(x - 1)) --x;
        return x;
    };
    // The pixels of a row whose place `at` lies in [0, 1): `at` rises along the row when `rises`.
    auto runOf = [&](auto at, bool rises, double slope, bool level, int& lo, int& hi) {
        const double start = at(x0);
        if (level) {
            // The place is the same all along the row.
            if (!(start >= 0 && start < 1)) hi = lo - 1;
            return;
        }
        auto guess = [&](double bound) {
            const double g = slope != 0 ? x0 + (bound - start) / slope : x0;
            return std::isfinite(g) ? std::clamp(g, static_cast<double>(x0) - 1, static_cast<double>(x1) + 2) : x0;
        };
        if (rises) {
            lo = std::max(lo, firstReaching([&](int x) { return at(x) >= 0; }, guess(0)));
            hi = std::min(hi, firstReaching([&](int x) { return at(x) >= 1; }, guess(1)) - 1);
        } else {
            lo = std::max(lo, firstReaching([&](int x) { return at(x) < 1; }, guess(1)));
            hi = std::min(hi, firstReaching([&](int x) { return at(x) < 0; }, guess(0)) - 1);
        }
    };
    // With a quad's sides along the axes, s does not change from row to row: its run is found once.
    const bool sameColumns = e2.x == 0;
    int sRunLo = x0, sRunHi = x1;
    bool sRunKnown = false;
    constexpr int kBlock = 64;
    alignas(16) uint8_t gathered[kBlock * 4];
    for (int y = yFrom; y <= yTo; ++y) {
        float s = 0, t = 0;
        int first = x0, last = x1;
        if (q.solvable) {
            auto sOf = [&](int x) { float u, v; inside(x, y, u, v); return u; };
            auto tOf = [&](int x) { float u, v; inside(x, y, u, v); return v; };
            if (!sameColumns || !sRunKnown) {
                sRunKnown = true;
                sRunLo = x0, sRunHi = x1;
                runOf(sOf, (e2.y > 0) == (det > 0), ds, e2.y == 0, sRunLo, sRunHi);
            }
            first = sRunLo, last = sRunHi;
            runOf(tOf, (e1.y < 0) == (det > 0), dt, e1.y == 0, first, last);
            if (first > last) continue;
            inside(first, y, s, t);
        } else {
            float sLast = 0, tLast = 0;
            while (first <= x1 && !inside(first, y, s, t)) ++first;
            if (first > x1) continue;
            while (last > first && !inside(last, y, sLast, tLast)) --last;
        }
        uint8_t* out = row(y) + first * 4;
        const int n = last - first + 1;
        if (!tex) {
            fillRun(out, n, tint, opaqueFrame_);
            continue;
        }
        const float u0 = t0.x + tu.x * s + tv.x * t, v0 = t0.y + tu.y * s + tv.y * t;
        const float du = tu.x * ds + tv.x * dt, dv = tu.y * ds + tv.y * dt;
        // The fixed-point run holds any column a picture can have; a huge or broken quad's does not.
        const double uFixed = static_cast<double>(u0) * 65536.0, stepFixed = static_cast<double>(du) * 65536.0;
        const double uEnd = uFixed + stepFixed * (last - first);
        constexpr double kFixedRange = 1e15;
        const bool fitsFixed = std::fabs(uFixed) < kFixedRange && std::fabs(uEnd) < kFixedRange;
        const bool rowOfTexels = dv == 0 && !grey && fitsFixed;
        if (rowOfTexels) {
            // An upright picture: one texel row, the column stepping in 16.16 fixed point.
            const uint8_t* texRow = texels + static_cast<size_t>(clampToInt(std::floor(v0), 0, texH - 1)) * texPitch;
            auto u = static_cast<int64_t>(std::llround(uFixed));
            const auto step = static_cast<int64_t>(std::llround(stepFixed));
            // The column runs one way, so when both ends fall inside the picture every one does.
            const int64_t uLast = u + step * (last - first);
            const bool within = std::min(u, uLast) >= 0 && (std::max(u, uLast) >> 16) < texW;
            if (within && step == 65536) {
                // Unscaled: the texels lie side by side.
                blendRun(out, texRow + (u >> 16) * 4, n, tint, !plain, opaqueFrame_);
                continue;
            }
            if (within) {
                blendStepped(out, texRow, u, step, n, tint, !plain, opaqueFrame_);
                continue;
            }
            for (int done = 0; done < n; done += kBlock) {
                const int m = std::min(kBlock, n - done);
                for (int k = 0; k < m; ++k, u += step)
                    std::memcpy(gathered + k * 4, texRow + std::clamp<int64_t>(u >> 16, 0, texW - 1) * 4, 4);
                blendRun(out + done * 4, gathered, m, tint, !plain, opaqueFrame_);
            }
            continue;
        }
        if (!grey) {
            blendSampled(out, texels, texPitch, texW, texH, u0, v0, du, dv, n, tint, !plain, opaqueFrame_);
            continue;
        }
        for (int done = 0; done < n; done += kBlock) {
            const int m = std::min(kBlock, n - done);
            for (int k = 0; k < m; ++k) {
                const float kf = static_cast<float>(done + k);
                const float u = u0 + du * kf, v = v0 + dv * kf;
                const int tx = clampToInt(std::floor(u), 0, texW - 1), ty = clampToInt(std::floor(v), 0, texH - 1);
                const uint8_t* q = texels + static_cast<size_t>(ty) * texPitch + tx * 4;
                Color4B c(q[0], q[1], q[2], q[3]);
                if (!plain)
                    c = Color4B(static_cast<uint8_t>(c.r * tint.r / 255), static_cast<uint8_t>(c.g * tint.g / 255),
                                static_cast<uint8_t>(c.b * tint.b / 255), static_cast<uint8_t>(c.a * tint.a / 255));
                auto g = static_cast<uint8_t>(std::lround(0.299f * c.r + 0.587f * c.g + 0.114f * c.b));
                c.r = c.g = c.b = g;
                std::memcpy(gathered + k * 4, &c, 4);
            }
            blendRun(out + done * 4, gathered, m, tint, false, opaqueFrame_);
        }
    }
}

void SoftwareRenderer::rasteriseTriangle(const RenderCommand& cmd, const TriangleVertex* v, int yFrom, int yTo) {
    Vec2 p[3];
    for (int i = 0; i < 3; ++i) p[i] = Vec2(v[i].position.x * sx_, height_ - v[i].position.y * sy_);
    const float area = cross(p[1] - p[0], p[2] - p[0]);
    if (!std::isfinite(area) || std::fabs(area) < 1e-6f) return;
    const Texture2D* tex = cmd.texture.get();
    int x0 = clampToInt(std::floor(std::min({p[0].x, p[1].x, p[2].x})), 0, width_);
    int x1 = clampToInt(std::ceil(std::max({p[0].x, p[1].x, p[2].x})), -1, width_ - 1);
    for (int y = yFrom; y <= yTo; ++y) {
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
    if (pixels_.empty()) return false;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(pixels_.data()), width_, height_, 32,
                                                        width_ * 4, SDL_PIXELFORMAT_RGBA32);
    if (!s) return false;
    bool ok = IMG_SavePNG(s, path.c_str()) == 0;
    SDL_FreeSurface(s);
    return ok;
}

}  // namespace engine
