#include <gtest/gtest.h>

#include "RunGameFixture.h"
#include "core/ItemCoinsCount.h"
#include "engine/director/Transition.h"
#include "minigames/rungame/ItemBananaCount.h"
#include "minigames/rungame/LayerRunPopups.h"

namespace {

TEST(ReviveContentTest, ACheckpointIsKeptAtLeastAtTheFloorHeight) {
    ReviveContent c;
    c.save({300, 40}, -1000.4f, -251);
    const ReviveContent::Checkpoint got = c.restore();
    EXPECT_FLOAT_EQ(got.position.y, ReviveContent::kMinY);
    EXPECT_EQ(got.mapOffset, -1251);
}

// With no checkpoint of its own the list still holds the map's start, however often it is asked.
TEST(ReviveContentTest, RevivesWithoutNewCheckpointsKeepTheLastEntry) {
    ReviveContent c;
    for (int i = 0; i < 3; ++i) {
        const ReviveContent::Checkpoint got = c.restore();
        EXPECT_EQ(got.position, ReviveContent::kStartPosition);
        EXPECT_EQ(got.mapOffset, 0);
    }
    c.save({500, 120}, -3000, 0);
    EXPECT_EQ(c.restore().mapOffset, -3000);
    EXPECT_EQ(c.size(), 1u);
    EXPECT_EQ(c.restore().mapOffset, 0);
}

class RunReviveTest : public RunGameTest {
public:
    // Finishes the fade to the scene the revive made and returns it.
    SceneRun* afterFade() {
        seconds(0.8f);
        const auto& stack = engine::Director::getInstance()->getSceneStack();
        return stack.empty() ? nullptr : dynamic_cast<SceneRun*>(stack.front());
    }
    int bananasInMap() {
        int n = 0;
        for (engine::Node* g : mapNode()->getChildren())
            if (g->getName() == "Bananas") n += static_cast<int>(g->getChildrenCount());
        return n;
    }
};

// A new run forgets the checkpoints of the last one.
TEST_F(RunReviveTest, ANewRunStartsFromACleanCheckpointList) {
    reviveContent().save({500, 200}, -9000, 0);
    reviveContent().save({500, 200}, -9500, 0);
    ASSERT_NE(openMap(1), nullptr);
    EXPECT_EQ(reviveContent().size(), 1u);
}

// Dying and reviving for bananas: a new scene at the checkpoint with every banana back, the run's
// count kept, a count-down over a still, then gravity and the scroll again.
TEST_F(RunReviveTest, ARevivedRunRestartsAtTheCheckpointWithTheMapRestored) {
    ASSERT_NE(openMap(1), nullptr);
    const int bananas = bananasInMap();
    collectHazards();
    for (int i = 0; i < 360 && LayerRunUI::bananaCount() == 0; ++i) pilotFrame();
    ASSERT_GT(LayerRunUI::bananaCount(), 0);
    seconds(1.2f);
    const int taken = LayerRunUI::bananaCount();
    const ReviveContent::Checkpoint newest{reviveContent().positions.back(), reviveContent().mapOffsets.back()};
    level()->playerLost();
    frames(1);
    auto* offer = dynamic_cast<LayerRunRevive*>(run->getChildByName("LayerRunRevive"));
    ASSERT_NE(offer, nullptr);
    ItemBananaCount::addCount(600 - ItemBananaCount::count());
    offer->reviveForBananas();
    EXPECT_EQ(ItemBananaCount::count(), 0);
    run = afterFade();
    ASSERT_NE(run, nullptr);
    EXPECT_EQ(LayerRunUI::bananaCount(), taken);
    EXPECT_EQ(bananasInMap(), bananas);
    EXPECT_FLOAT_EQ(mapNode()->getPositionX(), static_cast<float>(newest.mapOffset) + 420);
    EXPECT_FLOAT_EQ(run->getPhysicsWorld()->getGravity().y, 0);
    seconds(0.2f);
    // The count-down runs on the pushed scene; the run stands still under it.
    EXPECT_NE(engine::Director::getInstance()->getRunningScene(), run);
    EXPECT_FALSE(Map::state().canMove);
    seconds(4.2f);
    EXPECT_EQ(engine::Director::getInstance()->getRunningScene(), run);
    EXPECT_TRUE(Map::state().canMove);
    EXPECT_FLOAT_EQ(run->getPhysicsWorld()->getGravity().y, SceneRun::kGravity);
    EXPECT_FALSE(reviveContent().revive);
}

// A second death without a new checkpoint revives at the map's start again, without a crash.
TEST_F(RunReviveTest, ASecondDeathWithoutANewCheckpointRevivesAgain) {
    ASSERT_NE(openMap(1), nullptr);
    for (int round = 0; round < 2; ++round) {
        Map::stop();
        level()->playerLost();
        frames(1);
        auto* offer = dynamic_cast<LayerRunRevive*>(run->getChildByName("LayerRunRevive"));
        ASSERT_NE(offer, nullptr);
        ItemCoinsCount::addCount(LayerRunRevive::kCoinPrice - ItemCoinsCount::count());
        offer->reviveForCoins();
        EXPECT_EQ(ItemCoinsCount::count(), 0);
        run = afterFade();
        ASSERT_NE(run, nullptr);
        EXPECT_FLOAT_EQ(mapNode()->getPositionX(), 420);
        EXPECT_EQ(level()->playerNode()->getPosition(), ReviveContent::kStartPosition + engine::Vec2(0, 70));
        seconds(0.2f);
    }
}

// Fewer than 600 bananas: the banana revive is off and a touch that reaches it changes nothing.
TEST_F(RunReviveTest, TooFewBananasReviveNothing) {
    ASSERT_NE(openMap(1), nullptr);
    ItemBananaCount::addCount(599 - ItemBananaCount::count());
    level()->playerLost();
    frames(3);
    auto* offer = dynamic_cast<LayerRunRevive*>(run->getChildByName("LayerRunRevive"));
    ASSERT_NE(offer, nullptr);
    EXPECT_FALSE(offer->bananaButton()->isEnabled());
    offer->reviveForBananas();
    frames(2);
    EXPECT_EQ(ItemBananaCount::count(), 599);
    EXPECT_FALSE(reviveContent().revive);
    EXPECT_EQ(engine::Director::getInstance()->getRunningScene(), run);
}

class BananaWalletTest : public CoreTest {};

TEST_F(BananaWalletTest, TheBalanceNeverGoesBelowZero) {
    ItemBananaCount::addCount(250);
    ItemBananaCount::addCount(-400);
    EXPECT_EQ(ItemBananaCount::count(), 0);
    EXPECT_EQ(getIntValue(keys::banana_count, -1), 0);
}

}  // namespace
