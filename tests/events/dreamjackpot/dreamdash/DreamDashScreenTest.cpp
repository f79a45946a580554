#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/GameApplication.h"
#include "core/GameClock.h"
#include "core/ItemCoinsCount.h"
#include "core/ItemManager.h"
#include "core/KeyValue.h"
#include "core/LevelProgress.h"
#include "core/StringPool.h"
#include "engine/base/RandomSource.h"
#include "engine/platform/LocalTime.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "events/dreamjackpot/dreamdash/DreamDashPopup.h"
#include "events/dreamjackpot/dreamdash/DreamDashSetUp.h"
#include "events/dreamjackpot/dreamdash/DreamDashViews.h"
#include "events/dreamjackpot/dreamdash/GameDreamDash.h"
#include "events/dreamjackpot/dreamdash/GameDreamDashLevel.h"
#include "events/dreamjackpot/dreamdash/LayerDreamDashShop.h"
#include "eventkit/EventPurchase.h"
#include "core/Language.h"
#include "core/LanguageIndex.h"
#include "core/events/ActivitiesManager.h"
#include "host/TestHost.h"
#include "names/KeyNames.h"
#include "names/PoolNames.h"
#include "support/StoreFixture.h"
#include "support/TestDriver.h"

namespace {

using namespace peaks::dreamdash;

class DreamDashScreenTest : public StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        GameApplication::setUpAssets();
        engine::LocalTime::setLocal(2026, 6, 1, 12, 0, 0);
        setCurrentLevel(40);
        installDreamDash();
        GameDreamDash::reset();
        engine::RandomSource::get().fixSeed(7);
    }
    GameDreamDash* openBoard() {
        auto* board = dynamic_cast<GameDreamDash*>(openLayer(kLayerDreamDash, getPoolString(pool::dream_dash_layer)));
        seconds(1.5f);
        return board;
    }
    template <class T>
    T* childOf(engine::Node* parent) {
        for (engine::Node* c : parent->getChildren())
            if (auto* p = dynamic_cast<T*>(c)) return p;
        return nullptr;
    }
};

// The very first roll is 2 and 4: six steps, each paying 11..19, onto square 6 whose 200 board
// money flies to the bar too; the board stays busy until the last flight has arrived.
TEST_F(DreamDashScreenTest, TheFirstRollWalksSixSquaresAndPaysEveryStepAndTheMoneyTool) {
    GameDreamDash* board = openBoard();
    ASSERT_NE(board, nullptr);
    ASSERT_NE(board->rollButton(), nullptr);
    EXPECT_TRUE(board->rollButton()->isVisible());
    tap(board->rollButton());
    EXPECT_TRUE(board->isBusy());
    EXPECT_EQ(GameDreamDash::getDiceCount(), 2);
    seconds(0.5f);
    // A second roll, a close or a shop while the move runs does nothing.
    tap(board->rollButton());
    tap(board->closeButton());
    tap(board->shopButton());
    EXPECT_EQ(GameDreamDash::getDiceCount(), 2);
    EXPECT_FALSE(board->isClosing());
    EXPECT_EQ(childOf<LayerDreamDashShop>(board), nullptr);
    seconds(6.0f);
    EXPECT_FALSE(board->isBusy());
    EXPECT_EQ(board->arrowIndex(), 6);
    EXPECT_EQ(getIntValue(keys::m_arrowIndex, 0), 6);
    const int money = getIntValue(keys::collect_money, 0);
    EXPECT_GE(money, 6 * 11 + 200);
    EXPECT_LE(money, 6 * 19 + 200);
    EXPECT_NEAR(board->moneyBar()->getPercent(), money * 100 / 2400, 1);
    EXPECT_EQ(board->arrow()->getPositionX(), GameDreamDash::squarePoint(6).x);
    // The next roll is the player's to make again.
    tap(board->rollButton());
    EXPECT_TRUE(board->isBusy());
    EXPECT_EQ(GameDreamDash::getDiceCount(), 1);
}

