/*
 * Drives widgets in a running scene with injected touches and stepped frames, then checks the
 * events they report, their look and what they draw. The fixture's button() places a button of
 * known size that logs its events, so most touch tests compare a log with an expected sequence.
 * Buttons added later lie in front of earlier ones, which the tests on blocked and passed touches
 * rely on. The remaining tests cover sizing of text and pictures, and the loading bar's range,
 * drawn share and timed progress.
 */
#include <gtest/gtest.h>
#include <cmath>
#include <string>
#include <vector>

#include "engine/actions/ActionProgress.h"
#include "engine/events/EventDispatcher.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/NullRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "support/EngineFixture.h"

using namespace engine;
using namespace engine::ui;
using Type = Widget::TouchEventType;

namespace {

class WidgetTest : public EngineTest {
protected:
    void SetUp() override {
        // The base fixture is set up first because the director and scene used below depend on it.
        EngineTest::SetUp();
        FileUtils::getInstance()->setAssetRoot(PEAKS_TEST_DATA);
        scene = Scene::create();
        director()->runWithScene(scene);
        frames(1);
    }
    EventDispatcher* events() { return director()->getEventDispatcher(); }
    // A 100x50 button centred at `at`, logging its events into `log`.
    Button* button(Vec2 at, std::vector<Type>* log, Node* parent = nullptr) {
        // Adapting to the picture is switched off before the size is set, otherwise the picture's
        // own size would win. At (300, 200) the box spans 250 to 350 by 175 to 225. The listener
        // keeps the log pointer, so the log must outlive any touch the button can still receive.
        Button* b = Button::create("sprites/quads.png");
        b->ignoreContentAdaptWithSize(false);
        b->setContentSize(Size(100, 50));
        b->setPosition(at);
        b->addTouchEventListener([log](Ref*, Type t) { log->push_back(t); });
        (parent ? parent : scene)->addChild(b);
        return b;
    }
    void tap(Vec2 p) {
        events()->injectTouchBegan(0, p);
        events()->injectTouchEnded(0, p);
    }
    Scene* scene = nullptr;
};

TEST_F(WidgetTest, PressLookFollowsTheTouchFrameByFrame) {
    std::vector<Type> log;
    Button* b = button({300, 200}, &log);
    Node* title = Node::create();
    // The child has no colour of its own set, so its displayed colour shows whether the button's
    // tint reaches its children.
    b->addChild(title, 0, "Text");
    events()->injectTouchBegan(0, {310, 210});
    frames(1);
    EXPECT_FLOAT_EQ(b->getScale(), 0.9f);
    EXPECT_EQ(b->getColor(), Color3B(180, 180, 180));
    EXPECT_EQ(title->getDisplayedColor(), Color3B(180, 180, 180));
    EXPECT_EQ(log, std::vector<Type>{Type::BEGAN});
    // The finger moves but stays inside the box, so the pressed look must hold.
    events()->injectTouchMoved(0, {320, 205});
    frames(1);
    EXPECT_FLOAT_EQ(b->getScale(), 0.9f);
    events()->injectTouchEnded(0, {320, 205});
    frames(1);
    EXPECT_FLOAT_EQ(b->getScale(), 1.0f);
    EXPECT_EQ(b->getColor(), Color3B::WHITE);
    EXPECT_EQ(log, (std::vector<Type>{Type::BEGAN, Type::MOVED, Type::ENDED}));
    EXPECT_EQ(b->getChildByName("Text"), title);
}

TEST_F(WidgetTest, ReleaseOutsideEndsAsCancelled) {
    std::vector<Type> log;
    Button* b = button({300, 200}, &log);
    events()->injectTouchBegan(0, {300, 200});
    // At x = 600 the finger is well outside the box, which ends at 350, so the release must arrive
    // as CANCELED and not as ENDED.
    events()->injectTouchMoved(0, {600, 200});
    events()->injectTouchEnded(0, {600, 200});
    frames(1);
    EXPECT_EQ(log, (std::vector<Type>{Type::BEGAN, Type::MOVED, Type::CANCELED}));
    EXPECT_FLOAT_EQ(b->getScale(), 1.0f);
    EXPECT_EQ(b->getColor(), Color3B::WHITE);
    // A system cancel restores the look the same way.
    log.clear();
    events()->injectTouchBegan(1, {300, 200});
    events()->injectTouchCancelled(1, {300, 200});
    // No frame was stepped since the cancel: event and look must both be right at once.
    EXPECT_EQ(log, (std::vector<Type>{Type::BEGAN, Type::CANCELED}));
    EXPECT_FLOAT_EQ(b->getScale(), 1.0f);
}

TEST_F(WidgetTest, SwitchedOffButtonsLetTheTouchThrough) {
    struct Case {
        const char* what;
        std::function<void(Button*, Node*)> apply;
    };
    const Case cases[] = {
        {"disabled", [](Button* b, Node*) { b->setEnabled(false); }},
        {"touch disabled", [](Button* b, Node*) { b->setTouchEnabled(false); }},
        {"hidden", [](Button* b, Node*) { b->setVisible(false); }},
        {"hidden parent", [](Button*, Node* holder) { holder->setVisible(false); }},
    };
    for (const auto& c : cases) {
        std::vector<Type> front, back;
        Node* holder = Node::create();
        // The rear button is added before the holder with the front one, so the front button would
        // get the touch first if it were not switched off.
        button({300, 200}, &back);
        scene->addChild(holder);
        Button* b = button({300, 200}, &front, holder);
        c.apply(b, holder);
        tap({300, 200});
        EXPECT_TRUE(front.empty()) << c.what;
        EXPECT_EQ(back, (std::vector<Type>{Type::BEGAN, Type::ENDED})) << c.what;
        // The logs are local to this loop, so the buttons pointing at them must leave the scene
        // before the next case taps.
        scene->removeAllChildren();
    }
}

TEST_F(WidgetTest, DisabledButtonShowsItsDisabledPictureWithoutThePressLook) {
    std::vector<Type> log;
    Button* b = button({300, 200}, &log);
    // The picture is missing on purpose: its placeholder makes the disabled renderer easy to tell
    // from the normal one.
    b->loadTextureDisabled("sprites/missing_disabled.png");
    Sprite* normal = b->getShownRenderer();
    b->setEnabled(false);
    EXPECT_NE(b->getShownRenderer(), normal);
    EXPECT_TRUE(b->getShownRenderer()->isPlaceholder());
    b->setEnabled(true);
    EXPECT_EQ(b->getShownRenderer(), normal);
    // Disabled while pressed: the look goes back and the release is no tap.
    events()->injectTouchBegan(0, {300, 200});
    b->setEnabled(false);
    EXPECT_FLOAT_EQ(b->getScale(), 1.0f);
    events()->injectTouchEnded(0, {300, 200});
    // The press that was cut short reports a single CANCELED, and the later release adds nothing.
    EXPECT_EQ(log, (std::vector<Type>{Type::BEGAN, Type::CANCELED}));
}

TEST_F(WidgetTest, SwallowDecidesWhetherTheButtonBehindAlsoGetsTheTouch) {
    for (bool swallow : {true, false}) {
        std::vector<Type> front, back;
        button({300, 200}, &back);
        Button* top = button({320, 210}, &front);
        top->setSwallowTouches(swallow);
        // The point (310, 205) lies in both boxes, as the front one spans 270 to 370 by 185 to
        // 235, so only the swallow setting decides.
        tap({310, 205});
        EXPECT_EQ(front, (std::vector<Type>{Type::BEGAN, Type::ENDED})) << swallow;
        EXPECT_EQ(back.empty(), swallow) << swallow;
        scene->removeAllChildren();
    }
}

TEST_F(WidgetTest, PlainWidgetCatchesTouchesInsideItsArea) {
    std::vector<Type> behind;
    button({300, 200}, &behind);
    Widget* blocker = Widget::create();
    blocker->setContentSize(Size(400, 400));
    blocker->setTouchEnabled(true);
    scene->addChild(blocker);
    tap({300, 200});
    // The blocker has no listener, yet being touch enabled is enough to keep the touch from the
    // button.
    EXPECT_TRUE(behind.empty());
    // Moved to x = 500 the blocker no longer covers the tapped point, so the same tap gets
    // through.
    blocker->setPositionX(500);
    tap({300, 200});
    EXPECT_EQ(behind, (std::vector<Type>{Type::BEGAN, Type::ENDED}));
}

TEST_F(WidgetTest, HitTestUsesTheWorldBoxWhateverTheLook) {
    std::vector<Type> log;
    Button* b = button({300, 200}, &log);
    // Full transparency does not take a button out of the hit test, unlike setVisible(false).
    b->setOpacity(0);
    b->setScale(100);
    // 100 times 100x50 around (300, 200) reaches far across the surface; pressed,
    // it shrinks to 90 times and still lies under the finger.
    events()->injectTouchBegan(0, {1200, 700});
    // The press look multiplies the button's current scale, 100 * 0.9 = 90, and the release must
    // return to 100 and not to 1.
    EXPECT_FLOAT_EQ(b->getScale(), 90.0f);
    events()->injectTouchEnded(0, {1200, 700});
    EXPECT_EQ(log, (std::vector<Type>{Type::BEGAN, Type::ENDED}));
    EXPECT_FLOAT_EQ(b->getScale(), 100.0f);
}

TEST_F(WidgetTest, PressLookCanBeLeftToTheScreen) {
    std::vector<Type> log;
    Button* b = button({300, 200}, &log);
    b->setPressLookEnabled(false);
    // An unusual scale shows that neither press nor release writes to it: a forced reset would
    // give 1.
    b->setScale(1.05f);
    events()->injectTouchBegan(0, {300, 200});
    EXPECT_FLOAT_EQ(b->getScale(), 1.05f);
    EXPECT_EQ(b->getColor(), Color3B::WHITE);
    events()->injectTouchEnded(0, {300, 200});
    EXPECT_FLOAT_EQ(b->getScale(), 1.05f);
    EXPECT_EQ(log, (std::vector<Type>{Type::BEGAN, Type::ENDED}));
}

TEST_F(WidgetTest, ButtonRemovedByItsOwnCallbackIsSafe) {
    std::vector<Type> unused;
    Button* b = button({300, 200}, &unused);
    int ended = 0;
    b->addTouchEventListener([&](Ref* sender, Type t) {
        if (t != Type::ENDED) return;
        ++ended;
        // The button leaves the scene while its own event is still being delivered, so the
        // dispatch must not rely on the parent keeping it alive.
        static_cast<Node*>(sender)->removeFromParent();
    });
    tap({300, 200});
    frames(1);
    // The second tap hits the place where the button was; a listener left behind would raise the
    // count to 2.
    tap({300, 200});
    EXPECT_EQ(ended, 1);
}

TEST_F(WidgetTest, TextKeepsItsBoxOrFollowsItsText) {
    Text* t = Text::create("Collect", "revoke/add_inall_west.ttf", 30);
    const Size measured = t->getContentSize();
    EXPECT_GT(measured.width, 50);
    EXPECT_EQ(t->getAutoRenderSize(), measured);
    t->ignoreContentAdaptWithSize(false);
    t->setContentSize(Size(300, 60));
    EXPECT_EQ(t->getContentSize(), Size(300, 60));
    // The measure a fit needs stays the text's own.
    EXPECT_EQ(t->getAutoRenderSize(), measured);
    // The second line changes the text's own measure, but the fixed box must not follow it.
    t->setString("Collect\nnow");
    EXPECT_EQ(t->getContentSize(), Size(300, 60));
    EXPECT_EQ(t->getStringNumLines(), 2);
    t->setFontName("revoke/missing.ttf");
    // The requested name is kept even though a fallback font does the drawing.
    EXPECT_EQ(t->getFontName(), "revoke/missing.ttf");
    EXPECT_TRUE(t->getVirtualRenderer()->isUsingFallbackFont());
    t->setTextColor(Color4B(194, 114, 218, 255));
    EXPECT_EQ(t->getTextColor(), Color4B(194, 114, 218, 255));
}

TEST_F(WidgetTest, LoadingBarClampsItsPercent) {
    LoadingBar* bar = LoadingBar::create("sprites/quads.png");
    struct Case {
        float in, out;
    };
    // NAN is the tricky case: each ordered comparison with it is false, so a plain range check can
    // let it through. It must come out as 0.
    for (Case c : {Case{50, 50}, Case{-5, 0}, Case{199, 100}, Case{100, 100}, Case{NAN, 0}, Case{0.5f, 0.5f}}) {
        bar->setPercent(c.in);
        EXPECT_FLOAT_EQ(bar->getPercent(), c.out) << c.in;
    }
}

TEST_F(WidgetTest, LoadingBarDrawsItsShareOfTheBox) {
    LoadingBar* bar = LoadingBar::create("sprites/quads.png");
    bar->ignoreContentAdaptWithSize(false);
    bar->setContentSize(Size(200, 20));
    // With the anchor at the corner and an identity transform, the quad's x values can be read
    // directly as positions in the box.
    bar->setAnchorPoint(Vec2::ZERO);
    NullRenderer r;
    for (auto dir : {LoadingBar::Direction::LEFT, LoadingBar::Direction::RIGHT}) {
        bar->setDirection(dir);
        bar->setPercent(25);
        r.beginFrame(Size(1280, 720));
        bar->visit(&r, AffineTransform::IDENTITY);
        r.endFrame();
        ASSERT_EQ(r.getLastFrame().size(), 1u);
        const auto& q = r.getLastFrame()[0].quad;
        // A quarter of 200 is 50 wide. Growing from the left it covers 0 to 50, from the right 150
        // to 200.
        const float left = dir == LoadingBar::Direction::LEFT ? 0 : 150;
        EXPECT_FLOAT_EQ(q[0].x, left);
        EXPECT_FLOAT_EQ(q[1].x, left + 50);
    }
    // An empty bar must issue no draw at all, not a quad of zero width.
    bar->setPercent(0);
    r.beginFrame(Size(1280, 720));
    bar->visit(&r, AffineTransform::IDENTITY);
    r.endFrame();
    EXPECT_TRUE(r.getLastFrame().empty());
}

TEST_F(WidgetTest, TimedProgressFillsAndEmptiesTheBar) {
    LoadingBar* bar = LoadingBar::create("sprites/quads.png", 0);
    scene->addChild(bar);
    // Filling to 199 % reaches the full bar half way and stays there.
    bar->runAction(ProgressTo::create(1.0f, 199));
    // Thirty frames are half a second, so 199 * 0.5 = 99.5. One frame later the raw value is about
    // 102.8, which the bar cuts to 100.
    frames(30);
    EXPECT_NEAR(bar->getPercent(), 99.5f, 0.01f);
    frames(1);
    EXPECT_FLOAT_EQ(bar->getPercent(), 100);
    frames(29);
    EXPECT_FLOAT_EQ(bar->getPercent(), 100);
    // The way down starts from the bar's actual 100, not from the earlier target of 199, so 75 of
    // 150 frames leave 50.
    bar->runAction(ProgressTo::create(2.5f, 0));
    frames(75);
    EXPECT_NEAR(bar->getPercent(), 50, 0.01f);
    frames(75);
    EXPECT_FLOAT_EQ(bar->getPercent(), 0);
}

TEST_F(WidgetTest, ImageViewTakesThePictureSizeUnlessGivenABox) {
    ImageView* v = ImageView::create("sprites/quads.png");
    const Size natural = v->getContentSize();
    EXPECT_GT(natural.width, 0);
    // The box is remembered although the picture's size still applies; it takes effect once
    // adapting is switched off.
    v->setContentSize(Size(10, 10));
    EXPECT_EQ(v->getContentSize(), natural);
    v->ignoreContentAdaptWithSize(false);
    EXPECT_EQ(v->getContentSize(), Size(10, 10));
    ImageView* missing = ImageView::create("sprites/none.png");
    ASSERT_NE(missing->getVirtualRenderer(), nullptr);
    EXPECT_TRUE(missing->getVirtualRenderer()->isPlaceholder());
}

}  // namespace
