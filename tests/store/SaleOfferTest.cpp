/*
 * Buys each of the five sales from its offer layer and checks what the grant pays, then checks how
 * the home queue treats a running sale. A purchase goes from the offer's buy button to the
 * scripted host, and the following polls turn its completion into items, coins and a completion
 * popup. Balances are compared with values read just before the tap, since they carry over from
 * one sale to the next.
 */
#include <gtest/gtest.h>

#include "core/ItemCoinsCount.h"
#include "core/ItemManager.h"
#include "core/LevelProgress.h"
#include "core/Notices.h"
#include "core/KeyValue.h"
#include "core/StoreProduct.h"
#include "engine/base/NotificationCenter.h"
#include "names/KeyNames.h"
#include "names/NoticeNames.h"
#include "store/sales/LayerSalesOffer.h"
#include "store/sales/SalesManager.h"
#include "support/HomeFixture.h"
#include "support/StoreFixture.h"

namespace {

class SaleOfferTest : public StoreTest {
protected:
    // Offer layer ids run consecutively from kLayerSalesOffer0, so the sale type is the offset,
    // and it also picks the node name. Gives null if no such layer is open after 30 frames.
    LayerSalesOffer* openOffer(int type) {
        openLayer(kLayerSalesOffer0 + type, LayerSalesOffer::nodeName(type));
        frames(30);
        return find<LayerSalesOffer>(LayerSalesOffer::nodeName(type));
    }
    // Finds the popup by its class among the scene's direct children, and gives null once it has
    // closed.
    LayerPurchaseComplete* completion() const {
        for (engine::Node* c : scene->getChildren())
            if (auto* p = dynamic_cast<LayerPurchaseComplete*>(c)) return p;
        return nullptr;
    }
};

struct SaleCase {
    int type;
    int message;
    std::vector<std::pair<int, int>> items;  // kind, count added
    int coins;
};

// Per sale: the buy asks for its product; the granted purchase pays the items and coins, removes
// the open offer and shows the completion popup of that type.
TEST_F(SaleOfferTest, EachSaleIsBoughtFromItsOfferAndGrantedOnce) {
    // The message asked of the host falls as the type rises, 67 minus the type: sale 3 sends 64
    // and pays 11 of item kind 0 plus 96000 coins. Sale 4 pays coins only.
    const SaleCase cases[] = {
        {0, 67, {{1, 2}, {0, 2}, {2, 2}, {3, 2}, {4, 2}, {5, 2}, {6, 2}}, 70000},
        {1, 66, {{3, 2}, {4, 2}, {5, 2}, {6, 2}}, 92000},
        {2, 65, {{1, 2}, {0, 2}, {2, 2}, {3, 2}, {4, 2}, {5, 2}, {6, 2}}, 12000},
        {3, 64, {{0, 11}}, 96000},
        {4, 63, {}, 135000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        restart();
        LayerSalesOffer* offer = openOffer(c.type);
        ASSERT_NE(offer, nullptr);
        std::vector<int> before;
        for (const auto& item : c.items) before.push_back(ItemManager::getCount(item.first));
        const int coins = ItemCoinsCount::count();
        // Drops earlier records, so the exact comparison below sees only the message of this tap.
        host_.clearRecords();
        host_.scriptPurchase(host::PurchaseOutcome::CompleteTwice);  // one purchase, reported twice
        tap(offer->buyButton());
        EXPECT_EQ(host_.messages, (std::vector<int>{c.message}));
        poll();
        // The second poll gives the repeated report a chance to be paid; a double grant would show
        // in the totals.
        poll();
        EXPECT_EQ(ItemCoinsCount::count(), coins + c.coins);
        for (size_t i = 0; i < c.items.size(); ++i)
            EXPECT_EQ(ItemManager::getCount(c.items[i].first), before[i] + c.items[i].second) << c.items[i].first;
        EXPECT_EQ(find<LayerSalesOffer>(LayerSalesOffer::nodeName(c.type)), nullptr);
        ASSERT_NE(completion(), nullptr);
        EXPECT_EQ(LayerPurchaseComplete::type, c.type);
        tap(completion()->okButton());
        seconds(0.5f);
        EXPECT_EQ(completion(), nullptr);
    }
}

// The home queue opens the running sale once; its close lets the queue go on.
class SaleQueueTest : public HomeTest {};

TEST_F(SaleQueueTest, TheQueueOpensTheSaleOnceAndItsClosePostsTheNextStep) {
    setCurrentLevel(19);
    ASSERT_TRUE(SalesManager::checkStart());
    openHome(kEnterFromStartUp, 19);
    seconds(1.0f);
    auto* offer = dynamic_cast<LayerSalesOffer*>(home->getChildByName(LayerSalesOffer::nodeName(0)));
    ASSERT_NE(offer, nullptr);
    // Having opened by itself once, the sale must not ask the queue for another turn, although it
    // is still running.
    EXPECT_FALSE(SalesManager::shouldAutoShow());
    SalesManager::openSaleLayer();  // the icon while it is open: no second one
    frames(2);
    int open = 0;
    for (engine::Node* c : home->getChildren()) open += dynamic_cast<LayerSalesOffer*>(c) != nullptr;
    EXPECT_EQ(open, 1);
    int posted = 0;
    // Observed only after the offer has opened, so that just the notice from closing it is
    // counted.
    observeNotice(this, notice::check_show_layer, [&] { ++posted; });
    seconds(1.0f);
    testdriver::tap(offer->closeButton());
    // The tap alone posts nothing; the notice follows within the next half second, by when the
    // offer has left the home layer.
    EXPECT_EQ(posted, 0);
    seconds(0.5f);
    EXPECT_EQ(posted, 1);
    EXPECT_EQ(home->getChildByName(LayerSalesOffer::nodeName(0)), nullptr);
    // The observer holds a reference to the local `posted`, so it must be gone before the test
    // returns.
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
}

}  // namespace
