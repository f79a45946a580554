/*
 * Plays skeleton animations in a test scene and checks which clip is current, how far it has run
 * and what gets drawn. A node joins the scene, the fixture steps frames of 1/60 s, and the test
 * then reads the track's current entry or the commands the null renderer kept from the last frame.
 * Expected times are worked out by hand from clip lengths and queue delays, so they hold for the
 * test's data files and must change with them.
 */
#include <gtest/gtest.h>
#include <memory>

#include "engine/label/Label.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/NullRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

constexpr const char* kBird = "skeleton/woodpecker.skel";
constexpr const char* kBirdAtlas = "skeleton/woodpecker.atlas";

class SkeletonTest : public TestDataSceneTest {
protected:
    // The node becomes a child of the scene, which is what makes stepped frames advance and draw
    // it. Callers get a plain pointer; tests that add a node per loop round take it out again
    // before the next round.
    SkeletonAnimation* add(const std::string& skel, const std::string& atlas, float scale = 1.0f) {
        auto* s = SkeletonAnimation::createWithFile(skel, atlas, scale);
        scene_->addChild(s);
        return s;
    }
    // Runs 60 fps frames until `seconds` have passed since the last call's end.
    void play(float seconds) { frames(static_cast<int>(seconds * 60 + 0.5f)); }
};

TEST_F(SkeletonTest, NamesTheAnimationsOfTheFileInOrder) {
    auto* s = add(kBird, kBirdAtlas, 0.9f);
    EXPECT_TRUE(s->isLoaded());
    EXPECT_EQ(s->getAnimationNames(),
              (std::vector<std::string>{"fly_up", "fly_up_go", "fly_peck", "fly_start", "fly_stop"}));
    EXPECT_FLOAT_EQ(s->getAnimationDuration("fly_peck"), 0.5333333f);
    EXPECT_FALSE(s->hasAnimation("blast_1"));
}

// Queues four entries on one track and samples the track between and after the changes, so a delay
// measured from the wrong moment shows up as a wrong name or time.
TEST_F(SkeletonTest, WoodpeckerChainFollowsTheQueuedDelays) {
    auto* s = add(kBird, kBirdAtlas, 0.9f);
    ASSERT_NE(s->setAnimation(0, "fly_up", false), nullptr);
    ASSERT_NE(s->addAnimation(0, "fly_up_go", false, 0.2666667f), nullptr);
    ASSERT_NE(s->addAnimation(0, "fly_peck", false, 0.8f), nullptr);
    ASSERT_NE(s->addAnimation(0, "fly_up_go", true, 0.53333f), nullptr);
    // Each delay counts from the start of the entry before it: 0.2667, 1.0667, 1.6.
    const struct {
        // Counted from the start of the test, so rows must be in rising order. At frame 60 the
        // second entry has run 1.0 - 0.2667 = 0.7333 s, past its 0.5333 s length, hence the held
        // end. At frame 200 the last entry has run 1.7333 s, which is three full loops and 0.1333
        // s of a fourth.
        int frame;
        const char* name;
        float animTime;
    } cases[] = {{10, "fly_up", 10 / 60.0f},
                 {20, "fly_up_go", 20 / 60.0f - 0.2666667f},
                 {60, "fly_up_go", 0.5333333f},  // held at its end until the peck starts
                 {70, "fly_peck", 70 / 60.0f - 1.0666667f},
                 {100, "fly_up_go", 100 / 60.0f - 1.5999967f},
                 {200, "fly_up_go", 200 / 60.0f - 1.5999967f - 3 * 0.5333333f}};
    int done = 0;
    for (const auto& c : cases) {
        // Steps just the frames missing since the last row, as one node plays through the whole
        // table.
        frames(c.frame - done);
        done = c.frame;
        EXPECT_EQ(s->getCurrentAnimationName(0), c.name) << "frame " << c.frame;
        ASSERT_NE(s->getCurrent(0), nullptr);
        // The tolerance is far below one frame (0.0167 s), so starting an entry a frame early or
        // late fails here.
        EXPECT_NEAR(s->getCurrent(0)->getAnimationTime(), c.animTime, 1e-3) << "frame " << c.frame;
    }
    EXPECT_TRUE(s->getCurrent(0)->getLoop());
}

