/*
 * Checks the piggy bank from its stored values up to its popups. The model tests write the end
 * time, coins, stage and bought flag straight to storage and compare what PiggyBank answers at the
 * edges of each rule. The popup tests open the layers on a store scene and follow a purchase from
 * the tap through the poll that grants it to the coins flying to the counter. The level tests win
 * a real card table, so the coins reach the piggy through play before it is bought. Everything
 * shares the same stored keys, so a cycle has to be started before coins are set: starting one
 * zeroes them.
 */
#include <gtest/gtest.h>

#include "cardgame/LevelSession.h"
#include "cardgame/cards/NodeCard.h"
#include "cardgame/layers/LayerWin.h"
#include "core/GameClock.h"
#include "core/ItemCoinsCount.h"
#include "core/JniBridge.h"
#include "core/KeyValue.h"
#include "core/Language.h"
#include "core/LevelProgress.h"
#include "core/PurchasePoll.h"
#include "core/StoreProduct.h"
#include "core/StringPool.h"
#include "engine/platform/LocalTime.h"
#include "engine/scheduler/Scheduler.h"
#include "engine/ui/Text.h"
#include "host/TestHost.h"
#include "names/KeyNames.h"
#include "names/PoolNames.h"
#include "store/piggy/LayerPiggyBank.h"
#include "store/piggy/LayerPiggyBankOpen.h"
#include "store/piggy/PiggyBank.h"
#include "support/CoreFixture.h"
#include "support/ScreenTexts.h"
#include "support/StoreFixture.h"
#include "support/TableFixture.h"

namespace {

class PiggyModelTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        engine::LocalTime::setLocal(2026, 6, 1, 12, 0, 0);
        setCurrentLevel(30);
    }
    void setEnd(double end) { store()->setDoubleForKey("piggy_endtime", end); }
};

// One stored end time, given relative to now and negative once it has passed. A `left` of -1 means
// no cycle is running, and `newCycle` means the 1234 coins stored beforehand must have been wiped.
struct CycleCase {
    const char* name;
    int level;
    long long endFromNow;  // 0: never stored
    int left;
    bool newCycle;
};

// 518400 seconds, six days, is both the length of a cycle and the rest after it. An end 518399
// seconds ago is still resting and gives -1; one second later a new cycle starts with the full
// 518400 left and no coins. An end 518401 seconds ahead is further off than a whole cycle can
// reach, so it is replaced by a new one too.
TEST_F(PiggyModelTest, CyclesStartFromLevel25AndRestSixDaysAfterTheyEnd) {
    const CycleCase cases[] = {
        {"level 24", 24, 0, -1, false},
        {"first at 25", 25, 0, 518400, true},
        {"running", 30, 1000, 1000, false},
        {"ended 1 s ago", 30, -1, -1, false},
        {"ended 518399 s ago", 30, -518399, -1, false},
        {"ended 518400 s ago", 30, -518400, 518400, true},
        {"518401 ahead", 30, 518401, 518400, true},
    };
    for (const auto& c : cases) {
        setCurrentLevel(c.level);
        // Without this the end time left by the previous case would stand in for "never stored".
        store()->deleteValueForKey("piggy_endtime");
        setIntValue(keys::piggy_coins, 1234);
        if (c.endFromNow != 0) setEnd(static_cast<double>(getNowSecs() + c.endFromNow));
        EXPECT_EQ(PiggyBank::getLeftTime(), c.left) << c.name;
        EXPECT_EQ(getIntValue(keys::piggy_coins, -1), c.newCycle ? 0 : 1234) << c.name;
    }
}

// The old value is cut to 65000 before the addition and the sum is not cut again, so 70000 plus
// 3000 is stored as 68000 and 64000 plus 3500 as 67500. Only count() limits what callers see to
// 65000.
TEST_F(PiggyModelTest, AddingCapsTheOldValueAndNeverGoesBelowZero) {
    const int cases[][3] = {{50, -100, 0}, {70000, 3000, 68000}, {64000, 3500, 67500}, {1000, 3999, 4999}};
    for (const auto& c : cases) {
        setIntValue(keys::piggy_coins, c[0]);
        PiggyBank::addCount(c[1]);
        EXPECT_EQ(getIntValue(keys::piggy_coins, -1), c[2]);
        EXPECT_EQ(PiggyBank::count(), std::min(c[2], 65000));
    }
}

struct StageCase {
    int stage;
    int coins;
    int left;
    bool bought;
    bool shows;
};

