/*
 * Plays the monopoly board through its layer: buttons are tapped or methods called, time is run
 * forward, and then the stored model, the popups and the picture are checked. Most tests prepare
 * cash, dice, position or finished stages before opening the board, which builds its view from
 * that state. Rewards are often tapped or collected twice, because the model has to pay at once
 * and only once while the animations are still running. Waits after each step let moves and popups
 * finish before the next check.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/GameApplication.h"
#include "core/GameClock.h"
#include "core/ItemCoinsCount.h"
#include "core/ItemManager.h"
#include "core/LevelProgress.h"
#include "engine/base/RandomSource.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/LocalTime.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/ui/Button.h"
#include "events/board/monopoly/LayerMonopoly.h"
#include "core/HomeHooks.h"
#include "engine/ui/Text.h"
#include "events/board/monopoly/LayerMonopolyIcon.h"
#include "events/board/monopoly/LayerMonopolyItems.h"
#include "events/board/monopoly/LayerMonopolyReward3Box.h"
#include "events/board/monopoly/Monopoly.h"
#include "support/StoreFixture.h"
#include "support/TestDriver.h"

namespace {

using MO = Monopoly;

class MonopolyBoardTest : public StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        GameApplication::setUpAssets();
        engine::LocalTime::setLocal(2026, 6, 1, 12, 0, 0);
        setCurrentLevel(40);
        MO::setEndTime(getNowSecs() + 400000);
        // A fixed seed repeats the same throws and landings in each run.
        engine::RandomSource::get().fixSeed(5);
    }
    // The name is the one under which the tests look for the layer after closing it. The wait lets
    // the board come in before it is tapped.
    LayerMonopoly* open() {
        auto* board = LayerMonopoly::create();
        scene->addChild(board, 0, "layerMonopoly");
        seconds(1.5f);
        return board;
    }
    // Searches direct children only and returns the first of the type. Null means that no such
    // popup is open, which tests also use to see that one has gone.
    template <class T>
    T* popup(engine::Node* board) {
        for (engine::Node* c : board->getChildren())
            if (auto* p = dynamic_cast<T*>(c)) return p;
        return nullptr;
    }
    std::unique_ptr<engine::SoftwareRenderer> renderer_;
    // The director owns the renderer, so the returned pointer is good only until another renderer
    // is set, for example by calling this again. One frame is run so that there is a picture to
    // read.
    engine::SoftwareRenderer* canvas() {
        auto renderer = std::make_unique<engine::SoftwareRenderer>(1280, 720);
        engine::SoftwareRenderer* c = renderer.get();
        engine::Director::getInstance()->setRenderer(std::move(renderer));
        frames(1);
        return c;
    }
    // Both corners are included, so 0, 0 to 1279, 719 covers the whole picture.
    static int count(engine::SoftwareRenderer* c, int x0, int y0, int x1, int y1, bool (*pred)(engine::Color4B)) {
        int n = 0;
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) n += pred(c->getPixel(x, y));
        return n;
    }
    // The four colour tests do not overlap: this one needs blue above 120 and the others need it
    // below 100, while green and red levels keep gold, red and green apart.
    static bool standIn(engine::Color4B c) { return c.r > 120 && c.b > 120 && c.g * 2 < c.r && c.g * 2 < c.b; }
    static bool gold(engine::Color4B c) { return c.r > 220 && c.g > 140 && c.b < 90; }
    static bool red(engine::Color4B c) { return c.r > 190 && c.g < 110 && c.b < 100; }
    static bool green(engine::Color4B c) { return c.g > 140 && c.r < 160 && c.b < 100; }
    // Pictures are written only when the environment names a directory; the checks do not depend
    // on them.
    static void save(engine::SoftwareRenderer* c, const char* name) {
        if (const char* dir = std::getenv("PEAKS_SHOT_DIR")) c->savePNG(std::string(dir) + "/" + name);
    }
};

TEST_F(MonopolyBoardTest, ARollMovesThePieceAndPaysEveryStep) {
    MO::addTickets(13);
    LayerMonopoly* board = open();
    // Opening the board converts the tickets: 12 of the 13 add three dice to the starting three,
    // and one ticket stays.
    EXPECT_EQ(MO::getDiceCount(), 6);
    EXPECT_EQ(MO::tickets(), 1);
    ASSERT_NE(board->rollButton(), nullptr);
    EXPECT_TRUE(board->rollButton()->isVisible());
    int rolls = 0;
    // Roll until a plain landing (no popup, no plane), checking each move.
    while (rolls < 5) {
        const int before = MO::position();
        const int cash = MO::cash();
        // At most five rolls are made with six dice, so the loop never runs out of them.
        tap(board->rollButton());
        seconds(0.1f);
        EXPECT_TRUE(board->isMoving());
        seconds(8.0f);
        ++rolls;
        EXPECT_FALSE(board->isMoving());
        EXPECT_EQ(MO::getDiceCount(), 6 - rolls);
        // The ring has 24 squares. Adding 24 keeps the result positive across the start: from 20
        // to 3 is (3 - 20 + 24) % 24 = 7.
        const int moved = (MO::position() - before + 24) % 24;
        EXPECT_GE(moved, 2);
        EXPECT_LE(moved, 12 + (before + moved == 18 ? 12 : 0) + 12);
        // Two is the shortest throw and a step pays at least 185, so the cash grows by 370 or
        // more.
        EXPECT_GE(MO::cash(), cash + 185 * 2);
        EXPECT_EQ(board->piece()->getPosition(), board->square(MO::position())->getPosition());
        // A box popup is opened, collected and given time to leave, so that it does not stand in
        // the way of the next roll.
        if (auto* boxes = popup<LayerMonopolyReward3Box>(board)) {
            boxes->openBox(0);
            boxes->collect();
            seconds(3.0f);
        }
        seconds(3.0f);
        // Once the cash covers the next stage, the build button takes the place of the roll button
        // and the loop cannot go on tapping it.
        if (MO::canBuild()) break;
    }
    EXPECT_EQ(popup<LayerMonopolyReward3Box>(board), nullptr);
}

TEST_F(MonopolyBoardTest, ABuildIsPaidAndCountedAtOnceAndItsRewardGrantedOnce) {
    // The first stage costs 3000, so 3500 is enough to offer the build and leaves 500 after it.
    MO::addCash(3500);
    LayerMonopoly* board = open();
    ASSERT_NE(board->buildButton(), nullptr);
    EXPECT_FALSE(board->rollButton()->isVisible());
    const int coins = ItemCoinsCount::count();
    const int dice = MO::getDiceCount();
    tap(board->buildButton());
    // Count and cash are checked right after the tap, before the construction has played: leaving
    // the board early must not lose a stage that has been paid.
    EXPECT_EQ(MO::finishCount(), 1);
    EXPECT_EQ(MO::cash(), 500);
    // A second tap during the construction builds nothing more.
    tap(board->buildButton());
    EXPECT_EQ(MO::finishCount(), 1);
    seconds(4.0f);
    auto* items = popup<LayerMonopolyItems>(board);
    ASSERT_NE(items, nullptr);
    EXPECT_TRUE(board->stagePicture(0)->isVisible());
    // The booster's kind is read from the popup, so the test holds whichever one was drawn.
    const int booster = items->rewards()[1].kind;
    const int boosters = ItemManager::getCount(booster);
    tap(items->button());
    EXPECT_EQ(ItemCoinsCount::count(), coins + 2000);
    EXPECT_EQ(MO::getDiceCount(), dice + 1);
    EXPECT_EQ(ItemManager::getCount(booster), boosters + 1);
    // The popup is still there after the first tap, and a second one must not pay again.
    tap(items->button());
    seconds(3.0f);
    EXPECT_EQ(popup<LayerMonopolyItems>(board), nullptr);
    EXPECT_EQ(MO::getDiceCount(), dice + 1);
    EXPECT_EQ(ItemManager::getCount(booster), boosters + 1);
    // The roll button is back now the next stage costs more than the cash.
    EXPECT_TRUE(board->rollButton()->isVisible());
}

TEST_F(MonopolyBoardTest, TheBigRewardPaysOnceAndTheBoardKeepsItsStateAcrossVisits) {
    // Twelve finished stages make the board complete, so it opens with the big reward in place of
    // rolling or building.
    store()->setIntegerForKey("monopoly_finish_count", 12);
    MO::addExtraCoins(5000);
    LayerMonopoly* board = open();
    ASSERT_NE(board->bigReward(), nullptr);
    EXPECT_FALSE(board->rollButton()->isVisible());
    EXPECT_EQ(board->buildPanel() == nullptr || !board->buildPanel()->isVisible(), true);
    engine::SoftwareRenderer* c = canvas();
    save(c, "monopoly_big_reward.png");
    EXPECT_EQ(count(c, 0, 0, 1279, 719, standIn), 0);
    EXPECT_GT(count(c, 520, 230, 760, 420, gold), 1500) << "chest and coins";
    EXPECT_GT(count(c, 520, 490, 760, 580, green), 3000) << "collect button";
    const int coins = ItemCoinsCount::count();
    tap(board->collectButton());
    tap(board->collectButton());
    // 40000 for the board and the 5000 extra coins are paid once for two taps. The new run starts
    // with no stage built and three dice.
    EXPECT_EQ(ItemCoinsCount::count(), coins + 45000);
    EXPECT_EQ(MO::finishCount(), 0);
    EXPECT_EQ(MO::getDiceCount(), 3);
    seconds(2.0f);
    EXPECT_EQ(board->bigReward(), nullptr);
    // Leave and come back: the new run stands as stored.
    MO::addCash(1200);
    MO::setPosition(9);
    board->close();
    seconds(1.0f);
    EXPECT_EQ(scene->getChildByName("layerMonopoly"), nullptr);
    board = open();
    EXPECT_EQ(board->piece()->getPosition(), board->square(9)->getPosition());
    EXPECT_EQ(MO::cash(), 1200);
    EXPECT_TRUE(board->rollButton()->isVisible());
}

TEST_F(MonopolyBoardTest, ScreenshotShowsTheRingStagesAndPanelsWithoutStandIns) {
    store()->setIntegerForKey("monopoly_finish_count", 5);
    // Enough cash for the stage after the five built ones, so the build panel is part of the
    // picture.
    MO::addCash(20000);
    MO::setPosition(4);
    LayerMonopoly* board = open();
    ASSERT_NE(board->buildPanel(), nullptr);
    EXPECT_TRUE(board->buildPanel()->isVisible());
    seconds(1.0f);
    engine::SoftwareRenderer* c = canvas();
    save(c, "monopoly_board.png");
    EXPECT_EQ(count(c, 0, 0, 1279, 719, standIn), 0);
    // The pawn on square 4 of the bottom row (picture y runs down).
    EXPECT_GT(count(c, 500, 570, 560, 650, red), 300) << "pawn";
    // Gold squares: start, coins.
    EXPECT_GT(count(c, 80, 560, 180, 660, gold), 2000) << "start square";
}

TEST_F(MonopolyBoardTest, ScreenshotOfTheBuildPanelOverTheNextStage) {
    // Exactly the price of the first stage: equal cash already brings up the panel.
    MO::addCash(3000);
    LayerMonopoly* board = open();
    seconds(1.0f);
    engine::SoftwareRenderer* c = canvas();
    save(c, "monopoly_build_panel.png");
    EXPECT_EQ(count(c, 0, 0, 1279, 719, standIn), 0);
    ASSERT_NE(board->buildPanel(), nullptr);
    EXPECT_TRUE(board->buildPanel()->isVisible());
}

TEST_F(MonopolyBoardTest, TheFourBoxesPayOnlyTheOpenedOnesAndAtMostThree) {
    LayerMonopoly* board = open();
    auto* boxes = LayerMonopolyReward3Box::create();
    ASSERT_NE(boxes, nullptr);
    // The popup is added by hand, so the test does not depend on a roll landing on its square.
    board->addChild(boxes, 1);
    seconds(2.0f);
    tap(boxes->box(0).button);
    tap(boxes->box(2).button);
    EXPECT_EQ(boxes->openedCount(), 2);
    tap(boxes->box(3).button);
    // The third opening ends the choice: the count goes from 2 straight to 4, and box 1 can no
    // longer be opened.
    EXPECT_EQ(boxes->openedCount(), 4);
    tap(boxes->box(1).button);
    EXPECT_FALSE(boxes->box(1).opened);
    seconds(1.5f);
    engine::SoftwareRenderer* c = canvas();
    save(c, "monopoly_four_boxes.png");
    EXPECT_EQ(count(c, 0, 0, 1279, 719, standIn), 0);
    // The collect button has come in under the boxes.
    EXPECT_GT(count(c, 520, 490, 760, 580, green), 3000) << "collect button";
    // Each opened box pays its count of its kind once; box 1 stays closed and pays nothing.
    std::vector<int> before(15), expected(15);
    // Coins have a counter of their own, so they are read apart from the other kinds.
    for (int k = 0; k < 15; ++k) before[k] = expected[k] = k == kItemCoins ? ItemCoinsCount::count() : ItemManager::getCount(k);
    for (int i : {0, 2, 3}) {
        const int k = boxes->box(i).kind;
        const bool timed = k >= 7 && k <= 10;
        // Boxes of the same kind add up: counts of 1 and 2 raise the expected number by 3. Kinds
        // that run for a time, and unlimited lives, are left out here and skipped in the
        // comparison.
        if (!timed && k != kItemUnlimitedLives) expected[k] += boxes->box(i).count;
    }
    // The second call must find everything paid already.
    boxes->collect();
    boxes->collect();
    for (int k = 0; k < 15; ++k) {
        if ((k >= 7 && k <= 10) || k == kItemUnlimitedLives || k == 12) continue;
        EXPECT_EQ(k == kItemCoins ? ItemCoinsCount::count() : ItemManager::getCount(k), expected[k]) << "kind " << k;
    }
    seconds(3.0f);
    EXPECT_EQ(popup<LayerMonopolyReward3Box>(board), nullptr);
}

TEST_F(MonopolyBoardTest, WithTheLastDieUsedTheNoDicePanelSendsThePlayerToALevel) {
    // Leaves one of the three starting dice for the roll below.
    MO::addDice(-2);
    LayerMonopoly* board = open();
    EXPECT_FALSE(board->noDicePanel()->isVisible());
    tap(board->rollButton());
    seconds(12.0f);
    // Finish any landing popup so the board settles.
    if (auto* boxes = popup<LayerMonopolyReward3Box>(board)) {
        // Collecting without opening a box closes the popup and pays nothing.
        boxes->collect();
        seconds(3.0f);
    }
    seconds(3.0f);
    // A landing can give a die back, and then the panel has no reason to show, so the rest is
    // skipped.
    if (MO::getDiceCount() > 0) GTEST_SKIP() << "the landing paid a die";
    EXPECT_TRUE(board->noDicePanel()->isVisible());
    EXPECT_FALSE(board->rollButton()->isVisible());
    tap(board->playButton());
    EXPECT_EQ(layerToShow(), kLayerPlayLevel);
    // A roll without a die does nothing.
    const int pos = MO::position();
    // Called directly because the button is hidden; the model itself has to refuse the roll.
    board->roll();
    seconds(3.0f);
    EXPECT_EQ(MO::position(), pos);
}

TEST_F(MonopolyBoardTest, TheIconShowsTheDiceAvailableAndOpensOneBoard) {
    auto* place = engine::Node::create();
    scene->addChild(place);
    auto* icon = LayerMonopolyIcon::create();
    icon->bindIconNode(place, scene);
    EXPECT_TRUE(place->isVisible());
    ASSERT_NE(icon->badgeText(), nullptr);
    EXPECT_EQ(icon->badgeText()->getString(), "3");
    // Tickets count on the badge before any conversion: 12 of them add three dice to the three
    // shown. The icon refreshes about once a second, hence the wait of 1.1.
    MO::addTickets(12);
    seconds(1.1f);
    EXPECT_EQ(icon->badgeText()->getString(), "6");
    tap(icon->button());
    // The second tap comes before a frame has run and must not add another board.
    tap(icon->button());
    frames(2);
    int boards = 0;
    for (engine::Node* c : scene->getChildren()) boards += dynamic_cast<LayerMonopoly*>(c) != nullptr;
    EXPECT_EQ(boards, 1);
    // Over, the icon hides.
    MO::setEndTime(getNowSecs() - 1);
    seconds(1.1f);
    EXPECT_FALSE(place->isVisible());
}

TEST_F(MonopolyBoardTest, ALayoutWithoutItsChildrenGivesABoardThatDoesNothingWithoutCrashing) {
    const std::filesystem::path dir = dir_ / "stripped";
    std::filesystem::create_directories(dir);
    // The layout holds a root and one panel, so lookups for buttons, squares and the piece find
    // nothing.
    std::ofstream(dir / "monopoly_board.csb") << R"({"node": {"name": "root", "children": [{"name": "panel_frame"}]}})";
    engine::FileUtils* files = engine::FileUtils::getInstance();
    std::vector<std::string> paths = files->getSearchPaths();
    // The first search path wins, so this file is found before the real layout of the same name.
    paths.insert(paths.begin(), dir.string());
    files->setSearchPaths(paths);
    MO::addCash(9000);
    store()->setIntegerForKey("monopoly_finish_count", 3);
    LayerMonopoly* board = open();
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->rollButton(), nullptr);
    EXPECT_EQ(board->piece(), nullptr);
    const int dice = MO::getDiceCount();
    // Neither button exists, so roll and build are called directly. The long waits give their
    // sequences time to end without nodes to animate.
    board->roll();
    seconds(15.0f);
    EXPECT_FALSE(board->isMoving());
    board->build();
    seconds(6.0f);
    board->reloadBoard();
    board->refreshDicePanel();
    // The roll still moved and paid in the model; the build still paid and counted.
    EXPECT_NE(MO::position(), 0);
    // The roll takes a die but the landing may return one, so only an upper limit is certain. The
    // build adds one stage to the three stored.
    EXPECT_LE(MO::getDiceCount(), dice);
    EXPECT_EQ(MO::finishCount(), 4);
    board->close();
    seconds(1.0f);
}

}  // namespace
