/*
 * Checks the way from a sheet's plist to pixels: frames are read into a shared cache, sprites look
 * them up by name, and a renderer shows where and how they are drawn. Geometry is read from the
 * null renderer's commands, and colours from a small software surface. Names that cannot be found
 * must give placeholders of a sensible size. The frame and texture caches are shared objects, so
 * tests that load twice empty them in between. Preloaded pictures must equal those loaded
 * directly.
 */
#include <gtest/gtest.h>

#include "engine/actions/ActionManager.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/render/TextureCache.h"
#include "engine/sprites/Animate.h"
#include "engine/sprites/Animation.h"
#include "engine/sprites/Sprite.h"
#include "engine/sprites/SpriteFrameCache.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

using namespace engine;

namespace {

const Color4B kRed(255, 0, 0, 255), kGreen(0, 255, 0, 255), kBlue(0, 0, 255, 255), kWhite(255, 255, 255, 255);

class SpriteTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // File names in the tests are relative to this folder, so it has to be set before anything
        // is loaded.
        FileUtils::getInstance()->setAssetRoot(PEAKS_TEST_DATA);
    }
    // Hides the inherited frames() that steps the engine, so a test in this class that wants to
    // step must write EngineTest::frames(n).
    SpriteFrameCache* frames() { return SpriteFrameCache::getInstance(); }
    // Draws the sprite from its bottom-left corner at the given scale, 1 pixel per design unit.
    SoftwareRenderer paint(Sprite* s, float scale, int w, int h) {
        // Puts the sprite's bottom-left corner at the origin, so pixel positions follow from the
        // scale alone. The anchor and scale stay changed on the sprite afterwards.
        s->setAnchorPoint(Vec2());
        s->setScale(scale);
        SoftwareRenderer r(w, h);
        r.beginFrame(Size(static_cast<float>(w), static_cast<float>(h)));
        s->visit(&r, AffineTransform::IDENTITY);
        r.endFrame();
        return r;
    }
    // The pieces go in as raw XML without escaping, so callers must pass well-formed key and value
    // pairs.
    static std::string plistWith(const std::string& framesXml, const std::string& metadataXml) {
        return "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>frames</key><dict>" + framesXml +
               "</dict><key>metadata</key><dict>" + metadataXml + "</dict></dict></plist>";
    }
};

// What a sheet says about one frame. The rect has the size of the upright picture even when it is
// packed turned, and the original size is that before clear borders were trimmed.
struct FrameCase {
    const char* name;
    Rect rect;
    bool rotated;
    Vec2 offset;
    Size original;
};

// Loaded at once, or read and decoded ahead on a worker first: the same frames.
TEST_F(SpriteTest, SheetFramesCarryRectRotationOffsetAndOriginalSize) {
    for (const bool preloaded : {false, true}) {
        SCOPED_TRACE(preloaded ? "preloaded" : "loaded at once");
        // Drops the picture left from the first round, so the second really goes through the
        // preloaded path.
        TextureCache::getInstance()->removeAllTextures();
        if (preloaded) {
            // Runs the usual loading call in a mode that just reads ahead: no frame is registered,
            // and the real call below is still needed.
            frames()->preloadInstead([this] { frames()->addSpriteFramesWithFile("sprites/quads.plist"); });
            EXPECT_FALSE(frames()->isSpriteFramesWithFileLoaded("sprites/quads.plist")) << "only read ahead";
        }
        ASSERT_TRUE(frames()->addSpriteFramesWithFile("sprites/quads.plist"));
        const FrameCase cases[] = {
            {"red.png", Rect(0, 0, 4, 4), false, Vec2(), Size(4, 4)},
            {"top.png", Rect(0, 0, 8, 4), false, Vec2(), Size(8, 4)},
            {"turned.png", Rect(0, 0, 4, 8), true, Vec2(), Size(4, 8)},
            {"trimmed.png", Rect(4, 4, 4, 4), false, Vec2(2, 2), Size(12, 12)},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            SpriteFrame* f = frames()->getSpriteFrameByName(c.name);
            ASSERT_NE(f, nullptr);
            EXPECT_FALSE(f->isPlaceholder());
            EXPECT_EQ(f->getRect().origin, c.rect.origin);
            EXPECT_EQ(f->getRect().size, c.rect.size);
            EXPECT_EQ(f->isRotated(), c.rotated);
            EXPECT_EQ(f->getOffset(), c.offset);
            EXPECT_EQ(f->getOriginalSize(), c.original);
            // The width is that of the whole sheet and not of the frame, since frames refer to the
            // sheet's texture.
            EXPECT_EQ(f->getTexture()->getPixelsWide(), 8);
        }
        EXPECT_EQ(frames()->getSpriteFrameByName("nope.png"), nullptr);

        frames()->removeSpriteFrameByName("red.png");
        EXPECT_EQ(frames()->getSpriteFrameByName("red.png"), nullptr);
        // Works although one of the file's frames is already gone, and leaves the cache empty for
        // the next round.
        frames()->removeSpriteFramesFromFile("sprites/quads.plist");
        EXPECT_EQ(frames()->getSpriteFrameCount(), 0u);
    }
}

