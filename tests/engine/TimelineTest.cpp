/*
 * Runs timelines read from JSON layouts on node trees and checks the nodes' properties at chosen
 * frames. SetUp stores tree.csb, builds its nodes and runs its timeline on them, so each test
 * starts with a bound timeline. Tests then either jump with gotoFrameAndPause or start a range
 * with gotoFrameAndPlay and advance the engine with frames(). The later ones bind timelines to
 * other trees, load missing or damaged data, replace a file already read and take nodes out during
 * play.
 */
#include <cmath>

#include "engine/base/Engine.h"
#include "engine/layout/CSLoader.h"
#include "engine/sprites/Sprite.h"
#include "support/LayoutFixture.h"

using namespace engine;

namespace {

// A root with a panel holding a "Text", and a "Text" of the root's own: the timeline
// animates only panel/Text, so the root's "Text" must stay as it was.
constexpr const char* kTree = R"({
  "node": {"name": "root", "children": [
    {"name": "panel", "children": [{"name": "Text"}, {"kind": "sprite", "name": "pic"}]},
    {"name": "Text"}
  ]},
  "timeline": {"duration": 100, "tracks": [
    {"path": "", "property": "opacity", "keys": [{"frame": 0, "value": 0}, {"frame": 20, "value": 255}]},
    {"path": "panel", "property": "scale",
     "keys": [{"frame": 0, "value": 0}, {"frame": 20, "value": 1}, {"frame": 80, "value": 1}, {"frame": 100, "value": [0, 0.5]}]},
    {"path": "panel/Text", "property": "position", "keys": [
      {"frame": 0, "value": [0, 0]}, {"frame": 10, "value": [100, -100], "ease": "sineOut"},
      {"frame": 20, "value": [200, 100], "ease": "hold"}, {"frame": 30, "value": [0, 0], "ease": "quadIn"},
      {"frame": 40, "value": [100, 0], "ease": "backOut"}, {"frame": 50, "value": [0, 0], "ease": "noSuchEase"},
      {"frame": 60, "value": [100, 0]}, {"frame": 520, "value": [560, 0]}]},
    {"path": ["panel", "Text"], "property": "rotation", "keys": [{"frame": 0, "value": 0, "ease": "cubicInOut"}, {"frame": 10, "value": 90}]},
    {"path": "panel/Text", "property": "color", "keys": [{"frame": 0, "value": [255, 255, 255]}, {"frame": 10, "value": [55, 155, 255]}]},
    {"path": "panel/Text", "property": "visible", "keys": [{"frame": 0, "value": true}, {"frame": 5, "value": false}, {"frame": 9, "value": true}]},
    {"path": "panel/pic", "property": "frame", "keys": [{"frame": 0, "value": "one.png"}, {"frame": 7, "value": "two.png"}]},
    {"path": "panel/missing", "property": "opacity", "keys": [{"frame": 0, "value": 1}]}
  ]}
})";

class TimelineTest : public LayoutTest {
protected:
    void SetUp() override {
        LayoutTest::SetUp();
        layout("tree.csb", kTree);
        root = CSLoader::createNode("tree.csb");
        ASSERT_NE(root, nullptr);
        scene->addChild(root);
        timeline = CSLoader::createTimeline("tree.csb");
        ASSERT_NE(timeline, nullptr);
        // Running the timeline binds its tracks to the nodes below root but sets no values while
        // no frame has been asked for: panel keeps scale 1 although its first key says 0.
        root->runAction(timeline);
    }
    Node* panel() { return root->getChildByName("panel"); }
    // Goes through the panel because the root has a "Text" of its own.
    Node* text() { return panel()->getChildByName("Text"); }

    Node* root = nullptr;
    ActionTimeline* timeline = nullptr;
};

