/*
 * Drives the director frame by frame to check scene changes, transitions, design scaling, teardown
 * and the texture cache. Scene changes are requested first and take effect in a following frame,
 * so the tests call frames(1) before looking at the result. The scenes write their enter and exit
 * calls to a shared log, which shows the order of the handover. The cache tests rely on a scene
 * change being the moment when unheld textures and surplus file bytes are let go, and they set the
 * budgets before asking for one.
 */
#include "engine/director/GLView.h"
#include "engine/director/Transition.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"
#include "engine/scheduler/Scheduler.h"
#include "engine/sprites/Sprite.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {
// Appends to the log after the base class has handled the enter or exit. The log pointer is not
// owned and is used unchecked, so it must be set before the scene enters and stay valid until its
// last exit.
class NamedScene : public Scene {
public:
    static NamedScene* make(const std::string& n, std::vector<std::string>* log) {
        auto* s = createWithInit<NamedScene>();
        s->setName(n);
        s->log = log;
        return s;
    }
    std::vector<std::string>* log = nullptr;
    void onEnter() override {
        Scene::onEnter();
        log->push_back("enter " + getName());
    }
    void onExit() override {
        Scene::onExit();
        log->push_back("exit " + getName());
    }
};
}  // namespace

// The log is a member because the fixture's members are destroyed after TearDown, while a local in
// the test body would be gone before the engine lets its scenes exit.
class DirectorTest : public EngineTest {
protected:
    // Outlives the scenes, which log until the engine is torn down.
    std::vector<std::string> log;
};

// Pushing makes the covered scene exit, and popping makes it enter again, so a appears twice in
// the log. In each change the old scene exits before the new one enters.
TEST_F(DirectorTest, ReplacePushAndPop) {
    director()->runWithScene(NamedScene::make("a", &log));
    frames(1);
    director()->pushScene(NamedScene::make("b", &log));
    frames(1);
    EXPECT_EQ(director()->getRunningScene()->getName(), "b");
    director()->popScene();
    frames(1);
    EXPECT_EQ(director()->getRunningScene()->getName(), "a");
    director()->replaceScene(NamedScene::make("c", &log));
    frames(1);
    EXPECT_EQ(director()->getRunningScene()->getName(), "c");
    // Replacing swaps the top of the stack instead of adding to it, so c stands alone.
    EXPECT_EQ(director()->getSceneStack().size(), 1u);
    EXPECT_EQ(log, (std::vector<std::string>{"enter a", "exit a", "enter b", "exit b", "enter a", "exit a",
                                             "enter c"}));
}

// The replacement must apply to what the pop leaves: the stack goes from a, b to a and then to c.
// Were it applied to b, a would remain underneath and the size would be 2.
TEST_F(DirectorTest, PopAndReplaceInTheSameFrame) {
    director()->runWithScene(NamedScene::make("a", &log));
    frames(1);
    director()->pushScene(NamedScene::make("b", &log));
    frames(1);
    director()->popScene();
    director()->replaceScene(NamedScene::make("c", &log));
    frames(1);
    EXPECT_EQ(director()->getRunningScene()->getName(), "c");
    EXPECT_EQ(director()->getSceneStack().size(), 1u);
}

TEST_F(DirectorTest, FadeTransitionHandsOverAfterItsDuration) {
    director()->runWithScene(NamedScene::make("a", &log));
    frames(1);
    auto* b = NamedScene::make("b", &log);
    director()->replaceScene(TransitionFade::create(0.6f, b));
    frames(1);  // the transition starts
    auto* t = dynamic_cast<TransitionFade*>(director()->getRunningScene());
    ASSERT_NE(t, nullptr);
    // Both scenes are alive during the fade: b is already running although the transition is the
    // director's running scene.
    EXPECT_TRUE(b->isRunning());
    // 18 of the 36 frames is the midpoint, where the fade colour is fully opaque and hides the
    // switch between the scenes.
    frames(18);
    EXPECT_EQ(t->getFadeAlpha(), 255);
    // 18 + 17 = 35 frames, one short of the duration, so the transition must still be running.
    frames(17);
    EXPECT_EQ(director()->getRunningScene(), t);
    frames(1);  // 36 frames = 0.6 s
    EXPECT_EQ(director()->getRunningScene(), b);
    // Here the old scene leaves last, after b has entered, unlike in a plain replacement.
    EXPECT_EQ(log.back(), "exit a");
}

TEST_F(DirectorTest, StoppedLoopDoesNotAdvance) {
    director()->runWithScene(Scene::create());
    frames(2);
    director()->stopAnimation();
    // These five frames are asked for while the loop is stopped, so the count stays at 2 and then
    // goes on to 3.
    frames(5);
    EXPECT_EQ(director()->getTotalFrames(), 2u);
    director()->startAnimation();
    frames(1);
    EXPECT_EQ(director()->getTotalFrames(), 3u);
}

