/*
 * Holds the model of both mini-game events: level, tickets, finish flag, show time and end time,
 * all read from and written to stored keys. A MiniGameEvent carries just its traits; each call
 * finds the matching Keys through keysOf, so no copy of the path state can go stale in the object.
 * A won stage passes through payStage, then setFinished, then completeStage, which raises the
 * level and clears the flag.
 */
#include "minigames/events/MiniGameEvent.h"

#include <algorithm>

#include "core/GameClock.h"
#include "core/GameItem.h"
#include "core/GameState.h"
#include "eventkit/EventClock.h"
#include "eventkit/EventRecord.h"
#include "names/KeyNames.h"

namespace peaks::minigames {

namespace {

// Each of the event's stored keys is one field: the kit's record reads a damaged value as its default.
struct Keys {
    // Binds each record to its key with the value that stands in when nothing usable is stored:
    // level 1, 30 tickets and zeros. The restart counter exists only when the traits name a key
    // for it.
    explicit Keys(const MiniGameTraits& t)
        : clock(t.endKey, MiniGameEvent::kWindow),
          level(t.levelKey, {1}),
          tickets(t.ticketKey, {MiniGameEvent::kStartTickets}),
          shown(t.showKey, {0}),
          finish(t.finishKey, {0}) {
        if (t.restartKey) restarts.emplace(*t.restartKey, std::vector<int>{0});
    }
    eventkit::EventClock clock;
    eventkit::EventRecord level, tickets, shown, finish;
    std::optional<eventkit::EventRecord> restarts;
};

// Reads the traits of both events while it is being built, so constructing an event must not
// itself call keysOf.
struct State {
    Keys monkey{monkeyRun().traits()};
    Keys pair{magicPair().traits()};
};

// Any type other than the monkey run gets the magic pair's keys, so a new event needs its own
// branch here.
Keys& keysOf(EActivitiesType type) {
    State& s = gameState<State>();
    return type == kActivityMonkeyRun ? s.monkey : s.pair;
}

}  // namespace

// The event is built on first use and lives until exit, so popups, icons and hooks can keep its
// address.
MiniGameEvent& monkeyRun() {
    static MiniGameEvent event({.type = kActivityMonkeyRun,
                                .levelKey = keys::monkey_level,
                                .ticketKey = keys::monkey_run_ticket,
                                .endKey = keys::monkey_run_endtime,
                                .showKey = keys::monkey_run_showtime,
                                .finishKey = keys::monkey_level_finish,
                                .restartKey = keys::monkey_restart_times,
                                .resetsTicketsAndEnd = true,
                                .reshowGap = 480,
                                .ticketItem = kItemMonkeyRunTicket,
                                .shopType = 1});
    return event;
}

// Without restartKey and resetsTicketsAndEnd, this event counts no restarts, and its reset leaves
// tickets and end time alone.
MiniGameEvent& magicPair() {
    static MiniGameEvent event({.type = kActivityMagicPair,
                                .levelKey = keys::magicpair_level,
                                .ticketKey = keys::magicpair_run_ticket,
                                .endKey = keys::magicpair_run_endtime,
                                .showKey = keys::magicpair_run_showtime,
                                .finishKey = keys::magicpair_level_finish,
                                .reshowGap = 900,
                                .ticketItem = kItemMagicPairTicket,
                                .shopType = 0});
    return event;
}

// Null for any other activity type, so the result needs a check.
MiniGameEvent* miniGameOf(int type) {
    if (type == kActivityMonkeyRun) return &monkeyRun();
    if (type == kActivityMagicPair) return &magicPair();
    return nullptr;
}

int MiniGameEvent::getLeftTime() { return keysOf(traits_.type).clock.timeLeft(); }

void MiniGameEvent::setEndTime(int end) { keysOf(traits_.type).clock.setEndTime(end); }

// The level and the finish flag are reset for both events. Only with resetsTicketsAndEnd does it
// go on to 30 tickets, an end time 172800 s (48 hours) from now and a cleared restart counter.
void MiniGameEvent::reset() {
    Keys& k = keysOf(traits_.type);
    k.level.set(0, 1);
    k.finish.set(0, 0);
    if (!traits_.resetsTicketsAndEnd) return;
    k.tickets.set(0, kStartTickets);
    k.clock.storeEndTime(getNowSecs() + kWindow);
    if (k.restarts) k.restarts->set(0, 0);
}

int MiniGameEvent::getLevel() { return std::max(1, keysOf(traits_.type).level.get(0)); }

int MiniGameEvent::getTickets() { return std::max(0, keysOf(traits_.type).tickets.get(0)); }

// Only a stored 1 counts as finished; any other value reads as not finished.
bool MiniGameEvent::isFinished() { return keysOf(traits_.type).finish.get(0) == 1; }

void MiniGameEvent::setFinished(bool finished) { keysOf(traits_.type).finish.set(0, finished ? 1 : 0); }

int MiniGameEvent::getRestartTimes() {
    auto& restarts = keysOf(traits_.type).restarts;
    return restarts ? std::max(0, restarts->get(0)) : 0;
}

// The clamped count is written back first, so a negative stored value does not eat into the gift:
// with -5 stored, adding 10 gives 10 and not 5.
void MiniGameEvent::addTicket(int n) {
    eventkit::EventRecord& tickets = keysOf(traits_.type).tickets;
    tickets.set(0, getTickets());
    tickets.add(0, n);
}

// The check comes before the subtraction, so paying cannot take the count below 0.
bool MiniGameEvent::payStage() {
    if (!hasEnoughTickets()) return false;
    keysOf(traits_.type).tickets.set(0, getTickets() - getStageCost());
    return true;
}

// The level is read before it is raised, because the caller gets the stage that was won: at 3 it
// stores 4 and returns 3, while at 8 the level stays 8.
int MiniGameEvent::completeStage() {
    const int won = getLevel();
    setFinished(false);
    if (won < MiniGameStageTable::kStages) keysOf(traits_.type).level.set(0, won + 1);
    return won;
}

// Tickets and end time carry over to the new path. The restart count is written back clamped
// before 1 is added, as in addTicket.
void MiniGameEvent::restartPath() {
    Keys& k = keysOf(traits_.type);
    k.level.set(0, 1);
    k.finish.set(0, 0);
    if (!k.restarts) return;
    k.restarts->set(0, getRestartTimes());
    k.restarts->add(0, 1);
}

// The time left is widened before the subtraction so that it cannot overflow an int. Ten seconds
// into a run 172790 s are left, which is at least 172786, so tickets do not matter; at twenty
// seconds they do. Even a fresh run must pass the last test: never shown, or shown longer ago than
// reshowGap.
bool MiniGameEvent::shouldAutoShow() {
    const long long left = static_cast<long long>(keysOf(traits_.type).clock.endTime()) - getNowSecs();
    const bool fresh = left >= kWindow - kFreshShowSeconds && left <= kWindow;
    if (!fresh && !(isRunning() && hasEnoughTickets())) return false;
    const int shown = keysOf(traits_.type).shown.get(0);
    return shown == 0 || eventkit::shownLongAgo(shown, traits_.reshowGap);
}

void MiniGameEvent::reload() {
    Keys& k = keysOf(traits_.type);
    for (eventkit::EventRecord* r : {&k.level, &k.tickets, &k.shown, &k.finish}) r->reload();
    if (k.restarts) k.restarts->reload();
}

// This stamp starts the gap that shouldAutoShow waits out; a stored 0 stands for never shown.
void MiniGameEvent::setShowTime() { keysOf(traits_.type).shown.set(0, getNowSecs()); }

}  // namespace peaks::minigames