// With a delay of 0 the next clip starts when "fly_start" ends, at 0.8333 s; with -0.3 it starts
// 0.3 s sooner, at 0.5333 s.
TEST_F(SkeletonTest, DelayOfZeroOrLessCountsFromTheEndOfThePreviousEntry) {
    const struct {
        float delay;
        float start;
    } cases[] = {{0, 0.8333333f}, {-0.3f, 0.5333333f}};
    for (const auto& c : cases) {
        auto* s = add(kBird, kBirdAtlas);
        s->setAnimation(0, "fly_start", false);
        TrackEntry* next = s->addAnimation(0, "fly_stop", true, c.delay);
        ASSERT_NE(next, nullptr);
        // The entry reports the delay after it was resolved against the previous clip, not the
        // zero or negative number passed in.
        EXPECT_NEAR(next->getDelay(), c.start, 1e-5);
        // Stops just short of the change and then steps just past it. For the first case that is
        // 47 frames (0.7833 s) and 6 more (0.8833 s), either side of 0.8333 s.
        play(c.start - 0.05f);
        EXPECT_EQ(s->getCurrentAnimationName(), "fly_start") << c.delay;
        play(0.1f);
        EXPECT_EQ(s->getCurrentAnimationName(), "fly_stop") << c.delay;
        s->removeFromParent();
    }
}

// With nothing before it, the entry is current at once, yet its track time stays at 0 until the
// delay has run out. After 1 s in all it has played 1 - 0.8333 = 0.1667 s.
TEST_F(SkeletonTest, AddingToAnEmptyTrackWaitsForTheDelay) {
    auto* s = add(kBird, kBirdAtlas);
    s->addAnimation(0, "fly_stop", true, 0.8333333f);
    play(0.5f);
    EXPECT_EQ(s->getCurrentAnimationName(), "fly_stop");
    EXPECT_FLOAT_EQ(s->getCurrent()->getTrackTime(), 0);
    play(0.5f);
    EXPECT_NEAR(s->getCurrent()->getTrackTime(), 1 - 0.8333333f, 1e-3);
}

// The clip lasts 1 s and both nodes run for 1.25 s. The looping one is then 0.25 s into its second
// pass, the other still reports 1.0 and keeps its name, and both count as complete because one
// full pass is enough.
TEST_F(SkeletonTest, LoopingWrapsAndAOnceAnimationHoldsItsEnd) {
    auto* looped = add(kBird, kBirdAtlas);
    auto* once = add(kBird, kBirdAtlas);
    looped->setAnimation(0, "fly_stop", true);
    once->setAnimation(0, "fly_stop", false);
    play(0.5f);
    EXPECT_FALSE(looped->getCurrent()->isComplete());
    play(0.75f);
    EXPECT_NEAR(looped->getCurrent()->getAnimationTime(), 0.25f, 1e-3);
    EXPECT_NEAR(once->getCurrent()->getAnimationTime(), 1.0f, 1e-6);
    EXPECT_TRUE(looped->getCurrent()->isComplete());
    EXPECT_TRUE(once->getCurrent()->isComplete());
    EXPECT_EQ(once->getCurrentAnimationName(), "fly_stop");
}

TEST_F(SkeletonTest, TimeScaleSpeedsTheClockAndZeroFreezesIt) {
    for (float scale : {1.0f, 0.9f, 0.0f}) {
        auto* s = add(kBird, kBirdAtlas);
        s->setTimeScale(scale);
        EXPECT_FLOAT_EQ(s->getTimeScale(), scale);
        s->setAnimation(0, "fly_up", false);
        s->addAnimation(0, "fly_peck", false, 0.2666667f);
        play(0.5f);
        // The queue delay runs on the scaled clock too. At 0.9, half a second counts as 0.45 s, so
        // "fly_peck" has played 0.45 - 0.2667 = 0.1833 s. At 0 the clock stands still and the
        // first clip stays at time 0.
        EXPECT_NEAR(s->getCurrent()->getTrackTime(), scale * 0.5f - (scale > 0 ? 0.2666667f : 0), 1e-3) << scale;
        EXPECT_EQ(s->getCurrentAnimationName(), scale > 0 ? "fly_peck" : "fly_up") << scale;
        s->removeFromParent();
    }
}