// A bar two flights short of full: the move's last flight completes the board, whose popup counts
// the total, adds the gold stars and advances the board; its claim pays the coins once and the
// level map then plays the next board's unlock.
TEST_F(DreamDashScreenTest, ACompletedBoardPaysItsTotalOnceAndTheMapAdvances) {
    setBoolValue(keys::firstDashTool, true);
    setIntValue(keys::collect_money, 2395);
    setIntValue(keys::show_reward_times, 2);
    setIntValue(keys::gold_star_(0), 3000);
    GameDreamDash* board = openBoard();
    ASSERT_NE(board, nullptr);
    const int coins = ItemCoinsCount::count();
    tap(board->rollButton());
    seconds(8.0f);
    ASSERT_NE(board->boardCompletePopup(), nullptr);
    EXPECT_EQ(GameDreamDash::boardLevel(), 1);
    EXPECT_TRUE(getBoolValue(keys::showDiceLevelAni, false));
    auto* claim = ui::Screen::child<engine::ui::Button>(board->boardCompletePopup()->panel(), {pool::claim_button});
    ASSERT_NE(claim, nullptr);
    seconds(3.0f);
    ASSERT_TRUE(claim->isEnabled());
    tap(claim);
    tap(claim);
    seconds(4.0f);
    EXPECT_EQ(ItemCoinsCount::count() - coins, 12000 + 3000);
    EXPECT_EQ(scene->getChildByName(getPoolString(pool::dream_dash_layer)), nullptr);

    auto* map = dynamic_cast<GameDreamDashLevel*>(openLayer(kLayerDreamDashLevel, getPoolString(pool::dream_dash_level_layer)));
    ASSERT_NE(map, nullptr);
    frames(2);
    EXPECT_FALSE(map->boardButton(1)->isEnabled());
    seconds(2.2f);
    EXPECT_TRUE(map->boardButton(1)->isEnabled());
    // The completed board does nothing; the next one opens the board.
    tap(map->boardButton(0));
    EXPECT_FALSE(map->isClosing());
    tap(map->boardButton(1));
    EXPECT_TRUE(map->isClosing());
}

// After the fifth board the map pays the board-set bonus once, with its count-up popup.
TEST_F(DreamDashScreenTest, TheBoardSetBonusIsPaidOnce) {
    for (int i = 0; i < kBoardLevels; ++i) completeBoard();
    EXPECT_EQ(GameDreamDash::boardSet(), 2);
    const int coins = ItemCoinsCount::count();
    auto* map = dynamic_cast<GameDreamDashLevel*>(openLayer(kLayerDreamDashLevel, getPoolString(pool::dream_dash_level_layer)));
    ASSERT_NE(map, nullptr);
    seconds(1.0f);
    EXPECT_EQ(ItemCoinsCount::count() - coins, GameDreamDashLevel::kBonus);
    ASSERT_NE(map->bonusPopup(), nullptr);
    seconds(3.0f);
    tap(ui::Screen::child<engine::ui::Button>(map->bonusPopup()->panel(), {pool::claim_button}));
    seconds(1.0f);
    EXPECT_EQ(map->bonusPopup(), nullptr);
    EXPECT_NE(map->donePopup(), nullptr);
    map->refreshLevels();
    EXPECT_EQ(ItemCoinsCount::count() - coins, GameDreamDashLevel::kBonus);
}

// A pack bought in the board's shop is granted once, by the poll, with its purchase popup, even
// when the store reports it twice.
TEST_F(DreamDashScreenTest, AShopPurchaseIsGrantedOnceWithItsPopup) {
    GameDreamDash* board = openBoard();
    ASSERT_NE(board, nullptr);
    tap(board->shopButton());
    seconds(1.0f);
    auto* shop = childOf<LayerDreamDashShop>(board);
    ASSERT_NE(shop, nullptr);
    const int dice = GameDreamDash::getDiceCount();
    const int wild = ItemManager::getCount(0), boosters = ItemManager::getCount(3);
    ASSERT_NE(shop->buyButton(1), nullptr);
    // The store reports the one purchase twice: it is still granted once.
    host_.scriptPurchase(host::PurchaseOutcome::CompleteTwice);
    tap(shop->buyButton(1));
    EXPECT_EQ(eventkit::purchaseTarget(kFirstProduct + 1), kActivityDreamDash);
    for (int i = 0; i < 3; ++i) poll();
    EXPECT_EQ(GameDreamDash::getDiceCount() - dice, 12);
    EXPECT_EQ(ItemManager::getCount(0) - wild, 9);
    EXPECT_EQ(ItemManager::getCount(3) - boosters, 9);
    auto* done = childOf<LayerDreamDashShopComplete>(scene);
    ASSERT_NE(done, nullptr);
    EXPECT_EQ(done->pack(), 1);
    EXPECT_EQ(done->shownItems(), 3);
    // Its close tells the board and brings the first-buy gift of five dice.
    tap(done->okButton());
    seconds(1.0f);
    ASSERT_NE(board->firstGiftPopup(), nullptr);
    tap(ui::Screen::child<engine::ui::Button>(board->firstGiftPopup()->panel(), {pool::claim_button}));
    seconds(1.0f);
    EXPECT_EQ(GameDreamDash::getDiceCount() - dice, 12 + 5);
    EXPECT_EQ(board->firstGiftPopup(), nullptr);
}

