/*
 * Drives the flower sale from its time window through choosing, buying and granting, against a
 * scripted host and a fixed clock. The state lives in the static FlowerSale, which the tests set
 * up directly, while the screens are opened and tapped like a player's. A purchase runs from the
 * tap on a bundle's button to a host message, then to the grant when the host's answer is polled,
 * and ends in the completion popup. Because that state is shared, each table row resets it before
 * setting its own choices and counts.
 */
#include <gtest/gtest.h>

#include "core/GameClock.h"
#include "core/ItemCoinsCount.h"
#include "core/ItemManager.h"
#include "core/StoreProduct.h"
#include "engine/platform/LocalTime.h"
#include "engine/storage/UserDefault.h"
#include "names/KeyNames.h"
#include "store/flower/FlowerSale.h"
#include "store/flower/LayerFlowerSale.h"
#include "support/StoreFixture.h"

namespace {

class FlowerSaleTest : public StoreTest {
protected:
    // A fixed noon makes the seconds left exact, as end times are counted from the current time.
    void SetUp() override {
        StoreTest::SetUp();
        engine::LocalTime::setLocal(2026, 6, 1, 12, 0, 0);
    }
    // Writes the end time under its key and also hands it to FlowerSale, so the stored value and
    // the running sale agree. A zero or negative `left` gives a sale that has already ended.
    static void startSale(int left) {
        const int end = getNowSecs() + left;
        engine::UserDefault::getInstance()->setDoubleForKey(keys::flower_sale_endtime.text, end);
        FlowerSale::setEndTime(end);
    }
    // Lets 60 frames pass before looking the screen up; the result is null when no such screen is
    // found, so callers assert on it first.
    LayerFlowerSale* openSale() {
        openLayer(kLayerFlowerSale, LayerFlowerSale::nodeName());
        frames(60);
        return find<LayerFlowerSale>(LayerFlowerSale::nodeName());
    }
    LayerFlowerSaleSelect* chooser() const { return find<LayerFlowerSaleSelect>("LayerFlowerSaleSelect"); }
    LayerFlowerSaleComplete* completion() const { return find<LayerFlowerSaleComplete>("LayerFlowerSaleComplete"); }
};

// A day long; the queue offers it once an hour from 23 hours left, and never once it has ended.
TEST_F(FlowerSaleTest, TheSaleRunsADayAndIsOfferedOnceAnHourWhileItRuns) {
    // `shows` is how often the sale was already offered, and a `timeLeft` of -1 means that no sale
    // runs.
    struct Case {
        int left, shows;
        int timeLeft;
        bool autoShow;
    };
    // In the rows that are offered, the whole hours left plus the shows make 23: 83400 s is 23
    // hours with 0 shows, 81000 s is 22 with 1, and 1800 s is 0 with 23. Twenty hours with 1 show
    // makes 21, so nothing is offered. One second over a day, 86401, already counts as no sale.
    const Case cases[] = {
        {86400, 0, 86400, false},         {86401, 0, -1, false},
        {23 * 3600 + 600, 0, 83400, true}, {22 * 3600 + 1800, 1, 81000, true},
        {20 * 3600, 1, 72000, false},     {0, 23, -1, false},  // ended: not offered whatever the count
        {-500, 23, -1, false},            {1800, 23, 1800, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.left);
        FlowerSale::reset();
        for (int i = 0; i < c.shows; ++i) FlowerSale::addShowCount();
        startSale(c.left);
        EXPECT_EQ(FlowerSale::getLeftTime(), c.timeLeft);
        EXPECT_EQ(FlowerSale::shouldAutoShow(), c.autoShow);
    }
}

// What a bundle pays: its coins and the chosen entries; a slot with no choice reads the first
// entry instead of the place before the list.
TEST_F(FlowerSaleTest, RewardItemsFollowTheChoicesAndNoChoiceReadsTheFirstEntry) {
    // `k` is the place in the reward list: 0 is the bundle's fixed coins, and from 1 on it is the
    // chosen entry of slot k - 1.
    struct Case {
        int bundle, k, choice;  // choice -1: none
        Item item;
    };
    const Case cases[] = {
        {0, 0, -1, {11, 30000}}, {1, 0, -1, {11, 42000}}, {2, 0, -1, {11, 66000}}, {0, 1, -1, {1, 8}},
        {0, 1, 2, {12, 5}},      {0, 2, 1, {4, 8}},       {1, 2, 0, {4, 11}},      {2, 3, 0, {11, 24000}},
        {2, 3, 3, {12, 3}},      {2, 1, 3, {6, 28}},      {2, 2, -1, {2, 50}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.bundle << "/" << c.k << "/" << c.choice);
        FlowerSale::reset();
        // Place 0 has no slot, so a choice is stored just for later places. Row {2, 3, 0} sets
        // slot 2 of bundle 2 to entry 0 and then reads place 3, which gives 24000 of kind 11.
        if (c.k > 0 && c.choice >= 0) FlowerSale::setChoice(c.bundle, c.k - 1, c.choice);
        const Item got = FlowerSale::getRewardItem(c.bundle, c.k);
        EXPECT_EQ(got.kind, c.item.kind);
        EXPECT_EQ(got.count, c.item.count);
    }
    // A stored choice out of range is clamped.
    engine::UserDefault::getInstance()->setStringForKey(keys::flower_sale_config.text, "9*-4*0*0*0*0*0*0*0*0*0*0*0");
    // After the restart the stored text is what counts: its first field, 9, comes back as choice
    // 3, and its second, -4, as -1, which is no choice.
    restart();
    EXPECT_EQ(FlowerSale::getChoice(0, 0), 3);
    EXPECT_EQ(FlowerSale::getChoice(0, 1), -1);
}

// The buy button asks for the first slot without a choice, else for the bundle's product.
TEST_F(FlowerSaleTest, BuyOpensTheChooserForTheFirstMissingSlotElseAsksTheHost) {
    struct Case {
        int bundle;
        std::vector<std::pair<int, int>> chosen;  // slot, choice
        int chooserSlot;                          // -1: none opens
        std::vector<int> messages;
    };
    // Bundle 1 needs two slots filled and bundle 2 three. With slots 0 and 2 of bundle 2 chosen,
    // slot 1 is the gap and no request goes out; with the gap filled, the message is 84 plus the
    // bundle, here 86.
    const Case cases[] = {
        {1, {{1, 0}}, 0, {}},
        {1, {{0, 1}, {1, 2}}, -1, {85}},
        {2, {{0, 0}, {2, 1}}, 1, {}},
        {2, {{0, 0}, {1, 1}, {2, 3}}, -1, {86}},
        {0, {{0, 2}, {1, 0}}, -1, {84}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bundle);
        restart();
        startSale(5000);
        FlowerSale::reset();
        FlowerSale::setChoice(2, 2, 0);  // any choice: no first-visit chooser
        for (const auto& [slot, choice] : c.chosen) FlowerSale::setChoice(c.bundle, slot, choice);
        LayerFlowerSale* sale = openSale();
        ASSERT_NE(sale, nullptr);
        EXPECT_EQ(chooser(), nullptr);
        host_.clearRecords();
        // A held purchase stays unanswered, so the request can be seen without a grant following
        // it.
        host_.scriptPurchase(host::PurchaseOutcome::Hold);
        tap(sale->buyButton(c.bundle));
        EXPECT_EQ(host_.messages, c.messages);
        EXPECT_EQ(chooser() != nullptr, c.chooserSlot >= 0);
    }
}

// The chooser: an option stores the choice and shows it on the slot; a tap beside closes it.
TEST_F(FlowerSaleTest, TheChooserStoresTheTappedChoiceAndATapBesideItChangesNothing) {
    startSale(5000);
    FlowerSale::reset();
    LayerFlowerSale* sale = openSale();
    ASSERT_NE(sale, nullptr);
    ASSERT_NE(chooser(), nullptr) << "a first visit asks for the first choice";
    // The chooser that opened by itself is closed without a pick, and the first slot must still
    // read -1 afterwards.
    tap(chooser()->outside());
    seconds(0.6f);
    EXPECT_EQ(chooser(), nullptr);
    EXPECT_EQ(FlowerSale::getChoice(0, 0), -1);
    tap(sale->slotButton(2, 1));
    frames(30);
    ASSERT_NE(chooser(), nullptr);
    ASSERT_NE(chooser()->option(3), nullptr) << "bundle 2 has four choices";
    tap(chooser()->option(3));
    seconds(1.0f);
    EXPECT_EQ(chooser(), nullptr);
    EXPECT_EQ(FlowerSale::getChoice(2, 1), 3);
    engine::Node* slot = sale->slotButton(2, 1)->getParent();
    // The picked reward appears as a child named "content" on the slot node, which is the parent
    // of the tapped button.
    EXPECT_NE(slot->getChildByName("content"), nullptr);
    tap(sale->slotButton(0, 0));
    frames(30);
    ASSERT_NE(chooser(), nullptr);
    EXPECT_EQ(chooser()->option(3), nullptr) << "bundles 0 and 1 have three";
}

// Request -> host -> grant -> popup for each bundle: the choices of the request are paid even
// when they change or the sale starts again before the grant; each bundle sells twice.
TEST_F(FlowerSaleTest, ABundleIsGrantedOnceForEachCompletedRequestWithTheChoicesItWasAskedWith) {
    // What happens between the request and the host's answer. The rows that use it hold the
    // purchase open, so the change falls before the grant.
    enum class Then { Nothing, ChangeChoice, ResetSale, Restart };
    struct Case {
        const char* what;
        int bundle;
        host::PurchaseOutcome outcome;
        Then then;
        bool granted;
    };
    const Case cases[] = {
        {"bundle 0", 0, host::PurchaseOutcome::Complete, Then::Nothing, true},
        {"bundle 1 reported twice", 1, host::PurchaseOutcome::CompleteTwice, Then::Nothing, true},
        {"bundle 2", 2, host::PurchaseOutcome::Complete, Then::Nothing, true},
        {"cancelled", 2, host::PurchaseOutcome::Cancel, Then::Nothing, false},
        {"choice changed before the grant", 0, host::PurchaseOutcome::Hold, Then::ChangeChoice, true},
        {"new sale before the grant", 2, host::PurchaseOutcome::Hold, Then::ResetSale, true},
        {"restart before the grant", 1, host::PurchaseOutcome::Hold, Then::Restart, true},
    };
    // Slot choices 1, 0, 2 of each bundle; what they pay.
    const std::vector<std::vector<Item>> paid = {
        {{0, 5}, {3, 10}}, {{0, 8}, {4, 11}}, {{1, 13}, {2, 50}, {6, 8}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        restart();
        startSale(5000);
        FlowerSale::reset();
        const int choices[3] = {1, 0, 2};
        // Bundles with two slots take just the first two choices, 1 and 0.
        for (int k = 0; k < FlowerSale::slotsOf(c.bundle); ++k) FlowerSale::setChoice(c.bundle, k, choices[k]);
        LayerFlowerSale* sale = openSale();
        ASSERT_NE(sale, nullptr);
        std::vector<int> before;
        for (const Item& item : paid[c.bundle]) before.push_back(ItemManager::getCount(item.kind));
        const int coins = ItemCoinsCount::count();
        host_.clearRecords();
        host_.scriptPurchase(c.outcome);
        tap(sale->buyButton(c.bundle));
        EXPECT_EQ(host_.messages, (std::vector<int>{84 + c.bundle}));
        // Slot 0 moves from choice 1 to 2 after the request, yet bundle 0 must still pay 5 of kind
        // 0, the entry it was asked with.
        if (c.then == Then::ChangeChoice) FlowerSale::setChoice(c.bundle, 0, 2);
        if (c.then == Then::ResetSale) FlowerSale::reset();
        if (c.then == Then::Restart) restart();
        host_.completeHeld();
        poll();
        // The second poll gives a doubled report the chance to pay again; the amounts below still
        // allow a single grant.
        poll();
        const int times = c.granted ? 1 : 0;
        EXPECT_EQ(ItemCoinsCount::count(), coins + times * FlowerSale::coinsOf(c.bundle));
        for (size_t i = 0; i < paid[c.bundle].size(); ++i)
            EXPECT_EQ(ItemManager::getCount(paid[c.bundle][i].kind), before[i] + times * paid[c.bundle][i].count) << i;
        // This holds for the reset row too: the sale was cleared before the grant, so the late
        // purchase counts as 1 in the new sale.
        EXPECT_EQ(FlowerSale::getBuyCount(c.bundle), times);
        ASSERT_EQ(completion() != nullptr, c.granted);
        if (!c.granted) continue;
        EXPECT_EQ(completion()->bundle(), c.bundle);
        // The count label is checked where a sale screen is open at this point, which a restart
        // need not leave.
        if (auto* open = find<LayerFlowerSale>(LayerFlowerSale::nodeName())) {
            EXPECT_EQ(text(open->buysText(c.bundle)), "1/2");
        }
    }
}

// After two purchases the bundle's button is off and its count stays at 2/2.
TEST_F(FlowerSaleTest, ABundleBoughtTwiceIsClosedAndShowsTwoOfTwo) {
    startSale(5000);
    FlowerSale::reset();
    FlowerSale::setChoice(0, 0, 0);
    FlowerSale::setChoice(0, 1, 0);
    // Counts three purchases, one over the limit, so the label must stop at 2/2 and not show 3/2.
    for (int i = 0; i < 3; ++i) FlowerSale::addBuyCount(0);
    LayerFlowerSale* sale = openSale();
    ASSERT_NE(sale, nullptr);
    EXPECT_FALSE(sale->buyButton(0)->isEnabled());
    EXPECT_TRUE(sale->buyButton(1)->isEnabled());
    EXPECT_EQ(text(sale->buysText(0)), "2/2");
    EXPECT_EQ(text(sale->buysText(1)), "0/2");
}

}  // namespace
