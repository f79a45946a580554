#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include "app/GameApplication.h"
#include "cardgame/layers/LayerGuide.h"
#include "core/GameClock.h"
#include "core/ItemCoinsCount.h"
#include "core/ItemManager.h"
#include "core/LevelProgress.h"
#include "core/StringPool.h"
#include "engine/base/RandomSource.h"
#include "engine/platform/LocalTime.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "events/board/BoardSetUp.h"
#include "events/board/asiajourney/AsiaJourney.h"
#include "events/board/asiajourney/AsiaJourneyBoostIcon.h"
#include "events/board/asiajourney/AsiaJourneyTask.h"
#include "events/board/asiajourney/LayerAsiaJourney.h"
#include "events/board/asiajourney/LayerAsiaJourneyBuild.h"
#include "events/board/asiajourney/LayerAsiaJourneyChestOpen.h"
#include "events/board/asiajourney/LayerAsiaJourneyEnd.h"
#include "events/board/asiajourney/LayerAsiaJourneyShop.h"
#include "host/TestHost.h"
#include "names/PoolNames.h"
#include "support/StoreFixture.h"
#include "support/TestDriver.h"

namespace {

using namespace peaks::board;
using AJ = AsiaJourney;

class AsiaJourneyBoardTest : public StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        GameApplication::setUpAssets();
        installBoardEvents();
        engine::LocalTime::setLocal(2026, 6, 1, 12, 0, 0);
        setCurrentLevel(40);
        AJ::setEndTime(getNowSecs() + 400000);
        AJ::reset();
        engine::RandomSource::get().fixSeed(7);
    }
    LayerAsiaJourney* open() {
        auto* board = LayerAsiaJourney::create();
        scene->addChild(board, 0, getPoolString(pool::asia_journey_layer));
        seconds(1.0f);
        return board;
    }
    LayerAsiaJourneyBuild* buildScreen() const { return find<LayerAsiaJourneyBuild>(getPoolString(pool::node_191x)); }
    // Rolls and waits for the move and its landing.
    void rollAndLand(LayerAsiaJourney* board) {
        tap(board->rollButton());
        seconds(0.2f);
        for (int i = 0; i < 40 && board->isMoving(); ++i) seconds(0.25f);
        seconds(1.0f);
    }
    engine::SoftwareRenderer* canvas() {
        auto renderer = std::make_unique<engine::SoftwareRenderer>(1280, 720);
        engine::SoftwareRenderer* c = renderer.get();
        engine::Director::getInstance()->setRenderer(std::move(renderer));
        frames(1);
        return c;
    }
    static int count(engine::SoftwareRenderer* c, int x0, int y0, int x1, int y1, bool (*pred)(engine::Color4B)) {
        int n = 0;
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) n += pred(c->getPixel(x, y));
        return n;
    }
    static bool standIn(engine::Color4B c) { return c.r > 120 && c.b > 120 && c.g * 2 < c.r && c.g * 2 < c.b; }
    static bool gold(engine::Color4B c) { return c.r > 220 && c.g > 140 && c.b < 90; }
    static bool green(engine::Color4B c) { return c.g > 140 && c.r < 160 && c.b < 100; }
    static void save(engine::SoftwareRenderer* c, const char* name) {
        if (const char* dir = std::getenv("PEAKS_SHOT_DIR")) c->savePNG(std::string(dir) + "/" + name);
    }
};

// The route is read from the layout: 375 typed cells, seven buildings, the landmark last.
TEST_F(AsiaJourneyBoardTest, TheRouteHasItsCellsBuildingsAndLandmark) {
    LayerAsiaJourney* board = open();
    const auto& types = board->cellTypes();
    ASSERT_EQ(types.size(), 376u);
    EXPECT_EQ(types[0], AJ::kCellStart);
    EXPECT_EQ(types[375], AJ::kCellLandmark);
    int buildings = 0;
    for (int p = 1; p <= 375; ++p) {
        ASSERT_NE(board->cell(p), nullptr) << p;
        if (types[p] >= AJ::kCellFirstBuilding && types[p] < AJ::kCellLandmark) ++buildings;
    }
    EXPECT_EQ(buildings, 7);
}