// Dice won as an item (a tool, a reward) land in the event's own count.
TEST_F(DreamDashScreenTest, DiceGrantedAsAnItemLandInTheDreamDashCount) {
    const int dice = GameDreamDash::getDiceCount();
    ItemManager::addCount(kItemDreamDashDice, 2);
    EXPECT_EQ(GameDreamDash::getDiceCount(), dice + 2);
}

// What a player sees on a fresh board: its backdrop and path drawn, the arrow on the start, the
// roll button with its dice, and no stand-in picture anywhere.
// Amounts on the board are written as the language groups digits, the board's money as well as the
// title's total and the squares' rewards.
TEST_F(DreamDashScreenTest, TheBoardWritesItsAmountsWithTheLanguagesGrouping) {
    struct Case { int language; const char* total; };
    const Case cases[] = {{0, "12,000"}, {2, "12.000"}, {4, "12,000"}};
    for (const Case& c : cases) {
        setLanguage(c.language);
        GameDreamDash* board = openBoard();
        ASSERT_NE(board, nullptr);
        std::vector<std::string> texts;
        std::function<void(engine::Node*)> gather = [&](engine::Node* n) {
            if (auto* t = dynamic_cast<engine::ui::Text*>(n); t != nullptr && t->isVisible()) texts.push_back(t->getString());
            for (engine::Node* k : n->getChildren()) gather(k);
        };
        gather(board);
        const auto has = [&](const std::string& s) { return std::find(texts.begin(), texts.end(), s) != texts.end(); };
        EXPECT_TRUE(has(c.total)) << c.language;
        EXPECT_TRUE(has("+0")) << c.language;
        for (const std::string& t : texts) EXPECT_EQ(t.find("k"), std::string::npos) << c.language << " " << t;
        board->removeFromParent();
        frames(1);
    }
    setLanguage(0);
}

// In every language the roll button's word keeps clear of the die drawn on the button.
TEST_F(DreamDashScreenTest, TheRollWordKeepsClearOfItsDie) {
    for (int language = 0; language < kLangColumns; ++language) {
        setLanguage(language);
        GameDreamDash* board = openBoard();
        ASSERT_NE(board, nullptr);
        auto* word = ui::Screen::child<engine::ui::Text>(board->rollButton(), {pool::dream_roll_label});
        engine::Node* die = ui::Screen::child<engine::Node>(board->rollButton(), {pool::dream_die_icon});
        ASSERT_NE(word, nullptr);
        ASSERT_NE(die, nullptr);
        EXPECT_FALSE(word->getString().empty()) << kLanguageCodes[static_cast<size_t>(language)];
        EXPECT_FALSE(word->getBoundingBox().intersectsRect(die->getBoundingBox()))
            << kLanguageCodes[static_cast<size_t>(language)] << " " << word->getString();
        board->removeFromParent();
        frames(1);
    }
    setLanguage(0);
}

TEST_F(DreamDashScreenTest, TheBoardAsThePlayerSeesIt) {
    auto renderer = std::make_unique<engine::SoftwareRenderer>(1280, 720);
    engine::SoftwareRenderer* canvas = renderer.get();
    engine::Director::getInstance()->setRenderer(std::move(renderer));
    GameDreamDash* board = openBoard();
    ASSERT_NE(board, nullptr);
    seconds(3.0f);
    frames(1);
    if (const char* dir = std::getenv("PEAKS_SHOT_DIR")) canvas->savePNG(std::string(dir) + "/dream_dash_board.png");
    auto count = [&](int x0, int y0, int x1, int y1, auto pred) {
        int n = 0;
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) n += pred(canvas->getPixel(x, y));
        return n;
    };
    auto standIn = [](engine::Color4B c) { return c.r > 240 && c.g < 20 && c.b > 240; };
    auto purple = [](engine::Color4B c) { return c.r > 110 && c.b > 180 && c.g < 150; };
    auto sky = [](engine::Color4B c) { return c.b > 180 && c.r < 140; };
    EXPECT_EQ(count(0, 0, 1279, 719, standIn), 0);
    // The roll button sits bottom right (y grows downwards in the picture).
    EXPECT_GT(count(1040, 610, 1240, 700, purple), 4000);
    EXPECT_GT(count(0, 60, 400, 160, sky), 10000);
}

}  // namespace