// Stage 0 shows whatever the other values are, even when bought. Stage 1 waits for 40000 coins,
// stage 2 for 65000, and stage 3 for less than 86400 seconds left, so 86399 shows and 86400 does
// not. A bought piggy stays closed in stages 1 and 3, and stage 4 shows nothing even with a full
// piggy.
TEST_F(PiggyModelTest, TheQueueOpensThePiggyOncePerStage) {
    const StageCase cases[] = {
        {0, 0, 5000, true, true},       {1, 39999, 5000, false, false}, {1, 40000, 5000, false, true},
        {1, 40000, 5000, true, false},  {2, 60000, 3600, false, false}, {2, 65000, 3600, false, true},
        {3, 100, 86399, false, true},   {3, 100, 86400, false, false},  {3, 100, 500, true, false},
        {4, 65000, 500, false, false},
    };
    for (const auto& c : cases) {
        setEnd(static_cast<double>(getNowSecs() + c.left));
        setIntValue(keys::piggy_show, c.stage);
        setIntValue(keys::piggy_coins, c.coins);
        setIntValue(keys::piggy_buy, c.bought ? 1 : 0);
        EXPECT_EQ(PiggyBank::shouldAutoShow(), c.shows) << c.stage << " " << c.coins << " " << c.left;
    }
}

class PiggyPopupTest : public StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        engine::LocalTime::setLocal(2026, 6, 1, 12, 0, 0);
        setCurrentLevel(30);
        // Called for its side effect: with no end time stored it starts a cycle and zeroes the
        // coins. Doing it here keeps a later call from wiping the coins a test has set.
        PiggyBank::getLeftTime();
    }
    LayerPiggyBank* openPiggy() {
        openLayer(kLayerPiggyBank, LayerPiggyBank::nodeName());
        frames(70);
        return find<LayerPiggyBank>(LayerPiggyBank::nodeName());
    }
    // A piggy holding `coins`, its buy button tapped with the host set to complete the purchase.
    void tapBuy(int coins) {
        setIntValue(keys::piggy_coins, coins);
        LayerPiggyBank* piggy = openPiggy();
        ASSERT_NE(piggy, nullptr);
        host_.scriptPurchase(host::PurchaseOutcome::Complete);
        tap(piggy->buyButton());
    }
};

struct PopupCase {
    int coins;
    int left;
    bool buyable;
    bool lastDay;
    std::string progress;
};

// The piggy becomes buyable at 40000 coins, so 39999 shows a distance of 1 between the two
// strings. Under 86400 seconds left, the last-day panel takes the place of the progress text,
// which is why that row's empty string is never compared.
TEST_F(PiggyPopupTest, ThePopupShowsHowFarToTheBuyablePiggy) {
    const PopupCase cases[] = {
        {39999, 200000, false, false, getStringById(580) + " 1 " + getStringById(581)},
        {40000, 200000, true, false, getStringById(584)},
        {70000, 200000, true, false, getStringById(589)},
        {40000, 86400, true, false, getStringById(584)},
        {40000, 86399, true, true, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.coins);
        // The popup of the previous case must go first, or the lookup by name could return it with
        // its old values.
        scene->removeChildByName(LayerPiggyBank::nodeName());
        // The times used stay below 518400; a longer one would count as invalid and start a new
        // cycle, losing the coins set next.
        store()->setDoubleForKey("piggy_endtime", static_cast<double>(getNowSecs() + c.left));
        setIntValue(keys::piggy_coins, c.coins);
        LayerPiggyBank* piggy = openPiggy();
        ASSERT_NE(piggy, nullptr);
        EXPECT_EQ(piggy->buyButton()->isEnabled(), c.buyable);
        EXPECT_EQ(piggy->lockCover()->isVisible(), !c.buyable);
        EXPECT_EQ(piggy->lastDayPanel()->isVisible(), c.lastDay);
        EXPECT_EQ(piggy->progressText()->isVisible(), !c.lastDay);
        if (!c.lastDay) { EXPECT_EQ(piggy->progressText()->getString(), c.progress); }
    }
}

// The purchase pays at the grant: a program that ends before the open popup's button loses
// nothing, and the popup pays nothing more.
TEST_F(PiggyPopupTest, TheGrantPaysTheSavedCoinsAndTheOpenPopupOnlyShowsThem) {
    tapBuy(52000);
    EXPECT_EQ(host_.messages, (std::vector<int>{68}));
    // Read between the tap and the poll, so the difference measured below belongs to the grant
    // alone.
    const int before = ItemCoinsCount::count();
    poll();
    EXPECT_EQ(ItemCoinsCount::count(), before + 52000);
    EXPECT_TRUE(PiggyBank::isBought());
    EXPECT_EQ(find<LayerPiggyBank>(LayerPiggyBank::nodeName()), nullptr);
    auto* open = find<LayerPiggyBankOpen>("LayerPiggyBankOpen");
    ASSERT_NE(open, nullptr);
    // The collect button has not been tapped, so the balance after this shows that the coins were
    // already saved.
    restart();
    EXPECT_EQ(ItemCoinsCount::count(), before + 52000);
}

