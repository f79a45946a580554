#include <gtest/gtest.h>

#include "core/ui/Delay.h"
#include "engine/scene/Node.h"
#include "support/GameNamespaces.h"
#include "support/SceneFixture.h"

namespace {

class DelayTest : public SceneTest {};

TEST_F(DelayTest, CallsOnceThenCleansUp) {
    auto* owner = engine::Node::create();
    scene->addChild(owner);
    int calls = 0;
    ui::afterDelay(owner, 0.5f, [&] { ++calls; });
    EXPECT_EQ(owner->getChildrenCount(), 1u);
    seconds(0.4f);
    EXPECT_EQ(calls, 0);
    seconds(0.2f);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(owner->getChildrenCount(), 0u);
    seconds(1.0f);
    EXPECT_EQ(calls, 1);
}

TEST_F(DelayTest, IsDroppedWithItsOwner) {
    auto* owner = engine::Node::create();
    scene->addChild(owner);
    int calls = 0;
    ui::afterDelay(owner, 0.5f, [&] { ++calls; });
    seconds(0.2f);
    owner->removeFromParent();
    seconds(1.0f);
    EXPECT_EQ(calls, 0);
    ui::afterDelay(nullptr, 0.0f, [&] { ++calls; });
    ui::afterDelay(scene, -1.0f, {});
    frames(2);
    EXPECT_EQ(calls, 0);
}

}  // namespace
