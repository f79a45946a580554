#include "cardgame/autoplay/AutoPlayer.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <ostream>

#include "cardgame/LevelData.h"
#include "cardgame/LevelSession.h"
#include "cardgame/autoplay/TableIdle.h"
#include "cardgame/cards/NodeCard.h"
#include "cardgame/layers/LayerGuide.h"
#include "cardgame/layers/LayerWin.h"
#include "cardgame/scene/LayerGame.h"
#include "cardgame/scene/SceneGame.h"
#include "cardgame/table/LayerCardTable.h"
#include "core/KeyValue.h"
#include "core/LevelProgress.h"
#include "core/Notices.h"
#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "names/KeyNames.h"
#include "names/NoticeNames.h"

namespace peaks::cardgame {

namespace {

using End = AutoPlayResult::End;

struct Session {
    engine::Director* director = engine::Director::getInstance();
    SceneGame* scene = nullptr;
    float seconds = 0;

    LayerCardTable* table() const { return tableOf(scene); }
    // The won layer, or the end of the cascade when a screen (the piggy bank) comes before it.
    bool won() const {
        if (scene == nullptr || scene->gameLayer == nullptr) return false;
        const LayerCardTable* t = table();
        return scene->gameLayer->getChildByName(LayerWin::nodeName()) != nullptr || (t != nullptr && t->winReached);
    }
    bool lost() const { return scene && scene->getChildByName("LayerLose") != nullptr; }
    bool ended() const { return won() || lost(); }

