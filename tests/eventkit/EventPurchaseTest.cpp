/*
 * Checks that a store purchase reaches the right event when two events sell the same product, and
 * that item kinds reach the event that owns them. The purchase tests request through the kit, let
 * the scripted host complete the purchase and poll for the grant, then compare the demo's record
 * with a counter kept for the other event. Both events have to be declared again after each
 * restart, before a grant can arrive.
 */
#include <gtest/gtest.h>

#include "core/GameItem.h"
#include "core/ItemManager.h"
#include "core/StoreProduct.h"
#include "eventkit/DemoEvent.h"
#include "eventkit/EventPurchase.h"
#include "host/TestHost.h"
#include "support/StoreFixture.h"

namespace {

using namespace peaks::eventkit;

// Two events that both sell the demo pack: the shell-typed demo and a jigsaw-typed one.
class EventPurchaseTest : public StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        declareBoth();
    }
    // The order matters: the demo is declared first, which makes it the first seller for requests
    // that name no event.
    void declareBoth() {
        ASSERT_TRUE(demo::declare(kActivityShell));
        EventDeclaration other;
        other.type = kActivityJigsaw;
        // The time left is a constant -1, so this event's grants are tested without a running
        // event.
        other.calendar = {[] { return -1; }, {}, {}, {}};
        other.products = {{demo::kPack, [this](engine::Node*) { ++otherGrants; }}};
        ASSERT_TRUE(declareEvent(other));
    }
    void restartGame() {
        restart();
        declareBoth();
    }
    // Lives in the fixture and not in the game state, so a restart leaves it alone and each case
    // resets it.
    int otherGrants = 0;
};

struct BuyCase {
    const char* name;
    int asking;  // the event whose shop asked
    bool restartBeforeGrant;
    int demoGrants, otherGrants;
};

// Granted once, to the event whose shop asked, even after a restart between request and grant.
TEST_F(EventPurchaseTest, APurchaseIsGrantedOnceToTheEventThatAskedForIt) {
    const BuyCase cases[] = {
        {"the demo's shop", kActivityShell, false, 1, 0},
        {"the other's shop", kActivityJigsaw, false, 0, 1},
        {"the demo's shop, a restart before the grant", kActivityShell, true, 1, 0},
        {"the other's shop, a restart before the grant", kActivityJigsaw, true, 0, 1},
    };
    for (const auto& c : cases) {
        restartGame();
        otherGrants = 0;
        // Results are measured as differences from here, so tickets and purchases left by earlier
        // cases do not matter.
        const int before = demo::tickets(), bought = demo::state().record.get(demo::kBought);
        // Holding the outcome opens a gap between request and grant in which the game can restart.
        host_.scriptPurchase(host::PurchaseOutcome::Hold);
        ASSERT_TRUE(requestEventPurchase(c.asking, demo::kPack, "12*3")) << c.name;
        EXPECT_EQ(purchaseTarget(demo::kPack), c.asking) << c.name;
        EXPECT_EQ(purchasePayload(demo::kPack), "12*3") << c.name;
        if (c.restartBeforeGrant) restartGame();
        host_.completeHeld();
        // Polling on after the first grant would bring a second one to light.
        for (int i = 0; i < 3; ++i) poll();
        EXPECT_EQ(demo::state().record.get(demo::kBought) - bought, c.demoGrants) << c.name;
        EXPECT_EQ(demo::tickets() - before, c.demoGrants * demo::kPackTickets) << c.name;
        EXPECT_EQ(otherGrants, c.otherGrants) << c.name;
        EXPECT_EQ(pendingPurchases(demo::kPack), 0) << c.name;
    }
}

// A request from before events stored theirs goes to the first event that sells the product.
TEST_F(EventPurchaseTest, ARequestWithoutItsEventGoesToTheFirstSeller) {
    host_.scriptPurchase(host::PurchaseOutcome::Complete);
    ASSERT_TRUE(requestPurchase(demo::kPack, "7"));
    // -1 stands for no stored event; the payload still comes back whole.
    EXPECT_EQ(purchaseTarget(demo::kPack), -1);
    EXPECT_EQ(purchasePayload(demo::kPack), "7");
    const int before = demo::tickets();
    poll();
    EXPECT_EQ(demo::tickets() - before, demo::kPackTickets);
    EXPECT_EQ(otherGrants, 0);
}

TEST_F(EventPurchaseTest, AnEventOwnsOnlyTheItemKindsItemManagerForwards) {
    EventDeclaration bad;
    bad.type = kActivityCarRace;
    bad.calendar = {[] { return 100; }, {}, {}, {}};
    bad.items = {{kItemCoins, [](int) {}, {}}};
    // Refused whole: the calendar keeps what it held of the type (the game's own car race).
    const bool registered = ActivitiesManager::isRegistered(kActivityCarRace);
    EXPECT_FALSE(declareEvent(bad));
    EXPECT_EQ(ActivitiesManager::isRegistered(kActivityCarRace), registered);

    int dice = 0;
    EventDeclaration owner;
    owner.type = kActivityMonopoly;
    owner.calendar = {[] { return 100; }, {}, {}, {}};
    owner.items = {{kItemMonopolyDice, [&dice](int n) { dice += n; }, [&dice] { return dice; }}};
    ASSERT_TRUE(declareEvent(owner));
    // The count passes through the owner's two functions: adding 4 raises dice to 4, and getCount
    // reads dice back.
    ItemManager::addCount(kItemMonopolyDice, 4);
    EXPECT_EQ(dice, 4);
    EXPECT_EQ(ItemManager::getCount(kItemMonopolyDice), 4);
}

}  // namespace
