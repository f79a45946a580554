/*
 * Runs the reward popups on a live home scene and checks what the player is credited, where each
 * reward flies and when a popup goes away. A test adds its popup to the home, fills it through
 * addRewardItem and compares the stores with counts read beforehand. Crediting happens during
 * addRewardItem, while flights and removal need time to pass through seconds().
 */
#include <gtest/gtest.h>

#include "core/GameItem.h"
#include "core/ItemCoinsCount.h"
#include "core/ItemManager.h"
#include "home/rewards/RewardPopups.h"
#include "support/HomeFixture.h"

namespace {

class Rewards : public HomeTest {
protected:
    void SetUp() override {
        HomeTest::SetUp();
        openHome(kEnterAfterLeavingLevel, 12);
    }
    // Compares addresses only and never reads through popup, so it may be asked about a popup that
    // has already left the home.
    bool present(engine::Node* popup) {
        for (engine::Node* n : home->getChildren())
            if (n == popup) return true;
        return false;
    }
};

TEST_F(Rewards, CapacityAndShownEntriesDecideWhatIsCredited) {
    const int coins = ItemCoinsCount::count(), wilds = ItemManager::getCount(kItemWildCard);
    auto* one = LayerChestReward1::create();
    home->addChild(one);
    one->addRewardItem(kItemCoins, 300);
    one->addRewardItem(kItemWildCard, 1);  // stored, never shown
    one->addRewardItem(kItemWildCard, 1);
    one->addRewardItem(kItemWildCard, 1);  // a fourth: no room
    EXPECT_EQ(one->rewardCount, 3);
    auto* two = LayerChestReward2::create();
    home->addChild(two);
    two->addRewardItem(kItemCoins, 50);
    two->addRewardItem(kItemWildCard, 2);
    two->addRewardItem(kItemCoins, 999);  // a third: no room
    EXPECT_EQ(two->rewardCount, 2);
    // 300 from the first popup and 50 from the second make 350; the refused 999 adds nothing.
    EXPECT_EQ(ItemCoinsCount::count(), coins + 350);
    // The 2 come from the second popup alone. The first popup's wild cards count in rewardCount
    // but are not credited.
    EXPECT_EQ(ItemManager::getCount(kItemWildCard), wilds + 2);
}

// Credited when added: a popup removed before its flights (a scene change) loses nothing.
TEST_F(Rewards, APopupRemovedEarlyLosesNothing) {
    const int coins = ItemCoinsCount::count();
    auto* three = LayerReward3::create();
    home->addChild(three);
    for (int i = 0; i < 3; ++i) three->addRewardItem(kItemCoins, 100, {RewardPopup::kDefaultTarget, RewardPopup::kDefaultTarget});
    seconds(1.0f);
    three->removeFromParent();
    // Five more seconds would let a leftover flight credit again, so the exact 300 also rules out
    // a double credit.
    seconds(5.0f);
    EXPECT_EQ(ItemCoinsCount::count(), coins + 300);
}

TEST_F(Rewards, OneRewardFliesToItsItemsPointUnlessTheCallerChoseOne) {
    auto* one = LayerChestReward1::create();
    home->addChild(one);
    one->addRewardItem(19, 1);
    EXPECT_EQ(one->targetOf(0), engine::Vec2(850, 660));
    // The target is worked out when targetOf is called, so a point set after the reward was added
    // still wins.
    one->flyTarget = {300, 400};
    EXPECT_EQ(one->targetOf(0), engine::Vec2(300, 400));
    auto* coins = LayerChestReward1::create();
    home->addChild(coins);
    coins->addRewardItem(kItemCoins, 5);
    EXPECT_EQ(coins->targetOf(0), engine::Vec2(50, 560));
}

TEST_F(Rewards, ThePopupLeavesByItselfAfterItsFlights) {
    auto* two = LayerChestReward2::create();
    home->addChild(two);
    two->addRewardItem(kItemCoins, 10);
    two->addRewardItem(kItemCoins, 10);
    seconds(4.5f);
    EXPECT_TRUE(present(two));
    // Together the two waits place the removal between 4.5 and 4.9 seconds.
    seconds(0.4f);
    EXPECT_FALSE(present(two));
}

struct TargetCase {
    engine::Vec2 given;
    bool isDefault;
};

class Reward3Target : public Rewards, public ::testing::WithParamInterface<TargetCase> {};

TEST_P(Reward3Target, MinusAThousandInEitherCoordinateMeansTheCoinCounter) {
    auto* three = LayerReward3::create();
    home->addChild(three);
    // A wild card rather than coins, so the coin counter can only come from the given point.
    three->addRewardItem(kItemWildCard, 1, GetParam().given);
    EXPECT_EQ(three->targetOf(0), GetParam().isDefault ? three->coinTarget() : GetParam().given);
}

INSTANTIATE_TEST_SUITE_P(Cases, Reward3Target,
                         ::testing::Values(TargetCase{{-1000, 300}, true}, TargetCase{{300, -1000}, true},
                                           TargetCase{{300, 400}, false}));

}  // namespace
