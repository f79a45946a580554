/*
 * Draws small scene trees and checks the result, either as commands queued in a NullRenderer or as
 * pixels made by a SoftwareRenderer. drawInto visits a tree between beginFrame and endFrame, and
 * the tests then read that finished frame. Many layers differ just in their red value, which
 * serves as a label when the drawing order is read back. SoftwareRenderer pixels count rows from
 * the top, while node positions and RenderTexture rows count from the bottom, so the same spot has
 * different row numbers in the two.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/director/GLView.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/DrawAgain.h"
#include "engine/scene/Scene.h"
#include "engine/sprites/RenderTexture.h"
#include "engine/sprites/Sprite.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// Blending and scaling to bytes may round either way, so a channel may be off by one. The int
// parameters let the difference go negative instead of wrapping.
bool sameColor(const Color4B& a, const Color4B& b, int tolerance = 1) {
    auto near = [&](int x, int y) { return std::abs(x - y) <= tolerance; };
    return near(a.r, b.r) && near(a.g, b.g) && near(a.b, b.b) && near(a.a, b.a);
}

::testing::AssertionResult colorIs(const Color4B& got, const Color4B& want) {
    if (sameColor(got, want)) return ::testing::AssertionSuccess();
    // The casts make the channels print as numbers, since a byte would be streamed as a character.
    return ::testing::AssertionFailure() << "got (" << int(got.r) << "," << int(got.g) << "," << int(got.b) << ","
                                         << int(got.a) << ") want (" << int(want.r) << "," << int(want.g) << ","
                                         << int(want.b) << "," << int(want.a) << ")";
}

class RenderTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Relative names such as sprites/quads.png are looked up in the test data from here on.
        FileUtils::getInstance()->setAssetRoot(PEAKS_TEST_DATA);
    }
    // Draws a tree into a null renderer as one frame.
    void drawInto(Renderer& r, Node* root, Size design = Size(1280, 720)) {
        // The design size is the space the tree is laid out in. A SoftwareRenderer with another
        // pixel size scales it to fit.
        r.beginFrame(design);
        root->visit(&r, AffineTransform::IDENTITY);
        r.endFrame();
    }
    // A green 8 x 4 layer at (0, 2) under a holder at (10, 0) under root: at x 10..18, y 2..6 in the world.
    static LayerColor* greenUnderHolder(Node* root, Node*& holder) {
        // The holder is handed back through the reference so that a test can add or remove
        // siblings of the target.
        holder = Node::create();
        holder->setPosition(10, 0);
        root->addChild(holder);
        LayerColor* target = LayerColor::create(Color4B(0, 255, 0, 255), 8, 4);
        target->setPosition(0, 2);
        holder->addChild(target);
        return target;
    }
    // The red value is the label by which a test recognises the layer among the queued commands.
    static LayerColor* layer(uint8_t r, float w = 10, float h = 10) {
        return LayerColor::create(Color4B(r, 0, 0, 255), w, h);
    }
};

TEST_F(RenderTest, CountsWhatATreeDrawsAndSkipsHiddenBranches) {
    Node* root = Node::create();
    root->addChild(layer(1));
    LayerColor* hidden = layer(2);
    hidden->addChild(layer(3));
    hidden->addChild(Sprite::create("sprites/quads.png"));
    // The children keep their own visible flag. Were just the layer itself skipped, the counts
    // below would be 2 solid rects and 2 textured quads instead of 1 and 1.
    hidden->setVisible(false);
    root->addChild(hidden);
    Sprite* textured = Sprite::create("sprites/quads.png");
    textured->setPosition(100, 100);
    root->addChild(textured);
    Sprite* missing = Sprite::create("sprites/nothing_here.png");
    missing->setPosition(200, 200);
    root->addChild(missing);

    NullRenderer r;
    drawInto(r, root);
    EXPECT_EQ(r.count(DrawKind::SolidRect), 1u);
    EXPECT_EQ(r.count(DrawKind::TexturedQuad), 1u);
    EXPECT_EQ(r.count(DrawKind::Placeholder), 1u);
    // Commands follow tree order: layer, sprite, missing sprite. A loaded picture is named by its
    // full path, a missing one by the name that was asked for.
    EXPECT_EQ(r.getLastFrame()[1].textureName, FileUtils::getInstance()->fullPathForFilename("sprites/quads.png"));
    EXPECT_EQ(r.getLastFrame()[2].textureName, "sprites/nothing_here.png");

    drawInto(r, root);
    // The second frame adds to the running total: one solid rect in each of two frames makes 2.
    EXPECT_EQ(r.getFrameCount(), 2u);
    EXPECT_EQ(r.getTotalCount(DrawKind::SolidRect), 2u);
}

// Draws a solid rect of its own and counts how often it was asked to.
class CountingLeaf : public Node {
public:
    ENGINE_CREATE_FUNC(CountingLeaf)
    int draws = 0;
    void draw(Renderer* renderer, const AffineTransform& transform) override {
        // Counting calls rather than commands shows whether the node was visited at all.
        ++draws;
        renderer->drawSolidRect(transform, Rect(0, 0, 4, 4), Color4B(9, 9, 9, 255), 0);
    }
};

TEST_F(RenderTest, EmptyLeavesArePassedOverAndDrawWhatTheyGainLater) {
    Node* root = Node::create();
    Node* empty = Node::create();
    root->addChild(empty);
    CountingLeaf* leaf = CountingLeaf::create();
    // At -1 the leaf is queued ahead of anything under empty, so the last command of a frame
    // belongs to the child added later.
    root->addChild(leaf, -1);
    NullRenderer r;
    for (int i = 0; i < 3; ++i) drawInto(r, root);
    EXPECT_EQ(leaf->draws, 3) << "a node that draws is drawn every frame";
    EXPECT_EQ(r.getLastFrame().size(), 1u);

    // Moved while it was passed over, then given a child: the child stands where it now is.
    empty->setPosition(50, 60);
    empty->setScale(2);
    empty->addChild(layer(7, 10, 10));
    drawInto(r, root);
    ASSERT_EQ(r.count(DrawKind::SolidRect), 2u);
    const RenderCommand& child = r.getLastFrame().back();
    // The holder's scale of 2 and its position apply to the child: corner (10, 10) becomes (10 * 2
    // + 50, 10 * 2 + 60) = (70, 80). A transform kept from before the move would fail here.
    EXPECT_EQ(child.quad[0], Vec2(50, 60));
    EXPECT_EQ(child.quad[2], Vec2(70, 80));
    EXPECT_EQ(empty->convertToWorldSpace(Vec2(10, 10)), Vec2(70, 80));

    empty->removeAllChildren();
    drawInto(r, root);
    EXPECT_EQ(r.getLastFrame().size(), 1u);
    // Three frames in the loop and two single ones since.
    EXPECT_EQ(leaf->draws, 5);
}

TEST_F(RenderTest, LocalZDrawsNegativeChildrenUnderTheParent) {
    LayerColor* parent = layer(10);
    // With cascading on, the parent's red of 10 would tint the children, and their red values
    // could no longer tell them apart.
    parent->setCascadeColorEnabled(false);
    parent->addChild(layer(30), 2);
    parent->addChild(layer(20), 0);
    parent->addChild(layer(5), -1);
    parent->addChild(layer(21), 0);
    NullRenderer r;
    drawInto(r, parent);
    std::vector<int> order;
    for (const auto& c : r.getLastFrame()) order.push_back(c.color.r);
    // Children below 0 come first, then the parent, then the rest by rising z. 20 stays ahead of
    // 21 because equal z keeps the order of adding.
    EXPECT_EQ(order, (std::vector<int>{5, 10, 20, 21, 30}));
}

TEST_F(RenderTest, GlobalZOrdersAcrossTheTreeAndKeepsTreeOrderWhenEqual) {
    Node* root = Node::create();
    LayerColor* a = layer(1);
    LayerColor* b = layer(2);
    LayerColor* c = layer(3);
    LayerColor* d = layer(4);
    // Keeps the red value 3 of c from being tinted by its parent b.
    b->setCascadeColorEnabled(false);
    c->setGlobalZOrder(-1);
    a->setGlobalZOrder(5);
    root->addChild(a);
    root->addChild(b);
    b->addChild(c);
    root->addChild(d);
    NullRenderer r;
    drawInto(r, root);
    std::vector<int> order;
    for (const auto& cmd : r.getLastFrame()) order.push_back(cmd.color.r);
    // c goes first with -1 although its parent is b, and a goes last with 5 although it was added
    // first. b and d share 0 and stay in tree order.
    EXPECT_EQ(order, (std::vector<int>{3, 2, 4, 1}));
}

TEST_F(RenderTest, QueuesWorldQuadsWithDisplayedColourAndOpacity) {
    Node* root = Node::create();
    root->setPosition(100, 50);
    root->setOpacity(128);
    LayerColor* l = LayerColor::create(Color4B(200, 100, 50, 255), 40, 20);
    l->setPosition(10, 10);
    root->addChild(l);
    NullRenderer r;
    drawInto(r, root);
    ASSERT_EQ(r.getLastFrame().size(), 1u);
    const RenderCommand& c = r.getLastFrame()[0];
    // The corners add up the positions: 100 + 10 and 50 + 10, then the size of 40 x 20 on top.
    EXPECT_EQ(c.quad[0], Vec2(110, 60));
    EXPECT_EQ(c.quad[2], Vec2(150, 80));
    // The parent's opacity reaches the alpha, 255 * 128 / 255 = 128, while red, green and blue are
    // queued without being multiplied by it.
    EXPECT_EQ(c.color, Color4B(200, 100, 50, 128));
}

TEST_F(RenderTest, SpritesOutsideTheSurfaceAreNotQueued) {
    Sprite* s = Sprite::create("sprites/quads.png");
    s->setPosition(-500, 300);
    NullRenderer r;
    drawInto(r, s);
    EXPECT_EQ(r.getLastFrame().size(), 0u);
    // Now part of the 8 x 8 picture falls on the surface, which is enough for it to be queued.
    s->setPosition(2, 300);
    drawInto(r, s);
    EXPECT_EQ(r.getLastFrame().size(), 1u);
}

TEST_F(RenderTest, SoftwareRendererFillsAndBlendsColouredLayers) {
    Node* root = Node::create();
    root->addChild(LayerColor::create(Color4B(0, 0, 255, 255), 64, 32));
    LayerColor* half = LayerColor::create(Color4B(255, 0, 0, 128), 32, 32);
    root->addChild(half);
    // The design surface of 64 x 32 drawn at twice the size.
    SoftwareRenderer r(128, 64);
    r.setClearColor(Color4B(0, 0, 0, 255));
    drawInto(r, root, Size(64, 32));
    EXPECT_TRUE(colorIs(r.getPixel(100, 10), Color4B(0, 0, 255, 255)));
    // Red at alpha 128 over blue: 255 * 128 / 255 = 128 red, and 255 * 127 / 255 = 127 blue is
    // left.
    EXPECT_TRUE(colorIs(r.getPixel(10, 10), Color4B(128, 0, 127, 255)));
    // The half layer ends at design x 32, which is pixel 64 at twice the size. Column 63 is the
    // last blended one and 64 the first plain one, so the edge neither bleeds nor leaves a gap.
    EXPECT_TRUE(colorIs(r.getPixel(63, 63), Color4B(128, 0, 127, 255)));
    EXPECT_TRUE(colorIs(r.getPixel(64, 63), Color4B(0, 0, 255, 255)));
}

TEST_F(RenderTest, SoftwareRendererSamplesScaledTinTedSprites) {
    // quads.png: red, green over blue, white (4 x 4 texels each).
    Sprite* s = Sprite::create("sprites/quads.png");
    // With the anchor in the lower left corner, 8 x 8 texels at scale 4 cover the 32 x 32 surface
    // exactly.
    s->setAnchorPoint(Vec2());
    s->setScale(4);
    SoftwareRenderer r(32, 32);
    drawInto(r, s, Size(32, 32));
    // The samples lie far from the seams at pixel 16, so smoothing between neighbouring texels
    // could not change them.
    EXPECT_TRUE(colorIs(r.getPixel(2, 2), Color4B(255, 0, 0, 255)));
    EXPECT_TRUE(colorIs(r.getPixel(30, 2), Color4B(0, 255, 0, 255)));
    EXPECT_TRUE(colorIs(r.getPixel(2, 30), Color4B(0, 0, 255, 255)));
    EXPECT_TRUE(colorIs(r.getPixel(30, 30), Color4B(255, 255, 255, 255)));

    s->setColor(Color3B(255, 0, 0));
    drawInto(r, s, Size(32, 32));
    // The tint multiplies the texel, so white turns into the tint colour itself.
    EXPECT_TRUE(colorIs(r.getPixel(30, 30), Color4B(255, 0, 0, 255)));
}

TEST_F(RenderTest, MissingPictureDrawsAVisibleBoxOfItsSize) {
    // There is no picture to take a size from, so the given one sets the box: x 4..24, y 4..14 in
    // design units.
    Sprite* s = Sprite::create("sprites/absent.png", Size(20, 10));
    s->setAnchorPoint(Vec2());
    s->setPosition(4, 4);
    SoftwareRenderer r(40, 20);
    r.setClearColor(Color4B(0, 0, 0, 255));
    drawInto(r, s, Size(40, 20));
    Color4B inside = r.getPixel(10, 10);
    // Bounds rather than an exact colour: the box has to stand out with strong red and blue and
    // little green, whatever its precise shade.
    EXPECT_GT(inside.r, 100);
    EXPECT_GT(inside.b, 100);
    EXPECT_LT(inside.g, 20);
    EXPECT_TRUE(colorIs(r.getPixel(2, 10), Color4B(0, 0, 0, 255)));
    EXPECT_TRUE(colorIs(r.getPixel(26, 10), Color4B(0, 0, 0, 255)));
}

TEST_F(RenderTest, DrawAgainLiftsTargetsAboveADimWhereTheyStandAndForgetsOnesThatLeft) {
    Node* root = Node::create();
    Node* holder = nullptr;
    LayerColor* target = greenUnderHolder(root, holder);
    LayerColor* gone = LayerColor::create(Color4B(0, 0, 255, 255), 4, 4);
    holder->addChild(gone);
    // An opaque black dim at z 1 hides the holder's branch at z 0. The DrawAgain node goes in at z
    // 2, above the dim.
    root->addChild(LayerColor::create(Color4B(0, 0, 0, 255), 64, 32), 1);
    DrawAgain* lit = DrawAgain::create({target, gone});
    root->addChild(lit, 2);
    // Removed after it was handed to lit, which therefore has to notice that this target has left
    // the tree.
    holder->removeChild(gone);

    SoftwareRenderer r(64, 32);
    r.setClearColor(Color4B(255, 0, 0, 255));
    // The second frame shows that lifting leaves the tree as it was and works again.
    for (int frame = 0; frame < 2; ++frame) {
        drawInto(r, root, Size(64, 32));
        // The target shows through the dim at its world place (x 10..18, y 2..6, rows top first).
        EXPECT_TRUE(colorIs(r.getPixel(12, 27), Color4B(0, 255, 0, 255))) << "frame " << frame;
        EXPECT_TRUE(colorIs(r.getPixel(30, 27), Color4B(0, 0, 0, 255)));
        // The blue layer stood at x 10..14, y 0..4. Row 30 is about y 1.5, below the green target,
        // so blue here could come from nothing but the removed layer.
        EXPECT_TRUE(colorIs(r.getPixel(11, 30), Color4B(0, 0, 0, 255))) << "a target off the tree is not drawn";
    }
    // A target holding the node that lifts it is drawn once, not without end.
    DrawAgain* inner = DrawAgain::create({target});
    target->addChild(inner);
    drawInto(r, root, Size(64, 32));
    EXPECT_TRUE(colorIs(r.getPixel(12, 27), Color4B(0, 255, 0, 255)));
    target->removeChild(inner);
}

TEST_F(RenderTest, RenderTextureCapturesASubtreeWhereItStands) {
    Node* root = Node::create();
    Node* holder = nullptr;
    LayerColor* target = greenUnderHolder(root, holder);
    // Covers the whole capture area, so it would fill the texture if more than the target's
    // subtree were drawn.
    root->addChild(LayerColor::create(Color4B(255, 0, 0, 255), 64, 32), -1);

    RenderTexture* rt = RenderTexture::create(32, 16);
    ASSERT_NE(rt, nullptr);
    rt->begin();
    // The holder is not visited itself, yet its offset of 10 must still count towards the target's
    // place.
    rt->visitNode(target);
    rt->end();
    // Only the target, at its world place (x 10..18, y 2..6); rows are bottom first.
    Texture2D* tex = rt->getTexture();
    EXPECT_TRUE(colorIs(tex->getPixel(12, 3), Color4B(0, 255, 0, 255)));
    // Row 12 is where row 3 would land if the 16 rows were stored top first, as 15 - 3 = 12. An
    // empty texel here confirms the row order.
    EXPECT_EQ(tex->getPixel(12, 12).a, 0);
    EXPECT_EQ(tex->getPixel(5, 3).a, 0);

    // A sprite of it, flipped vertically, shows the capture upright.
    Sprite* shot = Sprite::createWithTexture(tex);
    // The texture is stored bottom row first, so an unflipped sprite would show it upside down.
    // The sprite made by the RenderTexture comes with this flip already set.
    shot->setFlippedY(true);
    shot->setAnchorPoint(Vec2());
    SoftwareRenderer r(32, 16);
    r.setClearColor(Color4B(0, 0, 0, 255));
    drawInto(r, shot, Size(32, 16));
    // Texture row 3 from the bottom is surface row 15 - 3 = 12 from the top.
    EXPECT_TRUE(colorIs(r.getPixel(12, 12), Color4B(0, 255, 0, 255)));
    EXPECT_TRUE(colorIs(r.getPixel(12, 3), Color4B(0, 0, 0, 255)));
    EXPECT_TRUE(rt->getSprite()->isFlippedY());
}

TEST_F(RenderTest, RenderTextureKeepsEarlierDrawingUntilCleared) {
    RenderTexture* rt = RenderTexture::create(8, 8);
    LayerColor* a = LayerColor::create(Color4B(255, 0, 0, 255), 4, 8);
    LayerColor* b = LayerColor::create(Color4B(0, 0, 255, 255), 4, 8);
    // Side by side, so that neither layer covers the other and a lost first drawing would be
    // noticed.
    b->setPosition(4, 0);
    rt->begin();
    rt->visitNode(a);
    rt->end();
    // A second begin must not wipe the texture: the red half drawn before it is still expected
    // below.
    rt->begin();
    rt->visitNode(b);
    rt->end();
    EXPECT_EQ(rt->getTexture()->getPixel(1, 1).r, 255);
    EXPECT_EQ(rt->getTexture()->getPixel(6, 1).b, 255);
    rt->clear();
    // Clearing takes effect outside a begin and end pair and leaves the texels fully transparent.
    EXPECT_EQ(rt->getTexture()->getPixel(1, 1).a, 0);
}

}  // namespace

TEST_F(RenderTest, SoftwareRendererClampsHugeAndRejectsNanQuads) {
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    struct Case {
        Rect rect;
        bool fills;
    };
    // Size alone does not decide. The first area is 2e18 * 2e18 = 4e36, which a float can hold,
    // while 1e30 * 1e30 = 1e60 becomes infinity and the rect is dropped like the NaN ones.
    const Case cases[] = {
        {Rect(-1e18f, -1e18f, 2e18f, 2e18f), true},  // far past the surface on every side: clamped, drawn
        {Rect(0, 0, 1e30f, 1e30f), false},           // its area overflows a float
        {Rect(nan, 0, 10, 10), false},
        {Rect(0, 0, nan, nan), false},
        {Rect(-inf, -inf, inf, inf), false},
    };
    auto* tex = TextureCache::getInstance()->addImage("sprites/quads.png");
    ASSERT_NE(tex, nullptr);
    for (const Case& c : cases) {
        // A new renderer for each case keeps red pixels of an earlier case from being taken for
        // this one's.
        SoftwareRenderer r(16, 16);
        r.setClearColor(Color4B(0, 0, 0, 255));
        r.beginFrame(Size(16, 16));
        r.drawSolidRect(AffineTransform::IDENTITY, c.rect, Color4B(255, 0, 0, 255), 0);
        r.endFrame();
        // Pixel (8, 8) is the middle of the surface, covered by any of these rects that is drawn.
        // The streamed values tell which case failed.
        EXPECT_EQ(r.getPixel(8, 8).r, c.fills ? 255 : 0) << c.rect.origin.x << " " << c.rect.size.width;
        // Texel lookups and clip rects of the same values stay inside the picture and the surface.
        r.beginFrame(Size(16, 16));
        r.pushClipRect(c.rect);
        // The rect's numbers now serve as texture coordinates, with NaN, infinite and huge ones in
        // the other corners. No pixel is expected here; the step passes by finishing without an
        // access out of range.
        r.drawTexturedQuad(AffineTransform::IDENTITY, Rect(0, 0, 16, 16), tex,
                           {Vec2(c.rect.origin.x, 0), Vec2(c.rect.size.width, 0), Vec2(nan, inf), Vec2(-inf, 1e30f)},
                           Color4B(255, 255, 255, 255), 0);
        // Has to match the push above, so that the clip stack is empty again when the frame ends.
        r.popClipRect();
        r.endFrame();
    }
}
