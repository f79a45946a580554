/*
 * Writes one stderr line for a hook entry that has no feature, and remembers the entry so that
 * repeated queue steps and new home scenes do not fill the log. noteWaitingFeature checks the
 * record first and builds the text only for a new entry, with kindName and waitingFeatureName
 * supplying the words.
 */
#include "home/WaitingFeatures.h"

#include <cstdio>
#include <set>
#include <utility>

#include "core/GameState.h"
#include "core/HomeHooks.h"

namespace peaks::home {

namespace {

// The three tables are indexed by enum value, so their order must follow the enums. The assertion
// below catches a list that is too short, but not two swapped names.
constexpr const char* kIcons[kHomeIconCount] = {
    "Coins", "Lives", "VillaStar", "VillaIcon", "Tournament", "TreasureWheel", "MonkeyRun", "MagicPair",
    "Shell", "Monopoly", "Jackpot", "Dream", "WishWheel", "TreasureExpress", "MagicalSale", "FlowerSale",
    "Jigsaw", "AsiaJourney", "WonderDeals", "CarRace", "Merge", "LevelQuest", "FreeCoins", "MonthlyQuest",
    "VillaBar", "Settings", "StarChest", "LevelChest", "LevelCoinBoost", "FarmPass", "PiggyBank", "Sales"};
constexpr const char* kPopups[kHomePopupCount] = {
    "MonkeyRunRestart", "CarRaceStart", "CarRace", "MagicalSale", "FlowerSale", "HomeGuides", "AsiaJourney",
    "WonderDeals", "DailyReward", "Sales", "TreasureWheel", "VillaGuide", "FarmPassClaim", "PiggyBank",
    "RateUs", "Tournament", "Merge", "Shell", "Monopoly", "Jackpot", "MagicPair", "MonkeyRunAgain",
    "DreamDash", "DoubleReward"};
constexpr const char* kLayers[kHomeLayerCount] = {
    "FarmPass", "DreamDash", "DreamDashLevel", "MonthlyQuest", "Tournament", "PlayLevel", "PiggyBank",
    "SalesOffer0", "SalesOffer1", "SalesOffer2", "SalesOffer3", "SalesOffer4", "TreasureWheel", "MagicalSale",
    "FlowerSale", "Jigsaw", "AsiaJourney", "WonderDeals", "CarRace", "CarRaceStart"};

// Every entry has its name: a name list shorter than its enum would leave the last ones empty.
static_assert(kIcons[kHomeIconCount - 1] != nullptr && kPopups[kHomePopupCount - 1] != nullptr &&
              kLayers[kHomeLayerCount - 1] != nullptr);

// Holds kind and index together, since the same index occurs in more than one kind: icon 3 and
// popup 3 are separate entries.
struct Said {
    std::set<std::pair<int, int>> entries;
};

const char* kindName(HookKind kind) {
    switch (kind) {
        case HookKind::Icon: return "icon";
        case HookKind::Popup: return "popup";
        case HookKind::Layer: return "layer";
    }
    // Reached only by a value outside the enumerators.
    return "entry";
}

}  // namespace

// An index out of range gives "?" instead of reading past a table.
const char* waitingFeatureName(HookKind kind, int index) {
    switch (kind) {
        case HookKind::Icon: return index >= 0 && index < kHomeIconCount ? kIcons[index] : "?";
        case HookKind::Popup: return index >= 0 && index < kHomePopupCount ? kPopups[index] : "?";
        case HookKind::Layer: return index >= 0 && index < kHomeLayerCount ? kLayers[index] : "?";
    }
    return "?";
}

void noteWaitingFeature(HookKind kind, int index) {
    // insert reports false in second when the pair is already there, so test and record are one
    // step.
    if (!gameState<Said>().entries.insert({static_cast<int>(kind), index}).second) return;
    std::fprintf(stderr, "home: the %s %s waits for its feature, which is not built yet\n", kindName(kind),
                 waitingFeatureName(kind, index));
}

}  // namespace peaks::home
