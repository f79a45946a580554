/*
 * Drops balls on a bare jackpot board, without the game scene around it, and checks where and how
 * each drop is decided. The fixture builds a fresh scene and board, and the board reports through
 * two callbacks that write `lastBin` and `lost`; the tests step frames and read those two fields.
 * Seeded series of drops check spread, repeatability and wide screens, while the later tests place
 * the ball by hand to reach one way of deciding at a time.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <random>
#include <vector>

#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsScene.h"
#include "events/dreamjackpot/jackpot/JackpotBoard.h"
#include "events/dreamjackpot/jackpot/JackpotLayout.h"
#include "support/EngineFixture.h"

namespace {

using namespace peaks::jackpot;

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kDropLimitFrames = 20 * 60;

struct DropRun {
    std::vector<int> bins;
    int escaped = 0, undecided = 0, byWatchdog = 0;
};

class JackpotDropTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        makeBoard(false);
    }
    // Resets the engine first, so scene and board pointers from an earlier call are dead
    // afterwards. Tests call it again to get a board whose moving parts start from the beginning.
    void makeBoard(bool wide) {
        engine::resetEngine();
        scene = engine::PhysicsScene::create();
        scene->getPhysicsWorld()->setGravity({0, -500});
        director()->runWithScene(scene);
        board = JackpotBoard::create();
        scene->addChild(board);
        ASSERT_TRUE(board->build(scene->getPhysicsWorld(), wide));
        board->onBin = [this](int b) { lastBin = b; };
        board->onLost = [this] { lost = true; };
        frames(1);
    }
    // Inside the walls, above the cup: where a ball on the board can be.
    bool onBoard(const engine::Vec2& p, bool wide) const {
        const float shift = wide ? layout::kWideShift : 0;
        return p.x > 470 + shift && p.x < 800 + shift && p.y > 40 && p.y < 560;
    }
    // Drops from the launcher, each after a seeded wait, so the moving parts stand anywhere.
    DropRun drops(unsigned seed, int count, bool wide = false) {
        std::mt19937 random(seed);
        DropRun run;
        for (int i = 0; i < count; ++i) {
            frames(static_cast<int>(random() % 240));
            // Both results are cleared before the release because the wait loop stops on either; a
            // bin left from the previous drop would end this one at frame 0.
            lastBin = -1;
            lost = false;
            board->release();
            int f = 0;
            bool escaped = false;
            for (; f < kDropLimitFrames && lastBin < 0 && !lost; ++f) {
                frames(1);
                // The position counts only until the decision, as a decided ball need not stay
                // inside the window.
                if (!board->decided() && !onBoard(board->ballScenePosition(), wide)) escaped = true;
            }
            // A lost ball counts as escaped and, with `lastBin` still -1, as undecided too. That
            // -1 is also stored, so `bins` keeps one entry per drop, in order.
            if (escaped || lost) ++run.escaped;
            if (lastBin < 0) ++run.undecided;
            if (board->lastDecision() == JackpotBoard::Decision::Watchdog) ++run.byWatchdog;
            run.bins.push_back(lastBin);
            board->resetBall();
            frames(1);
        }
        return run;
    }
    engine::PhysicsScene* scene = nullptr;
    JackpotBoard* board = nullptr;
    int lastBin = -1;
    bool lost = false;
};

TEST_F(JackpotDropTest, AThousandSeededDropsAllEndInABin) {
    const DropRun run = drops(2027, 1000);
    std::array<int, 9> counts{};
    for (int b : run.bins)
        if (b >= 0) ++counts[b];
    std::printf("jackpot bins over 1000 drops:");
    for (int c : counts) std::printf(" %d", c);
    std::printf(" (%d decided by the watchdog)\n", run.byWatchdog);
    EXPECT_EQ(run.escaped, 0);
    EXPECT_EQ(run.undecided, 0);
    int reached = 0;
    for (int c : counts) reached += c > 0;
    EXPECT_GE(reached, 7) << "the board spreads the drops over the bins";
    EXPECT_LE(run.byWatchdog, 20) << "a ball rarely comes to rest outside every rectangle";
}

TEST_F(JackpotDropTest, TheSameSeedGivesTheSameBins) {
    const DropRun first = drops(7, 60);
    // Without a new board the second series would start with the moving parts wherever the first
    // left them, and equal waits would not give equal drops.
    makeBoard(false);
    const DropRun second = drops(7, 60);
    EXPECT_EQ(first.bins, second.bins);
}

TEST_F(JackpotDropTest, WideScreensShiftTheBoardAndItsRectangles) {
    makeBoard(true);
    const DropRun run = drops(99, 40, true);
    EXPECT_EQ(run.escaped, 0);
    EXPECT_EQ(run.undecided, 0);
}

TEST_F(JackpotDropTest, ABallLyingStillOutsideEveryRectangleIsDecidedByTheNearestBin) {
    // The ball held still above a bin, outside its rectangle: no contact begins there.
    board->release();
    engine::PhysicsBody* ball = board->ballBody();
    ball->setGravityEnable(false);
    const auto& r = layout::kBinRects[2];
    // The rectangle is in scene coordinates and the ball's position in the board's, hence the
    // conversion.
    board->ball()->setPosition(board->convertToNodeSpace({r.x + 16, r.y + 70}));
    frames(static_cast<int>(JackpotBoard::kStillLimit * 60) + 5);
    EXPECT_EQ(lastBin, 2) << "the watchdog ends the drop";
    EXPECT_EQ(board->lastDecision(), JackpotBoard::Decision::Watchdog);
    EXPECT_FALSE(board->isFalling());
}

TEST_F(JackpotDropTest, ABallOffTheBoardIsLostNotPaid) {
    board->release();
    board->ballBody()->setGravityEnable(false);
    board->ball()->setPosition(board->convertToNodeSpace({100, 600}));
    frames(static_cast<int>(JackpotBoard::kStillLimit * 60) + 5);
    EXPECT_TRUE(lost);
    EXPECT_EQ(lastBin, -1);
    EXPECT_FALSE(board->isFalling());
}

TEST_F(JackpotDropTest, TheCentreIsDecidedByItsFrameTestOnce) {
    int centre = 0;
    board->onBin = [&](int b) { centre += b == layout::kCentreBin; lastBin = b; };
    board->release();
    // This position is in the board's own space, unlike the scene positions converted in the tests
    // above.
    board->ball()->setPosition({65, -380});
    frames(120);
    EXPECT_EQ(lastBin, layout::kCentreBin);
    EXPECT_EQ(centre, 1);
    // Contacts after the prize decide nothing.
    frames(120);
    EXPECT_EQ(centre, 1);
}

}  // namespace