// Three sheets: one with separate number keys, one whose picture is missing, and one cut off in
// the middle of its XML.
TEST_F(SpriteTest, OlderSheetKeysAndMissingSheetPictures) {
    TempDir dir;
    // The picture's path is given in full because the plist is written to a temporary folder, away
    // from the picture.
    dir.write("old.plist",
              plistWith("<key>a.png</key><dict><key>x</key><integer>4</integer><key>y</key><integer>0</integer>"
                        "<key>width</key><integer>4</integer><key>height</key><integer>4</integer>"
                        "<key>offsetX</key><real>0</real><key>offsetY</key><real>0</real>"
                        "<key>originalWidth</key><integer>6</integer><key>originalHeight</key><integer>6</integer></dict>",
                        "<key>format</key><integer>0</integer><key>textureFileName</key><string>" +
                            std::string(PEAKS_TEST_DATA) + "/sprites/quads.png</string>"));
    dir.write("lost.plist", plistWith("<key>b.png</key><dict><key>frame</key><string>{{0,0},{30,20}}</string>"
                                      "<key>sourceSize</key><string>{32,24}</string></dict>",
                                      "<key>format</key><integer>2</integer><key>textureFileName</key>"
                                      "<string>lost.png</string>"));
    dir.write("broken.plist", "<plist><dict><key>frames</key>");

    ASSERT_TRUE(frames()->addSpriteFramesWithFile(dir.file("old.plist")));
    SpriteFrame* a = frames()->getSpriteFrameByName("a.png");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->getRect().origin, Vec2(4, 0));
    EXPECT_EQ(a->getOriginalSize(), Size(6, 6));
    EXPECT_FALSE(a->isPlaceholder());

    // A missing picture does not fail the load. The sprite becomes a placeholder of the source
    // size, 32 by 24, and not of the 30 by 20 packed rect.
    ASSERT_TRUE(frames()->addSpriteFramesWithFile(dir.file("lost.plist")));
    Sprite* b = Sprite::createWithSpriteFrameName("b.png");
    EXPECT_TRUE(b->isPlaceholder());
    EXPECT_EQ(b->getContentSize(), Size(32, 24));

    EXPECT_FALSE(frames()->addSpriteFramesWithFile(dir.file("broken.plist")));
    EXPECT_FALSE(frames()->addSpriteFramesWithFile("sprites/none.plist"));
}

TEST_F(SpriteTest, ContentSizeComesFromTheFrameOrTheImage) {
    frames()->addSpriteFramesWithFile("sprites/quads.plist");
    // The untrimmed size counts, though the sheet holds just 4 by 4 texels of this frame; layout
    // is then the same whether or not a picture was trimmed.
    EXPECT_EQ(Sprite::createWithSpriteFrameName("trimmed.png")->getContentSize(), Size(12, 12));
    EXPECT_EQ(Sprite::create("sprites/quads.png")->getContentSize(), Size(8, 8));
    Sprite* s = Sprite::create();
    EXPECT_EQ(s->getContentSize(), Size(0, 0));
    s->setSpriteFrame("top.png");
    EXPECT_EQ(s->getContentSize(), Size(8, 4));
    EXPECT_EQ(s->getSpriteFrame(), frames()->getSpriteFrameByName("top.png"));
    // An explicit rect replaces the frame's size but keeps the texture, as the check against the
    // cache's own entry shows.
    s->setTextureRect(Rect(4, 4, 2, 3));
    EXPECT_EQ(s->getContentSize(), Size(2, 3));
    EXPECT_EQ(s->getTexture(), TextureCache::getInstance()->getTextureForKey("sprites/quads.png"));
}

