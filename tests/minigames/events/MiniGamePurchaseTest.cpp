/*
 * Follows a ticket pack from the tap in an event's shop to the credited items. The purchase is
 * held open at the store, so the program can be restarted before the grant arrives, and the grant
 * must still reach the right event. Balances are read before the purchase and compared as
 * differences afterwards.
 */
#include <gtest/gtest.h>

#include "core/ItemCoinsCount.h"
#include "core/ItemManager.h"
#include "core/KeyValue.h"
#include "host/TestHost.h"
#include "minigames/events/LayerMiniGameShop.h"
#include "minigames/events/LayerMiniGameShopComplete.h"
#include "minigames/events/MiniGameEvent.h"
#include "names/KeyNames.h"
#include "support/StoreFixture.h"

namespace {

using namespace peaks::minigames;

struct PackCase {
    const char* name;
    int shopOf;  // the event whose shop sold the pack
    int pack;    // 0..2
    bool restartBeforeGrant;
    // The booster's index, how many of it the pack gives, then the coins and the tickets.
    int booster, boosterCount, coins, tickets;
};

// The pack's tickets go to the event whose shop asked, even across a restart before the grant,
// and the complete popup shows exactly the three credited items.
class MiniGamePurchaseTest : public StoreTest {};

TEST_F(MiniGamePurchaseTest, ATicketPackIsGrantedToTheEventWhoseShopSoldIt) {
    const PackCase cases[] = {
        {"magic pair, first pack", kActivityMagicPair, 0, false, 1, 3, 20000, 75},
        {"monkey run, second pack, restarted", kActivityMonkeyRun, 1, true, 0, 4, 30000, 150},
        {"magic pair, third pack, restarted", kActivityMagicPair, 2, true, 0, 6, 40000, 240},
        {"monkey run, first pack", kActivityMonkeyRun, 0, false, 1, 3, 20000, 75},
    };
    for (const auto& c : cases) {
        restart();
        // Earlier cases have already credited items, so only the change from here on counts.
        const int monkey = monkeyRun().getTickets(), pair = magicPair().getTickets();
        const int coins = ItemCoinsCount::count(), boosters = ItemManager::getCount(c.booster);
        auto* shop = LayerMiniGameShop::create(c.shopOf);
        ASSERT_NE(shop, nullptr) << c.name;
        scene->addChild(shop);
        frames(1);
        // Must be set before the tap, so that the purchase waits until completeHeld().
        host_.scriptPurchase(host::PurchaseOutcome::Hold);
        engine::Node* packs = shop->child({pool::panel_frame, pool::container});
        const PoolSlot slots[] = {pool::pack_one, pool::pack_two, pool::pack_three};
        tap(shop->child(packs, {slots[c.pack], pool::buy_button}));
        // From here on the shop is not used again: after a restart the grant cannot depend on the
        // popup that asked for it.
        if (c.restartBeforeGrant) restart();
        host_.completeHeld();
        for (int i = 0; i < 3; ++i) poll();
        const bool toMonkey = c.shopOf == kActivityMonkeyRun;
        // Both events are checked, so tickets credited to the wrong one, or to both, fail the
        // case.
        EXPECT_EQ(monkeyRun().getTickets() - monkey, toMonkey ? c.tickets : 0) << c.name;
        EXPECT_EQ(magicPair().getTickets() - pair, toMonkey ? 0 : c.tickets) << c.name;
        EXPECT_EQ(ItemCoinsCount::count() - coins, c.coins) << c.name;
        EXPECT_EQ(ItemManager::getCount(c.booster) - boosters, c.boosterCount) << c.name;
        auto* done = find<LayerMiniGameShopComplete>("LayerMiniGameShopComplete");
        ASSERT_NE(done, nullptr) << c.name;
        EXPECT_EQ(done->shownItems(), 3) << c.name;
    }
}

}  // namespace
