/*
 * Checks skeletons whose parts are sprites moved by keyed animations. Most tests load one rig file
 * into the fixture's scene, start an animation on a track, run frames and read the rotation,
 * position or opacity of named parts. The arm rests at 10 degrees, which tells a moved rig from a
 * still one. The remaining tests sample a key list directly and rewrite a file between loads, to
 * see that its new content is used.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/render/NullRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/sprites/Sprite.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

using namespace engine;

namespace {

constexpr const char* kRig = "skeleton/rigged.skel";

class SkeletonRigTest : public TestDataSceneTest {
protected:
    // The scene holds the returned node, so the pointer stays good until the node is removed or
    // the scene goes.
    SkeletonAnimation* add(float scale = 1.0f) {
        auto* s = SkeletonAnimation::createWithFile(kRig, "", scale);
        scene_->addChild(s);
        return s;
    }
    // Searches by name and gives nullptr when there is no such part, so callers that are not sure
    // of a name must check it.
    static Node* part(SkeletonAnimation* s, const char* name) {
        for (const auto& p : s->getRig().parts())
            if (p.name == name) return p.sprite;
        return nullptr;
    }
    // The cosine ease expected between two keys: 0 gives 0, 0.25 gives about 0.146, 0.5 gives 0.5
    // and 1 gives 1.
    static float eased(float u) { return 0.5f - 0.5f * std::cos(u * 3.14159265f); }
};

TEST_F(SkeletonRigTest, DrawsItsPartsAndNeitherABoxNorTheAnimationName) {
    auto* s = add();
    ASSERT_TRUE(s->isLoaded());
    ASSERT_TRUE(s->hasParts());
    s->setAnimation(0, "wave", true);
    frames(1);
    EXPECT_EQ(renderer_->count(DrawKind::Placeholder), 0u);
    EXPECT_EQ(renderer_->count(DrawKind::TexturedQuad), 2u) << "body and arm; the pivot draws nothing";
    EXPECT_EQ(s->getNameLabel(), nullptr);
    // Hung on each other as the file says.
    EXPECT_EQ(part(s, "arm")->getParent(), part(s, "body"));
    EXPECT_EQ(part(s, "body")->getParent(), part(s, "pivot"));
}

TEST_F(SkeletonRigTest, PartsFollowTheKeysOfTheAnimationPlaying) {
    // At 0.25 s the arm is at 10 + 90 * 0.146, about 23.2, where an even turn would be at 32.5. At
    // half time both give 55, so the first case is the one that proves the ease.
    const struct {
        float at;
        float armRotation;
    } cases[] = {{0.25f, 10 + 90 * eased(0.25f)}, {0.5f, 55}, {1.0f / 60, 10 + 90 * eased(1.0f / 60)}};
    for (const auto& c : cases) {
        auto* s = add();
        s->setAnimation(0, "wave", false);
        // Rounded, not cut off: 1.0f / 60 * 60 may come out just below 1, and cutting it would run
        // no frame at all.
        frames(static_cast<int>(std::lround(c.at * 60)));
        EXPECT_NEAR(part(s, "arm")->getRotation(), c.armRotation, 0.05f) << c.at;
        s->clearTracks();
        frames(1);
        EXPECT_FLOAT_EQ(part(s, "arm")->getRotation(), 10) << "back at rest";
        // Takes this node out so that the next case starts with a fresh one at rest.
        s->removeFromParent();
    }
}

TEST_F(SkeletonRigTest, AnimationsOnTwoTracksMoveTheirPartsTogether) {
    auto* s = add();
    s->setAnimation(0, "wave", false);
    s->setAnimation(1, "fade", false);
    frames(30);
    EXPECT_NEAR(part(s, "arm")->getRotation(), 55, 0.05f);
    // Half of 255 is 127.5, which a whole number cannot hold, hence the tolerance of 1.
    EXPECT_NEAR(part(s, "body")->getOpacity(), 127.5f, 1.0f);
}

// A file is read once an engine; each node made from it still has parts of its own.
TEST_F(SkeletonRigTest, NodesOfOneFileEachMoveTheirOwnParts) {
    auto* first = add();
    // A different load scale from the first node, so the two share the file but neither parts nor
    // size.
    auto* second = add(2.0f);
    ASSERT_TRUE(second->hasParts());
    for (const char* name : {"pivot", "body", "arm"}) {
        ASSERT_NE(part(second, name), nullptr) << name;
        EXPECT_NE(part(first, name), part(second, name)) << name;
    }
    // The topmost part hangs on the node that was asked for, not on the one that was loaded first.
    EXPECT_EQ(part(second, "pivot")->getParent(), second);
    second->setAnimation(0, "wave", false);
    frames(30);
    EXPECT_NEAR(part(second, "arm")->getRotation(), 55, 0.05f);
    EXPECT_FLOAT_EQ(part(first, "arm")->getRotation(), 10) << "the other node's arm stays at rest";
}

TEST_F(SkeletonRigTest, TheLoadScaleSizesTheWholeRigOnce) {
    auto* s = add(2.0f);
    s->setAnimation(0, "hop", false);
    frames(30);
    Node* pivot = part(s, "pivot");
    EXPECT_FLOAT_EQ(pivot->getPositionX(), 20);
    EXPECT_NEAR(pivot->getPositionY(), 16, 1e-3) << "the hop's 8 at its top, scaled";
    EXPECT_FLOAT_EQ(pivot->getScaleX(), 2);
    EXPECT_FLOAT_EQ(part(s, "body")->getScaleX(), 1) << "a hung part is scaled through its parent";
    // Still in the units of its parent. The pivot's scale of 2 doubles it on screen, and scaling
    // the body as well would make it four times as large.
    EXPECT_FLOAT_EQ(part(s, "body")->getPositionY(), 5);
}

TEST_F(SkeletonRigTest, SamplingHoldsTheEndsAndEasesBetweenKeys) {
    // Each key is a time and a value. At 3.5, halfway from 10 to -10, the result is 0. At 2,
    // between two equal keys, it stays 10. Times before the first key or after the last take that
    // key's value.
    const std::vector<SkeletonRig::Key> keys = {{0, 0}, {1, 10}, {3, 10}, {4, -10}};
    const struct {
        float t, v;
    } cases[] = {{-1, 0}, {0, 0}, {0.5f, 5}, {1, 10}, {2, 10}, {3.5f, 0}, {4, -10}, {9, -10}};
    for (const auto& c : cases) EXPECT_NEAR(SkeletonRig::sample(keys, c.t), c.v, 1e-4) << c.t;
    // With no keys there is no end to hold, so the result is 0.
    EXPECT_EQ(SkeletonRig::sample({}, 1), 0);
}

// A file written again, or repaired, is read again by the next node made from it.
TEST_F(SkeletonRigTest, AFileWrittenAgainIsReadAgain) {
    TempDir dir;
    const std::string one = R"({"animations": [{"name": "idle", "duration": 1}]})";
    const std::string two = R"({"size": [30, 20], "animations": [{"name": "run", "duration": 2}, {"name": "jump", "duration": 0.5}]})";
    const std::string path = dir.write("again.skel", one);
    EXPECT_EQ(SkeletonAnimation::createWithFile(path, "")->getAnimationNames(), std::vector<std::string>{"idle"});
    dir.write("again.skel", two);
    auto* rewritten = SkeletonAnimation::createWithFile(path, "");
    EXPECT_EQ(rewritten->getAnimationNames(), (std::vector<std::string>{"run", "jump"}));
    EXPECT_FLOAT_EQ(rewritten->getSkeletonSize().width, 30);
    dir.write("again.skel", "{ damaged");
    // Damaged content still gives a node, which reports that it is not loaded.
    EXPECT_FALSE(SkeletonAnimation::createWithFile(path, "")->isLoaded());
    // The same text as the first time. It must load again, so the failure just before may not
    // stick to the path.
    dir.write("again.skel", one);
    EXPECT_TRUE(SkeletonAnimation::createWithFile(path, "")->isLoaded());
}

}  // namespace
