#include "cardgame/autoplay/AutoTry.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "cardgame/LevelData.h"
#include "cardgame/LevelSession.h"
#include "cardgame/autoplay/RunPlanner.h"
#include "cardgame/autoplay/TableIdle.h"
#include "cardgame/cards/NodeCard.h"
#include "cardgame/cards/NodeCardCounter.h"
#include "cardgame/layers/ItemGameAdd5.h"
#include "cardgame/layers/ItemGameUndo.h"
#include "cardgame/layers/ItemGameWild.h"
#include "cardgame/layers/ItemQuitGame.h"
#include "cardgame/layers/LayerConfirmQuitLevel.h"
#include "cardgame/layers/LayerGameUI.h"
#include "cardgame/layers/LayerGuide.h"
#include "cardgame/layers/LayerQuitLevel.h"
#include "cardgame/layers/LayerWatchAddCards.h"
#include "cardgame/layers/LayerWin.h"
#include "cardgame/model/MatchRule.h"
#include "cardgame/model/SpecialTargets.h"
#include "cardgame/scene/LayerGame.h"
#include "cardgame/scene/SceneGame.h"
#include "cardgame/table/LayerCardTable.h"
#include "core/GameItem.h"
#include "core/ItemCoinsCount.h"
#include "core/ItemManager.h"
#include "core/ui/PopupArbiter.h"
#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/ui/Button.h"