// Rolls by taps: each moves the piece to the cell the model planned and pays that cell's rule.
TEST_F(AsiaJourneyBoardTest, ARollMovesThePieceAndPaysItsLanding) {
    AJ::addTicket(25);
    LayerAsiaJourney* board = open();
    EXPECT_EQ(AJ::dice(), 2 + 6);
    EXPECT_EQ(AJ::ticket(), 1);
    bool paidCoins = false;
    for (int roll = 0; roll < 8 && AJ::dice() > 0; ++roll) {
        const int from = AJ::getPlayerCell();
        const int coins = ItemCoinsCount::count();
        const int dice = AJ::dice();
        rollAndLand(board);
        // A building screen or chest popup opened by the landing goes away before the next roll.
        const int p = AJ::getPlayerCell();
        const int t = board->cellTypes()[p];
        const int value = AJ::getDieFaceValue(AJ::getDieFace());
        EXPECT_EQ(p - from, AJ::planMove(from, value, board->cellTypes()).steps) << roll;
        EXPECT_EQ(AJ::dice(), dice - 1);
        EXPECT_EQ(board->piece()->getPosition(), board->cell(p)->getPosition());
        const int gained = ItemCoinsCount::count() - coins;
        if (t == AJ::kCellCoins) {
            EXPECT_TRUE(gained == 1000 || gained == 2000) << gained;
            paidCoins = true;
        }
        if (t == AJ::kCellStreet) { EXPECT_EQ(gained, 0); }
        if (t == AJ::kCellChest) {
            seconds(3.0f);
            EXPECT_EQ(find<LayerAsiaJourneyChestOpen>("LayerAsiaJourneyChestOpen"), nullptr);
        }
        if (auto* build = buildScreen()) {
            tap(build->closeButton());
            seconds(1.0f);
        }
        // On an unfinished building the build panel takes the dice panel's place.
        if (board->buildPanel()->isVisible()) break;
    }
    EXPECT_TRUE(paidCoins);
}

// Landing on a building opens its screen; the throw that takes it to 60 pays its coins and the
// bonus-hour rewards once, and later throws on the finished building pay nothing again.
TEST_F(AsiaJourneyBoardTest, ABuildingIsFinishedAndPaidOnce) {
    AJ::setPlayerCell(39);
    AJ::setBuildingLevel(0, 59);
    AJ::addDice(5);
    LayerAsiaJourney* board = open();
    rollAndLand(board);
    ASSERT_EQ(AJ::getPlayerCell(), 40);
    LayerAsiaJourneyBuild* build = buildScreen();
    ASSERT_NE(build, nullptr);
    EXPECT_GE(AJ::getBuildingRewardLeftTime(0), 0);
    const int coins = ItemCoinsCount::count();
    const int cards = ItemManager::getCount(kItemFiveMoreCards);
    const int dice = AJ::dice();
    tap(build->rollButton());
    seconds(0.7f);
    // Stored with the throw's result, before the points land.
    EXPECT_EQ(AJ::getBuildingLevel(0), 60);
    EXPECT_EQ(ItemCoinsCount::count() - coins, 10000);
    EXPECT_EQ(ItemManager::getCount(kItemFiveMoreCards) - cards, 1);
    EXPECT_EQ(AJ::dice(), dice - 1 + 3);
    seconds(9.0f);
    EXPECT_EQ(buildScreen(), nullptr);
    EXPECT_EQ(ItemCoinsCount::count() - coins, 10000);
    // On the finished building the dice panel shows again.
    EXPECT_TRUE(board->dicePanel()->isVisible());
    EXPECT_FALSE(board->buildPanel()->isVisible());
    board->openBuilding();
    seconds(0.5f);
    ASSERT_NE(buildScreen(), nullptr);
    tap(buildScreen()->rollButton());
    seconds(4.0f);
    EXPECT_EQ(ItemCoinsCount::count() - coins, 10000);
    EXPECT_EQ(ItemManager::getCount(kItemFiveMoreCards) - cards, 1);
}

