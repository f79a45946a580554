/*
 * Draws a running scene into a sprite and checks the result by reading pixels back from a software
 * renderer. The first test puts that sprite in a second scene, pushes it, and pops it again to see
 * the covered scene stand still and then go on. The second moves the camera before taking the
 * picture, and the last asks for a picture with no scene running. Frames must run after a scene is
 * started, since the picture is taken of the running scene.
 */
#include <gtest/gtest.h>

#include "engine/director/SceneSnapshot.h"
#include "engine/model/Camera.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/sprites/Sprite.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// As a tint this halves a channel: 255 * 128 / 255 = 128, the value the pixel checks below expect.
constexpr Color3B kGrey{128, 128, 128};

::testing::AssertionResult near(const Color4B& got, int r, int g, int b) {
    // Two steps either way allow for rounding in the two drawings a colour goes through. Alpha is
    // not compared.
    auto close = [](int x, int y) { return std::abs(x - y) <= 2; };
    if (close(got.r, r) && close(got.g, g) && close(got.b, b)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got (" << int(got.r) << "," << int(got.g) << "," << int(got.b)
                                         << ") want (" << r << "," << g << "," << b << ")";
}

// The pause scene of a game: the frozen scene below as a grey picture, and a panel over it.
TEST_F(EngineTest, SnapshotShowsTheSceneGreyAndUprightUnderAPushedScene) {
    Scene* game = Scene::create();
    // Red above, blue below, a green mark in the top left corner.
    LayerColor* top = LayerColor::create(Color4B(255, 0, 0, 255), 1280, 360);
    top->setPosition(0, 360);
    game->addChild(top);
    game->addChild(LayerColor::create(Color4B(0, 0, 255, 255), 1280, 360));
    LayerColor* mark = LayerColor::create(Color4B(0, 255, 0, 255), 100, 100);
    // Positions count from the bottom, so the mark covers y 620 to 720, which is rows 0 to 99 in
    // the picture.
    mark->setPosition(0, 620);
    game->addChild(mark);
    int ticks = 0;
    game->schedule([&](float) { ++ticks; }, 0, "tick");
    director()->runWithScene(game);
    frames(2);

    Sprite* shot = SceneSnapshot::create();
    ASSERT_NE(shot, nullptr);
    shot->setColor(kGrey);
    Scene* pause = Scene::create();
    pause->addChild(shot);
    LayerColor* panel = LayerColor::create(Color4B(255, 255, 255, 255), 200, 100);
    panel->setPosition(540, 310);
    pause->addChild(panel);
    director()->pushScene(pause);
    frames(1);
    // Counted after the first frame under the pushed scene, so a tick during the change itself
    // does not fail the test.
    const int ticksWhenCovered = ticks;
    frames(10);
    EXPECT_EQ(ticks, ticksWhenCovered);

    SoftwareRenderer screen(1280, 720);
    director()->drawScene(&screen);
    ASSERT_TRUE(screen.savePNG(std::string(PEAKS_BINARY_DIR) + "/snapshot-under-pause.png"));
    // Rows of the screen are top first.
    EXPECT_TRUE(near(screen.getPixel(640, 100), 128, 0, 0));
    EXPECT_TRUE(near(screen.getPixel(640, 600), 0, 0, 128));
    EXPECT_TRUE(near(screen.getPixel(50, 50), 0, 128, 0));
    // The top right corner is red, so a picture mirrored left to right would fail here.
    EXPECT_TRUE(near(screen.getPixel(1230, 50), 128, 0, 0));
    EXPECT_TRUE(near(screen.getPixel(640, 360), 255, 255, 255));

    director()->popScene();
    frames(2);
    EXPECT_GT(ticks, ticksWhenCovered);
    EXPECT_EQ(director()->getRunningScene(), game);
}

TEST_F(EngineTest, SnapshotSeesTheSceneThroughItsMovedCamera) {
    Scene* game = Scene::create();
    LayerColor* square = LayerColor::create(Color4B(255, 0, 0, 255), 100, 100);
    square->setPosition(590, 310);
    game->addChild(square);
    director()->runWithScene(game);
    frames(1);
    // Halfway down to the surface: everything twice as large about the centre.
    Camera* camera = Camera::getDefaultCamera(game);
    const Vec3 eye = camera->getPosition3D();
    camera->setPosition3D({eye.x, eye.y, eye.z / 2});
    Sprite* shot = SceneSnapshot::create();
    ASSERT_NE(shot, nullptr);
    SoftwareRenderer screen(1280, 720);
    screen.beginFrame(Size(1280, 720));
    shot->visit(&screen, AffineTransform::IDENTITY);
    screen.endFrame();
    // The square's half side of 50 becomes 100, so it reaches from x 540 to 740. A point 95 from
    // the centre is inside, and 105 is outside.
    EXPECT_TRUE(near(screen.getPixel(640 - 95, 360 - 95), 255, 0, 0));
    EXPECT_TRUE(near(screen.getPixel(640 - 105, 360), 0, 0, 0));
}

TEST_F(EngineTest, SnapshotWithoutASceneIsRefused) { EXPECT_EQ(SceneSnapshot::create(), nullptr); }

}  // namespace
