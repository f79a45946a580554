/*
 * Tests the coin balance, the counter that shows it and the flight of coins towards that counter.
 * The balance is stored at once when a flight starts, while the label holds the flying coins back
 * and counts up as they land. The balance, the coins in the air and the target position are shared
 * by all counters, so many tests bind a second counter or cut a flight short and check that no
 * coin is lost or shown twice.
 */
#include <climits>
#include <set>
#include <string>
#include <vector>

#include "core/ItemCoinsCount.h"
#include "core/KeyValue.h"
#include "core/LabelText.h"
#include "engine/base/NotificationCenter.h"
#include "engine/base/RandomSource.h"
#include "engine/events/EventDispatcher.h"
#include "engine/layout/CSLoader.h"
#include "engine/ui/Text.h"
#include "names/KeyNames.h"
#include "names/PoolNames.h"
#include "support/GameNamespaces.h"
#include "support/SceneFixture.h"

namespace {

using engine::Vec2;

class CoinsTest : public SceneTest {
protected:
    void TearDown() override {
        // The notification center outlives the test, and the callbacks capture the fixture or
        // locals of the test body, so they must be gone before the fixture is torn down.
        engine::NotificationCenter::getInstance()->removeAllObservers(this);
        SceneTest::TearDown();
    }
    // A counter placeholder on the screen, the way scene layouts hold one, with its counter.
    ItemCoinsCount* bindCounter(engine::Node* parent, const Vec2& at = {300, 650}) {
        placeholder = engine::CSLoader::createNode(getPoolString(pool::coin_counter_csb));
        EXPECT_NE(placeholder, nullptr);
        placeholder->setPosition(at);
        parent->addChild(placeholder);
        auto* counter = engine::createWithInit<ItemCoinsCount>();
        counter->bindIconNode(placeholder, parent);
        return counter;
    }
    engine::Node* button() { return placeholder->getChildByName(getPoolString(pool::widget_button)); }
    std::string shown() {
        auto* text = button()->getChildByName<engine::ui::Text*>("Text");
        return text ? text->getString() : "<no label>";
    }
    // Every "gold_count_change" post, with the counter's text right after it.
    void recordPosts() {
        // The label is read inside the callback, so each entry is the text at the moment of that
        // post. A counter has to be bound first, because shown() looks under the placeholder.
        engine::NotificationCenter::getInstance()->addObserver(this, "gold_count_change",
                                                               [this] { posts.push_back(shown()); });
    }

