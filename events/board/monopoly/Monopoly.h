#pragma once
#include <array>
#include <optional>

#include "core/GameItem.h"

namespace peaks::board {

// The monopoly event's state: a set of integer keys read with their defaults and written at once,
// usable without the board on screen.
class Monopoly {
public:
    static constexpr int kWindow = 432000;
    static constexpr int kSquares = 24;
    static constexpr int kStages = 12;
    static constexpr int kStartDice = 3;
    static constexpr int kBigReward = 40000;
    static constexpr int kPlaneSquare = 6;
    static constexpr int kPlaneSteps = 12;
    static constexpr int kBoxSquare = 12;
    static constexpr std::array<int, kStages> kBuildCost{3000, 8000, 8000, 8000, 10000, 10000,
                                                         10000, 13000, 13000, 13000, 18000, 25000};

    static int endTime();
    static void setEndTime(int end);
    static int getLeftTime();
    // A new run: piece home, no stage, no cash, no extra coins, 3 dice; tickets stay.
    static void reset();
    static bool shouldAutoShow();
    static void setShowTime();

    static int getDiceCount();
    static void addDice(int n);
    static int tickets();
    static void addTickets(int n);
    // dice + tickets / 12 x 3: what the icon and the won panel show.
    static int usableDice();
    // At the board's opening: every 12 tickets become 3 dice.
    static void convertTickets();

    static int position();
    static void setPosition(int square);
    static int finishCount();
    static int cash();
    static void addCash(int n);
    static int extraCoins();
    static void addExtraCoins(int n);

    // The price of the next stage; none once all twelve stand.
    static std::optional<int> nextPrice();
    static bool canBuild();
    // The roll button shows while dice are left and the next stage cannot be paid (never after the last).
    static bool rollShown();
    // Pays and counts the next stage at once; false (nothing changes) without the cash or stage.
    static bool build();
    static bool bigRewardDue() { return finishCount() >= kStages; }
    // The big reward credited and the run reset in one step; returns the coins paid (0 when not due).
    static int collectBigReward();

    // One die taken for a roll; false without one.
    static bool takeDie();
    // The cash one step pays: 185..214.
    static int drawStepCash();

    enum class Landing { Nothing, Cash, Item, Coins, RandomReward, Plane, FourBoxes };
    struct LandingEffect {
        Landing kind = Landing::Nothing;
        int item = kItemNone;
        int amount = 0;
    };
    static LandingEffect landing(int square);

    // The random reward of squares 3 and 14: 0 cash 8000, 1 one die, 2 extra coins 5000; paid here.
    static void payRandomReward(int r);
    // The count a four-box box of kind k holds.
    static int boxRewardCount(int kind);
    // The stage reward: 2000 coins, a booster 0..5, a monopoly die.
    static std::array<Item, 3> drawStageReward();
};

}  // namespace peaks::board
