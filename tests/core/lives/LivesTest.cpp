/*
 * Checks the lives count, its refill timer, unlimited time and the two popups. The state sits in
 * the key store, where the static calls of LayerLives read and change it, so tests set it up
 * through those calls and then move the clock. Asking for the refill time also pays out lives that
 * have come due, which is why it is read before the count. The popup tests step the scene to let
 * the layers open, close and refresh.
 */
#include <gtest/gtest.h>

#include "core/GameClock.h"
#include "core/ItemCoinsCount.h"
#include "core/ItemManager.h"
#include "core/KeyValue.h"
#include "core/LayerNoticePopup.h"
#include "core/lives/LayerLives.h"
#include "core/lives/LayerLivesRefill.h"
#include "engine/base/NotificationCenter.h"
#include "engine/platform/LocalTime.h"
#include "names/KeyNames.h"
#include "support/GameNamespaces.h"
#include "support/SceneFixture.h"

namespace {

class Lives : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        engine::LocalTime::setLocal(2026, 12, 31, 12, 0, 0);
    }
};

TEST_F(Lives, AFreshStoreHasFiveLivesAndNoTimer) {
    EXPECT_EQ(LayerLives::getLives(), 5);
    EXPECT_FALSE(LayerLives::isUnlimitedLives());
    // -1 means that no refill is under way, as opposed to a number of seconds left.
    EXPECT_EQ(LayerLives::getLivesRefillLeftTime(), -1);
}

TEST_F(Lives, TheTimerStartsAtTheFirstLossAndGivesLivesBackByWholeIntervals) {
    struct Case { int livesAfterLoss; double wait; int speedUp; int lives; int left; };
    // An interval is 1800 seconds, cut by the speed-up to 1800 * 100 / (100 + speedUp): 1200 at 50
    // and 900 at 100. A wait of 7800 holds four whole intervals and 600 over, so 0 lives become 4.
    // A wait of 9000 holds five, but 2 lives stop at 5.
    for (const Case& c : {Case{4, 1799, 0, 4, 1}, Case{4, 1800, 0, 5, -1}, Case{0, 7800, 0, 4, -1},
                          Case{2, 9000, 0, 5, -1}, Case{4, 1200, 50, 5, -1}, Case{4, 899, 100, 4, 1},
                          Case{3, -10, 0, 3, 1800}}) {  // a clock set back: the refill starts again
        setIntValue(keys::livesNum, 5);
        setIntValue(keys::lose_lives_time, 0);
        // addCount takes a change, so the wanted number less the current one sets the count
        // exactly.
        ItemManager::addCount(31, c.speedUp - ItemManager::getCount(31));
        // This first loss, from 5 to 4, starts the timer; the next setLives must not move it.
        LayerLives::setLives(4);
        const int started = getNowSecs();
        LayerLives::setLives(c.livesAfterLoss);
        EXPECT_EQ(getIntValue(keys::lose_lives_time, 0), started) << "later losses keep the timer";
        engine::LocalTime::advance(c.wait);
        EXPECT_EQ(LayerLives::getLivesRefillLeftTime(), c.left) << c.wait;
        EXPECT_EQ(LayerLives::getLives(), c.lives) << c.wait;
        // Of the cases above, the 7800 one gets here. The call that paid out gave -1, and the next
        // one begins a new interval.
        if (c.lives < 5 && c.left < 0 && c.wait > 0) {
            // The rest of the interval is dropped: the next life takes a whole interval from now.
            EXPECT_EQ(LayerLives::getLivesRefillLeftTime(), LayerLives::refillInterval());
        }
    }
}

