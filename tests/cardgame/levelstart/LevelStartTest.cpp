/*
 * Opens the level start popup on an empty scene and checks its video panel, booster toggles, play
 * button and closing. The helper open writes a level, makes it current and adds the popup; the
 * tests arrange items, timers, coins or lives around it and read back what it shows. Toggle 0
 * belongs to booster 3 and toggle 1 to booster 4, and a timed form has its booster's number plus
 * 4, as 7 for 3. Choices are read through static functions of LayerPlayLevel, not from the popup
 * object.
 */
#include <gtest/gtest.h>

#include <set>

#include "cardgame/levelstart/ItemPlayBooster.h"
#include "cardgame/levelstart/LayerPlayLevel.h"
#include "core/ItemCoinsCount.h"
#include "core/ItemManager.h"
#include "core/LevelProgress.h"
#include "core/NodeVideoBridge.h"
#include "core/SceneRouter.h"
#include "core/StringPool.h"
#include "core/lives/LayerLives.h"
#include "engine/base/NotificationCenter.h"
#include "engine/base/RandomSource.h"
#include "engine/platform/LocalTime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "names/PoolNames.h"
#include "engine/particles/ParticleSystem.h"
#include "core/PoolNodes.h"
#include "support/GameNamespaces.h"
#include "support/TableFixture.h"