TEST_F(TimelineTest, ValuesAtChosenFramesFollowEachSegmentsEase) {
    struct Case {
        int frame;
        float x, y;
    };
    // Each segment moves with the ease of the key that starts it.
    const float s45 = std::sin(3.14159265f / 4);
    // Frame 15 is halfway from 10 to 20, where sineOut has covered sin(45°), about 0.707: x is 100
    // + 70.7 and y is -100 + 141.4. Frame 35 is halfway under quadIn, 0.5 squared, so x is a
    // quarter of 100. Frame 290 is 230 of the 460 frames between the last two keys, so x is midway
    // between 100 and 560.
    const Case cases[] = {
        {0, 0, 0},       {5, 50, -50},                          // linear
        {10, 100, -100}, {15, 100 + 100 * s45, -100 + 200 * s45}, // sineOut
        {20, 200, 100},  {29, 200, 100},  {30, 0, 0},           // hold until the next key
        {35, 25, 0},                                            // quadIn
        {55, 50, 0},                                            // an unknown ease runs linearly
        {290, 330, 0},   {520, 560, 0},   {600, 560, 0},        // late frames, then past the last key
    };
    for (const auto& c : cases) {
        // The file gives a duration of 100, yet 290, 520 and 600 are reached: a jump is not
        // limited to the duration, and past the last key its value stays.
        timeline->gotoFrameAndPause(c.frame);
        EXPECT_NEAR(text()->getPositionX(), c.x, 1e-3) << "frame " << c.frame;
        EXPECT_NEAR(text()->getPositionY(), c.y, 1e-3) << "frame " << c.frame;
    }
    // backOut from 100 to 0 overshoots below its end before settling on it.
    float lowest = 100;
    for (int f = 40; f < 50; ++f) {
        timeline->gotoFrameAndPause(f);
        lowest = std::min(lowest, text()->getPositionX());
    }
    EXPECT_LT(lowest, 0.0f);
}

TEST_F(TimelineTest, SteppedPropertiesAndBlends) {
    struct Case {
        int frame;
        bool visible;
        const char* frameName;
        uint8_t red;
        float rotation;
    };
    // Red falls from 255 to 55 over 10 frames, 20 a frame, so frame 4 gives 175. Under cubicInOut
    // the first half follows 4t³: at frame 4 that is 0.256 of 90 degrees, about 23. The second
    // half mirrors it from the end, so frame 7 gives 0.892 of 90, about 80.3. Visibility and
    // sprite frame do not blend; they switch on the key's own frame, so 4 is still visible and 5
    // is not.
    const Case cases[] = {
        {0, true, "one.png", 255, 0},
        {4, true, "one.png", 175, 90 * 4 * 0.4f * 0.4f * 0.4f},
        {5, false, "one.png", 155, 45},
        {7, false, "two.png", 115, 90 * (1 - 4 * 0.3f * 0.3f * 0.3f)},
        {9, true, "two.png", 75, 90 * (1 - 4 * 0.1f * 0.1f * 0.1f)},
        {10, true, "two.png", 55, 90},
    };
    auto* pic = dynamic_cast<Sprite*>(panel()->getChildByName("pic"));
    ASSERT_NE(pic, nullptr);
    for (const auto& c : cases) {
        timeline->gotoFrameAndPause(c.frame);
        EXPECT_EQ(text()->isVisible(), c.visible) << c.frame;
        ASSERT_NE(pic->getSpriteFrame(), nullptr);
        EXPECT_EQ(pic->getPlaceholderName(), c.frameName) << c.frame;
        EXPECT_EQ(text()->getColor().r, c.red) << c.frame;
        EXPECT_NEAR(text()->getRotation(), c.rotation, 1e-3) << c.frame;
    }
}

TEST_F(TimelineTest, PlaysOnceFrameByFrameAndStopsOnTheEndFrame) {
    timeline->gotoFrameAndPlay(0, 20, false);
    EXPECT_TRUE(timeline->isPlaying());
    // The start frame is applied by the call itself, before any engine frame has run.
    EXPECT_FLOAT_EQ(panel()->getScaleX(), 0);
    for (int f = 1; f <= 20; ++f) {
        frames(1);
        EXPECT_EQ(timeline->getCurrentFrame(), f);
        EXPECT_NEAR(panel()->getScaleX(), f / 20.0f, 1e-5);
        // Opacity is rounded to the nearest whole number: frame 1 gives 12.75, so 13.
        EXPECT_EQ(root->getOpacity(), static_cast<int>(std::lround(255 * f / 20.0)));
    }
    EXPECT_FALSE(timeline->isPlaying());
    frames(10);
    EXPECT_EQ(timeline->getCurrentFrame(), 20);
    EXPECT_FLOAT_EQ(panel()->getScaleX(), 1);
    // The root's own "Text" is a different node from panel/Text and is left alone.
    EXPECT_EQ(root->getChildByName("Text")->getPosition(), Vec2::ZERO);

    // The same timeline plays the close range later.
    timeline->gotoFrameAndPlay(80, 100, false);
    frames(10);
    // Ten steps from 80 reach frame 90, halfway between the key 1, which stands for both axes, and
    // the key [0, 0.5], so y is 0.75.
    EXPECT_NEAR(panel()->getScaleY(), 0.75f, 1e-5);
    frames(10);
    EXPECT_FLOAT_EQ(panel()->getScaleX(), 0);
    EXPECT_FLOAT_EQ(panel()->getScaleY(), 0.5f);
    EXPECT_EQ(timeline->getCurrentFrame(), 100);
}

