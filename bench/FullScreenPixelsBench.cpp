// What one full screen of the software renderer's pixels costs at 1280 x 720, the floor under a
// frame drawn that way: the clear alone, an opaque picture of the screen's size (the felt, each row
// one copy), a translucent fill over it (a dim layer), and a half-transparent picture over it.
// Reported, in the thread's processor time, the mean of a frame less the clear's.
#include <benchmark/benchmark.h>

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

// 0: the clear; 1: an opaque picture; 2: that and a translucent fill; 3: that and a half-clear picture.
void BM_FullScreenPixels(benchmark::State& state) {
    engine::SoftwareRenderer r(kW, kH);
    const auto opaque = screenPicture(255), half = screenPicture(128);
    const engine::Rect screen(0, 0, kW, kH);
    const std::array<engine::Vec2, 4> corners = {engine::Vec2(0, kH), engine::Vec2(kW, kH), engine::Vec2(kW, 0),
                                                 engine::Vec2(0, 0)};
    const engine::Color4B white(255, 255, 255, 255);
    double sum = 0;
    int frames = 0;
    for (auto _ : state) {
        const double start = threadMs();
        r.beginFrame(engine::Size(kW, kH));
        if (state.range(0) >= 1) r.drawTexturedQuad(engine::AffineTransform::IDENTITY, screen, opaque.get(), corners, white, 0);
        if (state.range(0) >= 2) r.drawSolidRect(engine::AffineTransform::IDENTITY, screen, engine::Color4B(0, 0, 0, 150), 0);
        if (state.range(0) >= 3) r.drawTexturedQuad(engine::AffineTransform::IDENTITY, screen, half.get(), corners, white, 0);
        r.endFrame();
        sum += threadMs() - start;
        ++frames;
    }
    state.counters["frame_ms"] = frames > 0 ? sum / frames : 0;
}

}  // namespace

BENCHMARK(BM_FullScreenPixels)->DenseRange(0, 3)->Iterations(200)->Unit(benchmark::kMillisecond);
