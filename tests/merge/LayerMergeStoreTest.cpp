#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "core/GameClock.h"
#include "core/ItemCoinsCount.h"
#include "core/JniBridge.h"
#include "core/KeyValue.h"
#include "core/Language.h"
#include "core/Notices.h"
#include "core/PurchasePoll.h"
#include "core/StoreProduct.h"
#include "core/StringPool.h"
#include "core/TextFormat.h"
#include "engine/base/NotificationCenter.h"
#include "engine/platform/LocalTime.h"
#include "engine/scheduler/Scheduler.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "merge/ItemMergeChestTips.h"
#include "core/ui/PopupArbiter.h"
#include "merge/ItemMergeIcon.h"
#include "merge/ItemMergeInfoBoard.h"
#include "merge/ItemOrderIcon.h"
#include "merge/LayerMergeBoard.h"
#include "merge/LayerMergeOrder.h"
#include "merge/LayerMergeStorage.h"
#include "merge/LayerMergeStore.h"
#include "merge/LayerMergeStoreComplete.h"
#include "merge/MergeChests.h"
#include "merge/MergeCollection.h"
#include "merge/MergeSetUp.h"
#include "merge/StoredText.h"
#include "names/KeyNames.h"
#include "names/NoticeNames.h"
#include "names/PoolNames.h"
#include "MergeSceneFixture.h"
#include "support/CalendarFixture.h"