namespace {

// The won panel banks the level's stars as tickets; its badge counts 3 dice per 12 tickets on
// top of the dice held, and hides at none.
TEST_F(DreamDashScreenTest, TheWonPanelBanksTheStarsAndCountsTheDice) {
    struct Case {
        int dice, tickets, stars;
        int ticketsAfter;
        bool badge;
        const char* badgeText;
    };
    const Case cases[] = {
        {3, 11, 2, 13, true, "6"},
        {0, 0, 1, 1, false, ""},
        {0, 10, 2, 12, true, "3"},
        {4, 0, 3, 3, true, "4"},
    };
    for (const Case& c : cases) {
        GameDreamDash::setDiceCount(c.dice);
        setIntValue(keys::dream_ticket, c.tickets);
        auto* panel = LayerDreamDashTickets::create();
        ASSERT_NE(panel, nullptr);
        scene->addChild(panel);
        panel->bank(c.stars);
        EXPECT_EQ(GameDreamDash::getTickets(), c.ticketsAfter) << c.tickets;
        seconds(3.0f);
        ASSERT_NE(panel->spins(), nullptr);
        EXPECT_EQ(panel->spins()->isVisible(), c.badge) << c.tickets;
        if (c.badge) { EXPECT_EQ(text(panel->spinsText()), c.badgeText) << c.tickets; }
        EXPECT_EQ(text(panel->progressText()), std::to_string(c.ticketsAfter % 12) + "/12") << c.tickets;
        panel->removeFromParent();
    }
}

}  // namespace

namespace {

// A board whose every tool is a wild card, so a landing pays no dice, gold stars or money.
void plainTools() {
    setBoolValue(keys::firstDashTool, true);
    setBoolValue(keys::initDeamData, true);
    for (int k = 0; k < toolsPerLevel[0]; ++k) setIntValue(keys::show_dash_tool_(k), 0);
}

// A bar just short of its first third: the move fills it, and the claim flies the three rewards,
// which grant 1500 gold stars and 1 or 2 dice once, however often the button is pressed.
TEST_F(DreamDashScreenTest, AFilledThirdPaysItsRewardsOnce) {
    plainTools();
    setIntValue(keys::collect_money, 790);
    GameDreamDash* board = openBoard();
    ASSERT_NE(board, nullptr);
    tap(board->rollButton());
    seconds(8.0f);
    EXPECT_FALSE(board->isBusy());
    EXPECT_EQ(getIntValue(keys::show_reward_times, 0), 1);
    ASSERT_NE(board->thirdRewardPopup(), nullptr);
    const int dice = GameDreamDash::getDiceCount();
    auto* claim = ui::Screen::child<engine::ui::Button>(board->thirdRewardPopup()->panel(), {pool::claim_button});
    tap(claim);
    tap(claim);
    seconds(4.0f);
    EXPECT_EQ(board->thirdRewardPopup(), nullptr);
    EXPECT_EQ(goldStars(), 1500);
    EXPECT_GE(GameDreamDash::getDiceCount() - dice, 1);
    EXPECT_LE(GameDreamDash::getDiceCount() - dice, 2);
}

// The last die spent swaps the roll button for the out-of-dice panel at once; the move still
// completes, and with no third filled the shop opens after it.
TEST_F(DreamDashScreenTest, TheLastDieShowsTheOutOfDicePanelAndThenTheShop) {
    plainTools();
    GameDreamDash::setDiceCount(1);
    GameDreamDash* board = openBoard();
    ASSERT_NE(board, nullptr);
    tap(board->rollButton());
    seconds(1.0f);
    EXPECT_TRUE(board->noDicePanel()->isVisible());
    EXPECT_FALSE(board->rollButton()->isVisible());
    EXPECT_EQ(childOf<LayerDreamDashShop>(board), nullptr);
    seconds(7.0f);
    EXPECT_FALSE(board->isBusy());
    EXPECT_NE(childOf<LayerDreamDashShop>(board), nullptr);
    EXPECT_GT(getIntValue(keys::m_arrowIndex, 0), 0);
}

}  // namespace