TEST_F(Lives, LivesAreClampedAndUnlimitedTimeExtendsOrStartsFromNow) {
    LayerLives::setLives(7);
    EXPECT_EQ(LayerLives::getLives(), 5);
    LayerLives::setLives(-1);
    EXPECT_EQ(LayerLives::getLives(), 0);
    LayerLives::addUnlimitedLivesTime(300);
    // Lives were just set to 0, yet the count is full once unlimited time is added.
    EXPECT_EQ(LayerLives::getLives(), 5);
    LayerLives::addUnlimitedLivesTime(3600);
    EXPECT_EQ(LayerLives::getUnlimitedLivesLeftTime(), 3900);
    engine::LocalTime::advance(4000);
    EXPECT_FALSE(LayerLives::isUnlimitedLives());
    EXPECT_EQ(LayerLives::getUnlimitedLivesLeftTime(), 0);
    // The old end passed 100 seconds ago. Counting from it would leave 3500, so 3600 shows that
    // the new span starts from now.
    LayerLives::addUnlimitedLivesTime(3600);
    EXPECT_EQ(LayerLives::getUnlimitedLivesLeftTime(), 3600);
}

TEST_F(Lives, TheRefillPaysWithTheItemFirstThenCoinsAndNeverWithTooFew) {
    struct Case { int items, coins; bool refilled; int itemsAfter, coinsAfter; };
    // The price is one item 12 or else 5000 coins: with an item the 9000 coins stay untouched,
    // 5000 is just enough, and 4999 is refused with nothing taken.
    for (const Case& c : {Case{1, 9000, true, 0, 9000}, Case{0, 5000, true, 0, 0}, Case{0, 4999, false, 0, 4999}}) {
        LayerLives::setLives(0);
        ItemManager::addCount(12, c.items - ItemManager::getCount(12));
        ItemCoinsCount::addCount(c.coins - ItemCoinsCount::count());
        int storeAsked = 0;
        engine::NotificationCenter::getInstance()->addObserver(this, "show_coins_store", [&] { ++storeAsked; });
        auto* popup = LayerLivesRefill::create();
        scene->addChild(popup);
        // A paid popup leaves the scene by itself; this reference keeps it alive for the getParent
        // check, until the release below.
        popup->retain();
        frames(30);
        popup->refill();
        popup->refill();  // a second press while closing pays nothing more
        seconds(0.5f);
        EXPECT_EQ(LayerLives::getLives(), c.refilled ? 5 : 0) << c.coins;
        EXPECT_EQ(ItemManager::getCount(12), c.itemsAfter) << c.coins;
        EXPECT_EQ(ItemCoinsCount::count(), c.coinsAfter) << c.coins;
        // A refusal keeps the popup open, so both presses ask for the store.
        EXPECT_EQ(storeAsked, c.refilled ? 0 : 2) << c.coins;
        EXPECT_EQ(popup->getParent() == nullptr, c.refilled) << c.coins;
        bool notice = false;
        for (engine::Node* n : scene->getChildren()) notice = notice || dynamic_cast<LayerNoticePopup*>(n) != nullptr;
        EXPECT_EQ(notice, c.refilled) << c.coins;
        // The callback refers to this case's own counter, so it must be gone before the next case.
        engine::NotificationCenter::getInstance()->removeAllObservers(this);
        popup->removeFromParent();
        popup->release();
        scene->removeAllChildren();
    }
}

TEST_F(Lives, ThePopupShowsTheCountdownBelowFiveAndTheSignWhenUnlimited) {
    LayerLives::setLives(3);
    auto* popup = LayerLives::create();
    scene->addChild(popup);
    frames(2);
    ASSERT_NE(popup->livesLabel, nullptr);
    EXPECT_EQ(popup->livesLabel->getString(), "3");
    EXPECT_TRUE(popup->countdownLabel->isVisible());
    EXPECT_FALSE(popup->statusLabel->isVisible());
    LayerLives::addUnlimitedLivesTime(600);
    seconds(1.1f);
    // An 8 turned by 90 degrees reads as an infinity sign.
    EXPECT_EQ(popup->livesLabel->getString(), "8");
    EXPECT_EQ(popup->livesLabel->getRotation(), 90);
    EXPECT_FALSE(popup->countdownLabel->isVisible());
    EXPECT_TRUE(popup->statusLabel->isVisible());
}

}  // namespace