TEST_F(SpriteTest, MissingNamesGivePlaceholdersOfTheRightSize) {
    // Each row pairs a sprite made from a bad name with the size expected of it: the caller's size
    // if one was given, else the default. The "damaged image" row uses a file that exists but
    // holds no picture.
    struct Case {
        const char* what;
        Sprite* sprite;
        Size size;
        const char* name;
    } cases[] = {
        {"file with size", Sprite::create("x/missing.png", Size(30, 40)), Size(30, 40), "x/missing.png"},
        {"file", Sprite::create("x/missing.png"), Sprite::kDefaultPlaceholderSize, "x/missing.png"},
        {"frame", Sprite::createWithSpriteFrameName("no_frame.png"), Sprite::kDefaultPlaceholderSize, "no_frame.png"},
        {"damaged image", Sprite::create("sprites/quads.plist"), Sprite::kDefaultPlaceholderSize, "sprites/quads.plist"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NE(c.sprite, nullptr);
        EXPECT_TRUE(c.sprite->isPlaceholder());
        EXPECT_EQ(c.sprite->getContentSize(), c.size);
        EXPECT_EQ(c.sprite->getPlaceholderName(), c.name);
    }

    // A sprite told to show a missing frame keeps its size and shows a placeholder.
    frames()->addSpriteFramesWithFile("sprites/quads.plist");
    Sprite* s = Sprite::createWithSpriteFrameName("top.png");
    s->setSpriteFrame("gone.png");
    EXPECT_TRUE(s->isPlaceholder());
    EXPECT_EQ(s->getContentSize(), Size(8, 4));
    NullRenderer r;
    r.beginFrame(Size(1280, 720));
    s->visit(&r, AffineTransform::IDENTITY);
    r.endFrame();
    ASSERT_EQ(r.count(DrawKind::Placeholder), 1u);
    // The command carries the missing frame's name, so the placeholder can tell which picture was
    // asked for.
    EXPECT_EQ(r.getLastFrame()[0].textureName, "gone.png");
    // A frame that exists ends the placeholder state, so one bad name does not spoil the sprite
    // for good.
    s->setSpriteFrame("top.png");
    EXPECT_FALSE(s->isPlaceholder());
}

// Both frames read the same 8 by 4 texels, red on the left and green on the right. "turned.png" is
// turned a quarter counterclockwise when drawn, which puts green on top. Flipping it in x changes
// nothing visible, as each half spans the full width; flipping in y swaps the halves.
TEST_F(SpriteTest, FlipsAndPackedRotationShowThePictureTheRightWayRound) {
    frames()->addSpriteFramesWithFile("sprites/quads.plist");
    struct Case {
        const char* frame;
        bool flipX, flipY;
        Color4B left, right;  // left/right halves (for "top") or top/bottom halves (for "turned")
    } cases[] = {
        {"top.png", false, false, kRed, kGreen},
        {"top.png", true, false, kGreen, kRed},
        {"turned.png", false, false, kGreen, kRed},
        {"turned.png", false, true, kRed, kGreen},
        {"turned.png", true, false, kGreen, kRed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.frame) + (c.flipX ? " flipX" : "") + (c.flipY ? " flipY" : ""));
        Sprite* s = Sprite::createWithSpriteFrameName(c.frame);
        s->setFlippedX(c.flipX);
        s->setFlippedY(c.flipY);
        if (std::string(c.frame) == "top.png") {
            // At scale 4 the 8 by 4 frame fills 32 by 16 pixels. Columns 4 and 28 lie well inside
            // the halves, away from the seam at 16.
            SoftwareRenderer r = paint(s, 4, 32, 16);
            EXPECT_EQ(r.getPixel(4, 8), c.left);
            EXPECT_EQ(r.getPixel(28, 8), c.right);
        } else {
            SoftwareRenderer r = paint(s, 4, 16, 32);
            EXPECT_EQ(r.getPixel(8, 4), c.left);
            EXPECT_EQ(r.getPixel(8, 28), c.right);
        }
    }
}

TEST_F(SpriteTest, TrimmedFramesSitAtTheirOffsetAndMirrorWithFlips) {
    frames()->addSpriteFramesWithFile("sprites/quads.plist");
    Sprite* s = Sprite::createWithSpriteFrameName("trimmed.png");
    s->setAnchorPoint(Vec2());
    NullRenderer r;
    for (bool flip : {false, true}) {
        s->setFlippedX(flip);
        r.beginFrame(Size(1280, 720));
        s->visit(&r, AffineTransform::IDENTITY);
        r.endFrame();
        ASSERT_EQ(r.count(DrawKind::TexturedQuad), 1u);
        const RenderCommand& c = r.getLastFrame()[0];
        // The 4 by 4 piece is centred in 12 by 12 and then shifted: (12 - 4) / 2 + 2 = 6. Flipping
        // mirrors the shift as well, giving 4 - 2 = 2 in x, while y stays at 6.
        EXPECT_EQ(c.quad[0], flip ? Vec2(2, 6) : Vec2(6, 6));
        EXPECT_EQ(c.quad[2], flip ? Vec2(6, 10) : Vec2(10, 10));
    }
    SoftwareRenderer sw = paint(Sprite::createWithSpriteFrameName("trimmed.png"), 1, 12, 12);
    // Row 0 is the top, so row 4 of 12 covers y from 7 to 8, inside the piece's 6 to 10. Column 7
    // is inside as well, and column 3 falls in the trimmed border, where the black background
    // shows.
    EXPECT_EQ(sw.getPixel(7, 4), kWhite);
    EXPECT_EQ(sw.getPixel(3, 4), Color4B(0, 0, 0, 255));
}