namespace peaks::cardgame {

namespace {

// Seconds a popup takes to open before its buttons answer as a player sees them.
constexpr float kPopupOpenSeconds = 0.5f;

// The cards a play would free: those whose last cover is this card.
int uncoveredBy(const TableModel& model, const TableCard& card) {
    int n = 0;
    for (const auto& other : model.table)
        if (other->covers.size() == 1 && other->covers.front() == card.data.id) ++n;
    return n;
}

// The free cards that match the waste, the ones that free most first (the first of equals).
std::vector<TableCard*> rankedMatches(const TableModel& model) {
    struct Found {
        int frees;
        TableCard* card;
    };
    std::vector<Found> found;
    for (const auto& card : model.table)
        if (card->isUncovered() && model.canPlay(*card)) found.push_back({uncoveredBy(model, *card), card.get()});
    std::stable_sort(found.begin(), found.end(), [](const Found& a, const Found& b) { return a.frees > b.frees; });
    std::vector<TableCard*> out;
    for (const Found& entry : found) out.push_back(entry.card);
    return out;
}

// The suit the uncovered bottle shows it wants; -1 without one.
int bottleSuit(const LayerCardTable* t) {
    const auto* bottle = dynamic_cast<const NodeCardBottle*>(t->nodeOf(targets::firstUncovered(t->model(), CardType::Bottle)));
    return bottle ? bottle->wantedSuit : -1;
}

// A card of a plain suit and number with nothing on it.
bool plainCard(const CardData& d) {
    return d.type >= CardType::Hearts && d.type <= CardType::Spades && d.num >= 0 && d.num <= 12 && d.wheat == 0 &&
           d.bomb == 0 && d.sandglass == 0 && d.flowers == 0 && d.medusa == 0 && d.stone == 0 && d.drift == 0 &&
           d.woodpecker == 0 && d.tumbler == 0 && d.sun == 0 && d.snow == 0 && d.ice == 0 && d.wildMaker == 0 &&
           d.leaves == 0 && d.lock == 0 && d.countdown == 0;
}

std::vector<const TableCard*> freeCards(const TableModel& model) {
    std::vector<const TableCard*> out;
    for (const auto& c : model.table)
        if (c->isUncovered()) out.push_back(c.get());
    return out;
}

// Every card free now that was not before is plain: taking back a play that turned up a special
// card could not take back what that card set going.
bool turnedUpPlain(const TableModel& model, const std::vector<const TableCard*>& freeBefore) {
    for (const TableCard* c : freeCards(model))
        if (std::find(freeBefore.begin(), freeBefore.end(), c) == freeBefore.end() && !plainCard(c->data)) return false;
    return true;
}

// The careful player's order: the first card of the best planned run first.
std::vector<TableCard*> plannedMatches(const LayerCardTable* t) {
    std::vector<TableCard*> out;
    for (const runplan::Choice& c : runplan::rankFirstMoves(t->model(), bottleSuit(t))) out.push_back(c.card);
    return out;
}

// An uncovered bomb with a count of kBombCountLeft or less that does not match the waste.
bool bombAboutToBlow(const TableModel& model) {
    constexpr int kBombCountLeft = 2;
    return std::any_of(model.table.begin(), model.table.end(), [&](const auto& c) {
        return c->isUncovered() && c->data.bomb > 0 && c->data.bomb <= kBombCountLeft && !model.canPlay(*c);
    });
}

// A card on the table counts the moves against the player (a bomb, a countdown badge, a medusa,
// snow, a drifting number): undo does not give a move back to these, so a look-ahead would cost.
bool countsMoves(const TableModel& model) {
    return std::any_of(model.table.begin(), model.table.end(), [](const auto& c) {
        const CardData& d = c->data;
        return d.snow > 0 || (c->isUncovered() && (d.bomb > 0 || d.countdown > 0 || d.medusa > 0 || d.drift != 0));
    });
}

bool moleUncovered(const TableModel& model) {
    return std::any_of(model.table.begin(), model.table.end(),
                       [](const auto& c) { return c->isUncovered() && c->data.type == CardType::Mole; });
}

// A free card that acts when tapped without a match: the ones adding cards, clearing cards or
// breaking a lock (which takes the waste's suit and number, so only on a plain waste card).
TableCard* tapActivated(const TableModel& model) {
    const bool plainTop = !model.waste().empty() && model.waste().back()->isPlainSuit() &&
                          model.waste().back()->data.num >= 0 && model.waste().back()->data.num <= 12;
    for (const auto& card : model.table) {
        if (!card->isUncovered() || card->data.sandglass > 0) continue;
        switch (card->data.type) {
            case CardType::Add3: case CardType::Add3B: case CardType::Add3C: case CardType::Add3D: case CardType::Add3E:
            case CardType::Volcano: case CardType::Magnet: case CardType::Windmill:
                return card.get();
            case CardType::MoleRemove:
                if (moleUncovered(model)) return card.get();
                break;
            default:
                if (card->data.lock >= 1 && plainTop) return card.get();
        }
    }
    return nullptr;
}

// Some free card would go onto a wild card on the waste.
bool wildWouldPlay(const TableModel& model) {
    CardData wild;
    wild.type = CardType::Wild;
    return std::any_of(model.table.begin(), model.table.end(),
                       [&](const auto& c) { return c->isUncovered() && canPlayOn(c->data, wild); });
}

// A fingerprint of the piles: a tap that changes none of it did nothing.
long long pilesState(const LayerCardTable* t) {
    const TableModel& m = t->model();
    return static_cast<long long>(m.table.size()) * 1000000LL + static_cast<long long>(m.stock.size()) * 1000LL +
           static_cast<long long>(m.waste().size());
}

template <class T>
T* childOf(engine::Node* parent, const std::string& name) {
    return parent ? dynamic_cast<T*>(parent->getChildByName(name)) : nullptr;
}

bool shown(engine::Node* node) { return node != nullptr && node->isVisible(); }

// A guide over the table takes the next tap, as it would a player's: the player taps what it points at.
bool tapShownGuide(SceneGame* scene) {
    LayerGuide* guide = scene && scene->gameLayer ? scene->gameLayer->guide : nullptr;
    if (guide == nullptr || !guide->isVisible()) return false;
    engine::Node* target = shown(guide->cardHighlight) ? static_cast<engine::Node*>(guide->cardHighlight)
                                                       : static_cast<engine::Node*>(guide->touchZone);
    if (target == nullptr) return false;
    const engine::Vec2 at = target->convertToWorldSpaceAR(engine::Vec2(0, 0));
    auto* events = engine::Director::getInstance()->getEventDispatcher();
    events->injectTouchBegan(0, at);
    events->injectTouchEnded(0, at);
    return true;
}

// What may have kept a tap from a card, for the stuck report: the lock, the card's button and
// the popup or guide over the table.
std::string tapState(const LayerCardTable* t, NodeCard* card) {
    const engine::ui::Button* button = card->touchButton;
    const engine::Node* over = nullptr;
    if (const engine::Scene* scene = card->getScene())
        for (const engine::Node* child : scene->getChildren())
            if (const auto* arbiter = dynamic_cast<const ui::PopupArbiter*>(child)) over = arbiter->showing();
    char line[200];
    std::snprintf(line, sizeof line, "card type %d covers %zu, locked %d, steps %d, button %s, guide %s, over it %s",
                  static_cast<int>(card->cardData.type), card->coverIds.size(), LevelSession::get().isForbid,
                  t->pendingSteps(), button == nullptr ? "none" : button->isEnabled() && button->isTouchEnabled() ? "on" : "off",
                  shown(t->guide) ? "shown" : "hidden", over == nullptr ? "nothing" : over->getName().c_str());
    return line;
}

}  // namespace

AutoTry::Care AutoTry::careFor(int attempt) {
    Care care;
    if (attempt <= 1) return care;
    care = {true, 30, 2, 1, 3, 2, 12, {}, 36000};
    if (attempt == 4) care = {true, 40, 2, 1, 3, 2, 12, {}, 21000};
    if (attempt >= 5) care = {true, 80, 4, 2, 6, 12, 60, {kItemRemoveBooster}, 0};
    return care;
}

bool AutoTry::Care::pays(int item, int price) const {
    return ItemManager::getCount(item) >= 1 || ItemCoinsCount::count() - price >= keepCoins;
}

LayerCardTable* AutoTry::table() const { return tableOf(scene_); }

bool AutoTry::won() const {
    if (scene_ == nullptr || scene_->gameLayer == nullptr) return false;
    const LayerCardTable* t = table();
    // The won layer, or the end of the cascade when a screen (the piggy bank) comes before it.
    return scene_->gameLayer->getChildByName(LayerWin::nodeName()) != nullptr || (t != nullptr && t->winReached);
}

bool AutoTry::lost() const { return scene_ != nullptr && scene_->getChildByName("LayerLose") != nullptr; }

bool AutoTry::left() const { return leftUnplayed || engine::Director::getInstance()->getRunningScene() != scene_; }

void AutoTry::step() {
    engine::Director::getInstance()->step(kFrame);
    seconds += kFrame;
}

bool AutoTry::settle() {
    return waitFor([this] { return won() || lost() || left() || isTableIdle(table()); }, kMaxSettleSeconds);
}

void AutoTry::press(engine::Node* node) {
    if (node == nullptr) return;
    const engine::Size size = node->getContentSize();
    const engine::Vec2 at = node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
    auto* events = engine::Director::getInstance()->getEventDispatcher();
    events->injectTouchBegan(0, at);
    step();
    events->injectTouchEnded(0, at);
    step();
}

bool AutoTry::tapCard(NodeCard* card) {
    if (card == nullptr) {
        reason = "a card of the table has no picture";
        return false;
    }
    LayerCardTable* t = table();
    engine::Node* target = card->touchButton ? static_cast<engine::Node*>(card->touchButton) : card;
    const long long before = pilesState(t);
    auto* events = engine::Director::getInstance()->getEventDispatcher();
    // A card still on its way off the table may lie over the one tapped; a player taps again.
    for (int attempt = 0; attempt < kTapAttempts; ++attempt) {
        if (attempt > 0) waitFor([] { return false; }, kTapRetrySeconds);
        const engine::Vec2 at = target->convertToWorldSpaceAR(engine::Vec2(0, 0));
        events->injectTouchBegan(0, at);
        events->injectTouchEnded(0, at);
        ++taps_;
        step();
        if (pilesState(t) != before || t->pendingSteps() > 0) {
            ++moves;
            return true;
        }
    }
    reason = "a tap on a playable card did nothing; " + tapState(t, card);
    return false;
}

AutoTry::End AutoTry::play() {
    while (true) {
        if (!settle()) reason = "table never settled";
        else if (taps_ >= kMaxTaps) reason = "too many taps";
        if (!reason.empty()) return End::Stuck;
        if (won()) return End::Won;
        if (lost() || left()) return End::Lost;
        if (tapShownGuide(scene_)) {
            ++taps_;
            step();
            continue;
        }
        if (!takeTurn()) return reason.empty() ? End::Lost : End::Stuck;
    }
}

// One move of a player who plays the match that frees most, else a card that acts on a tap, else
// draws; out of cards the careful one buys +5 when few cards are left, then anyone quits.
// False when the try ends here (reason set when stuck).
bool AutoTry::takeTurn() {
    LayerCardTable* t = table();
    if (shown(t->guide)) return followGuide(t->guide);
    const TableModel& model = t->model();
    const std::vector<TableCard*> matches = care_.careful ? plannedMatches(t) : rankedMatches(model);
    // A bomb about to go off that no card on the waste takes: a wild card on the waste lets it play.
    if (care_.careful && bombAboutToBlow(model) && useWildCard()) return true;
    if (!matches.empty()) {
        const long long mark = pilesState(t);
        if (care_.careful && matches.size() >= 2 && undos < care_.maxUndos && triedFork_ != mark && !countsMoves(model))
            return lookAheadWithUndo(mark);
        return tapCard(t->nodeOf(matches.front()));
    }
    if (TableCard* special = tapActivated(model)) return tapCard(t->nodeOf(special));
    if (care_.careful && model.stock.size() <= static_cast<size_t>(care_.wildStockLeft) &&
        model.table.size() <= static_cast<size_t>(care_.wildTableCards) && useWildCard())
        return true;
    if (!model.stock.empty()) return tapCard(t->nodeOf(model.stock.front()));
    if (care_.careful && buyFiveCards()) return true;
    return leaveLevel();
}

// A guide over the table takes the one tap it shows, on the lit card or anywhere.
bool AutoTry::followGuide(LayerGuide* guide) {
    press(shown(guide->cardHighlight) ? static_cast<engine::Node*>(guide->cardHighlight) : guide->touchZone);
    if (!shown(guide)) return true;
    reason = "the guide did not take the tap";
    return false;
}

// Stuck with the stock nearly spent, the careful player puts a wild card on the waste through the
// HUD's wild button, when a free card would take it and an owned wild or the coins pay for it.
bool AutoTry::useWildCard() {
    LayerCardTable* t = table();
    ItemGameWild* wild = t->hud ? t->hud->wildButton : nullptr;
    if (wilds >= care_.maxWilds || !shown(wild) || !wildWouldPlay(t->model())) return false;
    if (!care_.pays(kItemWildCard, LevelData::get().wildCost)) return false;
    const size_t before = t->model().waste().size();
    press(wild->button);
    if (!settle()) {
        reason = "table never settled";
        return false;
    }
    const auto& waste = t->model().waste();
    if (waste.size() <= before || waste.back()->data.type != CardType::Wild) return false;
    ++wilds;
    return true;
}

// At a fork the careful player tries the first plays of its best planned runs one after another,
// looks at what each turned up and takes it back with the HUD's undo, then plays the one that
// left the best run to follow (the last one tried stays when it is the best).
bool AutoTry::lookAheadWithUndo(long long forkMark) {
    triedFork_ = forkMark;
    LayerCardTable* t = table();
    std::vector<TableCard*> options = plannedMatches(t);
    if (options.size() > static_cast<size_t>(kForkOptions)) options.resize(kForkOptions);
    TableCard* best = options.front();
    int bestValue = -1;
    for (size_t k = 0; k < options.size(); ++k) {
        TableCard* option = options[k];
        // A take-back may change a card it did not touch (a two-faced card turns over): a card
        // that no longer matches is passed over.
        if (!t->model().isOnTable(option) || !t->model().canPlay(*option)) continue;
        const std::vector<const TableCard*> freeBefore = freeCards(t->model());
        const size_t tableBefore = t->model().table.size();
        if (!tapCard(t->nodeOf(option))) return false;
        if (!settle()) {
            reason = "table never settled";
            return false;
        }
        // Only a plain play that turned up plain cards and set nothing else going is taken back.
        const auto& waste = t->model().waste();
        if (won() || lost() || !t->canUndo() || waste.back().get() != option || !plainCard(option->data) ||
            t->model().table.size() + 1 != tableBefore || !turnedUpPlain(t->model(), freeBefore))
            return true;
        const std::vector<runplan::Choice> next = runplan::rankFirstMoves(t->model(), bottleSuit(t));
        const int value = next.empty() ? 0 : next.front().score;
        const bool last = k + 1 == options.size();
        if (last && value > bestValue) return true;
        if (value > bestValue) {
            bestValue = value;
            best = option;
        }
        if (!takeBack()) return true;
    }
    // The take-backs may have moved the best one out of reach too: then the next turn plans anew.
    if (!t->model().isOnTable(best) || !t->model().canPlay(*best)) return true;
    return tapCard(t->nodeOf(best));
}

// The HUD's undo takes the last play back, when the purse or an owned undo pays and the try's
// undos are not spent. False when it did not.
bool AutoTry::takeBack() {
    LayerCardTable* t = table();
    ItemGameUndo* undo = t->hud ? t->hud->undoButton : nullptr;
    if (undos >= care_.maxUndos || !shown(undo) || !care_.pays(kItemUndo, LevelData::get().getUndoCost(0))) return false;
    const long long before = pilesState(t);
    press(undo->button);
    if (!settle()) {
        reason = "table never settled";
        return false;
    }
    if (pilesState(t) == before) return false;  // the undo was refused
    ++undos;
    return true;
}

bool AutoTry::buyFiveCards() {
    LayerCardTable* t = table();
    ItemGameAdd5* add5 = t->hud ? t->hud->add5Button : nullptr;
    if (add5s >= care_.maxAdd5s || !shown(add5) || t->model().table.size() > static_cast<size_t>(care_.add5TableCards)) return false;
    if (!care_.pays(kItemFiveMoreCards, LevelData::get().getAdd5Cost(add5->purchases))) return false;
    const size_t before = t->model().stock.size();
    press(add5->button);
    if (!settle() || t->model().stock.size() <= before) return false;
    ++add5s;
    return true;
}

// Out of moves and cards: the HUD's quit button, declining the offer and confirming the quit.
// The try ends (false) once the lost layer opened or the level was left before any play.
bool AutoTry::leaveLevel() {
    LayerCardTable* t = table();
    ItemQuitGame* quit = t->hud ? t->hud->quitButton : nullptr;
    if (!shown(quit)) {
        reason = "no move and no way out";
        return false;
    }
    if (!LevelSession::get().hasPlayed) {
        // Quitting before any play goes home at no cost; the player deals the level again.
        leftUnplayed = true;
        return false;
    }
    press(quit->button);
    engine::Node* hud = t->hud;
    auto ended = [this] { return lost() || left(); };
    for (int round = 0; round < 4 && !ended(); ++round) {
        auto* offer = childOf<LayerWatchAddCards>(hud, LayerWatchAddCards::nodeName());
        auto* plain = childOf<LayerQuitLevel>(hud, LayerQuitLevel::kNodeName);
        auto* confirm = childOf<LayerConfirmQuitLevel>(hud, LayerConfirmQuitLevel::kNodeName);
        engine::Node* popup = offer ? static_cast<engine::Node*>(offer) : plain ? static_cast<engine::Node*>(plain) : confirm;
        if (popup == nullptr) break;
        popup->retain();  // held while its close plays out, since the removal frees it
        waitFor([] { return false; }, kPopupOpenSeconds);
        if (offer != nullptr) press(offer->closeButton);
        else if (plain != nullptr) press(plain->quitButton);
        else press(confirm->closeButton);
        // Its close plays out; then the next popup, the lost layer or the way home follows.
        waitFor([&] { return popup->getParent() == nullptr; }, 3.0f);
        popup->release();
        waitFor([&] { return ended() || childOf<engine::Node>(hud, LayerConfirmQuitLevel::kNodeName) != nullptr; }, 3.0f);
    }
    if (!lost() && !left()) reason = "the quit led nowhere";
    return false;
}

}  // namespace peaks::cardgame
