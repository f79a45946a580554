/*
 * Checks how particle systems load, emit, age, draw and finish. Time advances in fixed steps of an
 * eighth of a second, and the tests compare particle counts and the quads recorded by the null
 * renderer with values worked out by hand. The steady file gives one particle a step, each living
 * eight steps; the scatter file brings in randomness and a missing picture. Most tests add a
 * system through the fixture, which leaves its ownership to the parent node.
 */
#include <gtest/gtest.h>
#include <memory>

#include "engine/particles/ParticleSystem.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/NullRenderer.h"
#include "engine/scene/Scene.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// Steps of 1/8 s: the fixture emits 8 particles a second for 1 s each, so every count is exact.
constexpr float kStep = 0.125f;

class ParticleTest : public TestDataSceneTest {
protected:
    // Without a parent the system goes straight into the scene. The returned pointer holds no
    // reference, so it is good only while the parent keeps the system.
    ParticleSystem* add(const std::string& file, Node* parent = nullptr) {
        auto* ps = ParticleSystem::create(file);
        (parent ? parent : scene_)->addChild(ps);
        return ps;
    }
    void steps(int n) { frames(n, kStep); }
    // Centre of the n-th particle quad of the last frame, in design space.
    Vec2 quadCentre(size_t n) const {
        // Quads follow the order in which they were drawn. The index is checked: at() throws when
        // the frame has fewer commands.
        const auto& q = renderer_->getLastFrame().at(n).quad;
        return (q[0] + q[2]) * 0.5f;
    }
};

TEST_F(ParticleTest, ReadsTheDesignerKeys) {
    auto* ps = add("particles/steady.plist");
    EXPECT_TRUE(ps->isLoaded());
    EXPECT_TRUE(ps->isActive());
    EXPECT_EQ(ps->getTotalParticles(), 8);
    EXPECT_FLOAT_EQ(ps->getEmissionRate(), 8.0f);
    EXPECT_FLOAT_EQ(ps->getDuration(), ParticleSystem::DURATION_INFINITY);
    EXPECT_EQ(ps->getEmitterMode(), ParticleSystem::EmitterMode::Gravity);
    EXPECT_FALSE(ps->isUsingFallbackTexture());
    EXPECT_EQ(ps->getTexture()->getPixelsWide(), 4);
}

TEST_F(ParticleTest, CountGrowsAtTheEmissionRateUpToTheMaximum) {
    auto* ps = add("particles/steady.plist");
    const struct {
        int totalSteps;
        size_t count;
    } cases[] = {{1, 1}, {4, 4}, {8, 8}, {9, 8}, {40, 8}};
    // The table gives totals, so each pass runs only the difference: 1, 3, 4, 1 and 31 steps. The
    // count stays at 8 from step 8 on, because old particles die as fast as new ones are born.
    int done = 0;
    for (const auto& c : cases) {
        steps(c.totalSteps - done);
        done = c.totalSteps;
        EXPECT_EQ(ps->getParticleCount(), c.count) << "after " << done << " steps";
        // One quad per particle.
        EXPECT_EQ(renderer_->count(DrawKind::TexturedQuad), c.count);
    }
}

TEST_F(ParticleTest, DurationEndsEmissionAndTheSystemRemovesItselfWhenItsLastParticleDies) {
    auto* holder = Node::create();
    scene_->addChild(holder);
    auto* ps = add("particles/steady.plist", holder);
    ps->setDuration(0.5f);
    ps->setAutoRemoveOnFinish(true);
    // Half a second is four steps and so four births, after which emission ends while the
    // particles live on.
    steps(4);
    EXPECT_EQ(ps->getParticleCount(), 4u);
    EXPECT_FALSE(ps->isActive());
    steps(7);  // the last particle was born at 0.5 s and lives until 1.5 s
    ASSERT_EQ(holder->getChildrenCount(), 1u);
    EXPECT_EQ(ps->getParticleCount(), 1u);
    // The twelfth step reaches 1.5 s and kills the last particle. The system may be destroyed with
    // its removal, so only the holder is read from here on.
    steps(1);
    EXPECT_EQ(holder->getChildrenCount(), 0u);
}

TEST_F(ParticleTest, WithoutAutoRemoveAFinishedSystemStays) {
    auto* ps = add("particles/steady.plist");
    ps->setDuration(0.25f);
    // Two particles are born by 0.25 s and gone by 1.25 s, so 2.5 s is well past the end.
    steps(20);
    EXPECT_EQ(ps->getParticleCount(), 0u);
    EXPECT_EQ(ps->getParent(), scene_);
}

TEST_F(ParticleTest, StopLetsParticlesDieAndResetStartsAfresh) {
    auto* ps = add("particles/steady.plist");
    steps(3);
    ps->stopSystem();
    EXPECT_FALSE(ps->isActive());
    // Without the stop a fourth particle would be born here. The last of the three dates from step
    // 3 and dies at step 11, so the eight steps that follow clear them all.
    steps(1);
    EXPECT_EQ(ps->getParticleCount(), 3u);
    steps(8);
    EXPECT_EQ(ps->getParticleCount(), 0u);

    ps->resetSystem();
    EXPECT_TRUE(ps->isActive());
    steps(2);
    EXPECT_EQ(ps->getParticleCount(), 2u);
    // Drops the living particles at once, with no step needed.
    ps->resetSystem();
    EXPECT_EQ(ps->getParticleCount(), 0u);
}

