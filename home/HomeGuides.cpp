/*
 * Keeps the list of one-time guides in the game state and offers the home scene to them in turn. A
 * guide's function both decides and shows, so the search ends at the first one that returns true.
 * The level quest guide makes its checks first and changes its stored step only when everything it
 * needs is there.
 */
#include "home/HomeGuides.h"

#include <algorithm>

#include "cardgame/layers/LayerGuide.h"
#include "cardgame/quest/LevelQuest.h"
#include "core/GameState.h"
#include "core/KeyValue.h"
#include "core/StringPool.h"
#include "home/SceneHome.h"
#include "home/widgets/ItemLevelQuest.h"
#include "names/KeyNames.h"
#include "names/PoolNames.h"

namespace peaks::home {

namespace {
constexpr int kLevelQuestText = 61, kLevelQuestLines = 3;
constexpr float kLevelQuestPanelY = 360;
}  // namespace

std::vector<HomeGuide>& homeGuides() { return gameState<std::vector<HomeGuide>>(); }

bool tryShowHomeGuide(SceneHome* home) {
    // A copy is sorted, so the stored list keeps its own order; guides of equal order are tried in
    // the order they were added.
    std::vector<HomeGuide> guides = homeGuides();
    std::stable_sort(guides.begin(), guides.end(), [](const HomeGuide& a, const HomeGuide& b) { return a.order < b.order; });
    for (const HomeGuide& guide : guides)
        if (guide.tryShow && guide.tryShow(home)) return true;
    return false;
}

bool tryShowLevelQuestGuide(SceneHome* home) {
    if (!cardgame::LevelQuest::shouldAutoShow() || getIntValue(keys::level_quest, 0) != 0) return false;
    auto* quest = home != nullptr ? dynamic_cast<ItemLevelQuest*>(home->getChildByName(getPoolString(pool::quest_widget))) : nullptr;
    cardgame::LayerGuide* guide = cardgame::LayerGuide::instance();
    if (quest == nullptr || quest->button() == nullptr || guide == nullptr) return false;
    // Stored only after the widget, its button and the guide layer are found, so a failed try
    // leaves the step at 0 and a later one can still show the guide.
    setIntValue(keys::level_quest, 1);
    // The tap on the lit widget is passed on to its button, which opens the progress bubble.
    guide->showTapGuide(kLevelQuestText, kLevelQuestLines, kLevelQuestPanelY, 0, quest->button(), {}, 0, 0);
    return true;
}

}  // namespace peaks::home