TEST_F(SpriteTest, AnimateShowsEachFrameForItsTimeAndTheCacheKeepsAnimations) {
    frames()->addSpriteFramesWithFile("sprites/quads.plist");
    Animation* anim = Animation::create();
    anim->addSpriteFrameWithName("red.png");
    anim->addSpriteFrameWithName("top.png");
    // A name without a frame still takes its slot in the animation, so the timing of the others
    // does not shift.
    anim->addSpriteFrameWithName("missing.png");
    anim->setDelayPerUnit(0.1f);
    anim->setLoops(2);
    AnimationCache::getInstance()->addAnimation(anim, "walk");
    ASSERT_EQ(AnimationCache::getInstance()->getAnimation("walk"), anim);
    EXPECT_EQ(AnimationCache::getInstance()->getAnimation("run"), nullptr);
    EXPECT_FLOAT_EQ(anim->getDuration(), 0.3f);

    Sprite* s = Sprite::create();
    Animate* a = Animate::create(AnimationCache::getInstance()->getAnimation("walk"));
    // Two loops of three frames at 0.1 s each: 2 * 0.3 = 0.6 s.
    EXPECT_FLOAT_EQ(a->getDuration(), 0.6f);
    director()->getActionManager()->addAction(a, s, false);
    std::vector<std::string> shown;
    // 36 steps of 1/60 s make up the whole 0.6 s, about six per picture. Repeats of the same name
    // are folded, so the list below shows the order of changes alone.
    for (int i = 0; i < 36; ++i) {
        director()->getActionManager()->update(1.0f / 60.0f);
        std::string name = s->getSpriteFrame()->getName();
        if (shown.empty() || shown.back() != name) shown.push_back(name);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"red.png", "top.png", "missing.png", "red.png", "top.png",
                                               "missing.png"}));
    // Once its time is up, the finished action has been taken off the sprite without a call from
    // the test.
    EXPECT_EQ(director()->getActionManager()->getNumberOfRunningActionsInTarget(s), 0u);
}

}  // namespace

// Requests pictures ahead of use, changes the scene while they wait, and then asks for them in the
// normal way.
TEST_F(SpriteTest, PreloadedPicturesMatchDirectLoadsAndSurviveASceneChange) {
    auto* cache = TextureCache::getInstance();
    cache->preload("sprites/quads.png");
    cache->preload("sprites/quads.png");  // a second request changes nothing
    cache->preload("sprites/none.png");   // not found: nothing to decode
    // Scene changes free unused textures, not pictures still waiting to be taken.
    director()->replaceScene(Scene::create());
    // Stepping gives the requested scene change time to happen before the picture is taken.
    EngineTest::frames(2);
    Texture2D* pre = cache->addImage("sprites/quads.png");
    ASSERT_NE(pre, nullptr);
    EXPECT_EQ(cache->addImage("sprites/none.png"), nullptr);

    // Decodes the same bytes without going through the cache, as the reference for the preloaded
    // picture.
    Texture2D direct;
    const auto bytes = FileUtils::getInstance()->getDataFromFile("sprites/quads.png");
    ASSERT_TRUE(direct.initWithData(bytes.data(), bytes.size(), "direct"));
    ASSERT_EQ(pre->getPixelsWide(), direct.getPixelsWide());
    ASSERT_EQ(pre->getPixelsHigh(), direct.getPixelsHigh());
    // Samples every third texel each way. On the 8 by 8 sheet that is 0, 3 and 6, nine texels that
    // touch all four quarters.
    for (int y = 0; y < direct.getPixelsHigh(); y += 3)
        for (int x = 0; x < direct.getPixelsWide(); x += 3) {
            const Color4B a = pre->getPixel(x, y), b = direct.getPixel(x, y);
            ASSERT_TRUE(a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a) << x << "," << y;
        }
    // Preloading what is loaded does nothing; removing everything drops waiting decodes too.
    cache->preload("sprites/quads.png");
    // Requested but not taken by addImage, so this picture may still be waiting when everything is
    // removed.
    cache->preload("particles/spark.png");
    cache->removeAllTextures();
    EXPECT_EQ(cache->getTextureCount(), 0u);
}
