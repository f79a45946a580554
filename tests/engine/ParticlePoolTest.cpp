/*
 * Checks that particle systems taken from the pool are reused only once they are free, and then
 * behave like newly loaded ones. The helper takes a system, alters as much of its state as it can,
 * runs it and removes it from the scene; the tests take the same file again and compare the result
 * with a system created directly. The rest covers systems still in use, a name that resolves to
 * another file, and files that cannot be read.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "engine/actions/ActionInterval.h"
#include "engine/particles/ParticlePool.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/NullRenderer.h"
#include "engine/scene/Scene.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

using namespace engine;

namespace {

// A power of two, so sums of steps are exact in floating point.
constexpr float kStep = 0.125f;

class ParticlePool : public TestDataSceneTest {
protected:
    // A system of the file, used and let go the way the game's effects are: changed, run for a
    // while, then removed while still emitting.
    ParticleSystem* useAndLetGo(const char* file) {
        // Every setting below moves a property away from its default, so that one the pool forgets
        // to restore shows up in the comparison.
        ParticleSystem* ps = takeParticleSystem(file);
        EXPECT_NE(ps, nullptr);
        if (ps == nullptr) return nullptr;
        ps->setPosition(70, 80);
        ps->setAnchorPoint(Vec2(1, 1));
        ps->setScale(3);
        ps->setRotation(40);
        ps->setVisible(false);
        ps->setOpacity(20);
        ps->setColor(Color3B(1, 2, 3));
        ps->setTag(9);
        ps->setName("used");
        ps->setDuration(0.25f);
        ps->setPositionType(ParticleSystem::PositionType::Grouped);
        ps->setAutoRemoveOnFinish(true);
        ps->addChild(Node::create());
        scene_->addChild(ps, 5);
        ps->runAction(MoveBy::create(10, Vec2(100, 0)));
        frames(3, kStep);
        ps->removeFromParent();
        frames(1, kStep);
        // Handed back without a reference of its own, chiefly so the caller can compare it with
        // the next system taken.
        return ps;
    }
    // The quad centres the last frame drew.
    std::vector<Vec2> drawn() const {
        std::vector<Vec2> out;
        // Corners 0 and 2 lie opposite each other, so their midpoint is the centre however the
        // quad is turned.
        for (const auto& c : renderer_->getLastFrame()) out.push_back((c.quad[0] + c.quad[2]) * 0.5f);
        return out;
    }
};

TEST_F(ParticlePool, ASystemLetGoComesBackAsANewOneOfItsFile) {
    for (const char* file : {"particles/steady.plist", "particles/scatter.plist"}) {
        // Getting the same pointer back proves the object was reused; otherwise the checks on its
        // state would pass trivially on a new one.
        ParticleSystem* used = useAndLetGo(file);
        ParticleSystem* again = takeParticleSystem(file);
        ASSERT_EQ(again, used) << file;
        // Created past the pool, this is the reference for values that come from the file, such as
        // duration and position type.
        RefPtr<ParticleSystem> fresh(ParticleSystem::create(file));
        EXPECT_EQ(again->getParticleCount(), 0u) << file;
        EXPECT_TRUE(again->isActive()) << file;
        EXPECT_EQ(again->getDuration(), fresh->getDuration()) << file;
        EXPECT_EQ(again->getPositionType(), fresh->getPositionType()) << file;
        EXPECT_FALSE(again->isAutoRemoveOnFinish()) << file;
        EXPECT_EQ(again->getParent(), nullptr) << file;
        EXPECT_EQ(again->getChildrenCount(), 0u) << file;
        EXPECT_EQ(again->getNumberOfRunningActions(), 0u) << file;
        EXPECT_TRUE(again->getPosition() == Vec2()) << file;
        EXPECT_TRUE(again->getAnchorPoint() == fresh->getAnchorPoint()) << file;
        EXPECT_EQ(again->getScale(), 1.0f) << file;
        EXPECT_EQ(again->getRotation(), 0.0f) << file;
        EXPECT_TRUE(again->isVisible()) << file;
        EXPECT_EQ(again->getOpacity(), 255) << file;
        EXPECT_TRUE(again->getColor() == Color3B::WHITE) << file;
        EXPECT_EQ(again->getTag(), Node::INVALID_TAG) << file;
        EXPECT_EQ(again->getName(), "") << file;
        EXPECT_EQ(again->getLocalZOrder(), 0) << file;

        // Side by side from the same frame, the two emit and move the same particles.
        auto* left = Node::create();
        auto* right = Node::create();
        // Sets the two apart by 500 in x, which the comparison below adds back. The left node was
        // added first, so its n quads come first in the frame and the fresh system's n follow.
        right->setPosition(500, 0);
        scene_->addChild(left);
        scene_->addChild(right);
        left->addChild(again);
        right->addChild(fresh.get());
        frames(6, kStep);
        EXPECT_EQ(again->getParticleCount(), fresh->getParticleCount()) << file;
        EXPECT_GT(again->getParticleCount(), 1u) << file << ": its update runs again";
        const std::vector<Vec2> quads = drawn();
        // Also shows that nothing else was drawn, which the indexing by n + i relies on.
        ASSERT_EQ(quads.size(), 2 * fresh->getParticleCount()) << file;
        const size_t n = fresh->getParticleCount();
        for (size_t i = 0; i < n; ++i) {
            EXPECT_NEAR(quads[i].x + 500, quads[n + i].x, 1e-3) << file << " particle " << i;
            EXPECT_NEAR(quads[i].y, quads[n + i].y, 1e-3) << file << " particle " << i;
        }
        // Clears the scene for the next file, since the quad count covers the whole frame.
        left->removeFromParent();
        right->removeFromParent();
    }
}

// A system counts as in use while it has a parent or while someone holds a reference. The first is
// kept by the scene and the second only by the RefPtr, so the third request must return neither.
TEST_F(ParticlePool, ASystemStillHeldIsNotHandedOut) {
    ParticleSystem* shown = takeParticleSystem("particles/steady.plist");
    scene_->addChild(shown);
    frames(1, kStep);
    ParticleSystem* second = takeParticleSystem("particles/steady.plist");
    EXPECT_NE(second, shown) << "still in the scene";
    RefPtr<ParticleSystem> held(second);
    frames(1, kStep);
    ParticleSystem* third = takeParticleSystem("particles/steady.plist");
    EXPECT_NE(third, shown);
    EXPECT_NE(third, second) << "held by its user";
    EXPECT_EQ(shown->getParent(), scene_);
    // Handing out others must not have reset the one on show.
    EXPECT_GT(shown->getParticleCount(), 0u) << "the one in use runs on";
}

TEST_F(ParticlePool, ANameThatFindsAnotherFileAfterTheSearchPathsChangedGetsASystemOfThatFile) {
    ParticleSystem* used = useAndLetGo("particles/steady.plist");
    ASSERT_NE(used, nullptr);
    EXPECT_EQ(used->getTotalParticles(), 8);
    TempDir dir;
    std::filesystem::create_directories(dir.file("particles"));
    // Puts a damaged file under the same relative name. The pool already has a free system for
    // that name, so matching by name alone would return the old one with its 8 particles.
    std::filesystem::copy_file(std::string(PEAKS_TEST_DATA) + "/particles/damaged.plist", dir.file("particles/steady.plist"));
    FileUtils::getInstance()->addSearchPath(dir.path());
    ParticleSystem* now = takeParticleSystem("particles/steady.plist");
    ASSERT_NE(now, nullptr);
    EXPECT_FALSE(now->isLoaded()) << "the damaged file is found first now";
    EXPECT_EQ(now->getTotalParticles(), 0);
}

// A failed load is pooled as well: the same empty object comes back, and taking it again must not
// make it active.
TEST_F(ParticlePool, AFileThatCannotBeReadGivesAnEmptySystemAgain) {
    ParticleSystem* used = useAndLetGo("particles/absent.plist");
    ParticleSystem* again = takeParticleSystem("particles/absent.plist");
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again, used);
    EXPECT_FALSE(again->isLoaded());
    EXPECT_FALSE(again->isActive());
}

}  // namespace
