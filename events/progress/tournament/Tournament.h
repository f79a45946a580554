#pragma once
#include <array>
#include <string>
#include <vector>

namespace peaks::progress {

// The tournament: the player's stars of one period against 30 generated opponents whose stars
// grow with the time passed. A new period pays the old one's places 1 to 10 by an inbox mail.
class Tournament {
public:
    static constexpr int kPlayers = 30, kWindow = 172800, kFromLevel = 31, kPaidPlaces = 10;
    static constexpr int kOwnNameText = 538;
    static const std::array<int, kPlayers> endStars;
    static const std::array<int, kPaidPlaces> rewardCoins;

    static int endTime();
    static int getLeftTime();
    static void addStars(int n);
    static int getStars();
    static int getRoundIndex();
    static bool isNewRoundDue();
    static void reset();
    static bool shouldAutoShow();
    static void setShowed();

    // 0-based place; 30 with no stars.
    static int getPlayerRank();
    // The name and stars shown at a place, the player's own place included.
    static std::string getOpponentName(int place);
    static int getStarsAt(int place);
    static int getRewardCoins(int place);

    static void loadNames();
    static void generateNames();
    static void generateTargets();
    // The opponents' stars now; full shows the targets whatever the time left.
    static void refreshStars(bool full);
    static void sendRewardMail();

    static const std::vector<std::string>& names();
    static const std::vector<int>& vectorStars();
};

}  // namespace peaks::progress
