/*
 * Checks that a coin flight can follow another one in a later scene without new allocations and
 * without traces of the old flight. Both tests fly coins in the fixture's scene first, replace
 * that scene, and then look at a second flight: one after the first has finished, the other while
 * its coins are still in the air.
 */
#include <memory>

#include "core/ItemCoinsCount.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/MutedAudioBackend.h"
#include "engine/director/Director.h"
#include "engine/scene/Scene.h"
#include "support/AllocationCounters.h"
#include "support/SceneFixture.h"

using allocationcount::allocations;
using allocationcount::counting;

namespace {

using engine::Vec2;

class CoinFlightAlloc : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        engine::AudioEngine::setBackend(std::make_unique<engine::MutedAudioBackend>());
    }
    // A new scene, as a second level is.
    engine::Scene* nextScene() {
        engine::Scene* next = engine::Scene::create();
        engine::Director::getInstance()->replaceScene(next);
        // The director swaps scenes on its next frame, so one has to pass before the new scene is
        // running.
        frames(1);
        return next;
    }
    static int flyingCoins(engine::Node* parent) {
        int n = 0;
        // Z order 11 tells the coins from the flight's closing helper and from other children.
        for (engine::Node* child : parent->getChildren()) n += child->getLocalZOrder() == 11 ? 1 : 0;
        return n;
    }
};

TEST_F(CoinFlightAlloc, AFlightInALaterSceneBuildsNothingOnceCoinsHaveFlown) {
    ItemCoinsCount::showCoinsEffect(scene, {640, 360}, {100, 650}, 100);
    seconds(2.5f);
    engine::Scene* next = nextScene();
    const int before = ItemCoinsCount::count();
    // Counting begins only after the scene change, so its allocations do not blur the result. The
    // 150 frames below are 2.5 s at 60 a second.
    allocations = 0;
    counting = true;
    ItemCoinsCount::showCoinsEffect(next, {640, 360}, {100, 650}, 100);
    for (int i = 0; i < 150; ++i) frames(1);
    counting = false;
    EXPECT_EQ(allocations, 0);
    EXPECT_EQ(ItemCoinsCount::count(), before + 100);
    EXPECT_EQ(flyingCoins(next), 0) << "every coin landed and left";
}

TEST_F(CoinFlightAlloc, ACoinWhoseFlightWasCutShortFliesTheNextOneFromItsStart) {
    ItemCoinsCount::showCoinsEffect(scene, {640, 360}, {100, 650}, 100);
    seconds(0.8f);  // mid-flight: shown, spinning, half-way
    engine::Scene* next = nextScene();
    const int before = ItemCoinsCount::count();
    ItemCoinsCount::showCoinsEffect(next, {200, 200}, {100, 650}, 24);
    EXPECT_EQ(flyingCoins(next), 12);
    for (engine::Node* child : next->getChildren()) {
        if (child->getLocalZOrder() != 11) continue;
        EXPECT_FALSE(child->isVisible()) << "hidden until it starts";
        EXPECT_EQ(child->getPosition(), Vec2(200, 200));
        // A coin that kept its old flight or spin would have more than one action here.
        EXPECT_EQ(child->getNumberOfRunningActions(), 1u) << "only its new flight";
    }
    seconds(2.5f);
    EXPECT_EQ(flyingCoins(next), 0);
    EXPECT_EQ(ItemCoinsCount::count(), before + 24);
}

}  // namespace
