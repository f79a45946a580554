/*
 * Checks how work queued with buildLater() is spread over frames, first through a screen and then
 * on a bare ui::StagedBuild. StagedScreen queues numbered pieces that each overrun the frame's
 * budget, and logs them and its refreshes in the order they run; the tests step frames and compare
 * that log. A screen in the scene counts as building until its pieces have run, and
 * finishBuilding() does what is left at once.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "core/ui/Screen.h"
#include "core/ui/StagedBuild.h"
#include "engine/render/NullRenderer.h"
#include "engine/ui/TextsInSight.h"
#include "names/PoolNames.h"
#include "support/GameNamespaces.h"
#include "support/SceneFixture.h"

namespace {

constexpr const char* kNoticeLayout = "browser_accessiblequickly_race_sign.csb";

// Keeps a piece over the frame's budget, so each runs on a frame of its own.
void overBudget() {
    // Milliseconds become microseconds, and 200 more put the wait past the budget: a budget of 2
    // ms would give 2200 microseconds.
    const auto until = std::chrono::steady_clock::now() +
                       std::chrono::microseconds(static_cast<int>(ui::StagedBuild::kFrameBudgetMs * 1000) + 200);
    while (std::chrono::steady_clock::now() < until) {
    }
}

class StagedScreen : public ui::Screen {
public:
    ENGINE_CREATE_FUNC(StagedScreen)
    void refreshView() override { order.push_back("refresh"); }
    bool build(int pieces) {
        if (!loadLayoutFile(kNoticeLayout)) return false;
        button = onButton({pool::panel_frame, pool::panel, pool::close_button}, [this] { ++presses; });
        // This only queues: no piece has run when build() returns. The index is captured by value
        // because the pieces run after the loop has ended.
        for (int i = 0; i < pieces; ++i)
            buildLater([this, i] {
                overBudget();
                order.push_back("piece " + std::to_string(i));
            });
        return true;
    }
    std::vector<std::string> order;
    int presses = 0;
    engine::ui::Button* button = nullptr;
};

class StagedBuildTest : public SceneTest {
protected:
    StagedScreen* make(int pieces) {
        auto* s = StagedScreen::create();
        EXPECT_TRUE(s->build(pieces));
        return s;
    }
    // Frames until the screen is built; how many it took.
    int framesUntilBuilt(StagedScreen* s) {
        int n = 0;
        // The cap of 50 turns a build that never ends into a failed check in the test instead of a
        // hang.
        for (; s->isBuilding() && n < 50; ++n) frames(1);
        return n;
    }
};

TEST_F(StagedBuildTest, PiecesRunInOrderAfterTheOpeningFrameThenTheFirstRefresh) {
    StagedScreen* s = make(3);
    scene->addChild(s);
    EXPECT_TRUE(s->isBuilding());
    frames(1);
    EXPECT_TRUE(s->order.empty()) << "the frame that opened the screen paid for its init";
    frames(1);
    EXPECT_EQ(s->order, std::vector<std::string>{"piece 0"});
    // Pieces 1 and 2 are still waiting and cannot share a frame, so more than one is needed.
    EXPECT_GT(framesUntilBuilt(s), 1);
    EXPECT_EQ(s->order, (std::vector<std::string>{"piece 0", "piece 1", "piece 2", "refresh"}));
    frames(3);
    EXPECT_EQ(s->order.size(), 4u);
}

TEST_F(StagedBuildTest, UntilBuiltTheScreenIsNotDrawnAndRefusesTapsThenTheyWork) {
    auto renderer = std::make_unique<engine::NullRenderer>();
    // The director takes ownership of the renderer, so a plain pointer is kept for reading what
    // was drawn.
    engine::NullRenderer* drawn = renderer.get();
    engine::Director::getInstance()->setRenderer(std::move(renderer));
    StagedScreen* s = make(6);
    scene->addChild(s);
    ASSERT_NE(s->button, nullptr);
    frames(1);
    EXPECT_TRUE(drawn->getLastFrame().empty());
    tap(s->button);
    EXPECT_TRUE(s->isBuilding());
    EXPECT_EQ(s->presses, 0);
    framesUntilBuilt(s);
    // The texts the first drawn frame shows were made before it.
    EXPECT_FALSE(engine::ui::renderTextsInSight(s, 0));
    frames(1);
    EXPECT_FALSE(drawn->getLastFrame().empty());
    tap(s->button);
    EXPECT_EQ(s->presses, 1);
}

TEST_F(StagedBuildTest, FinishedBeforeEnteringItEntersAsOneBuiltAtOnce) {
    StagedScreen* s = make(3);
    s->finishBuilding();
    // Outside the scene the pieces run but the refresh does not; that waits for addChild() below.
    EXPECT_EQ(s->order, (std::vector<std::string>{"piece 0", "piece 1", "piece 2"}));
    scene->addChild(s);
    EXPECT_FALSE(s->isBuilding());
    EXPECT_EQ(s->order.back(), "refresh");
    tap(s->button);
    EXPECT_EQ(s->presses, 1);
}

TEST_F(StagedBuildTest, FinishedWhileBuildingRunsTheRestOnceAtOnce) {
    StagedScreen* s = make(4);
    scene->addChild(s);
    frames(1);
    s->finishBuilding();
    EXPECT_FALSE(s->isBuilding());
    EXPECT_EQ(s->order, (std::vector<std::string>{"piece 0", "piece 1", "piece 2", "piece 3", "refresh"}));
    frames(3);
    EXPECT_EQ(s->order.size(), 5u);
}

// A piece added by a piece runs after those already given; a build whose owner left stops.
TEST_F(StagedBuildTest, APieceAddedByAPieceRunsLastAndALeavingOwnerStopsTheBuild) {
    std::vector<int> order;
    ui::StagedBuild build;
    auto* owner = engine::Node::create();
    scene->addChild(owner);
    build.add([&] {
        order.push_back(1);
        build.add([&] { order.push_back(3); });
    });
    build.add([&] { order.push_back(2); });
    int done = 0;
    EXPECT_TRUE(build.start(owner, [&] { ++done; }));
    EXPECT_FALSE(build.start(owner, [&] { ++done; }));
    // Unlike StagedScreen's pieces these cost almost nothing, so several share a frame and two
    // frames are enough for three.
    frames(2);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
    // The end has a frame of its own.
    EXPECT_EQ(done, 0);
    frames(1);
    // One, not two: the refused second start() did not leave its callback behind.
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(build.running());

    ui::StagedBuild left;
    auto* gone = engine::Node::create();
    scene->addChild(gone);
    left.add([&] { order.push_back(4); });
    left.start(gone, [&] { ++done; });
    gone->removeFromParent();
    // The owner left before any frame ran, so neither the piece nor the end callback comes: the
    // log keeps 3 entries and done stays 1.
    frames(2);
    EXPECT_EQ(order.size(), 3u);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(left.start(nullptr, [] {}));
}

}  // namespace