// The exact fit scales each axis by itself: 2560 / 1440 is about 1.78 across, but 1080 / 720 is
// 1.5 down. Nothing is cropped, so the visible size equals the design size.
TEST_F(DirectorTest, DesignResolutionStretchesToFit) {
    GLView* view = GLView::createWithFrameSize("104", Size(2560, 1080));
    view->setDesignResolutionSize(1440, 720, ResolutionPolicy::EXACT_FIT);
    director()->setOpenGLView(view);
    EXPECT_EQ(director()->getWinSize(), Size(1440, 720));
    EXPECT_EQ(director()->getVisibleSize(), Size(1440, 720));
    EXPECT_FLOAT_EQ(view->getScaleX(), 2560.0f / 1440.0f);
    EXPECT_FLOAT_EQ(view->getScaleY(), 1.5f);
    // The frame's origin is its top left corner, which is the highest design y, 720.
    Vec2 p = view->frameToDesign(Vec2(0, 0));
    EXPECT_FLOAT_EQ(p.y, 720);
}

TEST_F(DirectorTest, TeardownDropsCallbacksThatHoldTheLastReferenceToANode) {
    Scene* scene = Scene::create();
    director()->runWithScene(scene);
    frames(1);
    // Only the callbacks keep this node; going away, it unregisters from the director's
    // scheduler, action manager and dispatcher, which must all still be there.
    RefPtr<Node> held(Node::create());
    scene->schedule([held](float) {}, 1.0f, "hold");
    // No frame runs after this, so the function is still queued, with its copy of the reference,
    // when the director is destroyed.
    director()->getScheduler()->performFunctionInCocosThread([held] {});
    // Gives up the test's own reference, leaving the two callbacks as the last holders.
    held.reset();
    Director::destroyInstance();
    EXPECT_EQ(AutoreleasePool::getInstance().size(), 0u);
}

TEST_F(DirectorTest, SceneChangeFreesTexturesOnlyTheOldSceneHeld) {
    FileUtils::getInstance()->setAssetRoot(PEAKS_TEST_DATA);
    auto* cache = TextureCache::getInstance();
    // With no room to keep pictures nobody holds.
    cache->setMemoryBudget(0);
    Scene* first = Scene::create();
    first->addChild(Sprite::create("sprites/quads.png"));
    first->addChild(Sprite::create("particles/spark.png"));
    director()->runWithScene(first);
    frames(1);
    ASSERT_EQ(cache->getTextureCount(), 2u);

    Scene* second = Scene::create();
    // Both scenes use spark, so it must survive the change, while quads loses its last holder with
    // the first scene.
    second->addChild(Sprite::create("particles/spark.png"));
    director()->replaceScene(second);
    frames(1);
    EXPECT_EQ(cache->getTextureForKey("sprites/quads.png"), nullptr);
    EXPECT_NE(cache->getTextureForKey("particles/spark.png"), nullptr);
    // Without a scene change nothing is dropped, even a texture that nothing holds yet.
    cache->addImage("sprites/quads.png");
    // Frames alone do not trim the cache, so a picture loaded ahead of its use stays even with a
    // budget of 0.
    frames(2);
    EXPECT_NE(cache->getTextureForKey("sprites/quads.png"), nullptr);
}

TEST_F(DirectorTest, SceneChangeKeepsUnheldPicturesUnderTheBudgetAndDropsTheLeastRecentlyAskedFirst) {
    FileUtils::getInstance()->setAssetRoot(PEAKS_TEST_DATA);
    auto* cache = TextureCache::getInstance();
    // The sprites are made in this order, so it is also the order from least to most recently
    // asked for.
    const char* names[] = {"sprites/quads.png", "particles/spark.png", "skeleton/bird.png"};
    Scene* first = Scene::create();
    for (const char* name : names) first->addChild(Sprite::create(name));
    director()->runWithScene(first);
    frames(1);
    ASSERT_EQ(cache->getTextureCount(), 3u);
    const size_t all = cache->getMemoryBytes();
    // Measured now, while the texture is known to be in the cache; the last budget is derived from
    // it.
    const size_t quads = cache->getTextureForKey(names[0])->getMemoryBytes();

    // The second scene holds the oldest picture; of the two it drops, spark was asked for last but one.
    cache->addImage(names[2]);
    // One byte less than the present total, so a single eviction brings the cache back under the
    // budget.
    cache->setMemoryBudget(all - 1);
    Scene* second = Scene::create();
    second->addChild(Sprite::create(names[0]));
    // Quads is held by the new scene, and bird was asked for after spark, so spark is the one to
    // go.
    director()->replaceScene(second);
    frames(1);
    EXPECT_NE(cache->getTextureForKey(names[0]), nullptr) << "held by the running scene";
    EXPECT_EQ(cache->getTextureForKey(names[1]), nullptr) << "the least recently asked for goes first";
    EXPECT_NE(cache->getTextureForKey(names[2]), nullptr) << "one eviction was enough";
    EXPECT_LE(cache->getMemoryBytes(), all - 1);

    // A budget below what the running scene holds drops every picture nobody holds, and no more.
    cache->setMemoryBudget(quads / 2);
    // The new scene takes quads before the old one is released, so the picture has a holder
    // throughout the change. It stays although it alone exceeds the budget, which is half its
    // size.
    second = Scene::create();
    second->addChild(Sprite::create(names[0]));
    director()->replaceScene(second);
    frames(1);
    EXPECT_NE(cache->getTextureForKey(names[0]), nullptr);
    EXPECT_EQ(cache->getTextureForKey(names[2]), nullptr);
}