namespace {

const char* kOneFree = "[{\"id\":1,\"t\":0,\"special\":{\"num\":4},\"x\":0,\"y\":100,\"z\":1}]";

class LevelStart : public TableTest {
protected:
    void SetUp() override {
        TableTest::SetUp();
        scene = engine::Scene::create();
        director()->runWithScene(scene);
        frames(1);
    }
    // The level, the current level number and isInLevel are in place before the popup enters the
    // scene, so its set-up finds them. The scene owns the popup; the pointer is good until
    // removeFromParent lets it go.
    LayerPlayLevel* open(int level, bool inLevel = false) {
        writeLevel(level, levelJson(kOneFree, 3));
        setCurrentLevel(level);
        auto* popup = LayerPlayLevel::create();
        popup->isInLevel = inLevel;
        scene->addChild(popup, 0, getPoolString(pool::level_start_popup));
        frames(2);
        return popup;
    }
    engine::Scene* scene = nullptr;
};

TEST_F(LevelStart, ShowsTheLevelAndTheVideoPanelFromLevel121WhenAVideoIsReady) {
    struct Case { int level; bool ready, videoPanel; };
    for (const Case& c : {Case{120, true, false}, Case{121, true, true}, Case{121, false, false}}) {
        // Readiness is set before opening and turned round afterwards: a popup that looked again
        // during the 70 frames would swap its panel and play button.
        NodeVideoBridge::state().isReady = c.ready;
        LayerPlayLevel* popup = open(c.level);
        ASSERT_NE(popup->videoPanel, nullptr);
        EXPECT_EQ(popup->videoPanel->isVisible(), c.videoPanel) << c.level;
        EXPECT_EQ(popup->playButton->isVisible(), !c.videoPanel) << c.level;
        NodeVideoBridge::state().isReady = !c.ready;
        frames(70);
        EXPECT_EQ(popup->videoPanel->isVisible(), c.videoPanel) << "not looked at again";
        popup->removeFromParent();
    }
}

TEST_F(LevelStart, TogglesUnlockByLevel) {
    struct Case { int level; int unlocked; };
    // The levels stand on both sides of a limit: nothing at 8 and the first toggle at 9, three at
    // 17 and the fourth at 18.
    for (const Case& c : {Case{8, 0}, Case{9, 1}, Case{17, 3}, Case{18, 4}}) {
        LayerPlayLevel* popup = open(c.level);
        int unlocked = 0;
        for (ItemPlayBooster* t : popup->toggles) {
            ASSERT_NE(t, nullptr);
            const bool locked = t->state() == ItemPlayBooster::State::Locked;
            unlocked += locked ? 0 : 1;
            EXPECT_EQ(t->baseImage->getOpacity(), locked ? 128 : 255);
            EXPECT_EQ(t->button->isEnabled(), !locked);
        }
        EXPECT_EQ(unlocked, c.unlocked) << c.level;
        popup->removeFromParent();
    }
}

TEST_F(LevelStart, BuyingABoosterTakesThePriceAndSelectsIt) {
    LayerPlayLevel* popup = open(30);
    ItemPlayBooster* t = popup->toggles[0];
    ItemManager::addCount(3, -ItemManager::getCount(3));
    const int price = ItemManager::getBoosterPrice(3);
    EXPECT_EQ(price, 2500) << "a level without four prices";
    int storeAsked = 0;
    engine::NotificationCenter::getInstance()->addObserver(this, "show_coins_store", [&] { ++storeAsked; });
    // Leaves 2500 - 1 = 2499 coins, one short, so the first tap asks for the store and selects
    // nothing. The coin added below makes the price exact, and the purchase ends at 0.
    ItemCoinsCount::addCount(price - 1 - ItemCoinsCount::count());
    t->onTap();
    EXPECT_EQ(storeAsked, 1);
    EXPECT_FALSE(LayerPlayLevel::selected(3));
    ItemCoinsCount::addCount(1);
    t->onTap();
    EXPECT_EQ(ItemCoinsCount::count(), 0);
    EXPECT_EQ(ItemManager::getCount(3), 1);
    EXPECT_TRUE(LayerPlayLevel::selected(3));
    EXPECT_EQ(t->state(), ItemPlayBooster::State::Selected);
    t->onTap();
    EXPECT_FALSE(LayerPlayLevel::selected(3));
    EXPECT_EQ(ItemManager::getCount(3), 1) << "unselecting refunds nothing and keeps the booster";
    // The first call takes the single booster, 1 to 0; the second finds none and must not push the
    // count to -1.
    ItemPlayBooster::consumeBooster(3);
    EXPECT_EQ(ItemManager::getCount(3), 0);
    ItemPlayBooster::consumeBooster(3);
    EXPECT_EQ(ItemManager::getCount(3), 0);
    // The observer captures storeAsked by reference, so it has to go before this function returns.
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
}

TEST_F(LevelStart, ARunningTimedBoosterIsAlwaysTakenAndShown) {
    // Kinds 7 and 9 are the timed forms of boosters 3 and 5. Booster 5 is the one shown although
    // it has less time left, 300 s against 600 s, so the longer time does not decide.
    ItemManager::addUnlimitedTime(7, 600);
    ItemManager::addUnlimitedTime(9, 300);
    LayerPlayLevel* popup = open(30);
    EXPECT_TRUE(LayerPlayLevel::selected(3));
    EXPECT_TRUE(LayerPlayLevel::selected(5));
    EXPECT_EQ(popup->toggles[0]->state(), ItemPlayBooster::State::TimerRuns);
    EXPECT_FALSE(popup->toggles[0]->button->isEnabled());
    ASSERT_NE(popup->unlimitedPanel, nullptr);
    EXPECT_TRUE(popup->unlimitedPanel->isVisible());
    EXPECT_TRUE(popup->unlimitedIcons[2]->isVisible()) << "the later booster is the one shown";
    EXPECT_FALSE(popup->unlimitedIcons[0]->isVisible());
}

TEST_F(LevelStart, WithoutALifePlayOpensTheRefillAndTheLevelDoesNotStart) {
    for (int i = 0; i < 5; ++i) LayerLives::setLives(LayerLives::getLives() - 1);
    LayerPlayLevel* popup = open(30);
    tap(popup->playButton);
    EXPECT_NE(scene->getChildByName("LayerLivesRefill"), nullptr);
    // A second passes so that a start that was merely delayed would show up as a changed scene.
    seconds(1.0f);
    EXPECT_EQ(director()->getRunningScene(), scene);
    EXPECT_NE(popup->getParent(), nullptr) << "the popup stays open";
}

TEST_F(LevelStart, ClosingInALevelGoesHomeAndAtHomeOnlyCloses) {
    int goes = 0;
    engine::NotificationCenter::getInstance()->addObserver(this, "go_to_level", [&] { ++goes; });
    // goes is not set back between rounds, so the home case must run first: it leaves 0, and the
    // closing in a level makes it 1.
    for (bool inLevel : {false, true}) {
        SceneRouter::get().setEntry(kEnterFromStartUp);
        LayerPlayLevel* popup = open(30, inLevel);
        // Closing takes the popup out of the scene, which could free it; the extra reference keeps
        // it readable until the release below.
        popup->retain();
        popup->onClose();
        // A second close while the first is under way must not send another notice; goes would
        // otherwise reach 2.
        popup->onClose();
        seconds(0.5f);
        EXPECT_EQ(popup->getParent(), nullptr);
        EXPECT_EQ(goes, inLevel ? 1 : 0);
        EXPECT_EQ(SceneRouter::get().entry(), inLevel ? kEnterAfterLeavingLevel : kEnterFromStartUp);
        popup->release();
    }
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
}

TEST_F(LevelStart, AWatchedVideoDrawsOneBoosterAndStartsTheLevel) {
    std::set<int> won;
    // The seed makes each draw repeatable; the eight of them together must give the last check
    // more than one booster.
    for (int seed : {1, 2, 3, 4, 5, 6, 7, 8}) {
        engine::RandomSource::get().fixSeed(seed);
        NodeVideoBridge::state().isReady = true;
        LayerPlayLevel* popup = open(130, true);
        int restarts = 0;
        engine::NotificationCenter::getInstance()->addObserver(this, "restart_game", [&] { ++restarts; });
        NodeVideoBridge::state().type = kVideoFiveMoreCards;
        popup->onVideoWatched();
        EXPECT_EQ(popup->getChildByName("LayerPlayLevelV"), nullptr) << "another video's report is not ours";
        NodeVideoBridge::state().type = kVideoLevelStartBooster;
        popup->onVideoWatched();
        // Stops 0.2 s before the draw ends, then 0.3 s more crosses it by 0.1 s, which pins the
        // restart to that moment.
        seconds(LayerPlayLevel::kDrawSeconds - 0.2f);
        EXPECT_EQ(restarts, 0);
        seconds(0.3f);
        EXPECT_EQ(restarts, 1);
        const int booster = LayerPlayLevel::choices().videoFinalBooster;
        EXPECT_GE(booster, 3);
        EXPECT_LE(booster, 6);
        won.insert(booster);
        // restarts lives for one round and is captured by reference, so the observer must go
        // before the next round adds its own.
        engine::NotificationCenter::getInstance()->removeAllObservers(this);
        seconds(0.5f);
    }
    EXPECT_GT(won.size(), 1u);
}

}  // namespace