TEST_F(TimelineTest, LoopWrapsToItsStart) {
    timeline->gotoFrameAndPlay(0, 20, true);
    frames(19);
    EXPECT_EQ(timeline->getCurrentFrame(), 19);
    frames(1);
    // A looped range never rests on its end: the 20th step would reach frame 20 and shows frame 0
    // instead, so the loop has 20 distinct frames.
    EXPECT_EQ(timeline->getCurrentFrame(), 0);
    EXPECT_FLOAT_EQ(panel()->getScaleX(), 0);
    frames(25);
    // 25 steps from 0 go round once and leave 5.
    EXPECT_EQ(timeline->getCurrentFrame(), 5);
    EXPECT_TRUE(timeline->isPlaying());
    // A big step wraps too.
    frames(1, 41.0f / 60);
    // One step of 41 sixtieths of a second moves 41 frames: 5 + 41 is 46, and two rounds of 20
    // leave 6.
    EXPECT_EQ(timeline->getCurrentFrame(), 6);
}

TEST_F(TimelineTest, PlayToTheEndAndHoldAFrame) {
    EXPECT_EQ(timeline->getDuration(), 100);
    timeline->gotoFrameAndPlay(90, false);
    // Without an end frame the range runs to the timeline's duration.
    EXPECT_EQ(timeline->getEndFrame(), 100);
    // Two steps more than the ten that are left, to show that the position stops at the end.
    frames(12);
    EXPECT_EQ(timeline->getCurrentFrame(), 100);
    EXPECT_FALSE(timeline->isPlaying());

    timeline->gotoFrameAndPause(10);
    frames(5);
    EXPECT_EQ(timeline->getCurrentFrame(), 10);
    EXPECT_FALSE(timeline->isPlaying());
    EXPECT_NEAR(panel()->getScaleX(), 0.5f, 1e-5);
    // A range of one frame holds it, looped or not.
    timeline->gotoFrameAndPlay(21, 21, true);
    // Start and end are equal, so the range has length 0 and there is nothing to wrap by; the
    // position must simply stay.
    frames(3);
    EXPECT_EQ(timeline->getCurrentFrame(), 21);
}

TEST_F(TimelineTest, StartingOnANodeAppliesAFrameAskedForBefore) {
    Node* other = CSLoader::createNode("tree.csb");
    scene->addChild(other);
    // The clone has its own target and position, so playing it on the second tree does not move
    // the first timeline.
    ActionTimeline* copy = timeline->clone();
    copy->gotoFrameAndPlay(0, 20, false);
    EXPECT_FLOAT_EQ(other->getChildByName("panel")->getScaleX(), 1);  // not bound yet
    other->runAction(copy);
    // The range asked for before binding was remembered, and runAction applies its start frame at
    // once.
    EXPECT_FLOAT_EQ(other->getChildByName("panel")->getScaleX(), 0);
    frames(10);
    EXPECT_EQ(copy->getCurrentFrame(), 10);
    EXPECT_EQ(timeline->getCurrentFrame(), 0);  // the original is untouched
    EXPECT_FLOAT_EQ(panel()->getScaleX(), 1);
}

