/*
 * Loads a popup from a layout file and takes it through opening, a press and release on its
 * button, closing and removal. SamplePopup wires layout, timeline and button together and records
 * the touch events and the number of actions. The tests add it to the scene, step frames by hand
 * and inject touches, so what they expect is tied to exact frames.
 */
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/events/EventDispatcher.h"
#include "engine/layout/CSLoader.h"
#include "engine/layout/ComExtensionData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "support/LayoutFixture.h"

using namespace engine;

namespace {

const std::string kPopupFile = std::string(PEAKS_TEST_DATA) + "/layout/sample_popup.csb";

// A popup built the way screens build theirs: layout, timeline opened on frames 0..20,
// a button whose release runs the action and closes on frames 80..100, removal after 1/3 s.
class SamplePopup : public Layer {
public:
    ENGINE_CREATE_FUNC(SamplePopup)

    bool init() override {
        if (!Layer::init()) return false;
        root = CSLoader::createNode(kPopupFile);
        timeline = CSLoader::createTimeline(kPopupFile);
        if (!root || !timeline) return false;
        addChild(root);
        root->runAction(timeline);
        timeline->gotoFrameAndPlay(0, 20, false);
        button = root->getChildByName("panel")->getChildByName<ui::Button*>("action_button");
        if (!button) return false;
        button->addTouchEventListener([this](Ref* sender, ui::Widget::TouchEventType type) {
            events.push_back(type);
            // Events are recorded before this check, so BEGAN shows up in the list without running
            // the action. The tag comes from the layout file and must be 1 for a release to count.
            if (type == ui::Widget::TouchEventType::ENDED && static_cast<Node*>(sender)->getTag() == 1) {
                ++actions;
                close();
            }
        });
        return true;
    }

    void close() {
        timeline->gotoFrameAndPlay(80, 100, false);
        // The delay lasts as long as the closing timeline: 20 frames at 60 a second. It runs on
        // the popup, not on root, so that RemoveSelf takes away the popup together with the layout
        // under it.
        runAction(Sequence::create(DelayTime::create(1.0f / 3), RemoveSelf::create()));
    }

    // Plain pointers without a retain: root is a child of the popup, and the timeline is an action
    // running on root.
    Node* root = nullptr;
    ActionTimeline* timeline = nullptr;
    ui::Button* button = nullptr;
    std::vector<ui::Widget::TouchEventType> events;
    int actions = 0;
};

TEST_F(LayoutTest, PopupOpensTakesATouchOnItsButtonAndCloses) {
    auto* popup = SamplePopup::create();
    ASSERT_NE(popup, nullptr);
    scene->addChild(popup);
    Node* dim = popup->root->getChildByName("dim_holder");
    Node* panel = popup->root->getChildByName("panel");
    ASSERT_NE(dynamic_cast<LayerColor*>(dim), nullptr);
    EXPECT_EQ(dim->getColor(), Color3B::BLACK);
    EXPECT_EQ(dim->getOpacity(), 150);
    auto* title = panel->getChildByName<ui::Text*>("title_text");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(getCustomProperty(title), "400*50");
    ASSERT_NE(popup->button->getChildByName("Text"), nullptr);

    // Opening: frames 0..20 with the back-out ease, frame by frame.
    EXPECT_FLOAT_EQ(panel->getScaleX(), 0);
    // A back-out ease overshoots 1 before settling, so checking just the two ends would miss a
    // wrong curve. Frame 10, for example, must show the ease at 0.5.
    for (int f = 1; f <= 20; ++f) {
        frames(1);
        ASSERT_EQ(popup->timeline->getCurrentFrame(), f);
        EXPECT_NEAR(panel->getScaleX(), applyTimelineEase(TimelineEase::BackOut, f / 20.0f), 1e-5) << f;
        EXPECT_FLOAT_EQ(panel->getScaleY(), panel->getScaleX());
    }
    EXPECT_FLOAT_EQ(panel->getScaleX(), 1);
    EXPECT_FALSE(popup->timeline->isPlaying());

    // A touch on the button: the press look on began, the action on ended.
    auto* touches = director()->getEventDispatcher();
    // Touches are injected in world coordinates. The point is taken once the panel has reached
    // full scale; at the opening scale of 0 it would collapse onto a single spot.
    const Vec2 centre = popup->button->convertToWorldSpace(Vec2(100, 40));
    touches->injectTouchBegan(0, centre);
    EXPECT_FLOAT_EQ(popup->button->getScaleX(), ui::Button::kPressedScale);
    EXPECT_EQ(popup->button->getColor(), Color3B(180, 180, 180));
    EXPECT_EQ(popup->actions, 0);
    touches->injectTouchEnded(0, centre);
    EXPECT_FLOAT_EQ(popup->button->getScaleX(), 1);
    EXPECT_EQ(popup->button->getColor(), Color3B::WHITE);
    EXPECT_EQ(popup->actions, 1);
    EXPECT_EQ(popup->events,
              (std::vector{ui::Widget::TouchEventType::BEGAN, ui::Widget::TouchEventType::ENDED}));

    // Closing: frames 80..100, then the popup is gone after a third of a second.
    popup->retain();
    // The release handler has already jumped the timeline to 80, before another frame is stepped.
    EXPECT_EQ(popup->timeline->getCurrentFrame(), 80);
    frames(10);
    // Ten of the 20 closing frames give a progress of 0.5, and the scale runs from 1 towards 0.
    EXPECT_NEAR(panel->getScaleX(), 1 - applyTimelineEase(TimelineEase::BackIn, 0.5f), 1e-5);
    // This makes 19 frames, just short of the third of a second. The two after it make 21, so
    // rounding in the summed delay does not decide the result.
    frames(9);
    EXPECT_EQ(popup->getParent(), scene);
    frames(2);
    EXPECT_EQ(popup->getParent(), nullptr);
    // Gives back the reference taken before closing, which kept popup readable for the parent
    // check after its removal.
    popup->release();
}

TEST_F(LayoutTest, PopupPanelSwallowsTouchesOnItsArea) {
    auto* popup = SamplePopup::create();
    ASSERT_NE(popup, nullptr);
    scene->addChild(popup);
    int behind = 0;
    auto* listener = EventListenerTouchOneByOne::create();
    // Counts the touch and claims it, as the incremented count is above 0.
    listener->onTouchBegan = [&](Touch*, Event*) { return ++behind > 0; };
    director()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, scene);
    // The panel has to be fully open, or its area for touches would still be scaled down.
    frames(20);
    Node* panel = popup->root->getChildByName("panel");
    auto* touches = director()->getEventDispatcher();
    const Vec2 onPanel = panel->convertToWorldSpace(Vec2(50, 300));
    touches->injectTouchBegan(1, onPanel);
    touches->injectTouchEnded(1, onPanel);
    EXPECT_EQ(behind, 0);
    EXPECT_EQ(popup->actions, 0);
    // This touch must reach the listener, which proves that the 0 above came from the panel and
    // not from a listener that hears nothing.
    touches->injectTouchBegan(2, Vec2(5, 5));  // outside the panel
    touches->injectTouchEnded(2, Vec2(5, 5));
    EXPECT_EQ(behind, 1);
}

}  // namespace
