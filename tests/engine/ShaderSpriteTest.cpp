/*
 * Checks how shader effects change the way a sprite is drawn. The fixture writes small fragment
 * files to a temporary directory, builds effects from them, and visits sprites directly without a
 * running scene. A null renderer tells which effect each draw command carries, and a software
 * renderer gives the resulting colours. The last test empties a program and rebuilds it through
 * the renderer's recreated event.
 */
#include <gtest/gtest.h>

#include "engine/events/EventDispatcher.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/GLProgram.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/sprites/ShaderSprite.h"
#include "engine/sprites/SpriteFrameCache.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

using namespace engine;

namespace {

// An effect built from a fragment file the test writes.
class FileEffect : public ShaderEffect {
public:
    static FileEffect* create(const std::string& file) { return createWithInit<FileEffect>(file); }
    // Succeeds even when the shader cannot be built, so a test can still hold the effect and
    // inspect it. The outcome is kept in built.
    bool init(const std::string& file) {
        built = initProgramState(file);
        return true;
    }
    // Records each call, so the list shows both which sprite was given and how often.
    void setTarget(ShaderSprite* s) override { targets.push_back(s); }
    bool built = false;
    std::vector<ShaderSprite*> targets;
};

class ShaderSpriteTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        FileUtils::getInstance()->setAssetRoot(PEAKS_ASSET_DIR);
        dir_.write("grey.fsh", "#pragma peaks_effect(grey)\nvoid main() { gl_FragColor = vec4(0.5); }\n");
        dir_.write("plain.fsh", "void main() { gl_FragColor = vec4(1.0); }\n");
        dir_.write("broken.fsh", "this is not a shader\n");
        SpriteFrameCache::getInstance()->addSpriteFramesWithFile(std::string(PEAKS_TEST_DATA) + "/sprites/quads.plist");
    }
    std::string file(const char* name) { return dir_.file(name); }
    // Returns one entry for each draw command, in drawing order. The sprite's own pass counts too,
    // as None when it has no effect.
    std::vector<PixelEffect> passes(Sprite* s) {
        NullRenderer r;
        r.beginFrame(Size(1280, 720));
        s->visit(&r, AffineTransform::IDENTITY);
        r.endFrame();
        std::vector<PixelEffect> out;
        for (const auto& c : r.getLastFrame()) out.push_back(c.effect);
        return out;
    }
    TempDir dir_;
};

using E = PixelEffect;

TEST_F(ShaderSpriteTest, ExtraPassesDrawUnderThenOverTheSpriteByOrder) {
    ShaderSprite* s = ShaderSprite::create();
    s->setSpriteFrame("top.png");
    s->setPosition(100, 100);
    s->addEffect(FileEffect::create(file("plain.fsh")), 3);
    s->addEffect(FileEffect::create(file("grey.fsh")), -2);
    s->addEffect(FileEffect::create(file("grey.fsh")), 0);
    // Read in order: grey at -2, the sprite itself, grey at 0, plain at 3. Order 0 therefore draws
    // over the sprite, and the order of the addEffect calls does not matter.
    EXPECT_EQ(passes(s), (std::vector<E>{E::Grey, E::None, E::Grey, E::None}));

    FileEffect* broken = FileEffect::create(file("broken.fsh"));
    EXPECT_FALSE(broken->built);
    EXPECT_EQ(broken->getGLProgramState(), nullptr);
    EXPECT_EQ(broken->getFragmentSource(), "this is not a shader\n");
    s->addEffect(broken, -5);
    // The broken effect adds no pass, yet it is still told its sprite.
    EXPECT_EQ(passes(s).size(), 4u);
    EXPECT_EQ(broken->targets, std::vector<ShaderSprite*>{s});
}

TEST_F(ShaderSpriteTest, SettingTheSameEffectAgainDoesNothing) {
    ShaderSprite* s = ShaderSprite::create();
    FileEffect* e = FileEffect::create(file("grey.fsh"));
    s->setEffect(e);
    unsigned refs = e->getReferenceCount();
    s->setEffect(e);
    // A second retain without a matching release would show here as a higher count.
    EXPECT_EQ(e->getReferenceCount(), refs);
    EXPECT_EQ(e->targets.size(), 1u);
    EXPECT_EQ(s->getGLProgramState(), e->getGLProgramState());
}

TEST_F(ShaderSpriteTest, GreyCopyShowsTheSpriteInGreyAndSurvivesARecreatedRenderer) {
    Sprite* original = Sprite::createWithSpriteFrameName("top.png");
    original->setPosition(16, 8);
    original->setScale(4);
    ShaderSprite* grey = ShaderSprite::createGreyCopy(original);
    ASSERT_NE(grey, nullptr);
    EXPECT_EQ(grey->getParent(), nullptr);
    EXPECT_EQ(grey->getPosition(), original->getPosition());
    EXPECT_EQ(grey->getScaleX(), 4);
    EXPECT_EQ(grey->getSpriteFrame(), original->getSpriteFrame());
    ASSERT_NE(grey->getEffect()->getGLProgramState(), nullptr) << "grey shader missing from the asset tree";

    // Each call makes a new renderer, so nothing drawn before can show through in the pixel it
    // returns.
    auto paint = [&] {
        SoftwareRenderer r(32, 16);
        r.beginFrame(Size(32, 16));
        grey->visit(&r, AffineTransform::IDENTITY);
        r.endFrame();
        return r.getPixel(4, 8);  // the red half
    };
    // Grey by brightness, not by average: red weighs about 0.299, and 0.299 * 255 is about 76. An
    // average would give 85.
    EXPECT_EQ(paint(), Color4B(76, 76, 76, 255));

    // A lost context leaves the program empty until the recreated event rebuilds it.
    GLProgram* program = grey->getEffect()->getGLProgramState()->getGLProgram();
    program->reset();
    // With an empty program the sprite is drawn in its own colours and does not vanish.
    EXPECT_EQ(paint(), Color4B(255, 0, 0, 255));
    director()->getEventDispatcher()->dispatchCustomEvent(EVENT_RENDERER_RECREATED);
    // The pointer was taken before the reset, so this shows that the same program object was
    // rebuilt in place.
    EXPECT_TRUE(program->isLinked());
    EXPECT_EQ(paint(), Color4B(76, 76, 76, 255));
}

}  // namespace
