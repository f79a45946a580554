/*
 * Exercises a scroll view through its own calls, injected touches and drawn frames. The fixture
 * puts one view in a running scene and records each scroll event it reports, so the tests can
 * compare the position of the inner container with the events. Timed scrolls advance as frames
 * run, at 60 to the second, while jumps and drags are checked at once. Touch positions and node
 * positions both count from the bottom left, and content coordinates turn into surface ones by
 * adding the inner position and the view's (100, 100).
 */
#include <gtest/gtest.h>
#include <cmath>
#include <vector>

#include "engine/events/EventDispatcher.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "support/EngineFixture.h"

using namespace engine;
using namespace engine::ui;
using Type = Widget::TouchEventType;
using Scroll = ScrollView::EventType;

namespace {

// A 300x400 view at (100, 100) over content 1200 x 1600.
class ScrollViewTest : public EngineTest {
protected:
    // Runs the base set-up first and sets the asset root before a test creates a button from a
    // picture. The scene is running and has had a frame by the time a test injects touches.
    void SetUp() override {
        EngineTest::SetUp();
        FileUtils::getInstance()->setAssetRoot(PEAKS_TEST_DATA);
        scene = Scene::create();
        view = ScrollView::create();
        view->setDirection(ScrollView::Direction::BOTH);
        view->setContentSize(Size(300, 400));
        view->setPosition(100, 100);
        view->setInnerContainerSize(Size(1200, 1600));
        view->addEventListener([this](Ref*, Scroll e) { scrolls.push_back(e); });
        scene->addChild(view);
        director()->runWithScene(scene);
        frames(1);
    }
    EventDispatcher* events() { return director()->getEventDispatcher(); }
    // With the fixture's sizes x runs from -900 (right end) to 0 (left end), and y from -1200
    // (top) to 0 (bottom).
    Vec2 inner() const { return view->getInnerContainerPosition(); }
    // Looks at everything recorded since the list was last cleared, SetUp included.
    bool saw(Scroll e) const { return std::find(scrolls.begin(), scrolls.end(), e) != scrolls.end(); }
    Scene* scene = nullptr;
    ScrollView* view = nullptr;
    std::vector<Scroll> scrolls;
};

TEST_F(ScrollViewTest, InnerContainerStartsAtTheTopAndIsNeverSmallerThanTheView) {
    // The container's origin is its bottom left, so showing the top of the content needs a
    // negative y: 400 - 1600 = -1200.
    EXPECT_EQ(inner(), Vec2(0, 400 - 1600));
    view->setInnerContainerSize(Size(100, 100));
    // Both sides are raised to the view's own size, which leaves no room to travel and puts the
    // container at (0, 0).
    EXPECT_EQ(view->getInnerContainerSize(), Size(300, 400));
    EXPECT_EQ(inner(), Vec2(0, 0));
    view->setInnerContainerSize(Size(300, 2265));
    EXPECT_EQ(inner(), Vec2(0, 400 - 2265));
    // Placed as given, beyond the edge too.
    view->setInnerContainerPosition(Vec2(0, -850));
    EXPECT_EQ(inner(), Vec2(0, -850));
    EXPECT_TRUE(saw(Scroll::CONTAINER_MOVED));
}

TEST_F(ScrollViewTest, ContentGoesIntoTheInnerContainer) {
    Node* row = Node::create();
    view->addChild(row, 0, "Item_3");
    EXPECT_EQ(row->getParent(), view->getInnerContainer());
    EXPECT_EQ(view->getChildByName("Item_3"), row);
    // Called through the base type, the lookup must still find content that sits in the inner
    // container.
    Node* viaNode = static_cast<Node*>(view)->getChildByName("Item_3");
    EXPECT_EQ(viaNode, row);
    view->removeAllChildren();
    EXPECT_EQ(view->getInnerContainer()->getChildrenCount(), 0u);
    EXPECT_EQ(view->getChildByName("Item_3"), nullptr);
    // The content is gone, but the container itself must stay attached, or later children would
    // have nowhere to be drawn.
    EXPECT_NE(view->getInnerContainer()->getParent(), nullptr);
}

TEST_F(ScrollViewTest, TimedScrollsReachTheirPercentOverTheirTime) {
    struct Case {
        bool attenuated;
        float atHalf;  // share of the way done after half the time
    };
    // The attenuated share is 1 - 0.5^5 = 0.96875, so at half time x is near -435.9, against -225
    // for the even scroll.
    for (Case c : {Case{false, 0.5f}, Case{true, 1 - std::pow(0.5f, 5.0f)}}) {
        view->jumpToPercentHorizontal(0);
        EXPECT_EQ(inner().x, 0);
        // Drops the events of the jump and of the case before, so the checks below see this scroll
        // alone.
        scrolls.clear();
        // Half of the 900 the content can travel, in 1 s.
        view->scrollToPercentHorizontal(50, 1.0f, c.attenuated);
        frames(30);
        EXPECT_NEAR(inner().x, -450 * c.atHalf, 0.01) << c.attenuated;
        // 59 of the 60 frames have now run, so the scroll must still be going. The next frame ends
        // it.
        frames(29);
        EXPECT_TRUE(view->isAutoScrolling());
        frames(1);
        EXPECT_FLOAT_EQ(inner().x, -450);
        EXPECT_FALSE(view->isAutoScrolling());
        EXPECT_TRUE(saw(Scroll::SCROLLING));
        EXPECT_EQ(scrolls.back(), Scroll::AUTOSCROLL_ENDED);
        EXPECT_FLOAT_EQ(inner().y, -1200) << "the other axis stays";
    }
}

TEST_F(ScrollViewTest, EdgesAndPercentsMapToTheContentsEnds) {
    struct Case {
        std::function<void()> scroll;
        Vec2 expected;
        Scroll edge;
    };
    // The order matters, as each scroll starts where the one before ended and keeps the other
    // axis. Vertical percents count from the top: 25 gives -1200 + 0.25 * 1200 = -900. A percent
    // of 200 is held to 100, so x stops at -900.
    const Case cases[] = {
        {[&] { view->scrollToBottom(0.5f, true); }, Vec2(0, 0), Scroll::SCROLL_TO_BOTTOM},
        {[&] { view->scrollToRight(0.5f, false); }, Vec2(-900, 0), Scroll::SCROLL_TO_RIGHT},
        {[&] { view->scrollToTop(0.5f, false); }, Vec2(-900, -1200), Scroll::SCROLL_TO_TOP},
        {[&] { view->scrollToLeft(0.5f, false); }, Vec2(0, -1200), Scroll::SCROLL_TO_LEFT},
        {[&] { view->scrollToPercentVertical(25, 0.5f, false); }, Vec2(0, -900), Scroll::SCROLLING},
        {[&] { view->scrollToPercentHorizontal(200, 0.5f, false); }, Vec2(-900, -900), Scroll::SCROLL_TO_RIGHT},
    };
    for (const auto& c : cases) {
        scrolls.clear();
        c.scroll();
        // Half a second is 30 frames. One more leaves room for rounding in the summed time.
        frames(31);
        EXPECT_EQ(inner(), c.expected);
        EXPECT_TRUE(saw(c.edge));
    }
}

TEST_F(ScrollViewTest, DragMovesAlongTheDirectionAndStopsAtTheEdges) {
    view->setDirection(ScrollView::Direction::VERTICAL);
    events()->injectTouchBegan(0, {200, 200});
    events()->injectTouchMoved(0, {205, 205});
    EXPECT_EQ(inner(), Vec2(0, -1200)) << "within the tap threshold";
    events()->injectTouchMoved(0, {230, 300});
    // The content has moved by the whole 100 since the touch began, so the travel within the
    // threshold is not lost. The 30 sideways is ignored in a vertical view.
    EXPECT_EQ(inner(), Vec2(0, -1100));
    EXPECT_TRUE(saw(Scroll::SCROLLING_BEGAN));
    // Far past the bottom edge: stops there, no bounce.
    events()->injectTouchMoved(0, {230, 2000});
    EXPECT_EQ(inner(), Vec2(0, 0));
    EXPECT_TRUE(saw(Scroll::SCROLL_TO_BOTTOM));
    events()->injectTouchEnded(0, {230, 2000});
    EXPECT_EQ(scrolls.back(), Scroll::SCROLLING_ENDED);
    // The container must also stay put after the release, with no glide or spring back.
    frames(10);
    EXPECT_EQ(inner(), Vec2(0, 0));
}

TEST_F(ScrollViewTest, ChildButtonsTapWhenStillAndCancelWhenDragged) {
    // Whether the button swallows its touches must make no difference to the tap or to the drag of
    // the view around it.
    for (bool swallow : {false, true}) {
        view->jumpToTop();
        std::vector<Type> log;
        Button* b = Button::create("sprites/quads.png");
        b->ignoreContentAdaptWithSize(false);
        b->setContentSize(Size(200, 80));
        b->setSwallowTouches(swallow);
        b->addTouchEventListener([&log](Ref*, Type t) { log.push_back(t); });
        // Centred at (250, 300) on the surface: inner (0, -1200) + view (100, 100).
        b->setPosition(150, 1400);
        view->addChild(b);

        events()->injectTouchBegan(0, {250, 300});
        // A move of (2, 1) counts as standing still, so the button gets its tap and the content
        // does not move.
        events()->injectTouchEnded(0, {252, 301});
        EXPECT_EQ(log, (std::vector<Type>{Type::BEGAN, Type::ENDED})) << swallow;
        EXPECT_EQ(inner(), Vec2(0, -1200));

        log.clear();
        events()->injectTouchBegan(1, {250, 300});
        events()->injectTouchMoved(1, {250, 310});
        events()->injectTouchMoved(1, {250, 340});
        // The cancel comes while the finger is still down, as soon as the drag takes over, and the
        // button's scale is back to 1.
        EXPECT_EQ(log.back(), Type::CANCELED) << swallow;
        EXPECT_FLOAT_EQ(b->getScale(), 1.0f);
        events()->injectTouchMoved(1, {250, 360});
        events()->injectTouchEnded(1, {250, 360});
        // The finger went from 300 to 360, so the content follows by 60: -1200 + 60 = -1140.
        EXPECT_EQ(inner(), Vec2(0, -1140)) << swallow;
        EXPECT_EQ(std::count(log.begin(), log.end(), Type::ENDED), 0) << swallow;
        EXPECT_EQ(std::count(log.begin(), log.end(), Type::CANCELED), 1) << swallow;
        // The listener refers to this pass's log, so the button must go before the log does.
        view->removeAllChildren();
    }
}

TEST_F(ScrollViewTest, ContentOutsideTheViewCannotBeTouched) {
    std::vector<Type> log;
    Button* b = Button::create("sprites/quads.png");
    b->ignoreContentAdaptWithSize(false);
    b->setContentSize(Size(100, 100));
    b->addTouchEventListener([&log](Ref*, Type t) { log.push_back(t); });
    // Below the view's bottom edge on the surface: (150, 50).
    b->setPosition(50, 1150);
    view->addChild(b);
    // The button covers y 0 to 100 on the surface, so the touch at 60 hits it but lies under the
    // view's bottom edge at 100.
    events()->injectTouchBegan(0, {150, 60});
    events()->injectTouchEnded(0, {150, 60});
    EXPECT_TRUE(log.empty());
    view->jumpToBottom();
    // With the inner y at 0 the button's centre is at 100 + 1150 = 1250. The sum gives 1200, its
    // lower edge, while the view ends at 500.
    events()->injectTouchBegan(0, {150, 1250 - 1200 + 100 + 1050});
    events()->injectTouchEnded(0, {150, 1250 - 1200 + 100 + 1050});
    EXPECT_TRUE(log.empty()) << "above the view now";
}

TEST_F(ScrollViewTest, ContentIsClippedToTheViewWhenDrawn) {
    // Without the bars the layer is the one thing drawn, so the frame holds a single command to
    // inspect.
    view->setScrollBarWidth(0);
    view->addChild(LayerColor::create(Color4B(255, 0, 0, 255), 1200, 1600));
    NullRenderer null;
    director()->drawScene(&null);
    ASSERT_EQ(null.getLastFrame().size(), 1u);
    EXPECT_TRUE(null.getLastFrame()[0].clipped);
    EXPECT_EQ(null.getLastFrame()[0].clipRect.size, Size(300, 400));

    SoftwareRenderer sw(1280, 720);
    director()->drawScene(&sw);
    // Takes y from the bottom and turns it into a row counted from the top: y 101 becomes row 618.
    auto red = [&](float x, float y) { return sw.getPixel(int(x), 720 - 1 - int(y)).r == 255; };
    // The view covers x 100 to 400 and y 100 to 500. Each probe lies about a pixel inside or
    // outside one of those edges.
    EXPECT_TRUE(red(101, 101));
    EXPECT_TRUE(red(398, 498));
    EXPECT_FALSE(red(99, 250));
    EXPECT_FALSE(red(401, 250));
    EXPECT_FALSE(red(250, 99));
    EXPECT_FALSE(red(250, 501));
}

TEST_F(ScrollViewTest, ScrollBarShowsUnlessItsWidthIsZero) {
    NullRenderer null;
    director()->drawScene(&null);
    EXPECT_EQ(null.count(DrawKind::SolidRect), 2u);
    view->setScrollBarWidth(0);
    director()->drawScene(&null);
    // The same renderer is used again, so the count must be that of the latest frame and not a
    // running total.
    EXPECT_EQ(null.count(DrawKind::SolidRect), 0u);
}

}  // namespace
