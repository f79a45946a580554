/*
 * Checks the item rules from stored counts up to the icons and flights that show them. Grants go
 * in through addCount or addReward and end up as a counter, an end time in seconds or a call to a
 * feature hook, and the tests read them back through getCount and the time-left queries. The icon
 * tests build nodes from the layouts and look at their labels, and the flight tests step the scene
 * until a grant lands. The hooks live in state shared by all tests and the clock is set by hand,
 * so the fixture resets the hooks around each test and fixes the time before it.
 */
#include <string>
#include <vector>

#include "core/GameClock.h"
#include "core/ItemCoinsCount.h"
#include "core/ItemManager.h"
#include "core/lives/LayerLives.h"
#include "core/KeyValue.h"
#include "core/LevelProgress.h"
#include "engine/base/NotificationCenter.h"
#include "engine/ui/Text.h"
#include "names/KeyNames.h"
#include "names/PoolNames.h"
#include "support/GameNamespaces.h"
#include "support/SceneFixture.h"

namespace {

using engine::LocalTime;

class ItemsTest : public SceneTest {
protected:
    // The base fixture must be up first. The fixed noon start makes every end time in these tests
    // a known offset from now.
    void SetUp() override {
        SceneTest::SetUp();
        ItemManager::state().hooks = {};
        LocalTime::setLocal(2026, 3, 1, 12, 0, 0);
    }
    void TearDown() override {
        // Hooks may capture a test's local variables by reference, so they must be dropped before
        // anything can call them after the test body has returned.
        ItemManager::state().hooks = {};
        SceneTest::TearDown();
    }
};

// Nothing has been stored yet, so these are the default counts. The later conditions override the
// earlier value of 3.
TEST_F(ItemsTest, FreshStoreCounts) {
    for (int kind = 0; kind <= 38; ++kind) {
        int expected = 3;
        if (kind == 0 || kind == 1) expected = 2;
        if (kind >= 30 && kind <= 34) expected = 0;
        if (kind == kItemCoins) expected = 5000;
        EXPECT_EQ(ItemManager::getCount(kind), expected) << kind;
    }
}

TEST_F(ItemsTest, CountersAddAndNeverGoBelowZero) {
    struct Case { int kind, n, after; };
    // Each kind appears once, so a row starts from the default count. Kind 2 goes 3 - 5 = -2 and
    // is held at 0, kind 30 goes 0 + 7 = 7, and kind 19 stays at 3 although 5 is added.
    const Case cases[] = {
        {0, -1, 1}, {2, -5, 0}, {12, 2, 5}, {30, 7, 7}, {31, -3, 0}, {39, 4, 7}, {19, 5, 3}, {11, -7000, 0},
    };
    for (const auto& c : cases) {
        ItemManager::addCount(c.kind, c.n);
        EXPECT_EQ(ItemManager::getCount(c.kind), c.after) << c.kind;
    }
    // The default of -1 tells a counter that was written as 0 from one that was never stored.
    EXPECT_EQ(getIntValue(keys::booster_count(2), -1), 0);
    EXPECT_EQ(getIntValue(keys::gold_count, -1), 0);
}

// Amounts of a timed kind are minutes, while the stored end time is in seconds.
TEST_F(ItemsTest, TimedItemsAcrossTheirEndTime) {
    const int now = getNowSecs();
    // With the old end in the past, the grant counts from now: 30 minutes give now + 1800, not now
    // - 3600 + 1800.
    setIntValue(keys::unlimitied_booster_end_time(7), now - 3600);  // ran out an hour ago
    ItemManager::addCount(7, 30);
    EXPECT_EQ(getIntValue(keys::unlimitied_booster_end_time(7), 0), now + 1800);
    // The end now lies ahead, so a second grant extends it: 1800 + 1800 = 3600.
    ItemManager::addCount(7, 30);
    EXPECT_EQ(getIntValue(keys::unlimitied_booster_end_time(7), 0), now + 3600);
    EXPECT_EQ(ItemManager::getCount(3), 3) << "the counter of the plain booster is untouched";

    struct Moment { int after, left; bool active; };
    // The end itself is exclusive: at 3599 seconds one second is left and the item is active, at
    // 3600 it is over.
    const Moment moments[] = {{0, 3600, true}, {3599, 1, true}, {3600, 0, false}, {7200, 0, false}};
    for (const auto& m : moments) {
        // Going back to the start each round makes every offset count from noon instead of adding
        // up.
        LocalTime::setLocal(2026, 3, 1, 12, 0, 0);
        LocalTime::advance(m.after);
        // Only the end time of 7 was written, yet 3 must give the same answers: the plain and the
        // timed kind share one end time.
        for (int kind : {3, 7}) {
            EXPECT_EQ(ItemManager::getUnlimitedLeftTime(kind), m.left) << kind << " +" << m.after;
            EXPECT_EQ(ItemManager::isUnlimited(kind), m.active) << kind << " +" << m.after;
        }
    }
    // Once ended, a new grant starts from now again.
    ItemManager::addCount(15, 10);
    // The grant is 10 minutes, so 600 seconds are left. The last round above left the clock two
    // hours past noon.
    EXPECT_EQ(ItemManager::getUnlimitedLeftTime(15), 600);
}

TEST_F(ItemsTest, TimeLeftAcrossTheClocksWrapIsNeverNegative) {
    // The game clock passes 2^31 seconds late in 2067 and wraps to negative values.
    LocalTime::setLocal(2068, 1, 1, 0, 0, 0);
    const int now = getNowSecs();
    // If the clock had not wrapped, the cases below would pass without testing the wrap at all.
    ASSERT_LT(now, 0);
    struct Case { int end, left; };
    // For the first row, end minus now exceeds the int range; taken modulo 2^32 it is a small
    // negative number, so nothing is left. In the last row now is negative, so adding 2147483647
    // still fits an int and gives the longest time that can be left.
    const Case cases[] = {
        {2147483647 - 100, 0},  // ran out just before the wrap
        {now + 600, 600},       // granted after the wrap
        {now - 1, 0},
        {now + 2147483647, 2147483647},
    };
    for (const Case& c : cases) {
        setIntValue(keys::unlimitied_booster_end_time(7), c.end);
        EXPECT_EQ(ItemManager::getUnlimitedLeftTime(7), c.left) << c.end;
    }
}

// Kind 34 stands for the four kinds 30 to 33: its amount goes to each of them and its own count
// stays 0.
TEST_F(ItemsTest, AllBonusesRaiseEachAndPostBothRefreshes) {
    std::vector<std::string> posts;
    auto* center = engine::NotificationCenter::getInstance();
    // The name is captured by value because the loop variable changes, while posts is shared so
    // that the order of both notifications is recorded.
    for (const char* name : {"refresh_level_chest", "refresh_star_chest"})
        center->addObserver(this, name, [&posts, name] { posts.push_back(name); });
    ItemManager::addCount(34, 5);
    for (int kind = 30; kind <= 33; ++kind) EXPECT_EQ(ItemManager::getCount(kind), 5) << kind;
    EXPECT_EQ(ItemManager::getCount(34), 0);
    EXPECT_EQ(posts, (std::vector<std::string>{"refresh_level_chest", "refresh_star_chest"}));
    // The observers refer to the local posts, so they must be gone before this function returns.
    center->removeAllObservers(this);
}

// Some kinds keep no counter here but pass their amount to another feature through a hook. One
// shared list records all calls, so their order is checked along with their amounts.
TEST_F(ItemsTest, ForwardedKindsReachTheirFeatures) {
    std::vector<std::pair<std::string, int>> calls;
    ItemManager::state().hooks.addMonopolyDice = [&](int n) { calls.emplace_back("monopoly", n); };
    ItemManager::state().hooks.getMonopolyDice = [] { return 9; };
    ItemManager::state().hooks.addDreamDashDice = [&](int n) { calls.emplace_back("dream", n); };
    ItemManager::state().hooks.addJackpotFreeDrops = [&](int n) { calls.emplace_back("jackpot", n); };
    ItemManager::state().hooks.addAsiaDice = [&](int n) { calls.emplace_back("asia", n); };
    // Kind 13 adds minutes of unlimited lives by either route: 30 + 30 minutes are the 3600
    // seconds expected at the end. It calls no hook.
    ItemManager::addReward(13, 30);
    ItemManager::addCount(13, 30);
    // Only the addCount call after this one may reach the jackpot hook, so the list must hold a
    // single entry of 3.
    ItemManager::addReward(20, 3);  // not a reward kind
    ItemManager::addCount(20, 3);
    ItemManager::addCount(14, -1);
    ItemManager::addCount(18, 2);
    ItemManager::addCount(36, 4);
    EXPECT_EQ(calls, (std::vector<std::pair<std::string, int>>{
                         {"jackpot", 3}, {"monopoly", -1}, {"dream", 2}, {"asia", 4}}));
    // The count comes from the getter hook, not from the -1 that was passed on above.
    EXPECT_EQ(ItemManager::getCount(14), 9);
    EXPECT_EQ(LayerLives::getUnlimitedLivesLeftTime(), 3600);
}

TEST_F(ItemsTest, BoosterPricesAndUnlocks) {
    // A list of three prices is not used at all: kind 5 would cost 300 from it but keeps its
    // standard 4000.
    ItemManager::setLevelBoosterPrices({100, 200, 300});
    EXPECT_EQ(ItemManager::getBoosterPrice(5), 4000);
    EXPECT_EQ(ItemManager::getBoosterPrice(3), 2500);
    // With four prices the list applies, starting at kind 3, so kind 6 takes the fourth entry.
    // Kind 2 lies before the list and costs 0.
    ItemManager::setLevelBoosterPrices({100, 200, 300, 400});
    EXPECT_EQ(ItemManager::getBoosterPrice(6), 400);
    EXPECT_EQ(ItemManager::getBoosterPrice(2), 0);
    // The list stays set until it is replaced, so it is emptied to keep these prices out of other
    // tests.
    ItemManager::setLevelBoosterPrices({});

    setCurrentLevel(12);
    struct Case { int kind, level; bool unlocked; };
    // Reaching the level is enough: at level 12, kind 4 with unlock level 12 is open. An unlock
    // level of 0 does not mean open, as kind 2 shows.
    for (const Case& c : {Case{3, 9, true}, Case{4, 12, true}, Case{5, 15, false}, Case{6, 18, false}, Case{2, 0, false}}) {
        EXPECT_EQ(ItemManager::getUnlockLevel(c.kind), c.level) << c.kind;
        EXPECT_EQ(ItemManager::isUnlocked(c.kind), c.unlocked) << c.kind;
    }
}

engine::ui::Text* plainLabel(engine::Node* icon) { return icon->getChildByName<engine::ui::Text*>("Text"); }
// The second amount label, drawn with a bitmap font; getNode's last argument asks for it in place
// of the plain one.
engine::ui::TextBMFont* bitmapLabel(engine::Node* icon) {
    return icon->getChildByName<engine::ui::TextBMFont*>(getPoolString(pool::bitmap_amount));
}

TEST_F(ItemsTest, IconAmountTexts) {
    struct Case { int kind, amount; const char* text; };
    // The kind decides prefix, unit and shortening: 19 writes 12345 in full with a plus, 37 turns
    // 25000 into +25K, and 11 has no plus. Kinds 7 and 13 show minutes, 30 and 34 a percentage.
    const Case cases[] = {
        {19, 12345, "+12,345"}, {37, 25000, "+25K"}, {11, 1234567, "1,234,567"}, {7, 30, "30min"},
        {13, 60, "60min"}, {30, 5, "5%"}, {34, 2, "2%"}, {0, 3, "X3"}, {22, 4500, "4,500"}, {25, 2, "X2"}, {0, 2000, "X2,000"},
    };
    for (const auto& c : cases) {
        engine::Node* icon = ItemManager::getNode(c.kind, c.amount, 0, false);
        ASSERT_NE(icon, nullptr) << c.kind;
        ASSERT_NE(plainLabel(icon), nullptr) << c.kind;
        EXPECT_EQ(plainLabel(icon)->getString(), c.text) << c.kind;
        EXPECT_TRUE(plainLabel(icon)->isVisible()) << c.kind;
    }
}

TEST_F(ItemsTest, IconFontsShiftsAndVariants) {
    engine::Node* big = ItemManager::getNode(0, 2, 10, true);
    // Measured on the same icon without a shift, so the layout's own position cancels out and only
    // the 10 remains to compare. The plain label is shifted even while it is hidden.
    const float baseY = plainLabel(ItemManager::getNode(0, 2, 0, true))->getPositionY();
    EXPECT_FALSE(plainLabel(big)->isVisible());
    EXPECT_TRUE(bitmapLabel(big)->isVisible());
    EXPECT_EQ(bitmapLabel(big)->getString(), "X2");
    EXPECT_FLOAT_EQ(plainLabel(big)->getPositionY(), baseY + 10);

    // These kinds show no amount, whichever font is asked for.
    for (int kind : {24, 38}) {
        engine::Node* icon = ItemManager::getNode(kind, 1, 0, true);
        EXPECT_FALSE(plainLabel(icon)->isVisible()) << kind;
        EXPECT_FALSE(bitmapLabel(icon)->isVisible()) << kind;
    }
    // Kind 37 keeps the plain label even when the bitmap font is requested.
    engine::Node* k37 = ItemManager::getNode(37, 3000, 0, true);
    EXPECT_TRUE(plainLabel(k37)->isVisible());
    EXPECT_FALSE(bitmapLabel(k37)->isVisible());

    // Both icons hold the two pictures, and the kind decides which one is visible.
    for (int kind : {22, 23}) {
        engine::Node* icon = ItemManager::getNode(kind, 1, 0, false);
        EXPECT_EQ(icon->getChildByName(getPoolString(pool::children))->isVisible(), kind == 22);
        EXPECT_EQ(icon->getChildByName(getPoolString(pool::icon_variant_b))->isVisible(), kind == 23);
    }
    // Kind -1 is a valid request for an empty node, unlike the kinds just outside the range, which
    // give null.
    ASSERT_NE(ItemManager::getNode(-1, 0, 0, false), nullptr);
    EXPECT_EQ(ItemManager::getNode(-1, 0, 0, false)->getChildrenCount(), 0u);
    EXPECT_EQ(ItemManager::getNode(39, 1, 0, false), nullptr);
    EXPECT_EQ(ItemManager::getNode(-2, 1, 0, false), nullptr);
}

TEST_F(ItemsTest, GlowAndEffectNodesHoldTheIcon) {
    engine::Node* glow = ItemManager::getItemGlowNode(Item{2, 5}, 0, false);
    ASSERT_NE(glow, nullptr);
    // The node has to be in the scene for its turning action to advance with the stepped time.
    scene->addChild(glow);
    engine::Node* panel = glow->getChildByName(getPoolString(pool::panel_frame));
    ASSERT_NE(panel, nullptr);
    engine::Node* holder = panel->getChildByName(getPoolString(pool::container));
    ASSERT_NE(holder, nullptr);
    ASSERT_EQ(holder->getChildrenCount(), 1u);
    EXPECT_EQ(plainLabel(holder->getChildren()[0])->getString(), "X5");
    // A quarter of the 10 second turn is 90 degrees; the tolerance allows for time advancing in
    // whole frames.
    seconds(2.5f);
    EXPECT_NEAR(panel->getChildByName(getPoolString(pool::glow))->getRotation(), 90.0f, 2.0f);  // a turn in 10 s

    engine::Node* effect = ItemManager::getItemEffectNode(2, 5, 0, false);
    ASSERT_NE(effect, nullptr);
    engine::Node* effectHolder =
        effect->getChildByName(getPoolString(pool::panel_frame))->getChildByName(getPoolString(pool::container));
    ASSERT_EQ(effectHolder->getChildrenCount(), 1u);
    // The effect hides the plain label, though the glow node shows it for the same last argument.
    EXPECT_FALSE(plainLabel(effectHolder->getChildren()[0])->isVisible());
}

// The flight takes 0.8 seconds. The checks fall at 0.5, before landing, at 1.1, when 3 + 4 = 7
// must be stored, and at 2.1, to catch a second credit.
TEST_F(ItemsTest, FlightCreditsOnceOnLanding) {
    engine::Node* flight = ItemManager::showItemEffect(2, scene, {100, 100}, {600, 500}, 4, 0.8f);
    ASSERT_NE(flight, nullptr);
    seconds(0.5f);
    EXPECT_EQ(ItemManager::getCount(2), 3) << "not before it lands";
    seconds(0.6f);
    EXPECT_EQ(ItemManager::getCount(2), 7);
    EXPECT_EQ(scene->getChildrenCount(), 0u) << "the icon is gone";
    seconds(1.0f);
    EXPECT_EQ(ItemManager::getCount(2), 7);
}

TEST_F(ItemsTest, FlightCutShortStillCreditsOnce) {
    auto* popup = engine::Node::create();
    scene->addChild(popup);
    ItemManager::showItemEffect(11, popup, {100, 100}, {600, 500}, 250, 1.0f);
    seconds(0.5f);
    // Removing the parent in mid-flight must pay at once, or a player who closes a popup would
    // lose the reward: 5000 + 250 = 5250.
    popup->removeFromParent();
    EXPECT_EQ(ItemManager::getCount(11), 5250);
    // Waits past the planned landing at 1.0 second, where a credit still pending would be added
    // twice.
    seconds(1.5f);
    EXPECT_EQ(ItemManager::getCount(11), 5250);
}

TEST_F(ItemsTest, RandomControlPointsLieOnTheirSide) {
    const engine::Vec2 a{0, 0}, b{100, 0};
    for (int i = 0; i < 20; ++i) {
        const engine::Vec2 up = ItemManager::getCurvePointUp(a, b);
        const engine::Vec2 down = ItemManager::getCurvePoint(a, b);
        EXPECT_NEAR(up.x, 50, 0.01);
        EXPECT_GE(up.y, 15 - 0.01);
        EXPECT_LE(up.y, 35 + 0.01);
        EXPECT_LE(down.y, -15 + 0.01);
        EXPECT_GE(down.y, -35 - 0.01);
    }
}

}  // namespace
