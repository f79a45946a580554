#pragma once
#include <array>
#include <string>
#include <vector>

#include "core/GameItem.h"

namespace peaks::board {

// The Asia journey's state: one "*"-joined record of 32 ints, loaded on first use and saved by
// every change, usable without the board on screen (calendar, home queue, won layer, items).
class AsiaJourney {
public:
    static constexpr int kWindow = 432000;
    static constexpr int kRecordSize = 32;
    static constexpr int kLastCell = 375;
    static constexpr int kCells = kLastCell + 1;
    static constexpr int kBuildings = 7;   // on the board's cells of types 3..9
    static constexpr int kLandmark = 7;    // building 7
    static constexpr int kBuildingTop = 60;
    static constexpr int kLandmarkTop = 100;
    static constexpr int kBonusHour = 3600;
    static constexpr int kTaskTime = 100800;
    static constexpr int kJourneyBonus = 100000;
    static constexpr int kTicketsPerDeal = 12;
    static constexpr const char* kTable = "loudspeaker_asia_journey.csv";
    enum Slot : int {
        kTickets = 0, kDice = 1, kFace = 2, kGuideStep = 3, kCell = 4, kExtraCoinsEnd = 5, kSuperDiceEnd = 6,
        kFirstBuilding = 7, kJourneyCoins = 15, kTaskEnd = 16, kTaskKind = 17, kTaskTarget = 18,
        kTaskProgress = 19, kTasksDone = 20, kFirstBonusEnd = 21, kBuildGuide = 29, kBalloonGuide = 30,
        kShowTime = 31,
    };
    // What a task counts (the kind in its slot).
    enum TaskType : int { kTaskSteps = 0, kTaskRolls = 1, kTaskDieSum = 2, kTaskCoins = 3, kTaskChests = 4 };
    // The board's cell types by their layout property.
    enum CellType : int { kCellStart = -1, kCellStreet = 0, kCellCoins = 1, kCellChest = 2, kCellFirstBuilding = 3,
                          kCellLandmark = 10 };

    // Reads the stored record again at the next use; every change saves at once.
    static void loadConfig();
    // Slot i (loaded first); 0 outside the record.
    static int config(int slot);
    static void setConfig(int slot, int value);
    static const std::vector<int>& configs();

    static int endTime();
    static void setEndTime(int end);
    // endTime - now while 0 < endTime - now <= five days, else -1.
    static int getLeftTime();
    // A new journey: tutorial, boosts and guide flags kept; 2 dice, the last face, a new task.
    static void reset();

    static int ticket() { return config(kTickets); }
    static void addTicket(int n);
    static int dice() { return config(kDice); }
    static void addDice(int n);
    // The dice a player can use before the board turns the tickets: dice + tickets / 12 x 3.
    static int usableDice();
    // At the board's opening: every 12 tickets become 3 dice.
    static void convertTickets();

    static constexpr std::array<int, 8> kDiceSides{1, 2, 3, 4, 5, 6, 10, 20};
    static constexpr std::array<int, 8> kSuperDiceSides{2, 4, 6, 8, 10, 12, 20, 40};
    static int getDieFace();
    static void setDieFace(int face);
    static int getDieFaceValue(int face);
    // Draws a face and stores it; returns its value.
    static int rollDie();

    static int getPlayerCell();
    static void setPlayerCell(int p);

    static void addExtraCoins30m();
    static void addSuperDice30m();
    static int getExtraCoinsLeftTime();
    static int getSuperDiceLeftTime();
    static bool extraCoinsRuns() { return getExtraCoinsLeftTime() > 0; }
    static bool superDiceRuns() { return getSuperDiceLeftTime() > 0; }

    static int getBuildingLevel(int i);
    static void setBuildingLevel(int i, int v);
    static int getEventCoins() { return config(kJourneyCoins); }
    static void setEventCoins(int n);
    static void addEventCoins(int n);
    static int getBuildingRewardLeftTime(int i);
    static void startBuildingRewardTime(int i);
    // A landing on building i: its bonus hour starts, unless it already stands finished.
    static void landOnBuilding(int i);

    struct BuildResult {
        int levelsAdded = 0;
        bool completed = false;  // this throw took the building to the top
        int coins = 0;           // what the completion pays
        bool bonus = false;      // completed within its bonus hour
    };
    // A throw of `value` points on building i from its screen, applied at once: a finished
    // building gains nothing and never completes again.
    static BuildResult buildWithPoints(int i, int value);
    static int completionCoins(int i) { return i <= 2 ? 10000 : 11000; }
    static const std::array<Item, 3>& bonusRewards(int i);

    // The landmark gains value points, capped at 100; true when this reached the top.
    static bool buildLandmark(int value);
    // The journey's end: the journey coins plus the bonus, credited and the journey reset in one
    // step, so a stop between payout and restart can never pay it twice. Returns what was paid.
    static int payJourney();
    static bool journeyFinished() { return getBuildingLevel(kLandmark) >= kLandmarkTop; }

    static void drawTask();
    static void addTaskProgress(int kind, int n);
    static int getTaskType() { return config(kTaskKind); }
    static int getTaskTarget();
    static int getTaskProgress();
    static void setTaskProgress(int n);
    static int getTaskLeftTime();
    static int getTasksDone() { return config(kTasksDone); }
    static void setTasksDone(int n);
    static bool taskComplete() { return config(kTaskProgress) >= getTaskTarget(); }
    // A finished task counted, rewarded and replaced at once. Returns its rewards (empty when the
    // task was not finished); they are granted here.
    static std::vector<Item> claimTask();
    static std::vector<Item> taskRewards();

    static int getGuideStep() { return config(kGuideStep); }
    static void setGuideStep(int s);
    static int getBuildGuideFlag() { return config(kBuildGuide); }
    static void setBuildGuideFlag(int f);
    static int getBalloonGuideFlag() { return config(kBalloonGuide); }
    static void setBalloonGuideFlag(int f);

    static bool shouldAutoShow();
    static void setShowTime();

    // The cells a balloon carries the piece from p over the given cell types (one per position).
    static int balloonSteps(int p, const std::vector<int>& cellTypes);
    static int getBalloonSteps(const std::vector<int>& cellTypes) { return balloonSteps(getPlayerCell(), cellTypes); }

    struct MovePlan {
        int steps = 0;
        int jumps = 0;
        int slides = 0;
        float slideTime = 0.0f;
    };
    // A move of n from p stops on the first building or landmark ahead, and never past the last cell.
    static MovePlan planMove(int p, int n, const std::vector<int>& cellTypes);

    // The chest's nine rewards.
    static const std::array<Item, 9>& chestRewards();
    static constexpr int kChestBalloon = 5;
    // Draws a chest entry; the balloon is drawn again away when it would carry less than 10 cells.
    static int drawChest(int balloonSteps, bool boardFound);
};

}  // namespace peaks::board