TEST_F(TimelineTest, BindsToAnotherFilesTreeByNames) {
    // The second file has the same names at other depths and of other kinds.
    layout("other.csb", R"({"node": {"kind": "layer", "children": [
        {"name": "extra", "children": [{"name": "panel"}]},
        {"name": "panel", "kind": "colorlayer", "children": [{"name": "Text", "kind": "layer"}]}
    ]}})");
    Node* other = CSLoader::createNode("other.csb");
    ASSERT_NE(other, nullptr);
    scene->addChild(other);
    ActionTimeline* t = CSLoader::createTimeline("tree.csb");
    other->runAction(t);
    t->gotoFrameAndPause(10);
    // A path is followed from the target down, one name per level, so "panel" means the root's
    // direct child and not the one inside "extra". This tree has no "pic" either, and the track
    // for it does not stop the others.
    EXPECT_NEAR(other->getChildByName("panel")->getScaleX(), 0.5f, 1e-5);
    EXPECT_NEAR(other->getChildByName("panel")->getChildByName("Text")->getPositionX(), 100, 1e-3);
    // The track with the empty path animates the target itself. Halfway from 0 to 255 is 127.5,
    // which rounds to 128.
    EXPECT_EQ(other->getOpacity(), 128);
    EXPECT_FLOAT_EQ(other->getChildByName("extra")->getChildByName("panel")->getScaleX(), 1);
}

TEST_F(TimelineTest, MissingEmptyAndDamagedTimelines) {
    EXPECT_EQ(CSLoader::createTimeline("absent.csb"), nullptr);
    layout("still.csb", R"({"node": {}})");
    ActionTimeline* still = CSLoader::createTimeline("still.csb");
    // A layout without a timeline gives an empty one of length 0; null is for a file that is
    // absent or damaged.
    ASSERT_NE(still, nullptr);
    EXPECT_EQ(still->getDuration(), 0);
    layout("auto.csb", R"({"node": {}, "timeline": {"tracks": [{"property": "opacity", "keys": [{"frame": 35, "value": 9}]}]}})");
    // With no duration given, the last key's frame is used, here 35.
    EXPECT_EQ(CSLoader::createTimeline("auto.csb")->getDuration(), 35);
    // In turn: a timeline that is no object, an unknown property, a track without keys, text where
    // a number belongs, a key without a frame, a path that is neither text nor list, and JSON cut
    // short. One such fault refuses the whole timeline, whereas an unknown ease or a path to no
    // node is tolerated, as in kTree.
    const char* damaged[] = {
        R"({"node": {}, "timeline": []})",
        R"({"node": {}, "timeline": {"tracks": [{"property": "size", "keys": [{"frame": 0, "value": 1}]}]}})",
        R"({"node": {}, "timeline": {"tracks": [{"property": "scale", "keys": []}]}})",
        R"({"node": {}, "timeline": {"tracks": [{"property": "scale", "keys": [{"frame": 0, "value": "big"}]}]}})",
        R"({"node": {}, "timeline": {"tracks": [{"property": "opacity", "keys": [{"value": 3}]}]}})",
        R"({"node": {}, "timeline": {"tracks": [{"property": "opacity", "path": 4, "keys": [{"frame": 0, "value": 3}]}]}})",
        R"({"node": {}, "timeline": {"tracks": [{"pro)",
    };
    int i = 0;
    for (const char* text : damaged) {
        // Each text gets a file name of its own, because keys once read are kept by file until the
        // engine is reset.
        const std::string name = "damaged" + std::to_string(i++) + ".csb";
        layout(name, text);
        EXPECT_EQ(CSLoader::createTimeline(name), nullptr) << text;
    }
}

TEST_F(TimelineTest, KeysAreReadOncePerFileUntilTheEngineIsReset) {
    layout("tree.csb", R"({"node": {}, "timeline": {"duration": 50}})");
    // SetUp has already read the first tree.csb, so its 100 comes back although the file now says
    // 50.
    EXPECT_EQ(CSLoader::createTimeline("tree.csb")->getDuration(), 100);
    resetEngine();
    // The reset also calls for the asset root to be set again before tree.csb can be found.
    FileUtils::getInstance()->setAssetRoot(tmp.path());
    EXPECT_EQ(CSLoader::createTimeline("tree.csb")->getDuration(), 50);
}

TEST_F(TimelineTest, ActionsStopWithTheNode) {
    timeline->gotoFrameAndPlay(0, 20, true);
    Node* kept = text();
    // Taking the node out drops its parent's reference, so this one keeps it alive until the
    // release at the end.
    kept->retain();
    panel()->removeChild(kept);  // code may take a bound node out while it plays
    frames(3);
    // The timeline goes on counting although one of its nodes has left the tree.
    EXPECT_EQ(timeline->getCurrentFrame(), 3);
    root->removeFromParent();
    // No check follows: the step only has to run through once the timeline's target is out of the
    // scene.
    frames(1);
    kept->release();
}

}  // namespace