// The bought piggy's coins, credited at the grant, fly to the coin counter when collected, and pay
// nothing more on landing.
TEST_F(PiggyPopupTest, CollectingFliesTheSavedCoinsToTheCounter) {
    tapBuy(52000);
    poll();
    auto* open = find<LayerPiggyBankOpen>("LayerPiggyBankOpen");
    ASSERT_NE(open, nullptr);
    const int paid = ItemCoinsCount::count();
    seconds(3.5f);
    // Recognises coins in flight as visible direct children of the scene at z-order 11. The count
    // of 0 before the tap shows that nothing else there matches.
    const auto flying = [this] {
        int n = 0;
        for (engine::Node* c : scene->getChildren()) n += c->getLocalZOrder() == 11 && c->isVisible();
        return n;
    };
    EXPECT_EQ(flying(), 0);
    tap(open->collectButton());
    frames(2);
    EXPECT_GT(flying(), 0) << "the coins are on their way";
    seconds(3.0f);
    EXPECT_EQ(flying(), 0);
    EXPECT_EQ(ItemCoinsCount::count(), paid) << "credited once, at the grant";
}

// Won card levels fill the piggy through its collect popup; then it is bought by taps.
class PiggyLevelsTest : public TableTest {
protected:
    void SetUp() override {
        TableTest::SetUp();
        host::setCurrentHost(&host_);
        engine::LocalTime::setLocal(2026, 6, 1, 12, 0, 0);
        setIntValue(keys::piggy_guide, 1);
        writeLevel(30, levelJson(kOneFree, 3));
    }
    void TearDown() override {
        // The current host points at this fixture's own member, so it is cleared before host_ is
        // destroyed.
        host::setCurrentHost(nullptr);
        TableTest::TearDown();
    }
    static constexpr const char* kOneFree = "[{\"id\":1,\"t\":0,\"special\":{\"num\":4},\"x\":0,\"y\":100,\"z\":1}]";
    // Plays the only card and waits for the won layer; returns the coins the level saved.
    int winLevel() {
        LayerCardTable* t = start(30);
        EXPECT_FALSE(tableNodes(t).empty());
        if (tableNodes(t).empty()) return 0;
        NodeCard* card = tableNodes(t).front();
        // Puts the waste card one below the table card so that the tap is a legal move. Adding 12
        // modulo 13 steps back by one without going negative: 4 gives 3, and 0 wraps to 12.
        wasteNodes(t).back()->setNumberAndSuit((card->cardData.num + 12) % 13, 0);
        const int before = PiggyBank::count();
        t->onCardTapped(card);
        bool collected = false;
        // Waits at most 900 frames. The collect popup may be gone by the time the win layer
        // appears, so having seen it once is remembered, and it is looked for before the loop can
        // break.
        for (int i = 0; i < 60 * 15; ++i) {
            collected = collected || scene_->gameLayer->getChildByName(getPoolString(pool::node_1468x)) != nullptr;
            if (scene_->gameLayer->getChildByName(LayerWin::nodeName()) != nullptr) break;
            frames(1);
        }
        EXPECT_TRUE(collected);
        EXPECT_NE(scene_->gameLayer->getChildByName(LayerWin::nodeName()), nullptr);
        return PiggyBank::count() - before;
    }
    host::TestHost host_;
};

TEST_F(PiggyLevelsTest, WonLevelsFillThePiggyUntilItIsBoughtByTaps) {
    setCurrentLevel(30);
    PiggyBank::getLeftTime();
    // The smallest win, 3000, brings this to exactly 40000, the buyable limit, and the largest,
    // 3999, to 40999, well under the cap of count().
    setIntValue(keys::piggy_coins, 37000);
    const int saved = winLevel();
    EXPECT_GE(saved, 3000);
    EXPECT_LE(saved, 3999);
    ASSERT_GE(PiggyBank::count(), 40000);
    const int piggyCoins = PiggyBank::count();

    // The home scene's poll, on the running scene.
    scene_->addChild(NodePurchasePoll::create(PollScope::AllProducts));
    // The host's completion is only taken in when callbacks are drained; doing so on each update
    // lets the poll node find the purchase and grant it.
    director()->getScheduler()->scheduleUpdate(this, 0, [](float) { drainHostCallbacks(); });
    scene_->addChild(LayerPiggyBank::create(), 0, LayerPiggyBank::nodeName());
    frames(70);
    auto* piggy = dynamic_cast<LayerPiggyBank*>(scene_->getChildByName(LayerPiggyBank::nodeName()));
    ASSERT_NE(piggy, nullptr);
    ASSERT_TRUE(piggy->buyButton()->isEnabled());
    const int coins = ItemCoinsCount::count();
    host_.scriptPurchase(host::PurchaseOutcome::Complete);
    tap(piggy->buyButton());
    seconds(1.1f);
    EXPECT_EQ(ItemCoinsCount::count(), coins + piggyCoins);
    EXPECT_TRUE(PiggyBank::isBought());
    EXPECT_FALSE(PiggyBank::takesCoins());
    // The update is registered under this test object, so it is removed before the object goes
    // away.
    director()->getScheduler()->unscheduleUpdate(this);
}

// The collect popup's texts are loaded while the win cascade plays; each must name one of its labels.
TEST_F(PiggyLevelsTest, CollectPopupTextsLoadedAheadNameItsLabels) {
    loadLanguageTable();
    std::vector<ui::ScreenText> texts;
    LayerPiggyBankCollect::addScreenTexts(texts);
    expectScreenTextsNameTheirLabels(texts);
}

}  // namespace
