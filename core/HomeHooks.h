#pragma once
#include <array>
#include <functional>

namespace engine {
class Node;
}

namespace peaks {

// The 32 icon places of the home layout, in the order the home scene binds them.
enum class HomeIcon : int {
    Coins, Lives, VillaStar, VillaIcon, Tournament, TreasureWheel, MonkeyRun, MagicPair, Shell,
    Monopoly, Jackpot, Dream, WishWheel, TreasureExpress, MagicalSale, FlowerSale, Jigsaw, AsiaJourney,
    WonderDeals, CarRace, Merge, LevelQuest, FreeCoins, MonthlyQuest,
    VillaBar, Settings, StarChest, LevelChest, LevelCoinBoost, FarmPass, PiggyBank, Sales,
    Count
};
inline constexpr int kHomeIconCount = static_cast<int>(HomeIcon::Count);

// The home popup queue in priority order: the first entry that is due opens.
enum class HomePopup : int {
    MonkeyRunRestart, CarRaceStart, CarRace, MagicalSale, FlowerSale, HomeGuides, AsiaJourney,
    WonderDeals, DailyReward, Sales, TreasureWheel, VillaGuide, FarmPassClaim, PiggyBank, RateUs,
    Tournament, Merge, Shell, Monopoly, Jackpot, MagicPair, MonkeyRunAgain, DreamDash, DoubleReward,
    Count
};
inline constexpr int kHomePopupCount = static_cast<int>(HomePopup::Count);

// The layers any feature opens on the home scene by value (ELayers); other values open nothing.
enum ELayers : int {
    kLayerFarmPass = 0, kLayerDreamDash = 1, kLayerDreamDashLevel = 2, kLayerMonthlyQuest = 3,
    kLayerTournament = 4, kLayerPlayLevel = 5, kLayerPiggyBank = 6, kLayerSalesOffer0 = 7,
    kLayerTreasureWheel = 12, kLayerMagicalSale = 13, kLayerFlowerSale = 14, kLayerJigsaw = 15,
    kLayerAsiaJourney = 16, kLayerWonderDeals = 17, kLayerCarRace = 18, kLayerCarRaceStart = 19,
};
inline constexpr int kHomeLayerCount = 20;

// What the home scene asks of features that are not its own. Each feature fills its entries
// when it loads (start-up registers them after every engine reset); an empty entry is a feature
// not built: its icon stays hidden, its popup is never due, its layer opens nothing.
struct HomeHooks {
    // Binds the feature's icon to its placeholder (hidden until then) and adds it to the scene.
    using IconBinder = std::function<void(engine::Node* placeholder, engine::Node* scene)>;
    std::array<IconBinder, kHomeIconCount> icons;

    // One popup of the queue: isDue is asked first (it may count its calls); open puts the popup
    // on the home scene. A popup opened here posts "check_show_layer" when it closes.
    struct Popup {
        std::function<bool()> isDue;
        std::function<void(engine::Node* home)> open;
    };
    std::array<Popup, kHomePopupCount> popups;

    // Makes the layer of an ELayers value; the home scene adds it once under that layer's name.
    std::array<std::function<engine::Node*()>, kHomeLayerCount> layers;

    // The level-start popup. Until it is filled the play button opens the level directly.
    std::function<engine::Node*()> makeLevelStart;

    // True while a reward popup waits to open: the play button and the queue then wait.
    std::function<bool()> rewardPending;
    // True while a home guide shows: a visit after a win then ends without the level-start popup.
    std::function<bool()> guideShowing;

    // What a watched rewarded video gives on the home scene, by VideoRequestType.
    std::array<std::function<void(engine::Node* home)>, 7> videoRewards;
};

// Reset with the engine.
HomeHooks& homeHooks();

// Opens a home layer by ELayers value: the running home scene hears "show_layer".
void showLayer(int layer);
// The value showLayer handed over last.
int layerToShow();

}  // namespace peaks
