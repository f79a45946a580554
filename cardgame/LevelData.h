#pragma once
#include <vector>

#include "cardgame/CardData.h"
#include "cardgame/FlatJson.h"

namespace peaks::cardgame {

// The model of the level being played, read from its level file. One model a run, reset with the engine.
class LevelData {
public:
    static LevelData& get();

    // Reads "exactly/canada<level>.data". A missing, empty, unparsable or unusable file (no main
    // table, no wild price) changes nothing, so the previous model stays in place.
    void loadLevel(int level);
    static CardData readCard(const FlatJson& doc, const FlatJson::Value* card);

    // Price of the index-th purchase in this level: the last price once past the end.
    int getAdd5Cost(int index);  // 1000 when the level gives no prices
    int getUndoCost(int index);  // 100 when the level gives no prices

    // Reward of the n-th card of a combo (or of a stock card left at a win after a combo of n);
    // the last element once past the end, 0 when the level gives none.
    int continuousCoinsAt(int combo);
    int continuousScoreAt(int combo);
    int bottomCardScoreAt(int combo);

    // Table 0 is the main table; t from 1 to the number of extra tables is extra table t - 1; any
    // other t means the main table.
    int getTableCount();
    int getTableCardCount(int table);
    // A default card when index is out of range.
    const CardData& tableCard(int table, int index);

    std::vector<CardData> cards;
    std::vector<std::vector<CardData>> extraTablesCards;
    int bottomNum;
    int bottomCardRewardCoins;
    std::vector<int> bottomCardRewardScores;
    std::vector<int> continuousRewardCoins;
    std::vector<int> continuousRewardScores;
    std::vector<int> bottomCardCost;
    std::vector<int> cancelCost;
    std::vector<int> boosterCost;
    int wildCost;
    std::vector<int> starScores;
    std::vector<int> boosterType;
    float passRate;
    int sendCardPosY;
    int cardSendInterval;
    int cardFlyInterval;

private:
    const std::vector<CardData>& table(int t) const;
    // The last file's bytes; kept so the next level's file is read without a new buffer.
    std::vector<unsigned char> fileBytes_;
    FlatJson json_;
};


}  // namespace peaks::cardgame