    void step() {
        director->step(AutoPlayer::kFrame);
        seconds += AutoPlayer::kFrame;
    }
    // Steps until the table takes input and nothing of play is still on its way.
    bool settle() {
        float waited = 0;
        while (waited < AutoPlayer::kMaxSettleSeconds) {
            if (ended() || isTableIdle(table())) return true;
            step();
            waited += AutoPlayer::kFrame;
        }
        return false;
    }
};

// The cards a move would free: those whose last cover is this card.
int uncoveredBy(const TableModel& model, const TableCard& card) {
    const int id = card.data.id;
    int n = 0;
    for (const auto& other : model.table) {
        if (other->covers.size() == 1 && other->covers.front() == id) ++n;
    }
    return n;
}

NodeCard* chooseTableCard(LayerCardTable* table) {
    const TableModel& model = table->model();
    TableCard* best = nullptr;
    int bestFreed = -1;
    for (const auto& card : model.table) {
        if (!card->isUncovered() || !model.canPlay(*card)) continue;
        const int freed = uncoveredBy(model, *card);
        if (freed > bestFreed) {
            best = card.get();
            bestFreed = freed;
        }
    }
    return table->nodeOf(best);
}

void tapAt(const engine::Vec2& at) {
    auto* events = engine::Director::getInstance()->getEventDispatcher();
    events->injectTouchBegan(0, at);
    events->injectTouchEnded(0, at);
}

void tap(NodeCard* card) {
    engine::Node* target = card->touchButton ? static_cast<engine::Node*>(card->touchButton) : card;
    tapAt(target->convertToWorldSpaceAR(engine::Vec2(0, 0)));
}

// A guide over the table takes the next tap, as it would a player's: the player taps what it points at.
bool tapShownGuide(SceneGame* scene) {
    LayerGuide* guide = scene && scene->gameLayer ? scene->gameLayer->guide : nullptr;
    if (guide == nullptr || !guide->isVisible()) return false;
    engine::Node* target = guide->cardHighlight != nullptr && guide->cardHighlight->isVisible()
                               ? static_cast<engine::Node*>(guide->cardHighlight)
                               : static_cast<engine::Node*>(guide->touchZone);
    if (target == nullptr) return false;
    tapAt(target->convertToWorldSpaceAR(engine::Vec2(0, 0)));
    return true;
}

// A fingerprint of the piles: a tap that changes none of it did nothing.
long long pilesState(const LayerCardTable* t) {
    const TableModel& m = t->model();
    return static_cast<long long>(m.table.size()) * 1000000LL + static_cast<long long>(m.stock.size()) * 1000LL +
           static_cast<long long>(m.waste().size());
}

const char* endName(End e) { return e == End::Won ? "won" : (e == End::Lost ? "lost" : "stuck"); }

// The bands of the help percentage: tries and the level lower the help in these steps.
int bandOf(int level) {
    static const int starts[] = {1, 20, 100, 200, 500, 1000, 3000};
    int band = 0;
    for (int i = 0; i < 7; ++i)
        if (level >= starts[i]) band = i;
    return band;
}

}  // namespace

AutoPlayResult AutoPlayer::playLevel(int level) {
    AutoPlayResult result;
    result.level = level;
    setCurrentLevel(level);
    setIntValue(keys::level_play_times, 0);

    Session s;
    s.scene = SceneGame::createScene();
    if (s.scene == nullptr) {
        result.reason = "no scene";
        return result;
    }
    if (s.director->getRunningScene() == nullptr) s.director->runWithScene(s.scene);
    else s.director->replaceScene(s.scene);
    s.scene->retain();

    int taps = 0;
    while (true) {
        if (!s.settle()) {
            result.reason = "table never settled";
            break;
        }
        if (s.won()) {
            result.end = End::Won;
            break;
        }
        if (s.lost()) {
            result.end = End::Lost;
            break;
        }
        LayerCardTable* t = s.table();
        if (taps >= kMaxTaps) {
            result.reason = "too many taps";
            break;
        }
        if (tapShownGuide(s.scene)) {
            ++taps;
            s.step();
            continue;
        }
        NodeCard* card = chooseTableCard(t);
        if (card == nullptr && !t->model().stock.empty()) card = t->nodeOf(t->model().stock.front());
        if (card == nullptr) {
            // Out of moves: quitting a played level loses it.
            if (LevelSession::get().hasPlayed) {
                postNotice(notice::show_lose);
                continue;
            }
            result.end = End::Lost;
            result.reason = "no move before any play";
            break;
        }
        const long long before = pilesState(t);
        tap(card);
        ++taps;
        s.step();
        if (pilesState(t) == before && t->pendingSteps() == 0) {
            result.reason = "a tap on a playable card did nothing";
            break;
        }
        if (pilesState(t) != before || t->pendingSteps() > 0) ++result.moves;
    }
    if (LayerCardTable* t = s.table()) {
        result.stockLeft = static_cast<int>(t->model().stock.size());
        result.tableLeft = static_cast<int>(t->model().table.size());
    }
    result.seconds = s.seconds;
    s.scene->release();
    return result;
}

std::string AutoPlayer::describe(const AutoPlayResult& r) {
    char line[160];
    std::snprintf(line, sizeof line, "level %d: %s moves %d stock %d table %d time %.1fs", r.level, endName(r.end),
                  r.moves, r.stockLeft, r.tableLeft, static_cast<double>(r.seconds));
    std::string text = line;
    if (!r.reason.empty()) text += " (" + r.reason + ")";
    return text;
}

std::vector<AutoPlayResult> AutoPlayer::playRange(int first, int last, std::ostream& out) {
    std::vector<AutoPlayResult> results;
    std::map<int, std::pair<int, int>> bands;  // band -> (won, played)
    std::map<int, std::pair<int, int>> spans;  // band -> (first level, last level)
    // A wide counter, so a range that ends at the largest int still stops.
    for (long long next = first; next <= last; ++next) {
        const int level = static_cast<int>(next);
        AutoPlayResult r = playLevel(level);
        out << describe(r) << "\n";
        const int band = bandOf(level);
        auto& [won, played] = bands[band];
        played += 1;
        if (r.end == End::Won) won += 1;
        auto it = spans.find(band);
        if (it == spans.end()) spans[band] = {level, level};
        else it->second.second = level;
        results.push_back(r);
    }
    for (const auto& [band, counts] : bands) {
        const auto& span = spans[band];
        char line[120];
        std::snprintf(line, sizeof line, "levels %d-%d: won %d of %d (%.1f%%)", span.first, span.second, counts.first,
                      counts.second, 100.0 * counts.first / counts.second);
        out << line << "\n";
    }
    return results;
}

}  // namespace peaks::cardgame