TEST_F(ParticleTest, PositionTypeDecidesWhetherParticlesFollowTheEmitter) {
    // The emitter moves by 100 and its parent by 50 after the first particle is born
    // (speed 0: particles stay at their birth point in their own frame).
    const struct {
        ParticleSystem::PositionType type;
        float x;
    } cases[] = {{ParticleSystem::PositionType::Free, 0},
                 {ParticleSystem::PositionType::Relative, 50},
                 {ParticleSystem::PositionType::Grouped, 150}};
    for (const auto& c : cases) {
        auto* parent = Node::create();
        scene_->addChild(parent);
        auto* ps = add("particles/steady.plist", parent);
        ps->setPositionType(c.type);
        steps(1);
        ps->setPosition(100, 0);
        parent->setPosition(50, 0);
        // Stops further births, so the one quad drawn is the particle born before the move. Free
        // ignores both moves, Relative follows the parent's 50, and Grouped follows 100 + 50.
        ps->stopSystem();
        steps(1);
        ASSERT_EQ(renderer_->count(DrawKind::TexturedQuad), 1u);
        EXPECT_NEAR(quadCentre(0).x, c.x, 1e-3) << static_cast<int>(c.type);
        parent->removeFromParent();
    }
}

TEST_F(ParticleTest, FreeParticlesLeaveATrailBehindAMovingEmitter) {
    auto* ps = add("particles/steady.plist");
    for (int i = 0; i < 4; ++i) {
        ps->setPosition(10.0f * i, 0);
        steps(1);
    }
    ASSERT_EQ(renderer_->count(DrawKind::TexturedQuad), 4u);
    // The emitter stood at 0, 10, 20 and 30 when each particle was born, and they are drawn in
    // order of birth.
    for (size_t i = 0; i < 4; ++i) EXPECT_NEAR(quadCentre(i).x, 10.0f * i, 1e-3);
}

TEST_F(ParticleTest, ColourSizeAndOpacityMoveFromStartToFinish) {
    auto* ps = add("particles/steady.plist");
    steps(1);
    ps->stopSystem();
    steps(4);  // half of the particle's life
    ASSERT_EQ(renderer_->count(DrawKind::TexturedQuad), 1u);
    // A reference into the last frame, so it is read before the next step draws another. Four
    // steps after its birth the particle is halfway through its life, so colour, alpha and size
    // are midway between their start and finish values.
    const RenderCommand& cmd = renderer_->getLastFrame()[0];
    EXPECT_NEAR(cmd.color.r, 128, 1);
    EXPECT_EQ(cmd.color.g, 0);
    EXPECT_NEAR(cmd.color.b, 128, 1);
    EXPECT_NEAR(cmd.color.a, 128, 1);
    EXPECT_NEAR(cmd.quad[1].x - cmd.quad[0].x, 15.0f, 1e-3);

    // The node's opacity scales the particles' own.
    ps->setOpacity(0);
    steps(1);
    // At opacity 0 the particle still lives and ages; only its drawing is skipped.
    EXPECT_EQ(ps->getParticleCount(), 1u);
    EXPECT_EQ(renderer_->count(DrawKind::TexturedQuad), 0u);
}

TEST_F(ParticleTest, RandomnessRepeatsFromSystemToSystem) {
    auto* a = add("particles/scatter.plist");
    auto* b = add("particles/scatter.plist");
    b->setPosition(0, 0);
    steps(6);
    ASSERT_EQ(a->getParticleCount(), b->getParticleCount());
    const auto& cmds = renderer_->getLastFrame();
    const size_t n = a->getParticleCount();
    ASSERT_EQ(cmds.size(), 2 * n);
    // Compared exactly, since equal random sequences through the same arithmetic give equal bits.
    // The first n commands belong to a and the next n to b.
    for (size_t i = 0; i < n; ++i) {
        EXPECT_EQ(cmds[i].quad[0], cmds[n + i].quad[0]);
        EXPECT_EQ(cmds[i].color, cmds[n + i].color);
    }
    // Particles fly apart under speed and gravity.
    EXPECT_NE(cmds[0].quad[0], cmds[1].quad[0]);
}

TEST_F(ParticleTest, AMissingPictureGivesASoftDot) {
    auto* ps = add("particles/scatter.plist");
    EXPECT_TRUE(ps->isUsingFallbackTexture());
    ASSERT_NE(ps->getTexture(), nullptr);
    steps(2);
    EXPECT_EQ(renderer_->count(DrawKind::TexturedQuad), ps->getParticleCount());
}

TEST_F(ParticleTest, UnreadableFileGivesAnEmptySystemThatFinishesAtOnce) {
    // Three ways to fail: no such file, a damaged one, and one that exists but is a picture.
    for (const char* file : {"particles/absent.plist", "particles/damaged.plist", "particles/spark.png"}) {
        auto* holder = Node::create();
        scene_->addChild(holder);
        auto* ps = add(file, holder);
        ASSERT_NE(ps, nullptr) << file;
        // Removing itself lets the system go; keep it to read it afterwards.
        RefPtr<ParticleSystem> keep(ps);
        EXPECT_FALSE(ps->isLoaded()) << file;
        EXPECT_FALSE(ps->isActive()) << file;
        // Restarting a system that never loaded must not make it emit; one step later it has no
        // particles and has removed itself.
        ps->resetSystem();
        ps->setAutoRemoveOnFinish(true);
        steps(1);
        EXPECT_EQ(ps->getParticleCount(), 0u) << file;
        EXPECT_EQ(holder->getChildrenCount(), 0u) << file;
        holder->removeFromParent();
    }
}

}  // namespace
