#include "cardgame/autoplay/AutoPlayer.h"

#include <cstdio>
#include <ostream>

#include "cardgame/autoplay/AutoReport.h"
#include "cardgame/autoplay/AutoTry.h"
#include "cardgame/layers/LayerLose.h"
#include "cardgame/levelstart/ItemPlayBooster.h"
#include "cardgame/levelstart/LayerPlayLevel.h"
#include "cardgame/scene/SceneGame.h"
#include "cardgame/table/LayerCardTable.h"
#include "core/GameItem.h"
#include "core/ItemCoinsCount.h"
#include "core/ItemManager.h"
#include "core/KeyValue.h"
#include "core/LevelProgress.h"
#include "core/StringPool.h"
#include "core/lives/LayerLives.h"
#include "engine/director/Director.h"
#include "names/KeyNames.h"
#include "names/PoolNames.h"

namespace peaks::cardgame {

namespace {

using End = AutoPlayResult::End;

constexpr int kFullLives = 5;
// What the player holds when a level starts: coins enough for the undos, wild cards and +5s of
// a few careful tries (the prices of +5 rise with each one bought in the level) and no owned
// boosters, the same for every level, so a level plays the same whichever levels came before it.
constexpr int kPurse = 60000;

void startPurse() {
    ItemCoinsCount::addCount(kPurse - ItemCoinsCount::count());
    for (int item : {kItemWildCard, kItemUndo, kItemFiveMoreCards, kItemRemoveBooster, kItemStartWildBooster, kItemDiceBooster,
                     kItemShapeBooster})
        ItemManager::addCount(item, -ItemManager::getCount(item));
}

End endOf(AutoTry::End e) { return e == AutoTry::End::Won ? End::Won : (e == AutoTry::End::Lost ? End::Lost : End::Stuck); }

const char* endName(End e) { return e == End::Won ? "won" : (e == End::Lost ? "lost" : "stuck"); }

SceneGame* enterNewScene() {
    SceneGame* scene = SceneGame::createScene();
    if (scene == nullptr) return nullptr;
    engine::Director* director = engine::Director::getInstance();
    if (director->getRunningScene() == nullptr) director->runWithScene(scene);
    else director->replaceScene(scene);
    // The director takes a new scene at its next frame.
    for (int frame = 0; frame < 120 && director->getRunningScene() != scene; ++frame) director->step(AutoTry::kFrame);
    return scene;
}

// Taps the popup's toggle of each booster wanted, as a player would: an owned one is selected, one
// the purse pays for is bought. None that would open the coin store. The number selected.
int selectBoosters(AutoTry& driver, LayerPlayLevel* popup, const AutoTry::Care& care) {
    int selected = 0;
    for (int item : care.boosters) {
        ItemPlayBooster* toggle = item >= kItemRemoveBooster && item <= kItemShapeBooster ? popup->toggles[item - kItemRemoveBooster] : nullptr;
        if (toggle == nullptr || toggle->button == nullptr) continue;
        const ItemPlayBooster::State state = toggle->state();
        const bool selectable = state == ItemPlayBooster::State::Owned || state == ItemPlayBooster::State::NoneOwned;
        if (!selectable || !care.pays(item, ItemManager::getBoosterPrice(item))) continue;
        driver.press(toggle->button);
        if (LayerPlayLevel::selected(item)) ++selected;
    }
    return selected;
}

// The lost layer's retry, then the level-start popup's boosters and its play button: the level is
// dealt again in place. False when either did not answer.
bool retryInPlace(AutoTry& driver, SceneGame* scene, const AutoTry::Care& next, int& selected) {
    auto* lose = dynamic_cast<LayerLose*>(scene->getChildByName("LayerLose"));
    if (lose == nullptr) return false;
    driver.waitFor([] { return false; }, 0.5f);
    driver.press(lose->retryButton);
    const std::string name = getPoolString(pool::level_start_popup);
    LayerPlayLevel* popup = nullptr;
    driver.waitFor([&] { return (popup = dynamic_cast<LayerPlayLevel*>(scene->getChildByName(name))) != nullptr; }, 3.0f);
    if (popup == nullptr) return false;
    driver.waitFor([] { return false; }, 0.5f);
    selected += selectBoosters(driver, popup, next);
    driver.press(popup->playButton);
    return driver.waitFor([&] { return scene->getChildByName(name) == nullptr; }, 3.0f);
}

}  // namespace

AutoPlayResult AutoPlayer::playLevel(int level, int maxTries) {
    AutoPlayResult result;
    result.level = level;
    setCurrentLevel(level);
    // Each level of a run starts as a level never tried before.
    setIntValue(keys::level_play_times, 0);
    LayerLives::setLives(kFullLives);
    startPurse();

    SceneGame* scene = enterNewScene();
    if (scene == nullptr) {
        result.reason = "no scene";
        return result;
    }
    scene->retain();
    for (int attempt = 1; attempt <= maxTries; ++attempt) {
        result.tries = attempt;
        AutoTry driver(scene, AutoTry::careFor(attempt));
        result.end = endOf(driver.play());
        result.moves = driver.moves;
        result.undos += driver.undos;
        result.add5s += driver.add5s;
        result.wilds += driver.wilds;
        result.seconds += driver.seconds;
        result.reason = driver.reason;
        result.coinsLeft = ItemCoinsCount::count();
        if (LayerCardTable* t = driver.table()) {
            result.stockLeft = static_cast<int>(t->model().stock.size());
            result.tableLeft = static_cast<int>(t->model().table.size());
        }
        if (result.end != End::Lost || attempt == maxTries) break;
        // The harness keeps the lives full, so the play button always deals.
        LayerLives::setLives(kFullLives);
        if (driver.left()) {
            // Left before any play: the player comes back to the level from home.
            scene->release();
            scene = enterNewScene();
            if (scene == nullptr) {
                result.end = End::Stuck;
                result.reason = "no scene";
                return result;
            }
            scene->retain();
        } else if (!retryInPlace(driver, scene, AutoTry::careFor(attempt + 1), result.boosters)) {
            result.end = End::Stuck;
            result.reason = "the retry did not deal the level again";
            break;
        }
    }
    scene->release();
    return result;
}

std::string AutoPlayer::describe(const AutoPlayResult& r) {
    char line[220];
    std::snprintf(line, sizeof line, "level %d: %s try %d moves %d stock %d table %d undo %d add5 %d wild %d boosters %d coins left %d time %.1fs",
                  r.level, endName(r.end), r.tries, r.moves, r.stockLeft, r.tableLeft, r.undos, r.add5s, r.wilds,
                  r.boosters, r.coinsLeft, static_cast<double>(r.seconds));
    std::string text = line;
    if (!r.reason.empty()) text += " (" + r.reason + ")";
    return text;
}

std::vector<AutoPlayResult> AutoPlayer::playRange(int first, int last, std::ostream& out, int every) {
    std::vector<AutoPlayResult> results;
    const int stride = every < 1 ? 1 : every;
    // A wide counter, so a range that ends at the largest int still stops.
    for (long long next = first; next <= last; next += stride) {
        AutoPlayResult r = playLevel(static_cast<int>(next));
        out << describe(r) << "\n";
        results.push_back(r);
    }
    for (const std::string& line : autoreport::bandLines(results, kMaxTries)) out << line << "\n";
    return results;
}

}  // namespace peaks::cardgame