namespace {

// When the draw stops on its booster, sparks burst from the draw's effect anchor, 0.2166667 s later.
TEST_F(LevelStart, TheDrawnBoosterBurstsWithSparks) {
    NodeVideoBridge::state().isReady = true;
    LayerPlayLevel* popup = open(130, true);
    NodeVideoBridge::state().type = kVideoLevelStartBooster;
    popup->onVideoWatched();
    engine::Node* draw = popup->getChildByName("LayerPlayLevelV");
    ASSERT_NE(draw, nullptr);
    engine::Node* anchor = poolChild(poolChild(draw, pool::panel_frame), pool::effect_anchor);
    ASSERT_NE(anchor, nullptr);
    const auto sparks = [anchor] {
        int n = 0;
        for (engine::Node* c : anchor->getChildren()) n += dynamic_cast<engine::ParticleSystem*>(c) != nullptr;
        return n;
    };
    // The icons stop at 1/6 + 2.1333333 = 2.3 s, so the burst is due near 2.517 s. The first check
    // is at 2.4 s and the second at 2.6 s.
    seconds(1.0f / 6.0f + 2.1333333f + 0.1f);
    EXPECT_EQ(sparks(), 0) << "not while the icons still cycle";
    seconds(0.2f);
    EXPECT_EQ(sparks(), 1);
    seconds(1.0f);
}

}  // namespace

