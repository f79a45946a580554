/*
 * Checks the monthly quest's screen, its VIP offer and its home icon after storing a number of
 * finished levels and opening home. Ten finished levels make a tier, and tiers count from zero. A
 * claim button pays out, or leads to the offer when the VIP track is not owned. The stored month
 * and year must match the clock, or home starts a new quest and the prepared levels are lost.
 */
#include <gtest/gtest.h>

#include "core/ItemCoinsCount.h"
#include "core/JniBridge.h"
#include "core/KeyValue.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "events/progress/monthly/LayerMonthlyQuest.h"
#include "events/progress/monthly/MonthlyQuest.h"
#include "events/progress/tournament/TournamentIcon.h"
#include "support/ProgressFixture.h"
#include "support/TestDriver.h"

namespace {

class MonthlyQuestScreenTest : public ProgressTest {
protected:
    void SetUp() override {
        ProgressTest::SetUp();
        setIntValue(keys::monthly_guide, 2);
        // Marks the running quest as this month's. The test of a new month overwrites the index on
        // purpose.
        setIntValue(keys::monthly_index, getMonth());
        setIntValue(keys::monthly_year, getYear());
    }
    static bool gold(engine::Color4B c) { return c.r > 220 && c.g > 150 && c.b < 120; }
};

TEST_F(MonthlyQuestScreenTest, TiersClaimsAndTheBar) {
    setIntValue(keys::monthly_finished_level, 25);
    openHome(kEnterFromOtherScene, 100);
    auto* quest = open<LayerMonthlyQuest>(kLayerMonthlyQuest);
    ASSERT_NE(quest, nullptr);
    // 25 levels fill tiers 0 and 1 and leave 5 of the 10 for tier 2, so the bar stands at 50
    // percent and tier 2 cannot be claimed.
    EXPECT_EQ(quest->countText()->getString(), "5/10");
    EXPECT_FLOAT_EQ(quest->bar()->getPercent(), 50);
    EXPECT_TRUE(quest->tier(1).normalClaim->isVisible());
    EXPECT_FALSE(quest->tier(2).normalClaim->isVisible());
    EXPECT_TRUE(quest->tier(0).vipClaim->isVisible());  // opens the offer without the VIP track
    // A tier not yet reached has its picture darkened.
    EXPECT_EQ(quest->tier(2).picture->getColor().r, 200);
    shoot("monthly_quest");
    EXPECT_EQ(standInPixels(), 0);
    EXPECT_GT(count(100, 150, 1180, 620, gold), 4000) << "the VIP glows of the reached tiers";
}

TEST_F(MonthlyQuestScreenTest, AClaimIsCreditedOnce) {
    setIntValue(keys::monthly_finished_level, 12);
    openHome(kEnterFromOtherScene, 100);
    // Read after home is open and before the claim, so that only the 1000 coins of the first tier
    // can make the difference.
    const int coins = ItemCoinsCount::count();
    auto* quest = open<LayerMonthlyQuest>(kLayerMonthlyQuest);
    ASSERT_NE(quest, nullptr);
    testdriver::tap(quest->tier(0).normalClaim);
    // The wait covers the reward's way to the counter. Only then are the coins and the swap from
    // claim button to done mark checked.
    seconds(6.0f);
    EXPECT_EQ(ItemCoinsCount::count(), coins + 1000);
    EXPECT_FALSE(quest->tier(0).normalClaim->isVisible());
    EXPECT_TRUE(quest->tier(0).normalDone->isVisible());
}

TEST_F(MonthlyQuestScreenTest, TheVipButtonOfferThenPurchase) {
    setIntValue(keys::monthly_finished_level, 10);
    openHome(kEnterFromOtherScene, 100);
    auto* quest = open<LayerMonthlyQuest>(kLayerMonthlyQuest);
    ASSERT_NE(quest, nullptr);
    // Tier 0 is reached but the VIP track is not owned, so this tap opens the offer instead of
    // paying out.
    testdriver::tap(quest->tier(0).vipClaim);
    seconds(0.6f);
    auto* offer = find<LayerMonthlyQuestVip>();
    ASSERT_NE(offer, nullptr);
    // Passing true asks for the rewards already reached, here those of a single tier, and false
    // for the ones still to come.
    EXPECT_EQ(offer->shownKinds(true), (std::vector<int>{30, 31, 32, 33}));
    EXPECT_EQ(offer->shownKinds(false).size(), 11u);
    engine::Node* panel = offer->child(offer->root(), {pool::panel_frame, pool::panel});
    // The cast result is used unchecked, so the node passed in has to be a Text.
    const auto shown = [&](engine::Node* label) { return dynamic_cast<engine::ui::Text*>(label)->getString(); };
    EXPECT_EQ(shown(offer->child(panel, {pool::node_2639x})->getChildByName("Text")), "Already reached");
    EXPECT_EQ(shown(offer->child(panel, {pool::node_2642x})->getChildByName("Text")), "Still to come");
    EXPECT_NE(shown(offer->child(panel, {pool::description})).find("second"), std::string::npos);
    EXPECT_NE(shown(offer->child(panel, {pool::paragraph_one})).find("once"), std::string::npos);
    shoot("monthly_vip_offer");
    EXPECT_EQ(standInPixels(), 0);
    host_.scriptPurchase(host::PurchaseOutcome::Complete);
    testdriver::tap(offer->child(offer->root(), {pool::panel_frame, pool::buy_button}));
    // The purchase result arrives through host callbacks. They have to be drained before the wait
    // in which the offer gives way to the confirmation.
    drainHostCallbacks();
    seconds(1.1f);
    EXPECT_TRUE(MonthlyQuest::isVip());
    EXPECT_EQ(find<LayerMonthlyQuestVip>(), nullptr);
    EXPECT_NE(find<LayerMonthlyQuestVipBought>(), nullptr);
    // The quest screen stays open beneath the offer, and its own VIP button has to go once the
    // track is owned.
    EXPECT_FALSE(quest->vipButton()->isVisible());
}

TEST_F(MonthlyQuestScreenTest, TheIconHasAPlaceOfItsOwnAndStartsANewMonth) {
    // Picks a month that differs from the current one and wraps December to 1, so home finds an
    // outdated quest and drops the 40 levels.
    setIntValue(keys::monthly_index, getMonth() == 12 ? 1 : getMonth() + 1);
    setIntValue(keys::monthly_finished_level, 40);
    // An end time in the future makes the tournament's icon appear too, as the last check needs
    // both icons to compare their names.
    store()->setDoubleForKey("tournament_endtime", static_cast<double>(getNowSecs() + 1000));
    openHome(kEnterFromStartUp, 100);
    auto* icon = find<MonthlyQuestIcon>();
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(MonthlyQuest::finishedLevels(), 0);
    EXPECT_EQ(icon->countText()->getString(), "0/10");
    EXPECT_NE(icon->getName(), find<TournamentIcon>()->getName());
}

}  // namespace
