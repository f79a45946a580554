#pragma once
#include <functional>
#include <string>
#include <vector>

#include "core/names/Names.h"

namespace peaks {

// The timed live events, in the order of their run counts in "activities_valid".
enum EActivitiesType : int {
    kActivityTournament = 0,
    kActivityMonkeyRun = 1,
    kActivityMagicPair = 2,
    kActivityShell = 3,
    kActivityMonopoly = 4,
    kActivityJackpot = 5,
    kActivityDreamDash = 6,
    kActivityTreasureWheel = 7,
    kActivityWishWheel = 8,
    kActivityTreasureExpress = 9,
    kActivityMagicalSale = 10,
    kActivityFlowerSale = 11,
    kActivityJigsaw = 12,
    kActivityAsiaJourney = 13,
    kActivityWonderDeals = 14,
    kActivityCarRace = 15,
};
constexpr int kActivityCount = 16;

// What the calendar needs of an event's own class. Each event registers itself when it is
// built; an event nobody registered never starts, so no run is booked for a feature that
// does not exist.
struct ActivityHooks {
    std::function<int()> getLeftTime;           // seconds left, above 0 while it runs
    std::function<void()> reset;                // fresh state for a new run; may be empty
    std::function<void(int)> setEndTime;        // the class's cached end time; may be empty
    std::function<bool()> isNewRoundDue;        // the tournament's own start rule
};

// Decides which events run: at most four at once, each with a minimum level, a cooldown
// after its end and a fair share of runs. Called every time the home scene is built.
class ActivitiesManager {
public:
    struct Rule {
        int minLevel, duration, cooldown;
        StoreKey endTimeKey;
    };
    static constexpr int kMaxActive = 4;

    static void registerEvent(EActivitiesType type, ActivityHooks hooks);
    static bool isRegistered(int type);

    static void init();
    static void refreshActives();
    static void startEvents();
    static bool tryStart(int type, int minLevel, int duration, int cooldown);
    static int getRunCount(int type);
    static void addRunCount(int type);
    static bool canStartMore();
    static void addActive(int type);

    static const std::vector<int>& actives();
    static int min();
    // The start rule of a type and the key of its end time ("error" for no event).
    static Rule rule(int type);
    static std::string endTimeKey(int type);
    // The type tried at a step of the rotation's slot.
    static int typeOfSlot(int slot);
};

}  // namespace peaks