namespace {

using namespace peaks::merge;

void setCoins(int n) { peaks::ItemCoinsCount::addCount(n - peaks::ItemCoinsCount::count()); }

LayerMergeStore* storeOn(engine::Node* merge) { return dynamic_cast<LayerMergeStore*>(merge->getChildByName("LayerMergeStore")); }

std::string shown(engine::ui::Text* text) { return text != nullptr ? text->getString() : "<none>"; }

// The text as one line, before the label broke it to fit.
std::string unbroken(engine::ui::Text* text) {
    std::string s = shown(text);
    s.erase(std::remove(s.begin(), s.end(), '\n'), s.end());
    return s;
}

class LayerMergeStoreTest : public MergeSceneTest {
protected:
    void TearDown() override {
        engine::NotificationCenter::getInstance()->removeAllObservers(this);
        MergeSceneTest::TearDown();
    }
    LayerMergeStore* openStore(SceneMerge* merge) {
        tap(merge->storeButton());
        seconds(1.2f);
        return storeOn(merge);
    }
};

struct OpenCase {
    const char* name;
    int coins;
    std::function<void()> before;            // the state, before the scene opens
    std::function<void(SceneMerge*)> act;    // what the player taps
};

// The scene's store button opens the store, and so does every purchase for coins that is short
// of them: an empty chest button, a storage slot, a bubble item and a new set of orders.
TEST_F(LayerMergeStoreTest, TheStoreOpensFromItsButtonAndFromEveryPurchaseShortOfCoins) {
    const BoardCell bubble{1, 1};
    const OpenCase cases[] = {
        {"the store button", 1000000, [] {}, [this](SceneMerge* m) { tap(m->storeButton()); }},
        {"a chest button with no chest", 1000000, [] { MergeChests::addCount(-MergeChests::count(0), 0); },
         [this](SceneMerge* m) { tap(m->chestButton()); }},
        {"a storage slot", 99, [] {},
         [this](SceneMerge* m) {
             tap(m->storageButton());
             seconds(0.5f);
             auto* storage = dynamic_cast<LayerMergeStorage*>(m->getChildByName("LayerMergeStorage"));
             ASSERT_NE(storage, nullptr);
             tap(storage->slots()[3].buy);
         }},
        {"a bubble item", 0,
         [&] {
             MergeBoardModel plate;
             plate.setItem(bubble, {4, 6}, true);
             writeText(keys::merge_plate, plate.plateText());
             plate.bubbles().add(bubble.column, bubble.row, peaks::getNowSecs() + 40);
             plate.bubbles().save();
         },
         [&](SceneMerge* m) {
             const engine::Vec2 at = m->board()->convertToWorldSpace(MergeBoardModel::getPos(bubble.column, bubble.row));
             testdriver::drag(at, at, 1);
             frames(2);
             ASSERT_TRUE(m->infoBoard()->buyButton()->isVisible());
             tap(m->infoBoard()->buyButton());
         }},
        {"new orders", 499,
         [] {
             MergeCollection::setUnlocked(1, 7, true);
             writeText(keys::merge_order_datas, "11*4000*1*7*4*1*26*1*7*9*5*1*11*4000*1*7*4*1");
             peaks::setIntValue(keys::merge_order_end, peaks::getNowSecs() + 3600);
         },
         [this](SceneMerge* m) {
             tap(m->orderIcon()->button());
             seconds(0.5f);
             auto* orders = dynamic_cast<LayerMergeOrder*>(m->getChildByName("LayerMergeOrder"));
             ASSERT_NE(orders, nullptr);
             tap(orders->refreshButton());
         }},
    };
    for (const OpenCase& c : cases) {
        SCOPED_TRACE(c.name);
        setCoins(c.coins);
        c.before();
        SceneMerge* merge = open();
        ASSERT_NE(merge, nullptr);
        ASSERT_EQ(storeOn(merge), nullptr);
        c.act(merge);
        seconds(1.2f);
        LayerMergeStore* store = storeOn(merge);
        ASSERT_NE(store, nullptr);
        EXPECT_EQ(peaks::ItemCoinsCount::count(), c.coins);
        // Over the popup that opened it, and only once.
        c.act(merge);
        int stores = 0;
        for (engine::Node* child : merge->getChildren()) stores += dynamic_cast<LayerMergeStore*>(child) != nullptr;
        EXPECT_EQ(stores, 1);
        tap(store->closeButton());
        seconds(0.5f);
        EXPECT_EQ(storeOn(merge), nullptr);
        merge->removeFromParent();
    }
}

// The chest is paid and granted at the tap; its flight to the count only shows it, so a store
// closed mid-flight loses nothing. Short of coins the coin store is asked for instead.
TEST_F(LayerMergeStoreTest, TheCoinChestIsGrantedAtTheTapAndOnlyShownByItsFlight) {
    int coinStores = 0;
    peaks::observeNotice(this, notice::show_coins_store, [&] { ++coinStores; });
    setCoins(3999);
    SceneMerge* merge = open();
    ASSERT_NE(merge, nullptr);
    LayerMergeStore* store = openStore(merge);
    ASSERT_NE(store, nullptr);
    const int chests = MergeChests::count(0);
    EXPECT_EQ(shown(store->chestCount()), "x" + std::to_string(chests));
    tap(store->coinChestButton());
    EXPECT_EQ(coinStores, 1);
    EXPECT_EQ(peaks::ItemCoinsCount::count(), 3999);
    EXPECT_EQ(MergeChests::count(0), chests);

    setCoins(8000);
    tap(store->coinChestButton());
    EXPECT_EQ(peaks::ItemCoinsCount::count(), 4000);
    EXPECT_EQ(MergeChests::count(0), chests + 1);
    EXPECT_EQ(shown(store->chestCount()), "x" + std::to_string(chests));  // still in the air
    seconds(LayerMergeStore::kFlight + 0.1f);
    EXPECT_EQ(shown(store->chestCount()), "x" + std::to_string(chests + 1));
    EXPECT_EQ(shown(merge->chestCount()), "x" + std::to_string(chests + 1));

    tap(store->coinChestButton());
    tap(store->closeButton());
    seconds(LayerMergeStore::kFlight + 0.5f);
    EXPECT_EQ(storeOn(merge), nullptr);
    EXPECT_EQ(peaks::ItemCoinsCount::count(), 0);
    EXPECT_EQ(MergeChests::count(0), chests + 2);
    EXPECT_EQ(coinStores, 1);
}

// The first opening starts a day of discount; the next day the offer rests, the day after a new one runs.
TEST_F(LayerMergeStoreTest, TheDiscountShowsForADayAndRestsForADay) {
    struct Step {
        int day;
        int left;
    } steps[] = {{10, 86400}, {11, 0}, {12, 86400}};
    SceneMerge* merge = open();
    ASSERT_NE(merge, nullptr);
    LayerMergeStore* store = nullptr;
    for (const Step& s : steps) {
        SCOPED_TRACE(s.day);
        engine::LocalTime::setLocal(2027, 1, s.day, 12, 0, 0);
        if (store == nullptr) store = openStore(merge);
        else seconds(1.05f);
        ASSERT_NE(store, nullptr);
        EXPECT_EQ(shown(store->countdown()), peaks::formatDaysTime(s.left));
        EXPECT_EQ(store->discountButton()->isVisible(), s.left > 0);
        EXPECT_EQ(store->badge()->isVisible(), s.left > 0);
        EXPECT_EQ(store->noDiscount()->isVisible(), s.left == 0);
    }
}

// Each tip button tells what its chest kind may hold, in one bubble that a second tap reuses.
TEST_F(LayerMergeStoreTest, TipButtonsTellWhatEachChestHolds) {
    SceneMerge* merge = open();
    ASSERT_NE(merge, nullptr);
    LayerMergeStore* store = openStore(merge);
    ASSERT_NE(store, nullptr);
    const std::string name = peaks::getPoolString(pool::node_3604x);
    for (size_t kind = 0; kind < 3; ++kind) {
        SCOPED_TRACE(kind);
        ASSERT_NE(store->tipButton(kind), nullptr);
        engine::Node* parent = store->tipButton(kind)->getParent();
        tap(store->tipButton(kind));
        auto* tips = dynamic_cast<ItemMergeChestTips*>(parent->getChildByName(name));
        ASSERT_NE(tips, nullptr);
        EXPECT_TRUE(tips->isVisible());
        EXPECT_EQ(unbroken(tips->text()), peaks::getStringById(417 + static_cast<int>(kind)));
        tap(store->tipButton(kind));
        EXPECT_EQ(parent->getChildByName(name), tips);
        int bubbles = 0;
        for (engine::Node* child : parent->getChildren()) bubbles += child->getName() == name;
        EXPECT_EQ(bubbles, 1);
        // The bubble of the kind before has gone.
        if (kind > 0) { EXPECT_FALSE(store->tipButton(kind - 1)->getParent()->getChildByName(name)->isVisible()); }
    }
    // The last bubble over its card, and a bought chest on its way to the count.
    setCoins(4000);
    tap(store->coinChestButton());
    seconds(0.4f);
    shoot("merge_store_tips");
    EXPECT_EQ(standInPixels(), 0);
}

// The merge scene on home, whose poll grants what the host reports.
class MergePackTest : public HomeScreenshotTest {
protected:
    void SetUp() override {
        HomeScreenshotTest::SetUp();
        engine::LocalTime::setLocal(2027, 1, 10, 12, 0, 0);
        installMerge();
        holdOtherEvents({});
        engine::Director::getInstance()->getScheduler()->scheduleUpdate(this, 0, [](float) { peaks::drainHostCallbacks(); });
        openHome(kEnterFromOtherScene, 30);
        ASSERT_NE(home, nullptr);
        // Whatever the queue opened first goes, so the icon takes the touch.
        for (int i = 0; i < 3; ++i) {
            if (engine::Node* shown = peaks::ui::PopupArbiter::of(home)->showing()) shown->removeFromParent();
            seconds(0.5f);
        }
        auto* icon = dynamic_cast<ItemMergeIcon*>(home->getChildByName("ItemMergeIcon"));
        ASSERT_NE(icon, nullptr);
        tap(icon->button());
        seconds(1.0f);
        merge = dynamic_cast<SceneMerge*>(home->getChildByName(peaks::getPoolString(pool::scene_merge)));
        ASSERT_NE(merge, nullptr);
        tap(merge->storeButton());
        seconds(1.2f);
        store = storeOn(merge);
        ASSERT_NE(store, nullptr);
    }
    void TearDown() override {
        engine::Director::getInstance()->getScheduler()->unscheduleUpdate(this);
        HomeScreenshotTest::TearDown();
    }
    std::vector<LayerMergeStoreComplete*> popups() const {
        std::vector<LayerMergeStoreComplete*> out;
        for (engine::Node* child : home->getChildren())
            if (auto* p = dynamic_cast<LayerMergeStoreComplete*>(child)) out.push_back(p);
        return out;
    }
    SceneMerge* merge = nullptr;
    LayerMergeStore* store = nullptr;
};

struct PackCase {
    const char* name;
    int button;  // 0, 1: the packs; 2: the discounted one
    int kind, coins;
};

// A pack the host reports bought is granted once, with its popup; the report sent again grants nothing.
TEST_F(MergePackTest, APackReportedByTheHostIsGrantedOnce) {
    const PackCase cases[] = {
        {"the small pack", 0, 1, 20000},
        {"the big pack", 1, 2, 50000},
        {"the discounted pack", 2, 2, 50000},
    };
    for (const PackCase& c : cases) {
        SCOPED_TRACE(c.name);
        const int coins = peaks::ItemCoinsCount::count(), chests = MergeChests::count(c.kind);
        host_.scriptPurchase(host::PurchaseOutcome::CompleteTwice);
        tap(c.button < 2 ? store->packButton(static_cast<size_t>(c.button)) : store->discountButton());
        for (int i = 0; i < 3; ++i) seconds(1.05f);
        host_.resendCompleted();
        for (int i = 0; i < 3; ++i) seconds(1.05f);
        EXPECT_EQ(MergeChests::count(c.kind), chests + 1);
        EXPECT_EQ(peaks::ItemCoinsCount::count(), coins + c.coins);
        // The chest button shows the pack's chest at once.
        EXPECT_EQ(shown(merge->chestCount()), "x" + std::to_string(MergeChests::count(MergeChests::shownKind())));
        const auto shownPopups = popups();
        ASSERT_EQ(shownPopups.size(), 1u);
        EXPECT_EQ(shownPopups[0]->kind(), c.kind);
        EXPECT_EQ(shownPopups[0]->getName(), "LayerMergeStoreComplete");
        tap(shownPopups[0]->okButton());
        seconds(0.5f);
        EXPECT_TRUE(popups().empty());
        EXPECT_EQ(peaks::ItemCoinsCount::count(), coins + c.coins);
    }
}

// Two packs bought before a poll: the small one goes first, the big one at the next poll.
TEST_F(MergePackTest, TwoPendingPacksGoOnePerPoll) {
    host_.scriptPurchase(host::PurchaseOutcome::Hold);
    host_.scriptPurchase(host::PurchaseOutcome::Hold);
    tap(store->packButton(1));
    tap(store->packButton(0));
    host_.completeHeld();
    // Taken and polled here, between frames, so the scene's own polls stay out of it.
    peaks::drainHostCallbacks();
    ASSERT_EQ(peaks::pendingPurchases(23) + peaks::pendingPurchases(24), 2);
    EXPECT_EQ(peaks::checkBoughtItems(home, peaks::PollScope::AllProducts), 1);
    ASSERT_EQ(popups().size(), 1u);
    EXPECT_EQ(popups()[0]->kind(), 1);
    EXPECT_EQ(peaks::pendingPurchases(24), 1);
    EXPECT_EQ(peaks::checkBoughtItems(home, peaks::PollScope::AllProducts), 1);
    ASSERT_EQ(popups().size(), 2u);
    EXPECT_EQ(popups()[1]->kind(), 2);
    EXPECT_EQ(peaks::pendingPurchases(23) + peaks::pendingPurchases(24), 0);
}

}  // namespace