// A pack bought in the shop is granted once, when the host reports it, and shown as credited.
TEST_F(AsiaJourneyBoardTest, AShopPurchaseIsGrantedOnceAndShown) {
    AJ::addDice(-AJ::dice());
    LayerAsiaJourney* board = open();
    // Without dice the ticket panel shows; the boost icon on show opens its shop.
    EXPECT_FALSE(board->dicePanel()->isVisible());
    EXPECT_TRUE(board->ticketPanel()->isVisible());
    AsiaJourneyBoostIcon* icon = board->extraCoinsIcon()->isShownNow() ? board->extraCoinsIcon() : board->superDiceIcon();
    ASSERT_TRUE(icon->isShownNow());
    tap(icon->button());
    seconds(0.5f);
    auto* shop = find<LayerAsiaJourneyShop>(getPoolString(pool::node_1008x));
    if (shop == nullptr) shop = find<LayerAsiaJourneyShop>("LayerAsiaJourneyShopSuperDice");
    ASSERT_NE(shop, nullptr);
    const int product = (shop->extraCoins() ? LayerAsiaJourneyShop::kFirstCoinsPack : LayerAsiaJourneyShop::kFirstDicePack) + 1;
    const int wild = ItemManager::getCount(kItemWildCard);
    host_.scriptPurchase(host::PurchaseOutcome::CompleteTwice);
    tap(shop->buyButton(1));
    for (int i = 0; i < 3; ++i) poll();
    const int packDice = product == 41 ? 9 : 12;
    EXPECT_EQ(AJ::dice(), packDice + LayerAsiaJourneyShop::kCompleteDice);
    EXPECT_EQ(ItemManager::getCount(kItemWildCard) - wild, product == 41 ? 4 : 3);
    EXPECT_GT(shop->extraCoins() ? AJ::getExtraCoinsLeftTime() : AJ::getSuperDiceLeftTime(), 1790);
    auto* done = find<LayerAsiaJourneyShopComplete>(shop->extraCoins() ? "LayerAsiaJourneyShopExtraCoinsComplete"
                                                                      : "LayerAsiaJourneyShopSuperDiceComplete");
    ASSERT_NE(done, nullptr);
    EXPECT_EQ(done->shownItems(), 3);
    tap(done->okButton());
    seconds(1.0f);
    auto* more = find<LayerAsiaJourneyShopCompleteDice>("LayerAsiaJourneyShopCompleteDice");
    ASSERT_NE(more, nullptr);
    EXPECT_EQ(more->shownItems(), 1);
    EXPECT_EQ(AJ::dice(), packDice + LayerAsiaJourneyShop::kCompleteDice);
}

// A roll on the landmark builds it; at 100 the journey-end popup pays once and a new journey starts.
TEST_F(AsiaJourneyBoardTest, TheLandmarkAtTopEndsThePaidJourney) {
    AJ::setPlayerCell(375);
    AJ::setBuildingLevel(AJ::kLandmark, 99);
    AJ::addEventCoins(7000);
    LayerAsiaJourney* board = open();
    EXPECT_FALSE(board->piece()->isVisible());
    EXPECT_TRUE(board->dicePanel()->isVisible());
    EXPECT_TRUE(board->rollButton()->isVisible());
    const int dice = AJ::dice();
    rollAndLand(board);
    EXPECT_EQ(AJ::dice(), dice - 1);
    seconds(2.0f);
    EXPECT_EQ(AJ::getBuildingLevel(AJ::kLandmark), 100);
    auto* win = find<LayerAsiaJourneyWin>(getPoolString(pool::asia_journey_journey_end_csb));
    ASSERT_NE(win, nullptr);
    seconds(4.0f);
    EXPECT_EQ(win->counter()->getString(), "107,000");
    engine::SoftwareRenderer* c = canvas();
    save(c, "asia_journey_end.png");
    EXPECT_EQ(count(c, 0, 0, 1279, 719, standIn), 0);
    const int coins = ItemCoinsCount::count();
    tap(win->button());
    seconds(0.1f);
    EXPECT_EQ(ItemCoinsCount::count() - coins, 107000);
    EXPECT_EQ(AJ::getPlayerCell(), 0);
    EXPECT_EQ(AJ::getEventCoins(), 0);
    seconds(3.0f);
    auto* restart = find<LayerAsiaJourneyRestart>("LayerAsiaJourneyRestart");
    ASSERT_NE(restart, nullptr);
    tap(restart->okButton());
    seconds(1.0f);
    EXPECT_EQ(ItemCoinsCount::count() - coins, 107000);
    EXPECT_TRUE(board->piece()->isVisible());
    EXPECT_EQ(board->piece()->getPosition(), board->cell(0)->getPosition());
}

