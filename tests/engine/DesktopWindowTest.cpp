/*
 * Runs the desktop window on SDL's offscreen driver, checking drawing by reading pixels back and
 * input by queueing SDL events. The window is 640 by 360 over a design surface of 1280 by 720, so
 * one window pixel spans two design units. Window y runs down from the top and design y runs up
 * from the bottom, which the expected positions allow for. Drawing tests step the director once
 * before reading; input tests queue their events and then pump them.
 */
#include <SDL.h>
#include <gtest/gtest.h>
#include <cstdlib>

#include "engine/director/GLView.h"
#include "engine/events/EventDispatcher.h"
#include "engine/platform/DesktopWindow.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/SdlRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/sprites/ShaderSprite.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

class DesktopWindowTest : public EngineTest {
protected:
    void SetUp() override {
        // SDL picks its video driver when video starts, so this has to come before the window
        // opens.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        EngineTest::SetUp();
        ASSERT_TRUE(window_.open({"test", 640, 360, true})) << SDL_GetError();
    }
    void TearDown() override {
        // The window closes while the engine it is attached to still exists; the base teardown
        // follows.
        window_.close();
        EngineTest::TearDown();
    }
    // SDL copies the event into its queue, so passing the address of a parameter is fine.
    static void push(SDL_Event e) { SDL_PushEvent(&e); }
    // SDL_Event is a union, so just the member that matches the type is filled in. Motion events
    // carry no button here.
    static SDL_Event mouse(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x;
            e.motion.y = y;
        } else {
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = x;
            e.button.y = y;
        }
        return e;
    }
    DesktopWindow window_;
};

TEST_F(DesktopWindowTest, StretchesTheDesignSurfaceOverTheWindowAndDrawsThroughSdl) {
    GLView* view = director()->getOpenGLView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getDesignResolutionSize(), Size(1280, 720));
    EXPECT_EQ(view->getFrameSize(), Size(640, 360));
    EXPECT_NE(dynamic_cast<SdlRenderer*>(director()->getRenderer()), nullptr);

    Scene* scene = Scene::create();
    // 640 of the 1280 design units cover window x from 0 to 319, so the pixel at x 100 is red and
    // the one at x 500 is background.
    scene->addChild(LayerColor::create(Color4B(255, 0, 0, 255), 640, 720));
    director()->runWithScene(scene);
    auto* sdl = static_cast<SdlRenderer*>(director()->getRenderer());
    // Presenting may leave the back buffer undefined, so it is turned off to keep the drawn frame
    // readable.
    sdl->setPresentOnEnd(false);
    director()->step(1.0f / 60);
    // The left half of the design surface covers the left half of the window.
    Uint32 px[2] = {0, 0};
    SDL_Rect left{100, 100, 1, 1}, right{500, 100, 1, 1};
    // RGBA32 stores the bytes as red, green, blue, alpha on any byte order, so index 0 is red. The
    // pitch of 4 is one pixel.
    SDL_RenderReadPixels(window_.getSdlRenderer(), &left, SDL_PIXELFORMAT_RGBA32, &px[0], 4);
    SDL_RenderReadPixels(window_.getSdlRenderer(), &right, SDL_PIXELFORMAT_RGBA32, &px[1], 4);
    auto* a = reinterpret_cast<uint8_t*>(&px[0]);
    auto* b = reinterpret_cast<uint8_t*>(&px[1]);
    EXPECT_EQ(a[0], 255);
    EXPECT_EQ(b[0], 0);
}

