#pragma once
#include <array>
#include <vector>

#include "core/GameItem.h"

namespace peaks::progress {

// The one-day car race: the player's car moves a step per won level, four racers each get a
// chance of a step every whole minute; the first three to reach 15 are placed by arrival.
// State is the 18-field record "car_real_config".
class CarRace {
public:
    static constexpr int kCars = 5, kRacers = 4, kFinish = 15, kWindow = 86400, kPaidPlaces = 3;
    enum Slot : int {
        kPlayerCount = 0,    // 1..4 the racers' counts
        kChance = 5,         // 5..8 the racers' chance per minute, percent
        kShown = 9,          // 9..13 the positions last shown, by car
        kLastUpdate = 14,
        kRewarded = 16,
        kStartShown = 17,
        kSlots = 18
    };

    // Field of the record; 0 outside it. Every change is stored at once.
    static int get(int slot);
    static void set(int slot, int value);

    static void setEndTime(int end);
    static int getLeftTime();
    static bool isRunning() { return getLeftTime() > 0; }
    static void reset();

    static bool canAddLevel();
    static bool canShowStart();
    static void setShowedStart();
    static bool shouldAutoShow();
    static void addWonLevel();
    // Plays the minutes missed since the last update, at most one race's worth.
    static void updateRacers();

    // Cars by count, highest first; ties keep the lower car (the player) first.
    static std::array<int, kCars> getRanks();
    static int placeOf(int car);
    static int getPlayerRank();
    static int getCarPosX(int steps);
    // A car's count and last shown position, never below 0.
    static int count(int car);
    static int shown(int car);
    // Stores where a car was last shown.
    static void setShown(int car, int position);

    static bool canRewardUser();
    // The player's place reward, booked as paid; empty when none is due.
    static std::vector<Item> takeReward();
    static std::vector<Item> rewardOf(int place);

private:
    static void stepRacer(int racer);
    static void raiseArrived();
};

}  // namespace peaks::progress
