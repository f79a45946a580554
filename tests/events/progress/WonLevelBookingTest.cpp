#include <gtest/gtest.h>

#include <string>

#include "app/GameApplication.h"
#include "cardgame/layers/LayerWin.h"
#include "core/GameClock.h"
#include "core/ItemCoinsCount.h"
#include "core/HomeHooks.h"
#include "core/LevelWonHooks.h"
#include "core/SceneRouter.h"
#include "engine/platform/LocalTime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "home/SceneHome.h"
#include "home/inbox/LayerInbox.h"
#include "names/KeyNames.h"
#include "events/progress/ProgressSetUp.h"
#include "events/progress/monthly/LayerMonthlyQuest.h"
#include "events/progress/monthly/MonthlyQuest.h"
#include "events/progress/race/CarRace.h"
#include "events/progress/race/LayerCarRace.h"
#include "events/progress/tournament/LayerTournament.h"
#include "events/progress/tournament/Tournament.h"
#include "support/TableFixture.h"

namespace {

// A fresh store with a race, a tournament and the monthly quest running; one free card to win by.
class WonLevelBookingTest : public TableTest {
protected:
    void SetUp() override {
        TableTest::SetUp();
        engine::LocalTime::setLocal(2026, 6, 10, 12, 0, 0);
        GameApplication::setUpAssets();
        progress::installProgress();
        // The screens under test open by hand; no queue popup comes between them.
        for (auto& popup : homeHooks().popups) popup = {};
        // Nothing stands before the won layer (the piggy bank's collect, kept from other tests).
        peaks::levelWonHooks().beforeWinLayer = {};
        auto* kv = engine::UserDefault::getInstance();
        kv->setDoubleForKey("car_race_endtime", static_cast<double>(getNowSecs() + 40000));
        kv->setDoubleForKey("tournament_endtime", static_cast<double>(getNowSecs() + 1000));
        CarRace::reset();
        setIntValue(keys::monthly_index, getMonth());
        setIntValue(keys::monthly_year, getYear());
        // Every home guide seen, so that none covers the screens.
        setIntValue(keys::monthly_guide, 2);
        setIntValue(keys::level_quest, 1);
        setIntValue(keys::te_guide, 3);
        // Stars from the first points on, so the one card wins some.
        writeLevel(kLevel, "{\"desk\":[{\"id\":1,\"t\":0,\"x\":0,\"y\":100,\"z\":1}],\"bottomNum\":8,"
                           "\"wildCost\":[900],\"starScores\":[0,0,1],\"bottomCardRewardCoins\":[10]}");
    }
    void TearDown() override {
        engine::LocalTime::useSystemClock();
        TableTest::TearDown();
    }
    home::SceneHome* goHome() {
        SceneRouter::get().setEntry(kEnterFromOtherScene);
        auto* home = home::SceneHome::createScene();
        director()->replaceScene(home);
        // Until its popup queue has run the home takes no touch.
        seconds(2.0f);
        return home;
    }
    template <class T>
    static T* findIn(engine::Node* scene) {
        for (engine::Node* child : scene->getChildren())
            if (auto* found = dynamic_cast<T*>(child)) return found;
        return nullptr;
    }
    static constexpr int kLevel = 80;
};

TEST_F(WonLevelBookingTest, AWonLevelMovesTheCarTheMonthlyBarAndTheTournamentRow) {
    LayerCardTable* t = start(kLevel);
    ASSERT_NE(t, nullptr);
    ASSERT_EQ(t->model().table.size(), 1u);
    ASSERT_NE(winWithTickets(t, 0, 0), nullptr);
    EXPECT_EQ(CarRace::count(0), 1);
    EXPECT_EQ(MonthlyQuest::finishedLevels(), 1);
    const int stars = Tournament::getStars();
    EXPECT_GE(stars, 1);

    setCurrentLevel(kLevel + 1);
    home::SceneHome* home = goHome();
    ASSERT_NE(home, nullptr);
    showLayer(kLayerCarRace);
    frames(30);
    auto* race = findIn<LayerCarRace>(home);
    ASSERT_NE(race, nullptr);
    seconds(1.5f);
    EXPECT_EQ(static_cast<int>(race->lane(0).car->getPositionX()), CarRace::getCarPosX(1));
    EXPECT_EQ(race->lane(0).count->getString(), "1");
    tap(race->closeButton());
    seconds(0.6f);
    ASSERT_EQ(findIn<LayerCarRace>(home), nullptr);

    showLayer(kLayerMonthlyQuest);
    frames(30);
    auto* quest = findIn<LayerMonthlyQuest>(home);
    ASSERT_NE(quest, nullptr);
    EXPECT_EQ(quest->countText()->getString(), "1/10");
    tap(quest->child(quest->root(), {pool::panel_frame, pool::panel, pool::close_button}));
    seconds(0.6f);

    showLayer(kLayerTournament);
    frames(30);
    auto* board = findIn<LayerTournament>(home);
    ASSERT_NE(board, nullptr);
    const int rank = Tournament::getPlayerRank();
    ASSERT_LT(rank, 30);
    EXPECT_EQ(board->rows()[static_cast<size_t>(rank)]->starsText()->getString(), std::to_string(stars));
    EXPECT_TRUE(board->rows()[static_cast<size_t>(rank)]->marker()->isVisible());
}

// The period's end puts the place's coins in the inbox; claimed there, they are paid once.
TEST_F(WonLevelBookingTest, TheTournamentsEndMailIsPaidOnce) {
    setCurrentLevel(kLevel);
    setIntValue(keys::tournament_user_star, 200);
    engine::LocalTime::setLocal(2026, 6, 14, 12, 0, 0);  // two days and more past the end
    ASSERT_TRUE(Tournament::isNewRoundDue());
    Tournament::reset();
    ASSERT_EQ(home::LayerInbox::getUnreadCount(), 1);
    const int coins = ItemCoinsCount::count();
    home::SceneHome* home = goHome();
    ASSERT_NE(home, nullptr);
    auto* inbox = home::LayerInbox::create();
    ASSERT_NE(inbox, nullptr);
    home->addChild(inbox, 5);
    frames(30);
    tap(inbox->claimButton);
    seconds(3.0f);
    EXPECT_EQ(ItemCoinsCount::count(), coins + Tournament::rewardCoins[0]);
    tap(inbox->claimButton);
    seconds(3.0f);
    EXPECT_EQ(ItemCoinsCount::count(), coins + Tournament::rewardCoins[0]);
}

}  // namespace