namespace {

// After a paid third the gift cycle starts again: the next landing lays the box on a free square
// for 600 s, its label counting down, and the tick takes it off once it is due.
TEST_F(DreamDashScreenTest, TheTimeGiftLiesOnAFreeSquareUntilItIsDue) {
    plainTools();
    GameDreamDash::restartGiftCycle();
    GameDreamDash* board = openBoard();
    ASSERT_NE(board, nullptr);
    tap(board->rollButton());
    seconds(8.0f);
    ASSERT_TRUE(board->giftOnBoard());
    ASSERT_NE(board->giftIcon(), nullptr);
    EXPECT_TRUE(board->giftIcon()->isVisible());
    const int square = getIntValue(keys::timeGiftPos, 0);
    EXPECT_NE(std::find(giftSquares.begin(), giftSquares.end(), square), giftSquares.end()) << square;
    EXPECT_TRUE(getBoolValue(keys::showGiftTime, false));
    engine::LocalTime::setLocal(2026, 6, 1, 12, 11, 0);
    seconds(1.5f);
    EXPECT_FALSE(board->giftOnBoard());
    EXPECT_FALSE(board->giftIcon()->isVisible());
}

}  // namespace

namespace {

// Red pixels of the picture in a box (y grows downwards), with the mean row they lie on.
struct RedPatch {
    int count = 0;
    float meanRow = 0;
};
RedPatch redIn(engine::SoftwareRenderer* canvas, int x0, int y0, int x1, int y1) {
    RedPatch p;
    long rows = 0;
    for (int y = std::max(y0, 0); y <= std::min(y1, 719); ++y)
        for (int x = std::max(x0, 0); x <= std::min(x1, 1279); ++x) {
            const engine::Color4B c = canvas->getPixel(x, y);
            if (c.r > 200 && c.g < 140 && c.b < 120) {
                ++p.count;
                rows += y;
            }
        }
    if (p.count > 0) p.meanRow = static_cast<float>(rows) / static_cast<float>(p.count);
    return p;
}

engine::SoftwareRenderer* drawToCanvas() {
    auto renderer = std::make_unique<engine::SoftwareRenderer>(1280, 720);
    engine::SoftwareRenderer* canvas = renderer.get();
    engine::Director::getInstance()->setRenderer(std::move(renderer));
    return canvas;
}

// More than a day after the last first-buy gift, the board's opening sends the aeroplane across
// with the shop's banner in tow; it has flown off after five seconds and stays away on a second
// opening within half an hour.
TEST_F(DreamDashScreenTest, TheAeroplaneTowsTheBannerAcrossTheBoard) {
    engine::SoftwareRenderer* canvas = drawToCanvas();
    GameDreamDash* board = openBoard();
    ASSERT_NE(board, nullptr);
    ASSERT_NE(board->plane(), nullptr);
    EXPECT_TRUE(board->plane()->isLoaded());
    seconds(1.0f);
    EXPECT_TRUE(board->banner()->isVisible());
    EXPECT_EQ(board->plane()->getCurrentAnimationName(), "airplane_fly1");
    frames(1);
    if (const char* dir = std::getenv("PEAKS_SHOT_DIR")) canvas->savePNG(std::string(dir) + "/dream_dash_plane.png");
    const engine::Vec2 at = board->plane()->convertToWorldSpace({});
    const int x = static_cast<int>(at.x), y = 720 - static_cast<int>(at.y);
    EXPECT_GT(redIn(canvas, x - 60, y - 30, x + 60, y + 30).count, 600) << "the red aeroplane at the banner's head";
    seconds(2.6f);
    EXPECT_FALSE(board->banner()->isVisible());
    EXPECT_LT(redIn(canvas, x - 60, y - 30, x + 60, y + 30).count, 100);

    board->close();
    seconds(1.0f);
    GameDreamDash* again = openBoard();
    ASSERT_NE(again, nullptr);
    seconds(1.0f);
    EXPECT_FALSE(again->banner()->isVisible()) << "no second flight within 1800 s";
}

// The map's two balloons float clear of the boards, in front of the sky, and drift up and down.
TEST_F(DreamDashScreenTest, TheMapsBalloonsDriftClearOfTheBoards) {
    engine::SoftwareRenderer* canvas = drawToCanvas();
    auto* map = dynamic_cast<GameDreamDashLevel*>(openLayer(kLayerDreamDashLevel, getPoolString(pool::dream_dash_level_layer)));
    ASSERT_NE(map, nullptr);
    seconds(1.0f);
    const char* animations[] = {"animation1", "animation2"};
    RedPatch first[2];
    int boxes[2][4]{};
    for (int i = 0; i < 2; ++i) {
        engine::SkeletonAnimation* balloon = map->balloons()[static_cast<size_t>(i)];
        ASSERT_NE(balloon, nullptr);
        EXPECT_TRUE(balloon->isLoaded());
        EXPECT_EQ(balloon->getCurrentAnimationName(), animations[i]);
        const engine::Vec2 at = balloon->convertToWorldSpace({});
        const int x = static_cast<int>(at.x), y = 720 - static_cast<int>(at.y);
        int* box = boxes[i];
        box[0] = x - 50, box[1] = y - 100, box[2] = x + 50, box[3] = y + 60;
        for (int b = 0; b < GameDreamDashLevel::kBoards; ++b) {
            const engine::Rect board = map->boardButton(b)->getBoundingBox();
            const engine::Vec2 corner = map->boardButton(b)->getParent()->convertToWorldSpace(board.origin);
            EXPECT_TRUE(corner.x > box[2] || corner.x + board.size.width < box[0]) << "balloon " << i << " clear of board " << b;
        }
    }
    frames(1);
    for (int i = 0; i < 2; ++i) first[i] = redIn(canvas, boxes[i][0], boxes[i][1], boxes[i][2], boxes[i][3]);
    seconds(1.0f);
    frames(1);
    for (int i = 0; i < 2; ++i) {
        EXPECT_GT(first[i].count, 1500) << "balloon " << i << " is seen";
        const RedPatch later = redIn(canvas, boxes[i][0], boxes[i][1], boxes[i][2], boxes[i][3]);
        EXPECT_GT(std::abs(later.meanRow - first[i].meanRow), 4.0f) << "balloon " << i << " drifts";
    }
}

// A completed board sets off its nine fireworks, and every landing lights the money bar with three.
TEST_F(DreamDashScreenTest, TheBoardsFireworksAndTheBarsGlowPlay) {
    setBoolValue(keys::firstDashTool, true);
    GameDreamDash* board = openBoard();
    ASSERT_NE(board, nullptr);
    auto liveEmitters = [](engine::Node* parent) {
        int n = 0;
        for (engine::Node* c : parent->getChildren())
            if (auto* p = dynamic_cast<engine::ParticleSystem*>(c)) n += p->isLoaded() && p->isActive();
        return n;
    };
    tap(board->rollButton());
    int glow = 0;
    for (int f = 0; f < 8 * 60 && board->isBusy(); ++f) {
        frames(1);
        glow = std::max(glow, liveEmitters(board->moneyBar()));
    }
    EXPECT_GE(glow, 3);
    board->showBoardComplete();
    engine::Node* anchor = ui::Screen::child(board->boardCompletePopup()->panel(), {pool::dream_spark_anchor});
    ASSERT_NE(anchor, nullptr);
    int sparks = 0;
    for (int f = 0; f < 5 * 60; ++f) {
        frames(1);
        sparks = std::max(sparks, liveEmitters(anchor));
    }
    EXPECT_EQ(sparks, 9);
}

}  // namespace

namespace {

int emittingUnder(engine::Node* node) {
    int n = 0;
    if (auto* p = dynamic_cast<engine::ParticleSystem*>(node)) n += p->isLoaded() && p->isActive();
    for (engine::Node* c : node->getChildren()) n += emittingUnder(c);
    return n;
}

// The map's five sparkles shine while it opens and have settled three seconds later.
TEST_F(DreamDashScreenTest, TheMapsSparklesSettleAfterThreeSeconds) {
    auto* map = dynamic_cast<GameDreamDashLevel*>(openLayer(kLayerDreamDashLevel, getPoolString(pool::dream_dash_level_layer)));
    ASSERT_NE(map, nullptr);
    engine::Node* background = ui::Screen::child(map->root(), {pool::panel_b, pool::dream_map_background});
    ASSERT_NE(background, nullptr);
    // Once it has shown: it builds over its first frames.
    for (int i = 0; i < 60 && map->isBuilding(); ++i) frames(1);
    frames(1);
    EXPECT_EQ(emittingUnder(background), 5);
    seconds(3.2f);
    EXPECT_EQ(emittingUnder(background), 0);
}

}  // namespace
