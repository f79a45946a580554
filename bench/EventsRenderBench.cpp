// What the events add to drawing: a picture of a full scene for a pushed pause scene, and a
// model node, timed against the sprites it is drawn among.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/base/Engine.h"
#include "engine/director/Director.h"
#include "engine/director/SceneSnapshot.h"
#include "engine/model/Sprite3D.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/NullRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/sprites/Sprite.h"

namespace {

using namespace engine;
constexpr float kFrame = 1.0f / 60;
const char* const kDie = "popsinger/browser_accessiblequickly_tra_popsinger.c3b";
const char* const kDieTexture = "popsinger/browser_accessiblequickly_rem_song.png";

Scene* runScene() {
    resetEngine();
    FileUtils::getInstance()->setAssetRoot(PEAKS_ASSET_DIR);
    Scene* scene = Scene::create();
    Director::getInstance()->runWithScene(scene);
    Director::getInstance()->step(kFrame);
    return scene;
}

// A screen of the run game: a full-screen background, a ground strip of ten tiles, a hundred
// pickups, the player and the dimmed bar of the score, all drawn into the snapshot.
void BM_SceneSnapshot(benchmark::State& state) {
    Scene* scene = runScene();
    auto add = [&](const Vec2& at, float sx, float sy) {
        Sprite* s = Sprite::create(kDieTexture);
        s->setScale(sx, sy);
        s->setPosition(at);
        scene->addChild(s);
        return s;
    };
    add({0, 0}, 1280.0f / 384, 720.0f / 256)->setAnchorPoint({0, 0});
    for (int i = 0; i < 10; ++i) add({64 + i * 128.0f, 64}, 128.0f / 384, 0.5f);
    for (int i = 0; i < 100; ++i) add({40.0f + (i % 25) * 50, 250.0f + (i / 25) * 60}, 50.0f / 384, 50.0f / 256);
    add({300, 200}, 150.0f / 384, 150.0f / 256);
    LayerColor* bar = LayerColor::create(Color4B(0, 0, 0, 120), 1280, 90);
    bar->setPosition(0, 630);
    scene->addChild(bar);
    for (auto _ : state) {
        Sprite* shot = SceneSnapshot::create(scene);
        benchmark::DoNotOptimize(shot);
        state.PauseTiming();
        AutoreleasePool::getInstance().clear();
        state.ResumeTiming();
    }
    resetEngine();
}

// One draw pass (visit and queue, null renderer) of `sprites` sprites, with the die over them or not.
void runDrawPass(benchmark::State& state, int sprites, bool die) {
    Scene* scene = runScene();
    for (int i = 0; i < sprites; ++i) {
        Sprite* s = Sprite::create(kDieTexture);
        s->setScale(0.1f);
        s->setPosition(static_cast<float>(i % 100) * 12, static_cast<float>(i / 100) * 7);
        scene->addChild(s);
    }
    if (die) {
        Sprite3D* model = Sprite3D::create(kDie, kDieTexture);
        model->setScale(50);
        model->setPosition(640, 360);
        model->setRotation3D({290, 60, 40});
        model->setGlobalZOrder(1);
        scene->addChild(model);
    }
    NullRenderer renderer;
    Director* director = Director::getInstance();
    director->drawScene(&renderer);
    for (auto _ : state) director->drawScene(&renderer);
    resetEngine();
}

void BM_SpritesDrawPass(benchmark::State& state) { runDrawPass(state, 10000, false); }
void BM_ModelDrawPass(benchmark::State& state) { runDrawPass(state, 0, true); }

BENCHMARK(BM_SceneSnapshot)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SpritesDrawPass)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ModelDrawPass)->Unit(benchmark::kMicrosecond);

}  // namespace
