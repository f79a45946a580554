/*
 * Follows the host's report of a watched video into the game. The report raises a flag in state
 * that outlives any one node, and a NodeVideoBridge in the scene polls it once a second, posts the
 * message and clears it. Frames here drain the host callbacks before stepping the scene, so a
 * report sent between frames is in place for the next step.
 */
#include "core/JniBridge.h"
#include "core/NodeVideoBridge.h"
#include "engine/base/NotificationCenter.h"
#include "support/GameNamespaces.h"
#include "support/SceneFixture.h"

namespace {

class VideoBridgeNodeTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        engine::NotificationCenter::getInstance()->addObserver(this, "msg_video_watched", [this] { ++posts; });
    }
    void TearDown() override {
        // The observer's callback captures this, so it has to go before the fixture does.
        engine::NotificationCenter::getInstance()->removeAllObservers(this);
        SceneTest::TearDown();
    }
    // One engine frame as start-up runs it: host callbacks first, then the scene.
    void frame() {
        drainHostCallbacks();
        frames(1);
    }
    void run(float secs) {
        for (int i = 0; i < static_cast<int>(secs * 60.0f + 0.5f); ++i) frame();
    }
    int posts = 0;
};

TEST_F(VideoBridgeNodeTest, TwoReportsBeforeOnePollGiveOnePost) {
    scene->addChild(NodeVideoBridge::create());
    run(0.2f);
    host::sendVideoWatched();
    host::sendVideoWatched();
    run(0.3f);
    EXPECT_EQ(posts, 0) << "only the once-a-second poll reports";
    // This brings the node to 1.1 seconds in the scene, just past its first poll. Two reports
    // raised one flag, so one post follows.
    run(0.6f);
    EXPECT_EQ(posts, 1);
    EXPECT_FALSE(NodeVideoBridge::state().isWatchFinish);
    run(2.0f);
    EXPECT_EQ(posts, 1);
}

TEST_F(VideoBridgeNodeTest, AReportWithoutANodeWaitsForTheNextScenesPoll) {
    host::sendVideoWatched();
    run(2.0f);
    EXPECT_EQ(posts, 0);
    // With no node to poll it, the flag stays up until one is added.
    EXPECT_TRUE(NodeVideoBridge::state().isWatchFinish);
    auto* node = NodeVideoBridge::create();
    scene->addChild(node);
    run(1.05f);
    EXPECT_EQ(posts, 1);
    node->removeFromParent();
    host::sendVideoWatched();
    run(2.0f);
    EXPECT_EQ(posts, 1) << "a removed node polls no more";
}

}  // namespace