TEST_F(SkeletonTest, SetAnimationReplacesTheQueueAndUnknownNamesChangeNothing) {
    auto* s = add(kBird, kBirdAtlas);
    s->setAnimation(0, "fly_up", false);
    s->addAnimation(0, "fly_peck", false, 0.1f);
    // An unknown name returns null and leaves the track as it was, so "fly_up" is still current
    // below.
    EXPECT_EQ(s->setAnimation(0, "no_such_animation", true), nullptr);
    EXPECT_EQ(s->addAnimation(0, "no_such_animation", true, 0), nullptr);
    EXPECT_EQ(s->getCurrentAnimationName(), "fly_up");
    s->setAnimation(0, "fly_start", true);
    // Runs well past the 0.1 s delay of the queued "fly_peck"; had setAnimation left that entry in
    // the queue, it would have taken over by now.
    play(0.5f);
    EXPECT_EQ(s->getCurrentAnimationName(), "fly_start");
    s->clearTracks();
    EXPECT_EQ(s->getCurrentAnimationName(), "");
    EXPECT_EQ(s->getCurrent(), nullptr);
}

// Returns null when the frame has no command of that kind. The pointer leads into the renderer's
// list for the last frame, so read it before drawing another.
const RenderCommand* firstOf(const NullRenderer& r, DrawKind kind) {
    for (const auto& c : r.getLastFrame())
        if (c.kind == kind) return &c;
    return nullptr;
}

TEST_F(SkeletonTest, DrawsAPlaceholderNamedByTheAnimationPlaying) {
    auto* s = add(kBird, kBirdAtlas, 0.9f);
    frames(1);
    EXPECT_EQ(s->getNameLabel(), nullptr);
    s->setAnimation(0, "fly_peck", true);
    frames(1);
    ASSERT_EQ(renderer_->count(DrawKind::Placeholder), 1u);
    const RenderCommand* box = firstOf(*renderer_, DrawKind::Placeholder);
    EXPECT_NE(box->textureName.find("fly_peck"), std::string::npos);
    // Corners run from bottom left to bottom right, top right and top left, so 0 to 1 is the width
    // and 0 to 3 the height. At scale 0.9, 108 by 81 means a box of 120 by 90 unscaled.
    EXPECT_NEAR(box->quad[1].x - box->quad[0].x, 108, 1e-3);
    EXPECT_NEAR(box->quad[3].y - box->quad[0].y, 81, 1e-3);
    ASSERT_NE(s->getNameLabel(), nullptr);
    EXPECT_EQ(s->getNameLabel()->getString(), "fly_peck");
    s->setAnimation(0, "fly_up", false);
    frames(1);
    EXPECT_EQ(s->getNameLabel()->getString(), "fly_up");
}

TEST_F(SkeletonTest, DrawsThePictureTheAtlasNames) {
    auto* s = add("skeleton/bird.skel", "skeleton/bird.atlas", 0.5f);
    ASSERT_NE(s->getTexture(), nullptr);
    frames(1);
    EXPECT_EQ(renderer_->count(DrawKind::Placeholder), 0u);
    const RenderCommand* quad = firstOf(*renderer_, DrawKind::TexturedQuad);
    ASSERT_NE(quad, nullptr);
    EXPECT_EQ(quad->texture.get(), s->getTexture());
    EXPECT_NEAR(quad->quad[1].x - quad->quad[0].x, 20, 1e-3);
    // Corners 0 and 2 are opposite, so their mean is the middle: the picture is centred on the
    // node's origin across.
    EXPECT_NEAR((quad->quad[0].x + quad->quad[2].x) / 2, 0, 1e-3);
}

// Covers a missing file, a damaged one and one of another format. Creation still gives a usable
// node whose calls fail softly, and each node is removed at the end of its round so the
// placeholder count stays 1.
TEST_F(SkeletonTest, UnreadableFileGivesAnEmptyNodeWithAPlaceholder) {
    for (const char* file : {"skeleton/absent.skel", "skeleton/damaged.skel", "skeleton/bird.png"}) {
        auto* s = add(file, "skeleton/absent.atlas");
        ASSERT_NE(s, nullptr) << file;
        EXPECT_FALSE(s->isLoaded()) << file;
        EXPECT_TRUE(s->getAnimationNames().empty()) << file;
        EXPECT_EQ(s->setAnimation(0, "animation", true), nullptr) << file;
        EXPECT_EQ(s->getCurrentAnimationName(), "") << file;
        frames(1);
        EXPECT_EQ(renderer_->count(DrawKind::Placeholder), 1u) << file;
        s->removeFromParent();
    }
}

}  // namespace
