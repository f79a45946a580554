/*
 * Checks what happens when a level ends: the won and the lost layer with their coins, stars, ads
 * and event panels, and the way home or into a retry. A win comes from playing the last card and a
 * loss from posting a notification; game time is then stepped until the layer is there. The tests
 * tap buttons, step time by the layers' own constants plus a margin, and read labels, stored keys
 * and the running scene. The test host records messages and events, and tests that look for them
 * clear the records first. Session, router, hooks and key values are shared state, so what a test
 * depends on is set before the step that reads it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "cardgame/LevelSession.h"
#include "cardgame/cards/NodeCard.h"
#include "cardgame/layers/LayerLose.h"
#include "cardgame/quest/LevelQuest.h"
#include "cardgame/layers/LayerWin.h"
#include "core/GameClock.h"
#include "cardgame/levelstart/LayerPlayLevel.h"
#include "cardgame/layers/ItemStarProgress.h"
#include "cardgame/layers/LevelWonHooks.h"
#include "cardgame/layers/WonLayerPanel.h"
#include "core/GameItem.h"
#include "core/ItemCoinsCount.h"
#include "core/ItemManager.h"
#include "core/SceneRouter.h"
#include "core/StringPool.h"
#include "names/PoolNames.h"
#include "core/lives/LayerLives.h"
#include "core/KeyValue.h"
#include "core/Language.h"
#include "core/LevelProgress.h"
#include "engine/base/NotificationCenter.h"
#include "engine/events/EventDispatcher.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/Button.h"
#include "engine/storage/UserDefault.h"
#include "engine/ui/Text.h"
#include "home/SceneHome.h"
#include "host/PlatformHost.h"
#include "host/TestHost.h"
#include "names/KeyNames.h"
#include "support/GameNamespaces.h"
#include "support/ScreenTexts.h"
#include "support/TableFixture.h"

namespace {

// Two free cards: after one move the level goes on.
const char* kTwoFree =
    "[{\"id\":1,\"t\":0,\"special\":{\"num\":4},\"x\":-100,\"y\":100,\"z\":2},"
    "{\"id\":2,\"t\":2,\"special\":{\"num\":6},\"x\":100,\"y\":100,\"z\":2}]";
// One free card on the table: playing it clears the table, and that wins the level.
const char* kOneFree = "[{\"id\":1,\"t\":0,\"special\":{\"num\":4},\"x\":0,\"y\":100,\"z\":1}]";

// An event panel that keeps the stars it was asked to bank.
class RecordingPanel : public WonLayerPanel {
public:
    // Supplies the static create() that the panel factories below call.
    ENGINE_CREATE_FUNC(RecordingPanel)
    void bank(int stars) override { banked.push_back(stars); }
    // One entry per call, so banking twice would show as two entries and not just as a larger sum.
    std::vector<int> banked;
};

// Fixture for both ends of a level. Its win() and lose() return the opened layer or null, so a
// test has to check the result before using it.
class EndLayers : public TableTest {
protected:
    void SetUp() override {
        TableTest::SetUp();
        loadLanguageTable();
        host::setCurrentHost(&host_);
        // The session and the router are singletons that keep their values between tests. The
        // count decides whether a continue asks for an ad, and the entry starts as something other
        // than the values expected later.
        LevelSession::get().winContinueCount = 0;
        SceneRouter::get().setEntry(kEnterFromStartUp);
        // This cycle's piggy bank is bought, so the won layer follows the last card at once.
        engine::UserDefault::getInstance()->setDoubleForKey(keys::piggy_endtime.text, getNowSecs() + 100000.0);
        setIntValue(keys::piggy_buy, 1);
    }
    // host_ dies with the fixture, so the pointer is taken back before the rest is torn down.
    void TearDown() override {
        host::setCurrentHost(nullptr);
        TableTest::TearDown();
    }

    // The host keeps its messages by number; 3 is the one counted as a request for an
    // interstitial. The count covers what came in since the last clearRecords().
    int interstitials() const { return static_cast<int>(std::count(host_.messages.begin(), host_.messages.end(), 3)); }
    engine::Scene* running() { return director()->getRunningScene(); }

    // Plays the only table card onto a waste card one below it and waits for the won layer.
    LayerWin* win(LayerCardTable* t) {
        NodeCard* card = tableNodes(t).front();
        // One rank lower, wrapping from 0 to 12: the card's num 4 gives (4 + 12) % 13 = 3. The
        // check after it fails at once if the play is not legal.
        wasteNodes(t).back()->setNumberAndSuit((card->cardData.num + 12) % 13, 0);
        EXPECT_TRUE(t->canPlay(card));
        t->onCardTapped(card);
        // At most 600 frames, ten seconds at 60 a second. Returning on the very frame in which the
        // layer appears gives the tests a fixed starting point for the delays they step
        // afterwards; null means it did not come in time.
        for (int i = 0; i < 60 * 10; ++i) {
            if (auto* layer = dynamic_cast<LayerWin*>(scene_->gameLayer->getChildByName(LayerWin::nodeName())))
                return layer;
            frames(1);
        }
        return nullptr;
    }
    // Opens the lost layer as a loss does and waits until it has opened.
    LayerLose* lose() {
        engine::NotificationCenter::getInstance()->postNotification("show_lose");
        // Enough for the opening animation, which rests on frame 20. The layer hangs on the scene,
        // not on the game layer as the won one does, and the cast gives null if it is not there.
        seconds(0.4f);
        return dynamic_cast<LayerLose*>(scene_->getChildByName("LayerLose"));
    }

    host::TestHost host_;
};

// One row of the ad rule: the level, how many wins were continued before it, and whether this
// continue asks for an ad.
struct ContinueCase {
    int level;
    int continuesBefore;
    bool interstitial;
};

class WonContinue : public EndLayers, public ::testing::WithParamInterface<ContinueCase> {};

// Follows one continue from the labels through the tap to the home scene, and checks that the
// level and the count rise by exactly one.
TEST_P(WonContinue, RaisesTheLevelAsksForTheAdByTheRuleAndArrivesHomeAfterAWin) {
    const ContinueCase c = GetParam();
    writeLevel(c.level, levelJson(kOneFree, 3));
    LayerCardTable* t = start(c.level);
    ASSERT_NE(t, nullptr);
    // Set after start(), so nothing done there can overwrite it.
    LevelSession::get().winContinueCount = c.continuesBefore;
    LayerWin* layer = win(t);
    ASSERT_NE(layer, nullptr);
    ASSERT_NE(layer->continueButton, nullptr);
    EXPECT_EQ(layer->timeline()->getEndFrame(), 150);
    EXPECT_EQ(layer->streakCoinsLabel->getString(), std::to_string(LevelSession::get().streakCoinsCount));
    // The total is what was paid for the level plus the coins of the streak; no boost runs here.
    EXPECT_EQ(layer->totalCoinsLabel->getString(), std::to_string(layer->paidCoins + LevelSession::get().streakCoinsCount));
    EXPECT_EQ(layer->continueButton->getChildByName<engine::ui::Text*>("Text")->getString(), getStringById(82));

    seconds(LayerWin::kPanelDelaySeconds + 0.7f);  // the panel has come in
    EXPECT_EQ(layer->panelLayout.timeline->getCurrentFrame(), 35);
    // Only the messages caused by the tap should count, so anything recorded during the win is
    // dropped.
    host_.clearRecords();
    tap(layer->continueButton);
    EXPECT_EQ(currentLevel(), c.level + 1);
    EXPECT_EQ(interstitials(), c.interstitial ? 1 : 0);
    EXPECT_EQ(LevelSession::get().winContinueCount, c.continuesBefore + 1);
    // The level is raised on the tap while the scene change is still to come, so the button has to
    // go dead at once: another press would raise the level a second time.
    EXPECT_FALSE(layer->continueButton->isEnabled());
    tap(layer->continueButton);
    EXPECT_EQ(currentLevel(), c.level + 1) << "a second press changes nothing";

    // The fade plus a tenth of a second, after which the home has to be the running scene.
    seconds(SceneGame::kHomeFadeSeconds + 0.1f);
    auto* home = dynamic_cast<SceneHome*>(running());
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(SceneRouter::get().entry(), kEnterAfterWin);
    EXPECT_EQ(home->currentLevel, c.level + 1);
    ASSERT_NE(home->levelLabel, nullptr);
    EXPECT_EQ(home->levelLabel->getString(), std::to_string(c.level + 1));
}

// Before level 50 every other continue of a run asks (the first, third...); from 50 on every one.
INSTANTIATE_TEST_SUITE_P(Rule, WonContinue,
                         ::testing::Values(ContinueCase{10, 0, true}, ContinueCase{10, 1, false},
                                           ContinueCase{48, 3, false}, ContinueCase{48, 4, true},
                                           ContinueCase{49, 1, true}, ContinueCase{120, 7, true}));

// The score to win with, the stars it should give and whether the coin boost runs.
struct StarCase {
    int score;
    int stars;
    bool boost;
};

class WonStars : public EndLayers, public ::testing::WithParamInterface<StarCase> {};

TEST_P(WonStars, DropInByTheScoreAndTheBoostDoublesTheCoinsAtOnce) {
    const StarCase c = GetParam();
    writeLevel(30, levelJson(kOneFree, 3));
    LayerCardTable* t = start(30);
    ASSERT_NE(t, nullptr);
    // Started before the win, so that it is already active when the layer comes in.
    if (c.boost) ItemManager::addUnlimitedTime(kItemLevelCoinsBoost, 600);
    std::vector<int> booked;
    levelWonHooks().onLevelWon = {[&](int stars) { booked.push_back(stars); }};
    LevelSession::get().score = c.score;
    LayerWin* layer = win(t);
    ASSERT_NE(layer, nullptr);
    // Read after the layer has shown, when the level's own coins are already credited; the
    // difference taken at the end is then the doubling alone.
    const int paid = ItemCoinsCount::count();
    EXPECT_EQ(ItemStarProgress::getStarsCount(), c.stars);
    EXPECT_EQ(booked, std::vector<int>{c.stars});
    // The delay of the panel, half a second for each of three stars, the fall of the last one and
    // some slack.
    seconds(LayerWin::kPanelDelaySeconds + 0.5f * 3 + LayerWin::kStarFallSeconds + 0.7f);
    int shown = 0;
    for (engine::Node* star : layer->stars) {
        ASSERT_NE(star, nullptr);
        shown += star->isVisible() ? 1 : 0;
    }
    EXPECT_EQ(shown, c.stars);
    const int total = layer->paidCoins + LevelSession::get().streakCoinsCount;
    // The boost needs at least one star: the case with score 0 has it running and still gets the
    // single amount. Where it applies, a total of 120 would read 240 and add 120 to the balance.
    const bool doubled = c.boost && c.stars > 0;
    EXPECT_EQ(layer->totalCoinsLabel->getString(), std::to_string(doubled ? 2 * total : total));
    EXPECT_EQ(ItemCoinsCount::count() - paid, doubled ? total : 0) << "the doubling is credited, once";
}

// These values also run the sparkle test further down, although it is defined later: gtest pairs
// tests and values when the program starts, not in the order of the source.
INSTANTIATE_TEST_SUITE_P(Scores, WonStars,
                         ::testing::Values(StarCase{0, 0, true}, StarCase{150, 1, false}, StarCase{1000, 3, true}));

TEST_F(EndLayers, EventPanelsStackInTheirOrderWhileTheirEventsRun) {
    writeLevel(30, levelJson(kOneFree, 3));
    LayerCardTable* t = start(30);
    std::vector<int> made;
    // Builds one registration. Its make() notes the order number in the shared list, so that list
    // shows both which panels were made and in what sequence.
    auto panel = [&](int order, PoolSlot name, bool running) {
        LevelWonHooks::Panel p;
        p.order = order;
        p.nodeName = name;
        p.condition = [running] { return running; };
        p.make = [&made, order]() -> WonLayerPanel* {
            made.push_back(order);
            return RecordingPanel::create();
        };
        return p;
    };
    // Registered as 3, 1, 2, with the event of 2 not running, so neither the order of registration
    // nor the mere presence in the list can give the expected result.
    levelWonHooks().panels = {panel(3, pool::sales_offer2_layer, true), panel(1, pool::sales_offer0_layer, true),
                              panel(2, pool::sales_offer1_layer, false)};
    LayerWin* layer = win(t);
    ASSERT_NE(layer, nullptr);
    // Sorted by order, 1 before 3, and 2 is missing: a panel whose condition is false is not even
    // made.
    EXPECT_EQ(made, (std::vector<int>{1, 3}));
    ASSERT_EQ(layer->eventPanels.size(), 2u);
    // The first panel stands highest and the next one 110 below it; a skipped panel leaves no gap.
    EXPECT_EQ(layer->eventPanels[0]->getPositionY(), 655);
    EXPECT_EQ(layer->eventPanels[1]->getPositionY(), 545);
    EXPECT_EQ(layer->eventPanels[1]->getName(), getPoolString(pool::sales_offer2_layer));
    // The cast holds because the factories here make nothing but RecordingPanel.
    for (engine::Node* shown : layer->eventPanels)
        EXPECT_EQ(static_cast<RecordingPanel*>(shown)->banked, std::vector<int>{ItemStarProgress::getStarsCount()})
            << "each banks the level's stars once";
}

TEST_F(EndLayers, TheWarmUpNamesTheTextsOfThePanelsThatWouldShow) {
    auto panel = [](PoolSlot name, bool running, const char* text) {
        LevelWonHooks::Panel p;
        p.nodeName = name;
        p.condition = [running] { return running; };
        p.make = []() -> WonLayerPanel* { return RecordingPanel::create(); };
        // Left unset for the panel without a text, so collecting the texts has to cope with a
        // running panel that names none.
        if (text != nullptr) p.texts = [name, text](std::vector<ui::ScreenText>& texts) { texts.push_back({name, {}, text}); };
        return p;
    };
    levelWonHooks().panels = {panel(pool::sales_offer0_layer, true, "running"), panel(pool::sales_offer1_layer, false, "stopped"),
                              panel(pool::sales_offer2_layer, true, nullptr)};
    std::vector<ui::ScreenText> texts;
    LayerWin::addScreenTexts(texts);
    std::vector<std::string> named;
    // The layer's own texts may come back in the same list, so only entries with the layouts of
    // the first two panels are kept. If the condition were ignored, the list would also hold
    // "stopped".
    for (const ui::ScreenText& t : texts)
        if (t.layout.index == pool::sales_offer0_layer.index || t.layout.index == pool::sales_offer1_layer.index) named.push_back(t.text);
    EXPECT_EQ(named, (std::vector<std::string>{"running"}));
}

TEST(LevelCoins, GrowEveryNinetyFiveLevelsAndTakeTheBonus) {
    struct Case { int level, bonus, coins; };
    // The values fit 100 coins plus 10 per full 95 levels, then a bonus in percent: 4600 / 95
    // gives 48 full steps and 580 coins, and level 190 gives 120, which 25 percent more makes 150.
    for (const Case& c : {Case{94, 0, 100}, Case{95, 0, 110}, Case{4600, 0, 580}, Case{190, 25, 150}})
        EXPECT_EQ(LayerWin::levelCoins(c.level, c.bonus), c.coins) << c.level;
}

// Closing the won layer must not lose the win: the level is raised and the home entered just as
// with the continue button.
TEST_F(EndLayers, WonCloseButtonContinuesToo) {
    writeLevel(20, levelJson(kOneFree, 3));
    LayerCardTable* t = start(20);
    LayerWin* layer = win(t);
    ASSERT_NE(layer, nullptr);
    seconds(LayerWin::kPanelDelaySeconds + 0.7f);
    tap(layer->closeButton);
    EXPECT_EQ(currentLevel(), 21);
    seconds(SceneGame::kHomeFadeSeconds + 0.1f);
    EXPECT_NE(dynamic_cast<SceneHome*>(running()), nullptr);
    EXPECT_EQ(SceneRouter::get().entry(), kEnterAfterWin);
}

// true plays the level to a win, false opens the lost layer.
class PlayTimes : public EndLayers, public ::testing::WithParamInterface<bool> {};

TEST_P(PlayTimes, SentWithAClockMovedBackAreZero) {
    const bool won = GetParam();
    writeLevel(20, levelJson(kOneFree, 3));
    LayerCardTable* t = start(20);
    host_.events.clear();
    // The clock went back an hour during the level.
    LevelSession::get().startTime = getNowSecs() + 3600;
    if (won) {
        ASSERT_NE(win(t), nullptr);
    } else {
        ASSERT_NE(lose(), nullptr);
    }
    const std::string key = won ? "win_play_how_long0" : "lose_play_how_long0";
    // The result is compared with end() before it is read, so a missing event fails with its key
    // and is not dereferenced.
    auto sent = std::find_if(host_.events.begin(), host_.events.end(), [&](const auto& e) { return e.first == key; });
    ASSERT_NE(sent, host_.events.end()) << key;
    EXPECT_EQ(sent->second, "020@0");
}

INSTANTIATE_TEST_SUITE_P(WonOrLost, PlayTimes, ::testing::Bool());

TEST_F(EndLayers, LostLayerShowsItsTextsAndTheComboCoins) {
    writeLevel(30, levelJson(kTwoFree, 3));
    start(30);
    // Set before the layer opens, so its labels can take it up. The loss pays nothing for the
    // level itself, so the total is 0 + 40.
    LevelSession::get().streakCoinsCount = 40;
    LayerLose* layer = lose();
    ASSERT_NE(layer, nullptr);
    ASSERT_NE(layer->retryButton, nullptr);
    ASSERT_NE(layer->quitButton, nullptr);
    EXPECT_EQ(layer->retryButton->getChildByName<engine::ui::Text*>("Text")->getString(), getStringById(77));
    EXPECT_EQ(layer->quitButton->getChildByName<engine::ui::Text*>("Text")->getString(), getStringById(78));
    EXPECT_EQ(layer->streakCoinsLabel->getString(), "40");
    EXPECT_EQ(layer->levelCoinsLabel->getString(), "0");
    EXPECT_EQ(layer->totalCoinsLabel->getString(), "40");
    // Where the opening comes to rest within the 0.4 seconds that lose() waits.
    EXPECT_EQ(layer->timeline()->getCurrentFrame(), 20);
}

TEST_F(EndLayers, EveryLossTakesOneLifeDownToNone) {
    writeLevel(30, levelJson(kTwoFree, 3));
    start(30);
    // The first loss leaves 4, so the count starts at 5; the repeated 0 checks that a sixth loss
    // does not go below none.
    for (int expected : {4, 3, 2, 1, 0, 0}) {
        LayerLose* layer = lose();
        ASSERT_NE(layer, nullptr);
        EXPECT_EQ(LayerLives::getLives(), expected);
        // Otherwise the next lose() could find this layer by its name and not a new one.
        layer->removeFromParent();
    }
}

TEST_F(EndLayers, ALostLevelDropsItsQuestPoints) {
    writeLevel(30, levelJson(kTwoFree, 3));
    start(30);
    LevelQuest::setTarget(50);
    LevelQuest::setProgress(10);
    // 35 points from this level wait apart from the 10 already banked. The loss clears the waiting
    // ones and leaves the banked ones, so the progress ends at 10 and not at 45.
    LevelQuest::state().tempCount = 35;
    ASSERT_NE(lose(), nullptr);
    EXPECT_EQ(LevelQuest::state().tempCount, 0);
    EXPECT_EQ(LevelQuest::getProgress(), 10);
}

// Only a win starts the tries over, so the retry is the second try and gets the help of one.
TEST_F(EndLayers, RetryDealsTheLevelAgainAsItsNextTry) {
    writeLevel(30, levelJson(kTwoFree, 3));
    LayerCardTable* t = start(30);
    // Draws one stock card so that the waste holds two; a fresh deal can then be told from the old
    // table by its waste of one.
    t->onCardTapped(stockNodes(t).front());
    settle(t);
    ASSERT_EQ(wasteNodes(t).size(), 2u);
    LayerLose* layer = lose();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(getIntValue(keys::level_play_times, 0), 1);
    // Kept before the retry, because the new deal works the help out again.
    const float firstHelp = t->model().difficulty.helpPercent;
    host_.clearRecords();
    tap(layer->retryButton);
    // The retry asks for its ad on the tap, while quit and close wait until the popup has gone.
    EXPECT_EQ(interstitials(), 1);
    seconds(LayerLose::kCloseSeconds + 0.05f);
    EXPECT_EQ(scene_->getChildByName("LayerLose"), nullptr);
    auto* popup = dynamic_cast<LayerPlayLevel*>(scene_->getChildByName(getPoolString(pool::level_start_popup)));
    ASSERT_NE(popup, nullptr) << "the retry goes through the level-start popup";
    EXPECT_TRUE(popup->isInLevel);
    EXPECT_EQ(wasteNodes(t).size(), 2u) << "nothing is dealt before play";
    tap(popup->playButton);
    tap(popup->playButton);  // restarts once
    settle(t);
    seconds(LayerPlayLevel::kCloseSeconds + 0.05f);
    EXPECT_EQ(scene_->getChildByName(getPoolString(pool::level_start_popup)), nullptr);
    EXPECT_EQ(running(), scene_) << "the level is played again in place";
    // The deal as it was at the start: two table cards, and three hand cards split into two in the
    // stock and one on the waste.
    EXPECT_EQ(tableNodes(t).size(), 2u);
    EXPECT_EQ(stockNodes(t).size(), 2u);
    EXPECT_EQ(wasteNodes(t).size(), 1u);
    EXPECT_EQ(t->model().difficulty.playTimes, 2);
    EXPECT_EQ(getIntValue(keys::level_play_times, 0), 2);
    EXPECT_FLOAT_EQ(t->model().difficulty.helpPercent, firstHelp + 5.0f) << "levels 20-99 add 5 a retry";
    EXPECT_EQ(currentLevel(), 30);
}

// true leaves by the quit button, false by the close button.
class LostLeave : public EndLayers, public ::testing::WithParamInterface<bool> {};

TEST_P(LostLeave, QuitAndCloseGoHomeAfterTheCloseWithOneAd) {
    writeLevel(30, levelJson(kTwoFree, 3));
    start(30);
    LayerLose* layer = lose();
    ASSERT_NE(layer, nullptr);
    host_.clearRecords();
    tap(GetParam() ? layer->quitButton : layer->closeButton);
    // The closing part of the timeline starts at frame 80, so this shows that the tap has begun
    // the close.
    EXPECT_EQ(layer->timeline()->getStartFrame(), 80);
    EXPECT_EQ(interstitials(), 0) << "the ad waits for the popup to close";
    // The closing layer has to ignore this press in both cases, or a second ad would be counted
    // below.
    tap(layer->quitButton);  // pressed again while closing
    seconds(LayerLose::kCloseSeconds + 0.05f);
    EXPECT_EQ(interstitials(), 1);
    EXPECT_EQ(SceneRouter::get().entry(), kEnterAfterLeavingLevel);
    seconds(SceneGame::kHomeFadeSeconds + 0.1f);
    auto* home = dynamic_cast<SceneHome*>(running());
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(home->currentLevel, 30);
    // Counted again at home: the arrival asks for no further ad.
    EXPECT_EQ(interstitials(), 1);
}

INSTANTIATE_TEST_SUITE_P(Buttons, LostLeave, ::testing::Bool());

TEST_F(EndLayers, TheLostLayerKeepsTouchesOffTheTable) {
    writeLevel(30, levelJson(kTwoFree, 3));
    LayerCardTable* t = start(30);
    ASSERT_NE(lose(), nullptr);
    NodeCard* stock = stockNodes(t).front();
    const size_t waste = wasteNodes(t).size();
    // Goes through the touch handling like a finger, because calling onCardTapped() would bypass
    // the layer that has to stop the touch. A stock card without a button of its own is touched
    // directly.
    tap(stock->touchButton ? static_cast<engine::Node*>(stock->touchButton) : stock);
    settle(t);
    EXPECT_EQ(wasteNodes(t).size(), waste);
}

}  // namespace

namespace {

// Looks at direct children only, so particles under a star are not counted for the layer. The
// comparison adds 1 for a particle system and 0 for other nodes.
int particlesUnder(engine::Node* node) {
    int n = 0;
    for (engine::Node* c : node->getChildren()) n += dynamic_cast<engine::ParticleSystem*>(c) != nullptr;
    return n;
}

}  // namespace

// Three stars light the panel; each landed star bursts and glitters for a while.
TEST_P(WonStars, OnlyThreeStarsLightThePanelAndEveryLandedStarSparkles) {
    const StarCase c = GetParam();
    writeLevel(30, levelJson(kOneFree, 3));
    LayerCardTable* t = start(30);
    ASSERT_NE(t, nullptr);
    LevelSession::get().score = c.score;
    LayerWin* layer = win(t);
    ASSERT_NE(layer, nullptr);
    auto* light = dynamic_cast<engine::SkeletonAnimation*>(layer->panel->getChildByName("light"));
    // With fewer than three stars the light is absent from the panel, not just hidden.
    EXPECT_EQ(light != nullptr, c.stars == 3);
    if (light != nullptr) {
        EXPECT_TRUE(light->hasParts()) << "drawn as moving parts, not a box";
        EXPECT_EQ(light->getCurrentAnimationName(), "animation");
        EXPECT_TRUE(light->getCurrent()->getLoop());
    }
    // Just past the landing of the third star, while the particles of the first one are still
    // alive.
    seconds(LayerWin::kPanelDelaySeconds + 0.5f * 3 + LayerWin::kStarFallSeconds + 0.1f);
    for (int i = 0; i < 3; ++i) {
        // Two systems for a landed star, the burst and the glitter; a star that was not won has
        // none. With one star the counts are 2, 0, 0.
        const int expected = i < c.stars ? 2 : 0;
        EXPECT_EQ(particlesUnder(layer->stars[i]), expected) << "star " << i;
        if (expected == 0) continue;
        for (engine::Node* p : layer->stars[i]->getChildren())
            if (auto* system = dynamic_cast<engine::ParticleSystem*>(p)) {
                EXPECT_TRUE(system->isLoaded());
            }
    }
    // Long enough for the last glitter to run out. Finished systems have to be off the stars, not
    // merely stopped.
    seconds(4.5f);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(particlesUnder(layer->stars[i]), 0) << "gone when they finished";
}

TEST_F(EndLayers, AnEventPanelIsGreetedByATrailAndAFlash) {
    writeLevel(30, levelJson(kOneFree, 3));
    LayerCardTable* t = start(30);
    LevelWonHooks::Panel p;
    p.order = 1;
    p.nodeName = pool::sales_offer0_layer;
    p.condition = [] { return true; };
    p.make = []() -> WonLayerPanel* { return RecordingPanel::create(); };
    levelWonHooks().panels = {p};
    LayerWin* layer = win(t);
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(particlesUnder(layer), 0);
    // 0.7833333 seconds is 47 frames at 60 a second; the extra tenth makes sure the trail has set
    // off.
    seconds(0.7833333f + 0.1f);
    ASSERT_EQ(particlesUnder(layer), 1) << "the trail sets off";
    seconds(0.7f);
    EXPECT_EQ(particlesUnder(layer), 0) << "and is gone on arrival";
    // The flash is recognised by what it holds: a child of the layer that has a node named "shine"
    // under it.
    auto flashes = [layer] {
        int n = 0;
        for (engine::Node* c : layer->getChildren()) n += c->getChildByName("shine") != nullptr;
        return n;
    };
    EXPECT_EQ(flashes(), 1) << "the flash where it arrived";
    seconds(0.8f);
    EXPECT_EQ(flashes(), 0) << "removed after it played";
}

// The won layer's texts are loaded while the win cascade plays; each must name one of its labels.
TEST_F(EndLayers, WonLayerTextsLoadedAheadNameItsLabels) {
    // Collecting the texts needs no layer, so a name in the list that no longer fits a layout
    // would go unnoticed without this comparison.
    std::vector<ui::ScreenText> texts;
    LayerWin::addScreenTexts(texts);
    expectScreenTextsNameTheirLabels(texts);
}

namespace {

// The won layer is built off the scene while the cascade pays the stock out; only its entry
// settles the win: the stars' bookings, the win time and the level's coins, once.
TEST_F(EndLayers, TheWonLayerIsBuiltAheadAndSettlesTheWinOnlyWhenShown) {
    // Six hand cards leave five in the stock, so the cascade has cards to pay out while the layer
    // is built and waits.
    writeLevel(30, levelJson(kOneFree, 6));
    LayerCardTable* t = start(30);
    ASSERT_NE(t, nullptr);
    // Cleared first, so that a booking of the win shows as a change from 0.
    setIntValue(keys::last_win_time, 0);
    // Plays the card here and not through win(), which would step past the waiting time without
    // looking at it.
    NodeCard* card = tableNodes(t).front();
    wasteNodes(t).back()->setNumberAndSuit((card->cardData.num + 12) % 13, 0);
    t->onCardTapped(card);
    engine::Node* prepared = nullptr;
    LayerWin* shown = nullptr;
    // Looks before it steps, so the frames in which the layer waits are checked one by one. The
    // loop ends when the layer is shown or after ten seconds.
    for (int i = 0; i < 60 * 10 && shown == nullptr; ++i) {
        if (t->preparedWinLayer() != nullptr) {
            prepared = t->preparedWinLayer();
            EXPECT_EQ(prepared->getParent(), nullptr);
            EXPECT_EQ(getIntValue(keys::last_win_time, 0), 0) << "nothing is settled while it waits";
        }
        frames(1);
        shown = dynamic_cast<LayerWin*>(scene_->gameLayer->getChildByName(LayerWin::nodeName()));
    }
    ASSERT_NE(prepared, nullptr) << "the layer was built during the cascade";
    // The same object and not a second one: the layer that waited is the one shown, and the table
    // has let go of it.
    ASSERT_EQ(shown, prepared);
    EXPECT_EQ(t->preparedWinLayer(), nullptr);
    EXPECT_GT(getIntValue(keys::last_win_time, 0), 0);
    EXPECT_EQ(shown->paidCoins, LayerWin::levelCoins(30, 0));
    EXPECT_EQ(shown->levelCoinsLabel->getString(), std::to_string(shown->paidCoins));
    // The balance is taken on the frame the layer appears; three more seconds of animation must
    // not change it.
    const int coinsWhenShown = ItemCoinsCount::count();
    seconds(3);
    EXPECT_EQ(ItemCoinsCount::count(), coinsWhenShown) << "paid once, on entry";
}

}  // namespace
