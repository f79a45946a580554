/*
 * Plays levels through the real scenes, from the home scene over the level-start popup to the
 * table, and on to a win that returns home or a loss that is retried in place. playFromHome()
 * covers the part both tests share, and waitFor() steps frames until the awaited scene or layer is
 * there. Level files and the current level have to be set before the home scene is created. Lives,
 * coins, host events and the level number are checked on the way.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "cardgame/cards/NodeCard.h"
#include "cardgame/layers/LayerLose.h"
#include "cardgame/layers/LayerWin.h"
#include "cardgame/levelstart/LayerPlayLevel.h"
#include "core/GameClock.h"
#include "core/HomeHooks.h"
#include "core/ItemCoinsCount.h"
#include "core/KeyValue.h"
#include "core/Language.h"
#include "core/LevelProgress.h"
#include "core/SceneRouter.h"
#include "core/StringPool.h"
#include "core/lives/LayerLives.h"
#include "engine/base/NotificationCenter.h"
#include "names/KeyNames.h"
#include "home/SceneHome.h"
#include "host/HostCallbacks.h"
#include "host/TestHost.h"
#include "names/PoolNames.h"
#include "support/GameNamespaces.h"
#include "support/TableFixture.h"

namespace {

// A table of a single card, so one matching tap clears the level.
const char* kOneFree = "[{\"id\":1,\"t\":0,\"special\":{\"num\":4},\"x\":0,\"y\":100,\"z\":1}]";

// The whole way through a level as a player takes it: home, the level-start popup, the table and
// one of the end layers, by taps on the real buttons. Below the piggy bank's level, so the won
// layer follows the last card at once.
class LevelFlow : public TableTest {
protected:
    void SetUp() override {
        TableTest::SetUp();
        loadLanguageTable();
        host::setCurrentHost(&host_);
        // Today's daily reward claimed and the game rated: no popup of the queue stands between
        // home and the level.
        setIntValue(keys::daily_time_day, getDayOfYear());
        setIntValue(keys::good_time, 2);
        // The home by itself: the queue's feature popups (sales, piggy bank) stay out.
        homeHooks().popups = {};
    }
    void TearDown() override {
        // The current host is a plain pointer to a member of this fixture, so it is taken back
        // before the fixture goes away.
        host::setCurrentHost(nullptr);
        TableTest::TearDown();
    }
    engine::Scene* running() { return director()->getRunningScene(); }
    // Looks before it steps, so something already there costs no frame. The limit is in seconds at
    // 60 frames each: 10 means up to 600 tries, and after that the result is nullptr, which the
    // caller has to check.
    template <class T>
    T* waitFor(const std::function<T*()>& find, float limit = 10.0f) {
        for (int i = 0; i < static_cast<int>(limit * 60); ++i) {
            if (T* found = find()) return found;
            frames(1);
        }
        return nullptr;
    }
    // The result is null both when there is no such child and when the child is of another type.
    LayerPlayLevel* popupOn(engine::Node* parent) {
        return dynamic_cast<LayerPlayLevel*>(parent->getChildByName(getPoolString(pool::level_start_popup)));
    }
    // From the home scene's play button through the popup into a settled card level.
    SceneGame* playFromHome() {
        auto* home = dynamic_cast<SceneHome*>(running());
        // ASSERT can't be used in a function that returns a value, so each check is an EXPECT
        // followed by a return of nullptr, and the tests assert on the result.
        EXPECT_NE(home, nullptr);
        if (home == nullptr) return nullptr;
        // The home scene can open the popup by itself, as it does after a win. Then the play
        // button isn't tapped.
        if (popupOn(home) == nullptr) tap(home->playButton);
        LayerPlayLevel* popup = popupOn(home);
        EXPECT_NE(popup, nullptr);
        if (popup == nullptr) return nullptr;
        seconds(0.5f);
        tap(popup->playButton);
        // The card scene takes over some frames after the tap. settle() then lets the table come
        // to rest, so that callers can tap cards at once.
        auto* game = waitFor<SceneGame>([this] { return dynamic_cast<SceneGame*>(running()); });
        if (game != nullptr) settle(game->gameLayer->table);
        return game;
    }
    // Compares only the event's key, not its text.
    bool sent(const std::string& key) const {
        return std::any_of(host_.events.begin(), host_.events.end(), [&](const auto& e) { return e.first == key; });
    }
    host::TestHost host_;
};

TEST_F(LevelFlow, HomeToAWonLevelAndBackHomeToTheNextLevel) {
    writeLevel(20, levelJson(kOneFree, 3));
    // The win leads on to level 21, whose popup the home scene opens at the end, so its file is
    // written as well.
    writeLevel(21, levelJson(kOneFree, 3));
    setCurrentLevel(20);
    director()->runWithScene(SceneHome::createScene());
    seconds(1.5f);  // the home scene's opening holds touches
    SceneGame* game = playFromHome();
    ASSERT_NE(game, nullptr);
    LayerCardTable* t = game->gameLayer->table;
    NodeCard* card = tableNodes(t).front();
    // Makes the open waste card one rank below the table card, wrapping round at 13: a 4 gives 16
    // % 13 = 3 and a 0 gives 12. The tap is then a valid match whatever card was dealt.
    wasteNodes(t).back()->setNumberAndSuit((card->cardData.num + 12) % 13, 0);
    const int coinsBefore = ItemCoinsCount::count();
    t->onCardTapped(card);
    auto* won = waitFor<LayerWin>(
        [&] { return dynamic_cast<LayerWin*>(game->gameLayer->getChildByName(LayerWin::nodeName())); });
    ASSERT_NE(won, nullptr);
    // A lower bound only, since other coins may be gained between the two counts.
    EXPECT_GE(ItemCoinsCount::count() - coinsBefore, won->paidCoins);
    EXPECT_TRUE(sent("win_stars0"));
    EXPECT_EQ(LayerLives::getLives(), 5) << "a win costs no life";
    seconds(3.0f);
    tap(won->continueButton);
    // The level has already moved on when the tap returns, before the home scene is back.
    EXPECT_EQ(currentLevel(), 21);
    auto* home = waitFor<SceneHome>([this] { return dynamic_cast<SceneHome*>(running()); });
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(home->currentLevel, 21);
    // Nothing is tapped here: the popup has to open by itself within three seconds.
    EXPECT_NE(waitFor<LayerPlayLevel>([&] { return popupOn(home); }, 3.0f), nullptr)
        << "after a win the home scene offers the next level";
}

TEST_F(LevelFlow, ALostLevelCostsALifeAndTheRetryGoesThroughThePopup) {
    writeLevel(20, levelJson(kOneFree, 3));
    setCurrentLevel(20);
    director()->runWithScene(SceneHome::createScene());
    seconds(1.5f);  // the home scene's opening holds touches
    SceneGame* game = playFromHome();
    ASSERT_NE(game, nullptr);
    // Brings up the lose layer directly instead of playing until no move is left.
    engine::NotificationCenter::getInstance()->postNotification("show_lose");
    // The lose layer hangs on the scene itself, whereas the win layer is a child of the game
    // layer.
    auto* lost = waitFor<LayerLose>([&] { return dynamic_cast<LayerLose*>(game->getChildByName("LayerLose")); });
    ASSERT_NE(lost, nullptr);
    EXPECT_EQ(LayerLives::getLives(), 4);
    EXPECT_TRUE(sent("lose_score0"));
    seconds(0.5f);
    // Emptied so that the count below holds only the messages the retry sends.
    host_.clearRecords();
    tap(lost->retryButton);
    EXPECT_EQ(std::count(host_.messages.begin(), host_.messages.end(), 3), 1) << "one interstitial";
    // This time the popup opens over the card scene, not the home scene, and isInLevel tells the
    // two apart.
    LayerPlayLevel* popup = waitFor<LayerPlayLevel>([&] { return popupOn(game); }, 1.0f);
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->isInLevel);
    seconds(0.5f);
    int restarts = 0;
    // The callback refers to a local counter, so the observer is removed again before the test
    // ends.
    engine::NotificationCenter::getInstance()->addObserver(this, "restart_game", [&] { ++restarts; });
    tap(popup->playButton);
    EXPECT_EQ(restarts, 1);
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
    seconds(1.0f);
    // Comparing the pointers shows that no new scene was made for the retry.
    EXPECT_EQ(running(), game) << "the level is played again in place";
    EXPECT_EQ(LayerLives::getLives(), 4) << "the retry itself costs nothing";
    EXPECT_EQ(currentLevel(), 20);
}

}  // namespace
