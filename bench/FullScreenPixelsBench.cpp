// What one full screen of the software renderer's pixels costs at 1280 x 720, the floor under a
// frame drawn that way: the clear alone, an opaque picture of the screen's size (the felt, each row
// one copy), a translucent fill over it (a dim layer), and a half-transparent picture over it.
// Reported, in the thread's processor time, the mean of a frame less the clear's.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <memory>

#include "FrameClock.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/render/Texture2D.h"

namespace {

constexpr int kW = 1280, kH = 720;

engine::RefPtr<engine::Texture2D> screenPicture(uint8_t alpha) {
    engine::RefPtr<engine::Texture2D> tex(new engine::Texture2D());
    tex->release();
    tex->initWithSize(kW, kH);
    uint8_t* px = tex->getPixels();
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            uint8_t* q = px + y * tex->getPitch() + x * 4;
            q[0] = static_cast<uint8_t>(x), q[1] = static_cast<uint8_t>(y), q[2] = static_cast<uint8_t>(x ^ y), q[3] = alpha;
        }
    tex->markDirty();
    return tex;
}

void drawTable(engine::SoftwareRenderer& r, engine::Texture2D* felt, engine::Texture2D* face) {
    const engine::Color4B white(255, 255, 255, 255);
    r.drawTexturedQuad(engine::AffineTransform::IDENTITY, engine::Rect(0, 0, kW, kH), felt,
                       {engine::Vec2(0, kH), engine::Vec2(kW, kH), engine::Vec2(kW, 0), engine::Vec2(0, 0)}, white, 0);
    // A card is 89 x 135 texels of the sheet, drawn at 93 x 141.
    const std::array<engine::Vec2, 4> card = {engine::Vec2(0, 135), engine::Vec2(89, 135), engine::Vec2(89, 0),
                                              engine::Vec2(0, 0)};
    for (int i = 0; i < 64; ++i) {
        engine::AffineTransform t;
        const float turn = i % 16 == 0 ? 0.35f : 0.0f;
        t.a = 1.045f * std::cos(turn), t.b = 1.045f * std::sin(turn), t.c = -t.b, t.d = t.a;
        t.tx = 40.0f + (i % 16) * 75.0f, t.ty = 60.0f + (i / 16) * 150.0f;
        r.drawTexturedQuad(t, engine::Rect(0, 0, 89, 135), face, card, white, 0);
    }
    r.drawSolidRect(engine::AffineTransform::IDENTITY, engine::Rect(0, 0, kW, 170), engine::Color4B(0, 0, 0, 70), 0);
}

// A card's face: opaque, with a clear margin and a half-clear edge, as a sheet's cards have.
engine::RefPtr<engine::Texture2D> cardPicture() {
    constexpr int w = 89, h = 135;
    engine::RefPtr<engine::Texture2D> tex(new engine::Texture2D());
    tex->release();
    tex->initWithSize(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int edge = std::min({x, y, w - 1 - x, h - 1 - y});
            uint8_t* q = tex->getPixels() + y * tex->getPitch() + x * 4;
            q[0] = static_cast<uint8_t>(x * 3), q[1] = static_cast<uint8_t>(y), q[2] = 200;
            q[3] = edge < 2 ? 0 : edge == 2 ? 128 : 255;
        }
    tex->markDirty();
    return tex;
}

// 0: the clear; 1: an opaque picture; 2: that and a translucent fill; 3: that and a half-clear
// picture; 4: the table.
void BM_FullScreenPixels(benchmark::State& state) {
    engine::SoftwareRenderer r(kW, kH);
    const auto opaque = screenPicture(255), half = screenPicture(128), card = cardPicture();
    const engine::Rect screen(0, 0, kW, kH);
    const std::array<engine::Vec2, 4> corners = {engine::Vec2(0, kH), engine::Vec2(kW, kH), engine::Vec2(kW, 0),
                                                 engine::Vec2(0, 0)};
    const engine::Color4B white(255, 255, 255, 255);
    double sum = 0;
    int frames = 0;
    for (auto _ : state) {
        const double start = threadMs();
        r.beginFrame(engine::Size(kW, kH));
        if (state.range(0) == 4) {
            drawTable(r, opaque.get(), card.get());
        } else if (state.range(0) >= 1) r.drawTexturedQuad(engine::AffineTransform::IDENTITY, screen, opaque.get(), corners, white, 0);
        if (state.range(0) >= 2) r.drawSolidRect(engine::AffineTransform::IDENTITY, screen, engine::Color4B(0, 0, 0, 150), 0);
        if (state.range(0) >= 3) r.drawTexturedQuad(engine::AffineTransform::IDENTITY, screen, half.get(), corners, white, 0);
        r.endFrame();
        sum += threadMs() - start;
        ++frames;
    }
    state.counters["frame_ms"] = frames > 0 ? sum / frames : 0;
}

}  // namespace

BENCHMARK(BM_FullScreenPixels)->DenseRange(0, 4)->Iterations(200)->Unit(benchmark::kMillisecond);