// Leaving in the middle of a move keeps every cell reached; the board opened again shows the
// piece there, with the dice and tickets as they were.
TEST_F(AsiaJourneyBoardTest, LeavingMidMoveKeepsTheCellsReached) {
    AJ::addDice(3);
    AJ::addTicket(5);
    LayerAsiaJourney* board = open();
    tap(board->rollButton());
    seconds(1.3f);
    const int reached = AJ::getPlayerCell();
    EXPECT_GT(reached, 0);
    board->removeFromParent();
    seconds(3.0f);
    EXPECT_EQ(AJ::getPlayerCell(), reached);
    restart();
    installBoardEvents();
    EXPECT_EQ(AJ::getPlayerCell(), reached);
    EXPECT_EQ(AJ::dice(), 4);
    EXPECT_EQ(AJ::ticket(), 5);
    LayerAsiaJourney* again = open();
    EXPECT_EQ(again->piece()->getPosition(), again->cell(reached)->getPosition());
}

// The route stops at the side panel, wherever the board has scrolled: no cell shows beyond it, the
// ones before it show; the header writes the journey's coins in full.
TEST_F(AsiaJourneyBoardTest, TheRouteEndsAtTheSidePanelAndTheCoinsAreWrittenInFull) {
    for (const int at : {0, 40, 200}) {
        AJ::setPlayerCell(at);
        AJ::setEventCoins(12500);
        LayerAsiaJourney* board = open();
        int before = 0;
        for (int p = 0; p < AJ::kCells; ++p) {
            engine::Node* c = board->cell(p);
            if (c == nullptr) continue;
            const float x = c->convertToWorldSpace(engine::Vec2(0, 0)).x;
            if (x > 1100) { EXPECT_FALSE(c->isVisible()) << at << " " << p; }
            if (x > 0 && x < 1000) {
                EXPECT_TRUE(c->isVisible()) << at << " " << p;
                ++before;
            }
        }
        EXPECT_GT(before, 8) << at;
        bool coins = false;
        std::function<void(engine::Node*)> gather = [&](engine::Node* n) {
            if (auto* t = dynamic_cast<engine::ui::Text*>(n)) coins = coins || t->getString() == "+12,500";
            for (engine::Node* k : n->getChildren()) gather(k);
        };
        gather(board);
        EXPECT_TRUE(coins) << at;
        board->removeFromParent();
        frames(1);
    }
}

// Before the journey's guides have begun, a chest's balloon waits for the player's tap (not taken
// in its first moments), then carries the piece forward and the popup goes.
TEST_F(AsiaJourneyBoardTest, AFirstBalloonFromAChestWaitsForATap) {
    LayerAsiaJourney* board = open();
    AJ::setGuideStep(0);
    LayerAsiaJourneyChestOpen* chest = nullptr;
    for (int seed = 1; seed < 400 && chest == nullptr; ++seed) {
        engine::RandomSource::get().fixSeed(seed);
        auto* c = LayerAsiaJourneyChestOpen::create();
        ASSERT_NE(c, nullptr);
        if (c->entry() == AJ::kChestBalloon) {
            chest = c;
            scene->addChild(chest, 3, "LayerAsiaJourneyChestOpen");
        }
    }
    ASSERT_NE(chest, nullptr);
    ASSERT_NE(chest->button(), nullptr);
    const int cell = AJ::getPlayerCell(), steps = board->balloonSteps();
    ASSERT_GT(steps, 0);
    seconds(1.0f);
    tap(chest->button());
    seconds(4.0f);
    EXPECT_EQ(find<LayerAsiaJourneyChestOpen>("LayerAsiaJourneyChestOpen"), chest);
    EXPECT_EQ(AJ::getPlayerCell(), cell);
    tap(chest->button());
    seconds(1.2f);
    EXPECT_EQ(find<LayerAsiaJourneyChestOpen>("LayerAsiaJourneyChestOpen"), nullptr);
    seconds(1.0f);
    EXPECT_EQ(AJ::getPlayerCell(), cell + steps);
}

// On a scene with a guide layer the journey's first steps are guided, each once and in order.
TEST_F(AsiaJourneyBoardTest, TheFirstStepsAreGuidedOnce) {
    auto* guide = peaks::cardgame::LayerGuide::create();
    scene->addChild(guide, 5);
    LayerAsiaJourney* board = open();
    EXPECT_EQ(AJ::getGuideStep(), 1);
    ASSERT_NE(guide->textLabel, nullptr);
    EXPECT_EQ(guide->textLabel->getString(), "Tap the die to roll and travel across Asia!");
    // The guide's tap goes away with it (a headless run has no view to pass it on), then the die rolls.
    tap(board->rollButton());
    EXPECT_FALSE(guide->isVisible());
    tap(board->rollButton());
    seconds(0.2f);
    EXPECT_TRUE(board->isMoving());
    for (int i = 0; i < 40 && board->isMoving(); ++i) seconds(0.25f);
    seconds(1.0f);
    const int t = board->cellTypes()[AJ::getPlayerCell()];
    if (t < AJ::kCellFirstBuilding) { EXPECT_EQ(AJ::getGuideStep(), 2); }
    board->removeFromParent();
    open();
    EXPECT_LE(AJ::getGuideStep(), 2);
}