namespace {

struct ToggleCase {
    const char* name;
    int owned;
    int timerSeconds;  // of the booster's timed form
    bool selected;
    ItemPlayBooster::State state;
    bool base, highlight, price, count, check, timer, enabled;
    const char* text;  // of the one panel with a text, "" for none
};

class ToggleStates : public LevelStart, public ::testing::WithParamInterface<ToggleCase> {};

TEST_P(ToggleStates, EachStateShowsItsOwnParts) {
    const ToggleCase& c = GetParam();
    // A still clock: the timer's text must not roll over a second while the popup opens.
    engine::LocalTime::setLocal(2026, 6, 1, 12, 0, 0);
    ItemManager::addCount(4, c.owned - ItemManager::getCount(4));
    if (c.timerSeconds > 0) ItemManager::addUnlimitedTime(8, c.timerSeconds);
    LayerPlayLevel* popup = open(30);
    ItemPlayBooster* t = popup->toggles[1];
    // The choice is made here without a tap on the toggle, so refreshView has to bring its parts
    // in line before they are read.
    if (c.selected) LayerPlayLevel::select(4, true);
    t->refreshView();
    EXPECT_EQ(t->state(), c.state);
    EXPECT_EQ(t->baseImage->isVisible(), c.base);
    EXPECT_EQ(t->highlightFrame->isVisible(), c.highlight);
    EXPECT_EQ(t->pricePanel->isVisible(), c.price);
    EXPECT_EQ(t->countPanel->isVisible(), c.count);
    EXPECT_EQ(t->checkMark->isVisible(), c.check);
    EXPECT_EQ(t->timerPanel->isVisible(), c.timer);
    EXPECT_EQ(t->button->isEnabled(), c.enabled);
    EXPECT_EQ(t->boosterIcon->getOpacity(), 255);
    // At most one of the three panels shows in a row of the table; the selected state has none, so
    // its text is not compared.
    const engine::ui::Text* label = c.price ? t->priceLabel : c.count ? t->countLabel : c.timer ? t->timerLabel : nullptr;
    if (label != nullptr) { EXPECT_EQ(label->getString(), c.text); }
}

using S = ItemPlayBooster::State;
// The owned and selected rows differ in the choice alone, which swaps the count for the check
// mark. 90 s of timer reads 01:30, and the price is written with a thousands separator.
INSTANTIATE_TEST_SUITE_P(
    States, ToggleStates,
    ::testing::Values(
        //          name        owned timer sel   state         base   high   price  count  check  timer  enabled text
        ToggleCase{"none",      0,    0,    false, S::NoneOwned, true,  false, true,  false, false, false, true,  "3,000"},
        ToggleCase{"owned",     2,    0,    false, S::Owned,     true,  false, false, true,  false, false, true,  "2"},
        ToggleCase{"selected",  2,    0,    true,  S::Selected,  false, true,  false, false, true,  false, true,  ""},
        ToggleCase{"timer",     0,    90,   false, S::TimerRuns, false, true,  false, false, false, true,  false, "01:30"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

// A timed booster that runs out while the popup is open stays chosen, and a tap can then unchoose it.
TEST_F(LevelStart, ATimerThatEndsKeepsTheChoiceUntilATapUndoesIt) {
    engine::LocalTime::setLocal(2026, 3, 10, 12, 0, 0);
    // With none owned, the toggle ends at NoneOwned once unchosen; a booster in stock would make
    // it Owned.
    ItemManager::addCount(3, -ItemManager::getCount(3));
    ItemManager::addUnlimitedTime(7, 60);
    LayerPlayLevel* popup = open(30);
    ItemPlayBooster* t = popup->toggles[0];
    ASSERT_EQ(t->state(), ItemPlayBooster::State::TimerRuns);
    // Taking off the time left ends the timer at once without moving the clock; the 1.1 s of
    // frames then give the popup time to notice.
    ItemManager::addUnlimitedTime(7, -ItemManager::getUnlimitedLeftTime(7));
    seconds(1.1f);
    EXPECT_EQ(t->state(), ItemPlayBooster::State::Selected);
    EXPECT_TRUE(t->checkMark->isVisible());
    EXPECT_TRUE(t->button->isEnabled());
    tap(t->button);
    EXPECT_FALSE(LayerPlayLevel::selected(3));
    EXPECT_EQ(t->state(), ItemPlayBooster::State::NoneOwned);
}

// A finger on a toggle grows it a little, without the grey press of other buttons; it comes back to its size when the finger lifts or
// slides away, and only a lifted finger chooses.
TEST_F(LevelStart, APressGrowsTheToggleAndEveryEndOfTheTouchBringsItBack) {
    // Exactly one is owned, so the tap chooses it and no purchase comes in between.
    ItemManager::addCount(3, 1 - ItemManager::getCount(3));
    LayerPlayLevel* popup = open(30);
    ItemPlayBooster* t = popup->toggles[0];
    auto* events = engine::Director::getInstance()->getEventDispatcher();
    // The cancelled touch comes first because a lifted one leaves the booster chosen, which would
    // spoil the check for false.
    for (bool lifted : {false, true}) {
        const engine::Vec2 at = testdriver::centreOf(t->button);
        events->injectTouchBegan(0, at);
        seconds(0.2f);
        EXPECT_FLOAT_EQ(t->layout.node->getScale(), 1.05f);
        EXPECT_FLOAT_EQ(t->button->getScale(), 1.0f) << "the toggle has no button press look";
        EXPECT_EQ(t->button->getColor(), engine::Color3B::WHITE) << "and turns no grey";
        if (lifted) events->injectTouchEnded(0, at);
        else events->injectTouchCancelled(0, at);
        seconds(0.2f);
        EXPECT_FLOAT_EQ(t->layout.node->getScale(), 1.0f) << (lifted ? "lifted" : "slid away");
        EXPECT_EQ(LayerPlayLevel::selected(3), lifted);
    }
}
