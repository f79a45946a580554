#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <sstream>
#include <string>

#include "cardgame/LevelSession.h"
#include "cardgame/autoplay/AutoPlayer.h"
#include "cardgame/autoplay/AutoTry.h"
#include "cardgame/cards/NodeCard.h"
#include "cardgame/model/MatchRule.h"
#include "cardgame/layers/ItemStarProgress.h"
#include "cardgame/layers/LayerWin.h"
#include "core/ItemCoinsCount.h"
#include "core/LevelProgress.h"
#include "engine/base/NotificationCenter.h"
#include "names/KeyNames.h"
#include "support/GameNamespaces.h"
#include "support/TableFixture.h"

namespace {

// Two free cards (4 and 6) lying on a 3 and on a card whose number comes when it is uncovered.
const char* kTwoPairs =
    "[{\"id\":1,\"t\":0,\"special\":{\"num\":4},\"x\":-100,\"y\":100,\"z\":2},"
    "{\"id\":2,\"t\":2,\"special\":{\"num\":6},\"x\":100,\"y\":100,\"z\":2},"
    "{\"id\":3,\"t\":1,\"special\":{\"num\":3},\"x\":-100,\"y\":0,\"z\":1,\"o\":[1]},"
    "{\"id\":4,\"t\":3,\"x\":100,\"y\":0,\"z\":1,\"o\":[2]}]";

class Table : public TableTest {
protected:
    // Taps a card and lets every step of the move finish.
    void tapAndSettle(LayerCardTable* t, NodeCard* card) {
        t->onCardTapped(card);
        settle(t);
    }
};

TEST_F(Table, DealsTheDeskAndDrawsTheFirstStockCard) {
    writeLevel(1, levelJson(kTwoPairs, 3));
    LayerCardTable* t = start(1);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(tableNodes(t).size(), 4u);
    EXPECT_EQ(stockNodes(t).size(), 2u);
    ASSERT_EQ(wasteNodes(t).size(), 1u);
    EXPECT_EQ(wasteNodes(t).back()->cardData.num, 5);  // the scripted first card of level 1
    EXPECT_EQ(LevelSession::get().isForbid, 0);
    EXPECT_FALSE(t->canUndo());  // one waste card: nothing to take back
    EXPECT_EQ(getIntValue(keys::level_play_times, 0), 1);
}

TEST_F(Table, AMatchUncoversAndPaysTheComboFromTheLevelLists) {
    writeLevel(1, levelJson(kTwoPairs, 3,
                            "\"continuousRewardCoins\":[10,20,30],\"continuousRewardScores\":[100,200,300]"));
    LayerCardTable* t = start(1);
    const int coins = ItemCoinsCount::count();
    NodeCard* four = cardById(t, 1);
    NodeCard* three = cardById(t, 3);
    EXPECT_EQ(three->coverIds.size(), 1u);

    tapAndSettle(t, four);
    EXPECT_EQ(wasteNodes(t).back(), four);
    EXPECT_TRUE(three->coverIds.empty());
    EXPECT_EQ(t->model().combo, 1);
    EXPECT_EQ(ItemCoinsCount::count(), coins + 10);
    EXPECT_EQ(LevelSession::get().score, 100);
    EXPECT_EQ(LevelSession::get().streakCoinsCount, 10);
    EXPECT_EQ(LevelSession::get().hasPlayed, 1);

    tapAndSettle(t, three);  // 3 on 4
    EXPECT_EQ(t->model().combo, 2);
    EXPECT_EQ(ItemCoinsCount::count(), coins + 30);
    EXPECT_EQ(LevelSession::get().score, 300);

    NodeCard* six = cardById(t, 2);
    tapAndSettle(t, six);  // 6 on 3 does not match: the card stays
    EXPECT_EQ(wasteNodes(t).back(), three);
    EXPECT_NE(cardById(t, 2), nullptr);
    EXPECT_EQ(t->model().combo, 2);
}

TEST_F(Table, AnUncoveredCardWithoutNumberGetsOneAndACoveredCardIsNotTappable) {
    writeLevel(1, levelJson(kTwoPairs, 3));
    LayerCardTable* t = start(1);
    NodeCard* hidden = cardById(t, 4);
    EXPECT_EQ(hidden->cardData.num, -1);
    // A covered card ignores the tap at the node, and the table refuses it as well.
    t->onCardTapped(hidden);
    settle(t);
    EXPECT_NE(cardById(t, 4), nullptr);

    tapAndSettle(t, cardById(t, 2));  // 6 on 5 frees card 4
    EXPECT_TRUE(hidden->coverIds.empty());
    EXPECT_GE(hidden->cardData.num, 0);
    EXPECT_LE(hidden->cardData.num, 12);
    // Level 1 helps fully: the new number is one from which the free 4 can be played.
    EXPECT_TRUE(isAdjacentNumber(hidden->cardData.num, 4));
}

TEST_F(Table, UndoOfATableMoveCoversAgainAndUndoOfADrawRefillsTheStock) {
    writeLevel(2, levelJson(kTwoPairs, 3));
    LayerCardTable* t = start(2);
    NodeCard* top = wasteNodes(t).back();
    // Level 2's first card is a king, so neither the 4 nor the 6 plays: draw, then set the drawn number.
    stockNodes(t).front()->cardData.num = 3;
    t->onCardTapped(stockNodes(t).front());
    settle(t);
    ASSERT_EQ(wasteNodes(t).size(), 2u);
    EXPECT_EQ(stockNodes(t).size(), 1u);
    EXPECT_TRUE(t->canUndo());

    NodeCard* four = cardById(t, 1);
    tapAndSettle(t, four);
    EXPECT_TRUE(cardById(t, 3)->coverIds.empty());
    EXPECT_EQ(t->model().combo, 1);
    t->undo();
    settle(t);
    EXPECT_EQ(cardById(t, 1), four);
    EXPECT_EQ(cardById(t, 3)->coverIds, std::vector<int>{1});
    EXPECT_EQ(t->model().combo, 0);
    EXPECT_EQ(t->model().tableMoves, 0);
    EXPECT_EQ(four->getPosition(), engine::Vec2(-100, 100));

    t->undo();  // the drawn 3 goes back to the stock front
    settle(t);
    EXPECT_EQ(wasteNodes(t).size(), 1u);
    EXPECT_EQ(wasteNodes(t).back(), top);
    EXPECT_EQ(stockNodes(t).size(), 2u);
    EXPECT_EQ(stockNodes(t).front()->cardData.num, 3);
    EXPECT_EQ(stockNodes(t).front()->getPosition(), LayerCardTable::stockSlotPosition(0));
    EXPECT_FALSE(t->canUndo());
}

struct ScriptCase {
    int level;
    int firstCard;
};

class ScriptedFirstDraw : public TableTest, public ::testing::WithParamInterface<ScriptCase> {};

TEST_P(ScriptedFirstDraw, TeachingLevelsOpenWithTheirCard) {
    const ScriptCase& c = GetParam();
    writeLevel(c.level, levelJson(kTwoPairs, 4));
    LayerCardTable* t = start(c.level);
    ASSERT_EQ(wasteNodes(t).size(), 1u);
    EXPECT_EQ(wasteNodes(t).back()->cardData.num, c.firstCard);
}

INSTANTIATE_TEST_SUITE_P(Levels, ScriptedFirstDraw,
                         ::testing::Values(ScriptCase{1, 5}, ScriptCase{2, 12}, ScriptCase{3, 9}, ScriptCase{11, 1},
                                           ScriptCase{23, 1}, ScriptCase{501, 6}));

TEST_F(Table, LevelTwoShowsASevenWhenTheLastStockCardIsDrawn) {
    writeLevel(2, levelJson(kTwoPairs, 3));
    LayerCardTable* t = start(2);
    t->onCardTapped(stockNodes(t).front());  // two in the stock: a king again
    settle(t);
    EXPECT_EQ(wasteNodes(t).back()->cardData.num, 12);
    t->onCardTapped(stockNodes(t).front());  // the last one
    settle(t);
    EXPECT_EQ(wasteNodes(t).back()->cardData.num, 7);
    EXPECT_TRUE(stockNodes(t).empty());
    t->onCardTapped(wasteNodes(t).back());  // an empty stock draws nothing
    settle(t);
    EXPECT_EQ(wasteNodes(t).size(), 3u);
}

const char* kOneFour = "[{\"id\":1,\"t\":0,\"special\":{\"num\":4},\"x\":0,\"y\":100,\"z\":1}]";

TEST_F(Table, AClearedDeskWithAKeyDealsTheNextDesk) {
    const std::string spare =
        "[{\"desk\":[{\"id\":1,\"t\":2,\"special\":{\"num\":9},\"x\":0,\"y\":50},"
        "{\"id\":2,\"t\":2,\"special\":{\"num\":10},\"x\":0,\"y\":0,\"o\":[1]}]}]";
    writeLevel(1, levelJson(kOneFour, 3, "\"continuousRewardCoins\":[10],\"continuousRewardScores\":[100]", spare));
    LayerCardTable* t = start(1);
    ASSERT_EQ(tableNodes(t).size(), 1u);
    EXPECT_TRUE(tableNodes(t).front()->hasKey);
    EXPECT_EQ(t->model().keysLeft, 1);
    const int coins = ItemCoinsCount::count();

    tapAndSettle(t, tableNodes(t).front());
    EXPECT_EQ(t->model().deskIndex, 1);
    EXPECT_EQ(t->model().keysLeft, 0);
    ASSERT_EQ(tableNodes(t).size(), 2u);
    EXPECT_FALSE(tableNodes(t).front()->hasKey);  // the last desk carries no keys
    EXPECT_EQ(LevelSession::get().score, 100);      // score and coins carry over
    EXPECT_EQ(ItemCoinsCount::count(), coins + 10);
    EXPECT_EQ(stockNodes(t).size(), 2u);  // later desks draw no card of their own
    EXPECT_EQ(scene_->gameLayer->getChildByName(LayerWin::nodeName()), nullptr);
}

TEST_F(Table, TheWinCascadePaysEveryStockCardLeftAndOpensTheWonLayer) {
    writeLevel(1, levelJson(kOneFour, 3, "\"bottomCardRewardScores\":[50,70]", ""));
    LayerCardTable* t = start(1);
    const int coins = ItemCoinsCount::count();
    tapAndSettle(t, tableNodes(t).front());
    EXPECT_TRUE(tableNodes(t).empty());
    EXPECT_EQ(LevelSession::get().isForbid, 1);
    EXPECT_EQ(LevelSession::get().leftCardsCount, 2);
    EXPECT_EQ(LevelSession::get().score, 140);  // 2 cards at the score of a combo of 1
    auto* win = dynamic_cast<LayerWin*>(scene_->gameLayer->getChildByName(LayerWin::nodeName()));
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(win->cardTable, t);
    EXPECT_EQ(ItemCoinsCount::count(), coins + 2 * 10 + 100);  // stock coins, then the level's coins
    EXPECT_EQ(getIntValue(keys::level_play_times, 0), 0);
    EXPECT_EQ(LevelSession::get().starsCount, 1);

    win->continueToNextLevel();
    win->continueToNextLevel();
    EXPECT_EQ(currentLevel(), 2);
}

TEST_F(Table, AWinWithAnEmptyStockOpensTheWonLayerAtOnce) {
    writeLevel(1, levelJson(kOneFour, 1));
    LayerCardTable* t = start(1);
    EXPECT_TRUE(stockNodes(t).empty());
    t->onCardTapped(tableNodes(t).front());
    seconds(0.6f);
    EXPECT_NE(scene_->gameLayer->getChildByName(LayerWin::nodeName()), nullptr);
    EXPECT_EQ(LevelSession::get().leftCardsCount, 0);
}

// A step the try before was still waiting for never reaches the new deal.
TEST_F(Table, ARestartDropsTheStepsOfTheTryBefore) {
    writeLevel(30, levelJson(kTwoPairs, 3));
    LayerCardTable* t = start(30);
    bool ran = false;
    t->runAfter(1.0f, [&ran] { ran = true; });
    EXPECT_EQ(t->pendingSteps(), 1);
    engine::NotificationCenter::getInstance()->postNotification("restart_game");
    seconds(2.0f);
    EXPECT_FALSE(ran);
    settle(t);
    EXPECT_EQ(t->pendingSteps(), 0);
    EXPECT_EQ(tableNodes(t).size(), 4u);
}

TEST_F(Table, RestartDealsAgainAndCountsATry) {
    writeLevel(30, levelJson(kTwoPairs, 3));
    LayerCardTable* t = start(30);
    EXPECT_FLOAT_EQ(t->model().difficulty.helpPercent, TableDifficulty::helpPercentFor(30, 1));
    t->onCardTapped(stockNodes(t).front());
    settle(t);
    engine::NotificationCenter::getInstance()->postNotification("restart_game");
    settle(t);
    EXPECT_EQ(tableNodes(t).size(), 4u);
    EXPECT_EQ(stockNodes(t).size(), 2u);
    EXPECT_EQ(wasteNodes(t).size(), 1u);
    EXPECT_EQ(t->model().difficulty.playTimes, 2);
    EXPECT_FLOAT_EQ(t->model().difficulty.helpPercent, TableDifficulty::helpPercentFor(30, 2));
}

TEST_F(Table, ADamagedTryCounterStaysAtTheTop) {
    writeLevel(30, levelJson(kTwoPairs, 3));
    setIntValue(keys::level_play_times, INT_MAX);
    LayerCardTable* t = start(30);
    EXPECT_EQ(t->model().difficulty.playTimes, INT_MAX);
    EXPECT_EQ(getIntValue(keys::level_play_times, 0), INT_MAX);
}

TEST_F(Table, ASecondLossInOnePassOpensOneLostLayer) {
    writeLevel(30, levelJson(kTwoPairs, 3));
    start(30);
    engine::NotificationCenter::getInstance()->postNotification("show_lose");
    engine::NotificationCenter::getInstance()->postNotification("show_lose");
    int lostLayers = 0;
    for (engine::Node* child : scene_->getChildren()) lostLayers += child->getName() == "LayerLose";
    EXPECT_EQ(lostLayers, 1);
    EXPECT_EQ(getIntValue(keys::level_play_times, 0), 1) << "a loss keeps the try counted";
}

// Played end to end by injected touches on the real scene; the touches land on the cards' buttons,
// which come with the card layouts of the asset tree.
class Autoplay : public TableTest {};

TEST_F(Autoplay, WinsAFixtureLevelByTaps) {
    writeLevel(1, levelJson(kTwoPairs, 8));
    const AutoPlayResult r = AutoPlayer::playLevel(1);
    EXPECT_EQ(r.end, AutoPlayResult::End::Won) << AutoPlayer::describe(r);
    EXPECT_EQ(r.tableLeft, 0);
    EXPECT_GE(r.moves, 4);
}

// The one stock card is drawn at the deal; the player breaks the lock (it takes the waste's
// number, so it does not match) and has nothing left.
TEST_F(Autoplay, LosesWhenALockedCardOutlastsTheStock) {
    writeLevel(30, levelJson("[{\"id\":1,\"t\":31,\"special\":{\"num\":4},\"x\":0,\"y\":100}]", 1));
    const AutoPlayResult r = AutoPlayer::playLevel(30, 1);
    EXPECT_EQ(r.end, AutoPlayResult::End::Lost) << AutoPlayer::describe(r);
    EXPECT_EQ(r.stockLeft, 0);
    EXPECT_EQ(r.tableLeft, 1);
    EXPECT_EQ(r.moves, 1);
}

TEST_F(Autoplay, ARangeEndingAtTheLargestLevelNumberStops) {
    engine::FileUtils::getInstance()->setSearchPaths({});
    std::ostringstream out;
    const std::vector<AutoPlayResult> results = AutoPlayer::playRange(INT_MAX, INT_MAX, out);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].level, INT_MAX);
}

