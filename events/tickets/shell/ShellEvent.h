#pragma once
#include <array>
#include <string>

namespace peaks::tickets {

// The shell climb: a three-day event of the calendar. Won levels give tickets up to ten; ten
// (or coins for the missing ones) start a climb of 29 floors, one shell of four picked per
// floor. Each shell hides a reward kind or the ghost; found rewards are paid together at a
// collect. The state is the event's own int keys plus the stored list of found counts.
class ShellEvent {
public:
    static constexpr int kWindow = 259200;
    static constexpr int kMaxTickets = 10;
    static constexpr int kFloors = 29;
    static constexpr int kKinds = 13;        // reward kinds 0..12
    static constexpr int kGhost = 13;        // the shell that stops the climb
    static constexpr int kShowPause = 900;   // seconds between automatic openings
    static constexpr int kStartWindow = 14;  // seconds after the start it opens by itself
    using Counts = std::array<int, kKinds>;

    static int getLeftTime();
    static bool isRunning() { return getLeftTime() > 0; }
    static void setEndTime(int end);
    // A new run: no tickets, no climb; found counts and the show time stay.
    static void reset();

    static int getTickets();
    static void addTicket(int n);
    static bool shouldAutoShow();
    static void setShowTime();

    // -1 no climb, 0..28 the floor played, 29 or more the top.
    static int floor();
    static int ghostFloor();
    static int treats();

    // What one find of a kind pays, and the label of an amount of it ("x3", "30min", "1500").
    static int rewardCount(int kind);
    static std::string label(int kind, int amount);
    // The treat's price in coins after `bought` treats this climb.
    static int treatCost(int bought);

    // The found counts as stored: a text of 22 characters or fewer, or of fewer than 13 pieces,
    // is all zero; a piece that is no number in the int range is 0.
    static Counts parseRewards(const std::string& text);
    static Counts loadRewards();
    static void saveRewards(const Counts& counts);

    enum class StartResult { Free, Paid, NeedCoins };
    // The price of a start with n tickets: free with ten, else 2000 coins per missing ticket.
    static int startPrice(int tickets);
    // Starts a climb, paying for missing tickets; with too few coins nothing changes.
    static StartResult start();

    // The contents of the four shells of a pick before the ghost is placed.
    static std::array<int, 4> fillShells();
    // The shell holding the ghost when shell `tapped` is picked on floor f, the ghost last met on
    // floor g; `clockPick` is the clock's choice (0..3), `threshold` the drawn T (2..7).
    static int ghostShellFor(int tapped, int f, int g, int clockPick, int threshold);
    // The drawn T of a floor: 5..7 on floors 0..4, one less every ten floors.
    static int drawThreshold(int f);

    struct Pick {
        std::array<int, 4> contents{};
        int kind = 0;        // what the tapped shell held; kGhost for the ghost
    };
    // A pick of shell i: fills the shells, places the ghost, counts a find and climbs a floor.
    // The counts are the screen's, saved by it when the pick's animation ends.
    static Pick pick(int i, Counts& counts);

    enum class TreatResult { Bought, NeedCoins };
    // Buys the ghost's treat: the climb goes on from the same floor.
    static TreatResult buyTreat();

    // The amount a kind pays; at the top the coins get the top bonus (and count as one find).
    static int payAmount(const Counts& counts, int kind, bool atTop);
    static constexpr int kTopBonus = 100000;
    // Pays every found reward and ends the climb.
    static void collect(Counts& counts);
    // Ends the climb losing what was found.
    static void giveUp(Counts& counts);
};

}  // namespace peaks::tickets