    // Replaced by each bindCounter call, so button() and shown() refer to the counter bound last.
    engine::Node* placeholder = nullptr;
    std::vector<std::string> posts;
};

TEST_F(CoinsTest, BalanceStaysInRangeAndPostsEveryChange) {
    EXPECT_EQ(ItemCoinsCount::count(), 5000) << "a new player's coins";
    struct Case { int stored, n, after; };
    // The sum is held between 0 and INT_MAX: 5000 - 7000 gives 0, and INT_MAX - 5 + 100 stops at
    // INT_MAX instead of overflowing. Adding 0 still posts once.
    const Case cases[] = {
        {5000, -7000, 0}, {5000, 0, 5000}, {5000, 250, 5250}, {100, -100, 0},
        {INT_MAX - 5, 100, INT_MAX}, {-30, 10, 10},  // a damaged negative balance reads 0
    };
    int observed = 0;
    engine::NotificationCenter::getInstance()->addObserver(this, "gold_count_change", [&] { ++observed; });
    for (const Case& c : cases) {
        setIntValue(keys::gold_count, c.stored);
        observed = 0;
        ItemCoinsCount::addCount(c.n);
        EXPECT_EQ(ItemCoinsCount::count(), c.after) << c.stored << " + " << c.n;
        // The default of -1 tells a missing key from a stored 0.
        EXPECT_EQ(getIntValue(keys::gold_count, -1), c.after) << "stored at once";
        EXPECT_EQ(observed, 1) << c.stored << " + " << c.n;
    }
}

TEST_F(CoinsTest, CounterShowsTheBalanceWithSeparators) {
    bindCounter(scene);
    EXPECT_EQ(shown(), "5,000");
    struct Case { int balance; const char* text; };
    for (const Case& c : {Case{0, "0"}, Case{999, "999"}, Case{1234567, "1,234,567"}, Case{INT_MAX, "2,147,483,647"}}) {
        // addCount takes a change, so the wanted balance is reached by its difference: going from
        // 5000 to 0 adds -5000.
        ItemCoinsCount::addCount(c.balance - ItemCoinsCount::count());
        EXPECT_EQ(shown(), c.text);
        EXPECT_EQ(shown(), formatThousands(ItemCoinsCount::count()));
    }
}

TEST_F(CoinsTest, BindingMovesTheFlightTargetToTheCoinIcon) {
    auto* layer = engine::Node::create();
    layer->setPosition(40, 10);
    scene->addChild(layer);
    bindCounter(layer, {300, 650});
    // The target is in world coordinates: the layer's own offset of 40 is added to the
    // placeholder's 300, and the icon lies 84 to the left, giving 256.
    EXPECT_FLOAT_EQ(ItemCoinsCount::state().endPos.x, 40 + 300 - 84);
    EXPECT_FLOAT_EQ(ItemCoinsCount::state().endPos.y, 10 + 650);
    bindCounter(scene, {900, 600});
    EXPECT_FLOAT_EQ(ItemCoinsCount::state().endPos.x, 900 - 84) << "the counter bound last is the target";
}

TEST_F(CoinsTest, TouchOpensTheStoreOncePerFinishedTouch) {
    bindCounter(scene);
    int opened = 0;
    engine::NotificationCenter::getInstance()->addObserver(this, "show_coins_store", [&] { ++opened; });
    const float scale = button()->getScale();
    // Injected touches use world coordinates, so a point inside the button is converted first.
    const Vec2 at = button()->convertToWorldSpace({10, 10});
    scene->getEventDispatcher()->injectTouchBegan(1, at);
    frames(1);
    EXPECT_EQ(opened, 0) << "nothing on began";
    EXPECT_FLOAT_EQ(button()->getScale(), scale) << "no press effect";
    scene->getEventDispatcher()->injectTouchCancelled(1, at);
    EXPECT_EQ(opened, 0) << "nothing on cancel";
    tap(button());
    tap(button());
    EXPECT_EQ(opened, 2);
}

TEST_F(CoinsTest, FlightCreditsAtOnceAndCountsUpAsCoinsLand) {
    struct Case { int amount, perCoin, last; };
    // The amount is split over 12 coins and the remainder comes at the end: 100 = 12 * 8 + 4. An
    // amount of 5 gives 0 per coin, so the label stays put until the last step adds all 5.
    for (const Case& c : {Case{100, 8, 4}, Case{5, 0, 5}, Case{24, 2, 0}}) {
        SCOPED_TRACE(c.amount);
        setIntValue(keys::gold_count, 5000);
        auto* counter = bindCounter(scene);
        posts.clear();
        recordPosts();
        ItemCoinsCount::showCoinsEffect(scene, {640, 360}, ItemCoinsCount::state().endPos, c.amount);
        EXPECT_EQ(getIntValue(keys::gold_count, 0), 5000 + c.amount) << "stored before anything lands";
        EXPECT_EQ(shown(), "5,000") << "the counter waits for the coins";
        seconds(2.5f);
        // Fourteen posts are expected: one at the start with the old text, one for each of the 12
        // landings, and a closing one that adds the remainder.
        std::vector<std::string> expected = {"5,000"};
        for (int i = 1; i <= 12; ++i) expected.push_back(formatThousands(5000 + i * c.perCoin));
        expected.push_back(formatThousands(5000 + 12 * c.perCoin + c.last));
        EXPECT_EQ(posts, expected);
        EXPECT_EQ(ItemCoinsCount::count(), 5000 + c.amount);
        // The observer and both nodes go before the next case, so its posts are recorded once and
        // its counter is the only one on screen.
        engine::NotificationCenter::getInstance()->removeAllObservers(this);
        counter->removeFromParent();
        placeholder->removeFromParent();
    }
}

TEST_F(CoinsTest, FlightFlies12CoinsThatLeaveWhenLanded) {
    const size_t before = scene->getChildrenCount();
    ItemCoinsCount::showCoinsEffect(scene, {640, 360}, {100, 650}, 100);
    EXPECT_EQ(scene->getChildrenCount(), before + 13) << "twelve coins and the closing helper";
    int coins = 0;
    for (engine::Node* child : scene->getChildren())
        if (child->getLocalZOrder() == 11) {
            ++coins;
            EXPECT_FALSE(child->isVisible()) << "hidden until it starts";
            EXPECT_EQ(child->getPosition(), Vec2(640, 360));
        }
    EXPECT_EQ(coins, 12);
    // After 1 s all coins still in the scene must have started; after 2.5 s in total the coins and
    // the helper are both gone.
    seconds(1.0f);
    for (engine::Node* child : scene->getChildren()) {
        if (child->getLocalZOrder() == 11) {
            EXPECT_TRUE(child->isVisible());
        }
    }
    seconds(1.5f);
    EXPECT_EQ(scene->getChildrenCount(), before);
}

TEST_F(CoinsTest, CutShortFlightLosesNoCoins) {
    enum class Cut { RemoveParent, ReplaceScene, RemoveAllChildren };
    struct Case { Cut cut; float after; };
    // Each way of losing the flight's parent is tried, at moments from 0.1 s to 1.65 s into the
    // flight.
    const Case cases[] = {
        {Cut::RemoveParent, 0.1f}, {Cut::RemoveParent, 1.62f}, {Cut::ReplaceScene, 0.5f},
        {Cut::ReplaceScene, 1.65f}, {Cut::RemoveAllChildren, 1.0f},
    };
    for (const Case& c : cases) {
        // Packs the case into one number for the failure message: ReplaceScene at 1.65 s reads
        // 116.
        SCOPED_TRACE(static_cast<int>(c.cut) * 100 + static_cast<int>(c.after * 10));
        setIntValue(keys::gold_count, 5000);
        auto* layer = engine::Node::create();
        scene->addChild(layer);
        bindCounter(scene);
        ItemCoinsCount::showCoinsEffect(layer, {640, 360}, ItemCoinsCount::state().endPos, 100);
        seconds(c.after);
        switch (c.cut) {
            case Cut::RemoveParent: layer->removeFromParent(); break;
            case Cut::RemoveAllChildren: scene->removeAllChildren(); break;
            case Cut::ReplaceScene:
                // The fixture's pointer has to follow the replacement, because a new counter is
                // bound to it below.
                scene = engine::Scene::create();
                engine::Director::getInstance()->replaceScene(scene);
                break;
        }
        frames(2);
        EXPECT_EQ(getIntValue(keys::gold_count, 0), 5100);
        // A fresh counter shows the balance less the coins still in the air, so any left over from
        // the cut flight would make it read below 5,100.
        bindCounter(scene);
        EXPECT_EQ(shown(), "5,100") << "nothing is left counted as in the air";
        // Waits out the time a full flight takes, to show that nothing left over credits the coins
        // a second time.
        seconds(2.5f);
        EXPECT_EQ(ItemCoinsCount::count(), 5100);
        scene->removeAllChildren();
    }
}

TEST_F(CoinsTest, FlightPausedUnderAPushedSceneIsShownAtOnceAndNotTwice) {
    engine::Scene* home = scene;
    bindCounter(home);
    // Binding in the pushed scene overwrites placeholder, so the home one is kept to read its
    // label at the end.
    engine::Node* homePlaceholder = placeholder;
    ItemCoinsCount::showCoinsEffect(home, {640, 360}, ItemCoinsCount::state().endPos, 100);
    seconds(0.5f);
    scene = engine::Scene::create();
    engine::Director::getInstance()->pushScene(scene);
    frames(2);
    bindCounter(scene);
    EXPECT_EQ(shown(), "5,100");
    engine::Director::getInstance()->popScene();
    frames(2);
    // The home flight can go on after the pop; its landings must not add to the label again.
    seconds(2.5f);
    placeholder = homePlaceholder;
    EXPECT_EQ(shown(), "5,100");
    EXPECT_EQ(ItemCoinsCount::count(), 5100);
}

TEST_F(CoinsTest, FlightsWithoutParentOrPastTheTopStillCreditRightly) {
    ItemCoinsCount::showCoinsEffect(nullptr, {0, 0}, {10, 10}, 300);
    EXPECT_EQ(ItemCoinsCount::count(), 5300) << "no parent: credited without a flight";

    // Only 10 of the 100 coins fit under INT_MAX, so only 10 may count as in the air. With all 100
    // held back, the label would start at INT_MAX - 100 and not at the old balance.
    setIntValue(keys::gold_count, INT_MAX - 10);
    bindCounter(scene);
    ItemCoinsCount::showCoinsEffect(scene, {640, 360}, ItemCoinsCount::state().endPos, 100);
    EXPECT_EQ(ItemCoinsCount::count(), INT_MAX);
    EXPECT_EQ(shown(), formatThousands(INT_MAX - 10));
    seconds(2.5f);
    EXPECT_EQ(ItemCoinsCount::count(), INT_MAX);
    EXPECT_EQ(shown(), "2,147,483,647");
}

TEST_F(CoinsTest, RandomCurvePointBendsThreeToSevenTenths) {
    // Half of 0.3 .. 0.7 of the distance, to the +90 degree side of the flight.
    const std::set<int> steps = {15, 20, 25, 30, 35};
    struct Case { Vec2 b; bool sideIsY; float sign; };
    const Case cases[] = {
        {{100, 0}, true, 1.0f},    // flying right: the bend goes up
        {{0, 100}, false, -1.0f},  // flying up: the bend goes left
        {{-100, 0}, true, -1.0f},  // flying left: the bend goes down
    };
    // A fixed seed makes the draws repeatable, so the check that all five bends occur cannot fail
    // by chance.
    engine::RandomSource::get().fixSeed(11);
    for (const Case& c : cases) {
        std::set<int> seen;
        for (int i = 0; i < 200; ++i) {
            const Vec2 p = ItemCoinsCount::getCurvePointUp({0, 0}, c.b);
            // Splits the point into its part along the flight, which must be half the distance,
            // and its part across it, where sign makes the expected side positive.
            const float along = c.sideIsY ? p.x : p.y;
            const float side = (c.sideIsY ? p.y : p.x) * c.sign;
            EXPECT_NEAR(along, (c.sideIsY ? c.b.x : c.b.y) * 0.5f, 1e-3f);
            // Adding 0.5 before the cast rounds to the nearest whole number, which holds because
            // side is positive here.
            const int k = static_cast<int>(side + 0.5f);
            EXPECT_NEAR(side, k, 1e-3f);
            EXPECT_TRUE(steps.count(k)) << side;
            seen.insert(k);
        }
        EXPECT_EQ(seen, steps) << "all five bends occur";
    }
}

}  // namespace
