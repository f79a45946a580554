#pragma once
#include <vector>

#include "cardgame/CardData.h"

struct cJSON;

// The model of the level being played, read from its level file, and the player's current level.
// All state is static: one model for the whole program.
class LevelData {
public:
    static LevelData* getInstance();

    // Reads "exactly/canada<level>.data". A missing, empty, unparsable or unusable file (no main
    // table, no wild price) changes nothing, so the previous model stays in place.
    static void loadLevel(int level);
    static CardData readCard(const cJSON* card);

    // "card_level" clamped to 1..4600; setLevel stores the value as given.
    static int level();
    static void setLevel(int level);

    // Price of the index-th purchase in this level: the last price once past the end.
    static int getAdd5Cost(int index);  // 1000 when the level gives no prices
    static int getUndoCost(int index);  // 100 when the level gives no prices

    // Reward of the n-th card of a combo (or of a stock card left at a win after a combo of n);
    // the last element once past the end, 0 when the level gives none.
    static int continuousCoinsAt(int combo);
    static int continuousScoreAt(int combo);
    static int bottomCardScoreAt(int combo);

    // Table 0 is the main table; t from 1 to the number of extra tables is extra table t - 1; any
    // other t means the main table.
    static int getTableCount();
    static int getTableCardCount(int table);
    // A default card when index is out of range.
    static const CardData& tableCard(int table, int index);

    static std::vector<CardData> cards;
    static std::vector<std::vector<CardData>> extraTablesCards;
    static int bottomNum;
    static int bottomCardRewardCoins;
    static std::vector<int> bottomCardRewardScores;
    static std::vector<int> continuousRewardCoins;
    static std::vector<int> continuousRewardScores;
    static std::vector<int> bottomCardCost;
    static std::vector<int> cancelCost;
    static std::vector<int> boosterCost;
    static int wildCost;
    static std::vector<int> starScores;
    static std::vector<int> boosterType;
    static float passRate;
    static int sendCardPosY;
    static int cardSendInterval;
    static int cardFlyInterval;

private:
    static const std::vector<CardData>& table(int t);
};

// True from level 8 on.
bool isAfterLevel7();