// A stuck report says what held the tap back: here every table card's button is off.
TEST_F(Autoplay, ARefusedTapReportsTheTableState) {
    writeLevel(1, levelJson(kTwoPairs, 8));
    LayerCardTable* t = start(1);
    ASSERT_NE(t, nullptr);
    for (const auto& card : t->model().table)
        if (NodeCard* node = t->nodeOf(card.get()); node != nullptr && node->touchButton != nullptr)
            node->touchButton->setEnabled(false);
    AutoTry driver(scene_, AutoTry::careFor(1));
    ASSERT_EQ(driver.play(), AutoTry::End::Stuck);
    EXPECT_NE(driver.reason.find("did nothing"), std::string::npos) << driver.reason;
    EXPECT_NE(driver.reason.find("locked 0"), std::string::npos) << driver.reason;
    EXPECT_NE(driver.reason.find("button off"), std::string::npos) << driver.reason;
    EXPECT_NE(driver.reason.find("over it nothing"), std::string::npos) << driver.reason;
}

// The first 200 generated levels end, won or lost, without a crash or a table that stops answering.
class GeneratedAutoplay : public Autoplay {};

TEST_F(GeneratedAutoplay, FirstTwoHundredLevelsEndWonOrLost) {
    engine::FileUtils::getInstance()->setSearchPaths({});
    int won = 0;
    for (int level = 1; level <= 200; ++level) {
        const AutoPlayResult r = AutoPlayer::playLevel(level);
        ASSERT_NE(r.end, AutoPlayResult::End::Stuck) << AutoPlayer::describe(r);
        won += r.end == AutoPlayResult::End::Won;
    }
    EXPECT_GT(won, 0);
}

}  // namespace