TEST_F(DesktopWindowTest, TexturesUploadOnceAndGreySpritesDrawGrey) {
    FileUtils::getInstance()->setAssetRoot(PEAKS_ASSET_DIR);
    Scene* scene = Scene::create();
    // quads.png: red in its top-left quarter; 8 texels scaled to 160 design units.
    Sprite* plain = Sprite::create(std::string(PEAKS_TEST_DATA) + "/sprites/quads.png");
    plain->setAnchorPoint(Vec2());
    plain->setScale(20);
    // The copy draws from the same picture as the plain sprite, hence one upload for two sprites
    // further down.
    ShaderSprite* grey = ShaderSprite::createGreyCopy(plain);
    grey->setAnchorPoint(Vec2());
    grey->setPositionX(400);
    scene->addChild(plain);
    scene->addChild(grey);
    director()->runWithScene(scene);
    auto* sdl = static_cast<SdlRenderer*>(director()->getRenderer());
    sdl->setPresentOnEnd(false);
    director()->step(1.0f / 60);
    EXPECT_EQ(sdl->getUploadedTextureCount(), 1u);
    auto read = [&](int x, int y) {
        Uint32 px = 0;
        SDL_Rect r{x, y, 1, 1};
        SDL_RenderReadPixels(window_.getSdlRenderer(), &r, SDL_PIXELFORMAT_RGBA32, &px, 4);
        auto* c = reinterpret_cast<uint8_t*>(&px);
        return Color4B(c[0], c[1], c[2], c[3]);
    };
    // Window pixels are half the design units; the red quarter is near the bottom left.
    EXPECT_EQ(read(10, 300), Color4B(255, 0, 0, 255));
    // Pixel x 210 is design x 420, which is 20 units into the copy at 400 and so the same spot of
    // the picture.
    Color4B g = read(210, 300);
    // Pure red with a brightness weight of 0.299 gives 255 * 0.299 = 76.2; the tolerance absorbs
    // rounding.
    EXPECT_NEAR(g.r, 76, 2);
    EXPECT_EQ(g.r, g.g);
    EXPECT_EQ(g.g, g.b);
    sdl->dropUploadedTextures();
    EXPECT_EQ(sdl->getUploadedTextureCount(), 0u);
}

TEST_F(DesktopWindowTest, MouseBecomesTouchZeroInDesignPointsAndKeysBecomeKeyEvents) {
    std::vector<std::pair<char, Vec2>> seen;
    auto* l = EventListenerTouchOneByOne::create();
    l->onTouchBegan = [&](Touch* t, Event*) {
        EXPECT_EQ(t->getId(), 0);
        seen.push_back({'b', t->getLocation()});
        return true;
    };
    l->onTouchMoved = [&](Touch* t, Event*) { seen.push_back({'m', t->getLocation()}); };
    l->onTouchEnded = [&](Touch* t, Event*) { seen.push_back({'e', t->getLocation()}); };
    director()->getEventDispatcher()->addEventListenerWithFixedPriority(l, 1);
    std::vector<KeyCode> keys;
    auto* k = EventListenerKeyboard::create();
    k->onKeyReleased = [&](KeyCode c, Event*) { keys.push_back(c); };
    director()->getEventDispatcher()->addEventListenerWithFixedPriority(k, 1);

    push(mouse(SDL_MOUSEMOTION, 10, 10));  // no button: no touch
    push(mouse(SDL_MOUSEBUTTONDOWN, 50, 310));
    push(mouse(SDL_MOUSEMOTION, 60, 300));
    push(mouse(SDL_MOUSEBUTTONUP, 60, 300));
    SDL_Event key{};
    key.type = SDL_KEYUP;
    key.key.keysym.sym = SDLK_a;
    push(key);
    EXPECT_TRUE(window_.pumpEvents());

    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].first, 'b');
    // Window (50, 310) doubles to (100, 620), and flipping y gives 720 - 620 = 100. Likewise (60,
    // 300) becomes (120, 120).
    EXPECT_EQ(seen[0].second, Vec2(100, 100));
    EXPECT_EQ(seen[1].second, Vec2(120, 120));
    EXPECT_EQ(seen[2].first, 'e');
    EXPECT_EQ(keys, std::vector<KeyCode>{KeyCode::KEY_A});
}

// A quit event makes the pump return false and also ends the director, so a later run has nothing
// left to do.
TEST_F(DesktopWindowTest, ClosingTheWindowEndsTheDirector) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    push(quit);
    EXPECT_FALSE(window_.pumpEvents());
    EXPECT_TRUE(director()->isEnded());
    window_.run(10);  // returns at once
}

}  // namespace