// Losing the file bytes is not the same as being evicted: the texture stays in the cache and loads
// its file again when its pixels are needed.
TEST_F(DirectorTest, SceneChangeKeepsUndecodedFileBytesUnderTheirBudgetAndReadsThemAgainWhenDrawn) {
    FileUtils::getInstance()->setAssetRoot(PEAKS_TEST_DATA);
    auto* cache = TextureCache::getInstance();
    const char* names[] = {"sprites/quads.png", "particles/spark.png", "skeleton/bird.png"};
    // The size of bird's file, used below as the budget so that its bytes fit exactly.
    const size_t newest = FileUtils::getInstance()->getDataFromFile(names[2]).size();
    Scene* first = Scene::create();
    for (const char* name : names) first->addChild(Sprite::create(name));
    director()->runWithScene(first);
    frames(1);
    Texture2D* held[3];
    for (int i = 0; i < 3; ++i) {
        held[i] = cache->getTextureForKey(names[i]);
        ASSERT_NE(held[i], nullptr);
        ASSERT_TRUE(held[i]->holdsEncoded()) << "nothing drew them yet";
    }

    // The next scene shows all three: none is dropped, but only the newest keeps its file's bytes.
    cache->setEncodedBudget(newest);
    cache->addImage(names[2]);
    Scene* second = Scene::create();
    // Asks for the pictures in the same order again, which leaves bird the most recent.
    for (const char* name : names) second->addChild(Sprite::create(name));
    director()->replaceScene(second);
    frames(1);
    size_t encoded = 0;
    for (int i = 0; i < 3; ++i) {
        // The same pointer means the texture was kept, not dropped and created afresh.
        EXPECT_EQ(cache->getTextureForKey(names[i]), held[i]) << names[i];
        if (held[i]->holdsEncoded()) encoded += held[i]->getMemoryBytes();
    }
    EXPECT_LE(encoded, newest);
    EXPECT_FALSE(held[0]->holdsEncoded());
    EXPECT_TRUE(held[2]->holdsEncoded());


    // Read again, each gives the pixels a direct decode of its file gives.
    for (int i = 0; i < 3; ++i) {
        Texture2D direct;
        const auto bytes = FileUtils::getInstance()->getDataFromFile(names[i]);
        ASSERT_TRUE(direct.initWithData(bytes.data(), bytes.size(), "direct"));
        // The sizes are compared first because the loops take their bounds from the direct decode
        // and use them on the held texture too.
        ASSERT_EQ(held[i]->getPixelsWide(), direct.getPixelsWide());
        ASSERT_EQ(held[i]->getPixelsHigh(), direct.getPixelsHigh());
        // Every second pixel in both directions is compared, a quarter of the picture.
        for (int y = 0; y < direct.getPixelsHigh(); y += 2)
            for (int x = 0; x < direct.getPixelsWide(); x += 2) {
                const Color4B a = held[i]->getPixel(x, y), b = direct.getPixel(x, y);
                ASSERT_TRUE(a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a) << names[i] << " " << x << "," << y;
            }
    }
}

// The limit applies on loading as well, without a scene change or a frame: spark's arrival costs
// quads its bytes, and bird's arrival costs spark its own.
TEST_F(DirectorTest, LoadingPicturesKeepsTheirFileBytesUnderTheBudget) {
    FileUtils::getInstance()->setAssetRoot(PEAKS_TEST_DATA);
    auto* cache = TextureCache::getInstance();
    // With no room, only the picture just loaded holds its bytes, until the next one comes.
    cache->setEncodedBudget(0);
    Texture2D* quads = cache->addImage("sprites/quads.png");
    Texture2D* spark = cache->addImage("particles/spark.png");
    ASSERT_TRUE(quads && spark);
    EXPECT_FALSE(quads->holdsEncoded());
    EXPECT_TRUE(spark->holdsEncoded());
    Texture2D* bird = cache->addImage("skeleton/bird.png");
    ASSERT_NE(bird, nullptr);
    EXPECT_FALSE(spark->holdsEncoded());
    EXPECT_TRUE(bird->holdsEncoded());
    // Letting go of file bytes removes no texture, so all three are still counted.
    EXPECT_EQ(cache->getTextureCount(), 3u);
}
