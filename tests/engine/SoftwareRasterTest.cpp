/*
 * Draws the same lists of commands with the software renderer and with a slow reference renderer,
 * then compares the two surfaces byte for byte. The reference works out coverage, sampling, tint
 * and blending one pixel at a time, so it states the rules that the fast code has to match,
 * rounding included. A table of cases plus a pseudo-random crowd feeds both sides through one
 * helper, which keeps the input identical. The integer shortcuts for mixing colours are checked
 * apart, against plain division.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "engine/base/FloatCast.h"
#include "engine/render/PixelMath.h"
#include "engine/render/Renderer.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/render/Texture2D.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// The rasteriser's rules written pixel by pixel, with no run or block: every pixel of the box is
// tested, sampled and mixed on its own. The fast paths must give these bytes exactly.
class PixelByPixel : public Renderer {
public:
    // The clear colour is copied as four raw bytes, which relies on Color4B being laid out r, g,
    // b, a, the order that over() reads and writes. Row 0 is the top of the surface. The cast
    // comes first so that the size is multiplied as size_t and not as int.
    PixelByPixel(int w, int h, Color4B clear) : w_(w), h_(h), pixels_(static_cast<size_t>(w) * h * 4) {
        for (size_t i = 0; i < pixels_.size(); i += 4) std::memcpy(&pixels_[i], &clear, 4);
    }
    const std::vector<uint8_t>& pixels() const { return pixels_; }

protected:
    void onBeginFrame(const Size& design) override {
        // Pixels per design unit. A surface 300 wide showing a design 150 wide gives 2.
        sx_ = w_ / design.width;
        sy_ = h_ / design.height;
    }
    // Commands are drawn in list order, since later ones blend over what is already there.
    // Placeholders are split into simpler commands first, so draw() handles nothing but solid and
    // textured quads.
    void flush(const std::vector<RenderCommand>& commands) override {
        for (const RenderCommand& c : commands) {
            if (c.kind == DrawKind::Placeholder) {
                for (const RenderCommand& piece : expandPlaceholder(c)) draw(piece);
            } else {
                draw(c);
            }
        }
    }

private:
    // Zero when the two vectors are parallel; draw() uses it both to spot flat quads and to solve
    // for a pixel's place inside one.
    static float cross(const Vec2& a, const Vec2& b) { return a.x * b.y - a.y * b.x; }

    // Blends s over the pixel at d, with colours not multiplied by their alpha. The order of the
    // cases matters: each has its own rounding, and the fast code must take the same one for the
    // same alphas or bytes will differ by one.
    static void over(uint8_t* d, Color4B s) {
        if (s.a == 0) return;
        if (s.a == 255) {
            d[0] = s.r, d[1] = s.g, d[2] = s.b, d[3] = 255;
            return;
        }
        // Over an opaque pixel the result stays opaque, so d[3] is left alone and integers
        // suffice; the 127 rounds to nearest. Mixing 200 at alpha 128 over 100 gives (25600 +
        // 12700 + 127) / 255 = 150.
        if (d[3] == 255) {
            auto mix = [&](uint8_t sc, uint8_t dc) { return static_cast<uint8_t>((sc * s.a + dc * (255 - s.a) + 127) / 255); };
            d[0] = mix(s.r, d[0]), d[1] = mix(s.g, d[1]), d[2] = mix(s.b, d[2]);
            return;
        }
        // Both sides are translucent, so the colour sum is divided by the resulting alpha to undo
        // its weight. Alpha 51 over 102 is 0.2 + 0.4 * 0.8 = 0.52, stored as 133; colours 200 over
        // 100 give (40 + 32) / 0.52, stored as 138.
        float sa = s.a / 255.0f, da = d[3] / 255.0f, oa = sa + da * (1 - sa);
        if (oa <= 0) {
            d[0] = d[1] = d[2] = d[3] = 0;
            return;
        }
        auto mix = [&](uint8_t sc, uint8_t dc) {
            return static_cast<uint8_t>(std::lround((sc * sa + dc * da * (1 - sa)) / oa));
        };
        d[0] = mix(s.r, d[0]), d[1] = mix(s.g, d[1]), d[2] = mix(s.b, d[2]);
        d[3] = static_cast<uint8_t>(std::lround(oa * 255));
    }

    // Maps the quad to pixels, bounds it, narrows the box by the clip rect, then finds the covered
    // run of each row and blends it. Corners 0, 1 and 3 define the shape as a parallelogram;
    // corner 2 just widens the box.
    void draw(const RenderCommand& cmd) {
        Vec2 p[4];
        // Design y grows upwards and rows grow downwards, hence the subtraction: on a surface 100
        // high at one pixel per unit, y = 20 lands at 80.
        for (int i = 0; i < 4; ++i) p[i] = Vec2(cmd.quad[i].x * sx_, h_ - cmd.quad[i].y * sy_);
        const Vec2 e1 = p[1] - p[0], e2 = p[3] - p[0];
        const float det = cross(e1, e2);
        // A quad without area, or with infinite or NaN corners, draws nothing. Going on would
        // divide by a zero or meaningless det below.
        if (!std::isfinite(det) || std::fabs(det) < 1e-6f) return;
        float minX = p[0].x, maxX = p[0].x, minY = p[0].y, maxY = p[0].y;
        for (const Vec2& q : p) {
            minX = std::min(minX, q.x), maxX = std::max(maxX, q.x);
            minY = std::min(minY, q.y), maxY = std::max(maxY, q.y);
        }
        // The two ends clamp to different ranges so that a quad off the surface leaves an empty
        // box. Wholly to the right, x0 becomes w_ and x1 becomes w_ - 1; wholly to the left, they
        // become 0 and -1. The loops then do not run.
        int x0 = clampToInt(std::floor(minX), 0, w_), x1 = clampToInt(std::ceil(maxX), -1, w_ - 1);
        int y0 = clampToInt(std::floor(minY), 0, h_), y1 = clampToInt(std::ceil(maxY), -1, h_ - 1);
        if (cmd.clipped) {
            const Rect& c = cmd.clipRect;
            // A pixel belongs to the clip when its centre does, with the low edge included and the
            // high edge not. A clip from 25 to 55 keeps columns ceil(24.5) = 25 to ceil(54.5) - 1
            // = 54, so two clips that touch share no column.
            x0 = std::max(x0, clampToInt(std::ceil(c.getMinX() * sx_ - 0.5f), 0, w_));
            x1 = std::min(x1, clampToInt(std::ceil(c.getMaxX() * sx_ - 0.5f), 0, w_) - 1);
            // The top row comes from the clip's highest y because rows are flipped. With 100 rows,
            // y from 25 to 55 keeps rows 45 to 74.
            y0 = std::max(y0, clampToInt(std::ceil(h_ - c.getMaxY() * sy_ - 0.5f), 0, h_));
            y1 = std::min(y1, clampToInt(std::ceil(h_ - c.getMinY() * sy_ - 0.5f), 0, h_) - 1);
        }
        const Texture2D* tex = cmd.kind == DrawKind::TexturedQuad ? cmd.texture.get() : nullptr;
        const Vec2 t0 = cmd.texCoords[0], tu = cmd.texCoords[1] - t0, tv = cmd.texCoords[3] - t0;
        const Color4B tint = cmd.color;
        const bool grey = cmd.effect == PixelEffect::Grey;
        // Solves centre = p[0] + s * e1 + t * e2 and leaves s and t for the caller. The half-open
        // test gives a centre lying on an edge shared by two quads to one of them, so it is
        // neither skipped nor blended twice.
        auto inside = [&](int x, int y, float& s, float& t) {
            Vec2 d(x + 0.5f - p[0].x, y + 0.5f - p[0].y);
            s = cross(d, e2) / det, t = cross(e1, d) / det;
            return s >= 0 && s < 1 && t >= 0 && t < 1;
        };
        // How much s and t change for one pixel to the right: the formulas in inside() with d
        // replaced by (1, 0).
        const float ds = e2.y / det, dt = -e1.y / det;
        for (int y = y0; y <= y1; ++y) {
            // The run's first pixel sets where the texel place starts; it then moves by a fixed step.
            float s = 0, t = 0, sx = 0, tx = 0;
            // Starts as an empty run; a row where no centre is inside keeps first above last, and
            // the fill loop is skipped.
            int first = x1 + 1, last = x0 - 1;
            for (int x = x0; x <= x1; ++x) {
                if (!inside(x, y, sx, tx)) continue;
                if (first > x1) first = x, s = sx, t = tx;
                last = x;
            }
            for (int x = first; x <= last; ++x) {
                uint8_t* out = &pixels_[(static_cast<size_t>(y) * w_ + x) * 4];
                if (!tex) {
                    over(out, tint);
                    continue;
                }
                const int k = x - first;
                Color4B c = texel(*tex, s, t, ds, dt, k, last - first, t0, tu, tv, grey);
                // Skipping a white tint changes no byte, since c * 255 / 255 is exact. Other
                // products are cut off and not rounded: 200 * 120 / 255 gives 94.
                if (!(tint.r == 255 && tint.g == 255 && tint.b == 255 && tint.a == 255))
                    c = Color4B(static_cast<uint8_t>(c.r * tint.r / 255), static_cast<uint8_t>(c.g * tint.g / 255),
                                static_cast<uint8_t>(c.b * tint.b / 255), static_cast<uint8_t>(c.a * tint.a / 255));
                // Grey comes after the tint, so the tint affects the brightness but leaves no hue.
                // Alpha is kept.
                if (grey) {
                    auto g = static_cast<uint8_t>(std::lround(0.299f * c.r + 0.587f * c.g + 0.114f * c.b));
                    c.r = c.g = c.b = g;
                }
                over(out, c);
            }
        }
    }

    // An upright picture steps its column in 16.16 fixed point, any other in floats.
    // (Whether the fixed point holds is decided for the whole run, `span` steps long.)
    static Color4B texel(const Texture2D& tex, float s, float t, float ds, float dt, int k, int span, Vec2 t0,
                         Vec2 tu, Vec2 tv, bool grey) {
        const int texW = tex.getPixelsWide(), texH = tex.getPixelsHigh();
        // The texel place at the run's first pixel, followed by its step per pixel. Both combine s
        // and t because a turned quad moves along both texture axes as x grows.
        const float u0 = t0.x + tu.x * s + tv.x * t, v0 = t0.y + tu.y * s + tv.y * t;
        const float du = tu.x * ds + tv.x * dt, dv = tu.y * ds + tv.y * dt;
        const double uFixed = static_cast<double>(u0) * 65536.0, stepFixed = static_cast<double>(du) * 65536.0;
        // Values below 1e15 fit easily in 64 bits. Both ends of the run are tested, which covers
        // the places between them, as the path is a straight line.
        const bool fitsFixed = std::fabs(uFixed) < 1e15 && std::fabs(uFixed + stepFixed * span) < 1e15;
        int tx = 0, ty = 0;
        if (dv == 0 && !grey && fitsFixed) {
            // The step is rounded once and then multiplied, which equals adding that integer k
            // times. Starting at 3.25 with a step of 0.5, k = 3 gives 212992 + 3 * 32768 = 311296,
            // and the shift by 16 yields column 4. Rounding the product instead could pick a
            // neighbouring texel late in a long run.
            const int64_t u = std::llround(uFixed) + std::llround(stepFixed) * k;
            tx = static_cast<int>(std::clamp<int64_t>(u >> 16, 0, texW - 1));
            ty = clampToInt(std::floor(v0), 0, texH - 1);
        } else {
            const float kf = static_cast<float>(k);
            // Each place is computed from the run's start and not summed step by step, as a float
            // sum would drift. Places outside the picture take its edge texel.
            tx = clampToInt(std::floor(u0 + du * kf), 0, texW - 1);
            ty = clampToInt(std::floor(v0 + dv * kf), 0, texH - 1);
        }
        return tex.getPixel(tx, ty);
    }

    int w_, h_;
    float sx_ = 1, sy_ = 1;
    std::vector<uint8_t> pixels_;
};

// A picture whose texels are opaque, clear or in between, in runs as a sprite's edges and a
// glyph's strokes have them.
RefPtr<Texture2D> patchyPicture(int w, int h, unsigned seed) {
    auto tex = RefPtr<Texture2D>(new Texture2D());
    // The RefPtr holds its own reference, so the one from creation is given up here; the picture
    // then goes away with the last RefPtr.
    tex->release();
    EXPECT_TRUE(tex->initWithSize(w, h));
    // A fixed seed makes the picture the same on each run, so a failure can be repeated.
    std::mt19937 rng(seed);
    uint8_t* px = tex->getPixels();
    for (int y = 0; y < h; ++y) {
        uint8_t alpha = 255;
        for (int x = 0; x < w; ++x) {
            // Alpha is picked anew at about one texel in seven and otherwise carried on, which
            // gives runs of uneven length. A quarter of the picks are clear, a quarter opaque and
            // the rest take a random value.
            if (rng() % 7 == 0) {
                const unsigned pick = rng() % 4;
                alpha = pick == 0 ? 0 : pick == 1 ? 255 : static_cast<uint8_t>(rng() % 256);
            }
            uint8_t* q = px + y * tex->getPitch() + x * 4;
            q[0] = static_cast<uint8_t>(rng()), q[1] = static_cast<uint8_t>(rng()), q[2] = static_cast<uint8_t>(rng());
            q[3] = alpha;
        }
    }
    // The texels were written through a raw pointer, so the texture has to be told that they
    // changed.
    tex->markDirty();
    return tex;
}

// Scales, then turns counterclockwise, then moves. At 90 degrees and scale 1, a is 0 and b is 1,
// so the rect's x axis points up. A negative scale mirrors.
AffineTransform placed(float x, float y, float scaleX, float scaleY, float degrees) {
    const float r = degrees * 3.14159265f / 180, c = std::cos(r), s = std::sin(r);
    AffineTransform t;
    t.a = c * scaleX, t.b = s * scaleX, t.c = -s * scaleY, t.d = c * scaleY, t.tx = x, t.ty = y;
    return t;
}

// One draw call as data, so that both renderers can be given the same one. The later fields have
// defaults, which lets simple rows stop after the colour.
struct Draw {
    AffineTransform where;
    Rect rect;
    bool textured;
    Color4B color;
    PixelEffect effect = PixelEffect::None;
    // Texels of the rect's corners; empty: the picture's whole size.
    std::vector<Vec2> texCoords = {};
    bool clipped = false;
    Rect clip = Rect();
};

struct RasterCase {
    const char* name;
    Color4B clear;
    std::vector<Draw> draws;
};

// A clip is pushed and popped around its own draw, so it cannot reach the next one. Solid draws do
// not touch tex.
void issue(Renderer& r, const std::vector<Draw>& draws, Texture2D* tex) {
    for (const Draw& d : draws) {
        if (d.clipped) r.pushClipRect(d.clip);
        if (!d.textured) {
            r.drawSolidRect(d.where, d.rect, d.color, 0);
        } else {
            const float w = static_cast<float>(tex->getPixelsWide()), h = static_cast<float>(tex->getPixelsHigh());
            // Corners follow the quad's order from bottom left, while texel rows count from the
            // top; the bottom corners therefore have v = h.
            std::array<Vec2, 4> tc = {Vec2(0, h), Vec2(w, h), Vec2(w, 0), Vec2(0, 0)};
            if (d.texCoords.size() == 4) std::copy(d.texCoords.begin(), d.texCoords.end(), tc.begin());
            r.drawTexturedQuad(d.where, d.rect, tex, tc, d.color, 0, d.effect);
        }
        if (d.clipped) r.popClipRect();
    }
}

const Color4B kWhite(255, 255, 255, 255);
// Matches the 70 by 45 picture the test makes, so a scale of 1 puts one texel on one design unit.
const Rect kPicture(0, 0, 70, 45);

std::vector<RasterCase> rasterCases() {
    // Most rows isolate one rule. The alpha of the clear colour chooses the branch of over(): 255
    // for the opaque mix, lower values for the general one. Texture corners such as -20 and 90 on
    // a picture 70 wide reach the edge clamp, while 17 to 47 on a rect 30 wide reads part of it
    // unscaled.
    std::vector<RasterCase> cases = {
        {"opaque texels, upright and unscaled", Color4B(30, 60, 90, 255), {{placed(10, 20, 1, 1, 0), kPicture, true, kWhite}}},
        {"translucent texels over opaque", Color4B(200, 10, 90, 255), {{placed(3, 4, 1, 1, 0), kPicture, true, kWhite}}},
        {"translucent texels over translucent", Color4B(20, 200, 90, 120), {{placed(3, 4, 1, 1, 0), kPicture, true, kWhite}}},
        {"translucent texels over clear", Color4B(0, 0, 0, 0), {{placed(3, 4, 1, 1, 0), kPicture, true, kWhite}}},
        {"tinted", Color4B(40, 40, 40, 255), {{placed(7, 9, 1, 1, 0), kPicture, true, Color4B(250, 120, 33, 255)}}},
        {"tinted and faded over translucent", Color4B(90, 40, 200, 77),
         {{placed(7, 9, 1, 1, 0), kPicture, true, Color4B(250, 120, 33, 140)}}},
        {"faded", Color4B(10, 10, 10, 255), {{placed(7, 9, 1, 1, 0), kPicture, true, Color4B(255, 255, 255, 99)}}},
        {"grey", Color4B(0, 90, 0, 255), {{placed(5, 5, 1, 1, 0), kPicture, true, kWhite, PixelEffect::Grey}}},
        {"scaled up", Color4B(0, 0, 0, 255), {{placed(2.25f, 3.5f, 1.37f, 2.11f, 0), kPicture, true, kWhite}}},
        {"scaled down", Color4B(0, 0, 0, 255), {{placed(2, 3, 0.61f, 0.43f, 0), kPicture, true, kWhite}}},
        {"mirrored", Color4B(0, 0, 0, 255), {{placed(90, 60, -1.1f, -0.9f, 0), kPicture, true, kWhite}}},
        {"sub-pixel edges", Color4B(60, 60, 60, 255),
         {{placed(10.3f, 20.7f, 1, 1, 0), kPicture, true, kWhite}, {placed(40.49f, 0.51f, 1.004f, 0.997f, 0), kPicture, true, kWhite},
          {placed(0.5f, 60.5f, 1, 1, 0), Rect(0.25f, 0.75f, 30.5f, 10.5f), false, Color4B(0, 250, 0, 128)}}},
        {"rotated", Color4B(0, 0, 0, 255),
         {{placed(60, 10, 1.2f, 1.2f, 30), kPicture, true, kWhite}, {placed(50, 50, 0.8f, 1, 90), kPicture, true, kWhite},
          {placed(100, 70, 1, 1, 180), kPicture, true, Color4B(255, 200, 100, 180)},
          {placed(40, 40, 1, 1, -17), Rect(0, 0, 50, 20), false, Color4B(255, 0, 0, 100)}}},
        {"clipped", Color4B(10, 20, 30, 255),
         {{placed(0, 0, 1.5f, 1.5f, 0), kPicture, true, kWhite, PixelEffect::None, {}, true, Rect(13.3f, 7.6f, 41.2f, 29.9f)},
          {placed(20, 20, 1, 1, 20), kPicture, true, kWhite, PixelEffect::None, {}, true, Rect(25, 25, 30, 30)}}},
        {"solid fills", Color4B(0, 0, 0, 255),
         {{placed(0, 0, 1, 1, 0), Rect(0, 0, 120, 80), false, Color4B(12, 34, 56, 255)},
          {placed(-5, -5, 1, 1, 0), Rect(0, 0, 200, 100), false, Color4B(0, 0, 0, 150)},
          {placed(9, 9, 1, 1, 0), Rect(0.4f, 0.6f, 33.3f, 21.9f), false, Color4B(255, 255, 0, 3)}}},
        {"solid fills over translucent", Color4B(100, 50, 25, 33),
         {{placed(9, 9, 1, 1, 0), Rect(0, 0, 60, 40), false, Color4B(0, 0, 200, 140)},
          {placed(30, 20, 1, 1, 0), Rect(0, 0, 60, 40), false, Color4B(0, 200, 0, 255)}}},
        {"texels past the picture's edge", Color4B(0, 0, 0, 255),
         {{placed(5, 5, 1, 1, 0), kPicture, true, kWhite, PixelEffect::None, {Vec2(-20, 45), Vec2(90, 45), Vec2(90, 0), Vec2(-20, 0)}},
          {placed(5, 60, 1, 1, 0), kPicture, true, Color4B(200, 255, 255, 255), PixelEffect::None,
           {Vec2(60, 40), Vec2(130, 40), Vec2(130, -5), Vec2(60, -5)}}}},
        {"part of a sheet", Color4B(0, 0, 0, 255),
         {{placed(11, 13, 1, 1, 0), Rect(0, 0, 30, 20), true, kWhite, PixelEffect::None,
           {Vec2(17, 33), Vec2(47, 33), Vec2(47, 13), Vec2(17, 13)}}}},
        {"off the surface", Color4B(0, 0, 0, 255),
         {{placed(-30, -20, 1, 1, 0), kPicture, true, kWhite}, {placed(100, 80, 1.3f, 1.3f, 10), kPicture, true, kWhite}}},
    };
    // A crowd of every kind, overlapping, as a table's frame has them.
    RasterCase crowd{"a crowd", Color4B(0, 0, 0, 255), {}};
    std::mt19937 rng(7);
    auto unit = [&] { return static_cast<float>(rng() % 1000) / 1000; };
    // The periods 3, 4, 5 and 11 share no factor, so tint, rotation, solid fill and grey meet in
    // changing combinations.
    for (int i = 0; i < 40; ++i) {
        const float angle = i % 4 == 0 ? unit() * 360 : 0;
        const Color4B color = i % 3 == 0 ? Color4B(static_cast<uint8_t>(rng()), static_cast<uint8_t>(rng()),
                                                   static_cast<uint8_t>(rng()), static_cast<uint8_t>(rng()))
                                         : kWhite;
        crowd.draws.push_back({placed(unit() * 140 - 10, unit() * 100 - 10, 0.3f + unit() * 1.5f, 0.3f + unit() * 1.5f, angle),
                               kPicture, i % 5 != 0, color, i % 11 == 0 ? PixelEffect::Grey : PixelEffect::None});
    }
    cases.push_back(crowd);
    return cases;
}

class SoftwareRasterTest : public EngineTest {};

TEST_F(SoftwareRasterTest, FastPathsGiveThePixelsOfThePixelByPixelRules) {
    constexpr int kW = 150, kH = 100;
    RefPtr<Texture2D> tex = patchyPicture(70, 45, 3);
    for (const RasterCase& c : rasterCases()) {
        // Drawn at the design size and at twice it, where one design unit is two pixels.
        for (int scale : {1, 2}) {
            // The surface grows with scale while the design size given to beginFrame stays 150 by
            // 100, so at 2 the same draws cover four times the pixels.
            SoftwareRenderer fast(kW * scale, kH * scale);
            fast.setClearColor(c.clear);
            fast.beginFrame(Size(kW, kH));
            issue(fast, c.draws, tex.get());
            fast.endFrame();
            PixelByPixel slow(kW * scale, kH * scale, c.clear);
            slow.beginFrame(Size(kW, kH));
            issue(slow, c.draws, tex.get());
            slow.endFrame();
            const std::vector<uint8_t>& a = fast.getPixels();
            const std::vector<uint8_t>& b = slow.pixels();
            ASSERT_EQ(a.size(), b.size());
            size_t wrong = 0, firstWrong = 0;
            // Counts each differing byte but remembers the place of the first, which is what the
            // message reports. In a surface 150 wide, byte 1210 is pixel 302, that is column 2 of
            // row 2.
            for (size_t i = 0; i < a.size(); ++i)
                if (a[i] != b[i] && wrong++ == 0) firstWrong = i;
            EXPECT_EQ(wrong, 0u) << c.name << " at scale " << scale << ": first wrong byte at pixel ("
                                 << firstWrong / 4 % (kW * scale) << ", " << firstWrong / 4 / (kW * scale) << ")";
        }
    }
}

TEST(PixelMathTest, DivisionBy255IsExactOverTheWholeRangeOfAMix) {
    // A mix adds at most 255 * 255 and the rounding half.
    for (unsigned x = 0; x <= 255 * 255 + 127; ++x) ASSERT_EQ(div255(x), x / 255) << x;
    // The steps 5 and 3 both divide 255, so the ends 0 and 255 are tested for each colour while
    // the loop stays near 1.1 million checks.
    for (unsigned a = 0; a <= 255; ++a)
        for (unsigned s = 0; s <= 255; s += 5)
            for (unsigned d = 0; d <= 255; d += 3)
                ASSERT_EQ(mixOverOpaque(static_cast<uint8_t>(s), static_cast<uint8_t>(d), static_cast<uint8_t>(a)),
                          (s * a + d * (255 - a) + 127) / 255);
}

}  // namespace
