/*
 * Checks the rules of the Dream Dash event without its screen: the time window, dice and tickets,
 * the walk round the board, the tools on its squares, the money bar and the gifts. The tests share
 * the key-value store as the model's state: they write keys, call one rule and compare both the
 * answer and the keys it left. Board set and board level choose the tools and the bar in use, and
 * completing a board moves both on. Random draws are checked by range or membership, fixed ones by
 * exact value.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "core/GameClock.h"
#include "core/KeyValue.h"
#include "core/LevelProgress.h"
#include "core/Notices.h"
#include "engine/platform/LocalTime.h"
#include "engine/storage/UserDefault.h"
#include "events/dreamjackpot/TimedEventFixture.h"
#include "events/dreamjackpot/dreamdash/DreamDashBoard.h"
#include "events/dreamjackpot/dreamdash/GameDreamDash.h"
#include "names/KeyNames.h"
#include "names/NoticeNames.h"

namespace {

using namespace peaks;
using namespace peaks::dreamdash;

class DreamDashRulesTest : public TimedEventTest {
protected:
    // Hides the base class's three-argument endIn, so a test passes just the seconds. The
    // qualified call is needed because the plain name would find this one-argument version.
    void endIn(int seconds) { TimedEventTest::endIn("dream_endTime", seconds, GameDreamDash::setEndTime); }
};

TEST_F(DreamDashRulesTest, ResetStartsAFreshRunWhateverTheLastOne) {
    setIntValue(keys::dice_index, 4);
    setIntValue(keys::dice_count, 0);
    setIntValue(keys::dream_ticket, 9);
    setBoolValue(keys::firstDashTool, true);
    GameDreamDash::reset();
    EXPECT_EQ(GameDreamDash::getLeftTime(), kWindow);
    EXPECT_EQ(GameDreamDash::getDiceCount(), 3);
    EXPECT_EQ(GameDreamDash::boardSet(), 1);
    EXPECT_EQ(GameDreamDash::boardLevel(), 0);
    // Unlike the Monopoly event's reset, this one drops the tickets too.
    EXPECT_EQ(GameDreamDash::getTickets(), 0);
    EXPECT_TRUE(getBoolValue(keys::firstDashTool, false)) << "a reset keeps the first-roll flag";
}

// One moment of the event and what it should answer: leftTime is the expected getLeftTime, with -1
// for not running, and autoShow the expected shouldAutoShow.
struct WindowCase {
    int left, tickets, shownAgo;  // shownAgo -1: never shown
    int leftTime;
    bool autoShow;
};

TEST_F(DreamDashRulesTest, TimeLeftAndAutomaticOpening) {
    // Without tickets the event opens by itself just in its first seconds: 14 s after the start
    // (431986 left) it does, after 15 it does not. Later it takes exactly 12 tickets; 11 and 13
    // both fail. A showing blocks the next for 1020 s, and the last case shows that this holds for
    // a fresh event as well.
    const WindowCase cases[] = {
        {432000, 0, -1, 432000, true},  {431986, 0, -1, 431986, true},   {431985, 0, -1, 431985, false},
        {432001, 0, -1, -1, false},     {0, 0, -1, -1, false},           {5000, 12, -1, 5000, true},
        {5000, 11, -1, 5000, false},    {5000, 13, -1, 5000, false},     {5000, 12, 1020, 5000, false},
        {5000, 12, 1021, 5000, true},   {432000, 0, 100, 432000, false},
    };
    for (const WindowCase& c : cases) {
        endIn(c.left);
        setIntValue(keys::dream_ticket, c.tickets);
        // A stored show time of 0 stands for never shown, so the pause between showings does not
        // apply.
        setIntValue(keys::dream_showtime, c.shownAgo < 0 ? 0 : now - c.shownAgo);
        EXPECT_EQ(GameDreamDash::getLeftTime(), c.leftTime) << c.left;
        EXPECT_EQ(GameDreamDash::shouldAutoShow(), c.autoShow) << c.left << " " << c.tickets << " " << c.shownAgo;
    }
}

TEST_F(DreamDashRulesTest, DiceNeverFallBelowZeroAndEveryChangeIsPosted) {
    int posted = 0;
    observeNotice(this, notice::add_dice_num, [&] { ++posted; });
    // The count stops at 0 although more was taken, and the change is still posted exactly once.
    GameDreamDash::addDice(-5);
    EXPECT_EQ(GameDreamDash::getDiceCount(), 0);
    EXPECT_EQ(posted, 1);
}

// shown is the count before conversion, which already includes the dice the tickets are worth, so
// it has to equal diceAfter.
struct TicketCase {
    int tickets, dice;
    int shown, diceAfter, ticketsAfter;
};

TEST_F(DreamDashRulesTest, TwelveTicketsMakeThreeDice) {
    // 29 tickets hold two full twelves: 2 * 3 dice added to 3 make 9, and 29 - 24 = 5 tickets
    // stay. With 11 nothing changes.
    const TicketCase cases[] = {{29, 3, 9, 9, 5}, {11, 3, 3, 3, 11}, {12, 0, 3, 3, 0}, {0, 0, 0, 0, 0}, {36, 1, 10, 10, 0}};
    for (const TicketCase& c : cases) {
        setIntValue(keys::dream_ticket, c.tickets);
        setIntValue(keys::dice_count, c.dice);
        EXPECT_EQ(GameDreamDash::shownDice(), c.shown) << c.tickets;
        GameDreamDash::convertTickets();
        EXPECT_EQ(GameDreamDash::getDiceCount(), c.diceAfter) << c.tickets;
        EXPECT_EQ(GameDreamDash::getTickets(), c.ticketsAfter) << c.tickets;
    }
}

TEST_F(DreamDashRulesTest, StepsWrapAtTheStartSquare) {
    struct Case { int from, steps, index, square; };
    // The path has 30 squares. From 27, five steps pass 28, 29, 0 and 1 and end on 2. The start is
    // index 0 but square 30, which is why 25 + 5 gives the pair 0 and 30.
    const Case cases[] = {{27, 5, 2, 2}, {25, 5, 0, 30}, {0, 6, 6, 6}, {29, 1, 0, 30}, {0, 12, 12, 12}};
    for (const Case& c : cases) {
        int index = c.from, square = 0;
        // stepFrom moves a single square, so a longer move feeds each index back in and keeps the
        // last square.
        for (int i = 0; i < c.steps; ++i) std::tie(index, square) = stepFrom(index);
        EXPECT_EQ(index, c.index) << c.from << "+" << c.steps;
        EXPECT_EQ(square, c.square) << c.from << "+" << c.steps;
    }
}

TEST_F(DreamDashRulesTest, TheFirstRollIsTwoAndFourThenDiceAreRandom) {
    // The fixed pair comes once on a fresh store; the rolls after it are random and can be checked
    // just for 1 to 6.
    EXPECT_EQ(rollDice(), std::make_pair(2, 4));
    for (int i = 0; i < 200; ++i) {
        auto [a, b] = rollDice();
        ASSERT_TRUE(a >= 1 && a <= 6 && b >= 1 && b <= 6);
    }
}

TEST_F(DreamDashRulesTest, TheFirstBoardCarriesTheFixedTools) {
    GameDreamDash::reset();
    const std::vector<Tool> tools = loadBoardTools();
    // The two arrays run in parallel: tool k has kinds[k] and lies on squares[k]. The size is
    // asserted first, as the loop indexes both by the number of tools loaded.
    const int kinds[] = {2, 22, 19, 4, 11, 23, 0, 3, 24, 21};
    const int squares[] = {2, 6, 9, 12, 14, 19, 22, 25, 27, 29};
    ASSERT_EQ(tools.size(), 10u);
    for (size_t k = 0; k < tools.size(); ++k) {
        EXPECT_EQ(tools[k].kind, kinds[k]);
        EXPECT_EQ(tools[k].square, squares[k]);
    }
    EXPECT_EQ(toolOn(tools, 6), kToolMoney200) << "the first roll of 2 + 4 lands on board money";
    EXPECT_EQ(toolOn(tools, 7), kItemNone);
}

TEST_F(DreamDashRulesTest, DrawnBoardsCarryTheFixedKindsAndDistinctDraws) {
    // With this flag set the board is drawn instead of taking the first board's fixed tools.
    setBoolValue(keys::firstDashTool, true);
    for (int level = 0; level < kBoardLevels; ++level) {
        setIntValue(keys::dice_index, 1);
        setIntValue(keys::dice_level_(1), level);
        // Clearing this flag makes loadBoardTools draw anew for the level; otherwise the tools
        // stored for the previous level would be read back.
        setBoolValue(keys::initDeamData, false);
        const std::vector<Tool> tools = loadBoardTools();
        ASSERT_EQ(static_cast<int>(tools.size()), toolsPerLevel[level]);
        // A multiset, because a kind may lie on several squares and the mystery box limit of 3
        // needs the number of copies.
        std::multiset<int> kinds;
        for (size_t k = 0; k < tools.size(); ++k) {
            kinds.insert(tools[k].kind);
            EXPECT_EQ(tools[k].square, toolSquares(level)[k]);
        }
        for (int fixed : fixedToolKinds) EXPECT_GE(kinds.count(fixed), 1u) << "level " << level << " kind " << fixed;
        EXPECT_LE(kinds.count(kToolMysteryBox), 3u);
        // Drawn once per board: reading them back gives the same board.
        const std::vector<Tool> again = loadBoardTools();
        for (size_t k = 0; k < tools.size(); ++k) EXPECT_EQ(again[k].kind, tools[k].kind);
        for (int s : giftSquares) EXPECT_EQ(toolOn(tools, s), kItemNone) << "gift squares stay free";
    }
}

// step is the number of thirds already paid when the money arrives, and stepAfter the number once
// the last flight has landed.
struct BarCase {
    int level, money, step, add;
    BarResult result;
    int stepAfter;
};

TEST_F(DreamDashRulesTest, TheLastFlightPaysTheThirdItFilled) {
    // At level 0 the bar holds 2400, so its thirds end at 800, 1600 and 2400. 790 + 15 = 805
    // passes the first, 780 + 15 = 795 does not, and 2395 + 12 = 2407 completes the board and puts
    // the step back to 0. Level 4 has a longer bar: 1495 is still short of its first third, 1505
    // is past it.
    const BarCase cases[] = {
        {0, 790, 0, 15, BarResult::ThirdReward, 1},   {0, 780, 0, 15, BarResult::None, 0},
        {0, 1590, 1, 15, BarResult::ThirdReward, 2},  {0, 2395, 2, 12, BarResult::BoardComplete, 0},
        {4, 1490, 0, 15, BarResult::ThirdReward, 1},  {4, 1490, 0, 5, BarResult::None, 0},
    };
    for (const BarCase& c : cases) {
        setIntValue(keys::dice_level_(1), c.level);
        setIntValue(keys::collect_money, c.money);
        setIntValue(keys::show_reward_times, c.step);
        EXPECT_EQ(addBoardMoney(c.add, false), BarResult::None) << "only the last flight decides";
        // The money is written again so that the deciding call starts from the same amount as the
        // one before it.
        setIntValue(keys::collect_money, c.money);
        EXPECT_EQ(addBoardMoney(c.add, true), c.result) << c.level << " " << c.money;
        EXPECT_EQ(getIntValue(keys::show_reward_times, -1), c.stepAfter);
    }
}

TEST_F(DreamDashRulesTest, CompletingBoardsWalksTheBoardSet) {
    GameDreamDash::reset();
    addGoldStars(4500);
    // The board's total is paid together with the gold stars gathered. The next four boards pay
    // their bare totals, so the stars are not paid twice.
    EXPECT_EQ(completeBoard(), 12000 + 4500);
    EXPECT_EQ(GameDreamDash::boardLevel(), 1);
    EXPECT_TRUE(getBoolValue(keys::showDiceLevelAni, false));
    // The cleared flag makes the next board draw its own tools. The default of true means that a
    // missing key would fail here.
    EXPECT_FALSE(getBoolValue(keys::initDeamData, true));
    const int totals[] = {15000, 18000, 21000, 25000};
    for (int t : totals) EXPECT_EQ(completeBoard(), t);
    // The fifth board ends the set: the level returns to 0 in set 2, while dice_level_old keeps 4,
    // the level just completed.
    EXPECT_EQ(GameDreamDash::boardSet(), 2);
    EXPECT_EQ(GameDreamDash::boardLevel(), 0);
    EXPECT_EQ(getIntValue(keys::dice_level_old, -1), 4);
    EXPECT_TRUE(getBoolValue(keys::bCompleteAllBoards, false));
}

TEST_F(DreamDashRulesTest, GiftTimes) {
    setCurrentLevel(30);
    EXPECT_EQ(GameDreamDash::getGiftTimeLeft(), -1) << "no gift up to level 30";
    setCurrentLevel(31);
    struct Case { int dueIn, left; };
    // A gift due within 600 s shows the time left, and one due further ahead reads as -1. Just
    // after it is due there is none (-10), but once it is long past (-700) a new cycle of 600 s
    // begins.
    const Case cases[] = {{100, 100}, {-10, -1}, {-700, 600}, {600, 600}, {601, -1}};
    for (const Case& c : cases) {
        store()->setDoubleForKey("giftTime_endTime", now + c.dueIn);
        EXPECT_EQ(GameDreamDash::getGiftTimeLeft(), c.left) << c.dueIn;
    }
    store()->setDoubleForKey("giftTime_endTime", 0);
    EXPECT_EQ(GameDreamDash::getGiftTimeLeft(), 600) << "no gift time starts a cycle";
    EXPECT_EQ(GameDreamDash::getGiftTimeLeft(), 600);
}

TEST_F(DreamDashRulesTest, TimeGiftsComeInTheirFixedTurn) {
    // The second round shows that the turn wraps from the last kind to the first. It relies on a
    // fresh store, where the turn starts at the first kind.
    for (int round = 0; round < 2; ++round)
        for (int kind : rewardItemKinds) EXPECT_EQ(nextTimeGift().kind, kind);
    for (int i = 0; i < 100; ++i) {
        const Item box = drawMysteryBox();
        EXPECT_NE(std::find(rewardItemKinds.begin(), rewardItemKinds.end(), box.kind), rewardItemKinds.end());
        EXPECT_GE(box.count, 1);
        // The order of the rewards is fixed, gold stars first and dice second; the dice count may
        // be 1 or 2.
        const auto third = drawThirdReward();
        EXPECT_EQ(third[0].kind, kItemGoldStars);
        EXPECT_EQ(third[1].kind, kItemDreamDashDice);
        EXPECT_TRUE(third[1].count == 1 || third[1].count == 2);
        const int square = drawGiftSquare();
        EXPECT_NE(std::find(giftSquares.begin(), giftSquares.end(), square), giftSquares.end());
    }
}

}  // namespace
