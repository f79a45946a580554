#pragma once

namespace peaks {

// The kind of every item the player can own. Plain ints across the game: reward tables,
// stored records and messages carry the numbers, so the enum only names them.
enum GameItem : int {
    kItemNone = -1,
    kItemWildCard = 0,
    kItemFiveMoreCards = 1,
    kItemUndo = 2,
    kItemRemoveBooster = 3,
    kItemStartWildBooster = 4,
    kItemDiceBooster = 5,
    kItemShapeBooster = 6,
    kItemRemoveBoosterTimed = 7,
    kItemStartWildBoosterTimed = 8,
    kItemDiceBoosterTimed = 9,
    kItemShapeBoosterTimed = 10,
    kItemCoins = 11,
    kItemLivesRefill = 12,
    kItemUnlimitedLives = 13,
    kItemMonopolyDice = 14,
    kItemLevelCoinsBoost = 15,
    kItemMonkeyRunTicket = 16,
    kItemMagicPairTicket = 17,
    kItemDreamDashDice = 18,
    kItemGoldStars = 19,
    kItemJackpotFreeDrops = 20,
    kItemBonusLevelCoins = 30,
    kItemBonusLivesRefill = 31,
    kItemBonusLevelChest = 32,
    kItemBonusStarChest = 33,
    kItemBonusAll = 34,
    kItemAsiaDice = 36,
    kItemAsiaChestCoins = 37,
    kItemAsiaChestReward = 38,
    kItemLast = 38,
};

// A kind with a count, passed by value.
struct Item {
    int kind = kItemNone;
    int count = 0;
};

}  // namespace peaks