// A finished task is claimed from the board's icon: paid, counted and replaced at the tap, so a
// second tap during the flights pays nothing more.
TEST_F(AsiaJourneyBoardTest, AFinishedTaskIsClaimedOnce) {
    AJ::setTaskProgress(AJ::getTaskTarget() + 5);
    LayerAsiaJourney* board = open();
    auto* icon = dynamic_cast<AsiaJourneyTaskIcon*>(board->getChildByName("AsiaJourneyTaskIcon"));
    ASSERT_NE(icon, nullptr);
    tap(icon->button());
    seconds(0.5f);
    auto* task = find<LayerAsiaJourneyTask>("LayerAsiaJourneyTask");
    ASSERT_NE(task, nullptr);
    const int dice = AJ::dice(), cards = ItemManager::getCount(kItemFiveMoreCards);
    tap(task->claimButton());
    frames(2);
    tap(task->claimButton());
    seconds(2.0f);
    EXPECT_EQ(AJ::dice() - dice, 3);
    EXPECT_EQ(ItemManager::getCount(kItemFiveMoreCards) - cards, 1);
    EXPECT_EQ(AJ::getTasksDone(), 1);
    EXPECT_EQ(AJ::getTaskProgress(), 0);
    EXPECT_NE(find<LayerAsiaJourneyTask>("LayerAsiaJourneyTask"), nullptr);
}

// A task whose time ran out is replaced when the popup opens, and the notice says so.
TEST_F(AsiaJourneyBoardTest, AnExpiredTaskIsReplacedWithItsNotice) {
    AJ::setConfig(AJ::kTaskEnd, getNowSecs());
    auto* task = LayerAsiaJourneyTask::create();
    scene->addChild(task, 3, "LayerAsiaJourneyTask");
    seconds(0.5f);
    EXPECT_EQ(AJ::getTaskLeftTime(), AJ::kTaskTime);
    EXPECT_NE(find<LayerAsiaJourneyTaskExpired>("LayerAsiaJourneyTaskExpired"), nullptr);
}

TEST_F(AsiaJourneyBoardTest, TheTaskTextNamesItsTarget) {
    struct Case {
        int kind, target;
        const char* text;
    };
    const Case cases[] = {{0, 31, "Move 31 steps"},           {1, 12, "Roll the dice 12 times"},
                          {2, 90, "Roll a total of 90"},       {3, 12000, "Collect 12,000 coins on the board"},
                          {4, 3, "Open 3 chests"}};
    for (const Case& c : cases) {
        AJ::setConfig(AJ::kTaskKind, c.kind);
        AJ::setConfig(AJ::kTaskTarget, c.target);
        EXPECT_EQ(LayerAsiaJourneyTask::taskText(), c.text);
    }
}

// What a player sees on opening: the route with its cells and piece, the side panel with the
// die ready, nothing drawn as the missing-picture stand-in.
TEST_F(AsiaJourneyBoardTest, TheBoardAsDrawn) {
    AJ::addDice(3);
    open();
    engine::SoftwareRenderer* c = canvas();
    save(c, "asia_journey_board.png");
    EXPECT_EQ(count(c, 0, 0, 1279, 719, standIn), 0);
    EXPECT_GT(count(c, 1040, 150, 1260, 570, green), 2000);  // the roll button
    EXPECT_GT(count(c, 0, 100, 1000, 600, gold), 200);        // coin cells on the route
}

TEST_F(AsiaJourneyBoardTest, TheBuildingScreenAsDrawn) {
    AJ::setPlayerCell(40);
    AJ::setBuildingLevel(0, 30);
    AJ::startBuildingRewardTime(0);
    LayerAsiaJourney* board = open();
    board->openBuilding();
    seconds(1.0f);
    ASSERT_NE(buildScreen(), nullptr);
    EXPECT_FLOAT_EQ(buildScreen()->levelBar()->getPercent(), 50.0f);
    engine::SoftwareRenderer* c = canvas();
    save(c, "asia_journey_building.png");
    EXPECT_EQ(count(c, 0, 0, 1279, 719, standIn), 0);
}

}  // namespace
