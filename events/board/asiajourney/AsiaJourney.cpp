/*
 * Keeps the whole journey in one record of ints and works out dice, boosts, buildings, tasks and
 * moves from it. Changes go through setConfig, or through assign when a reset or a new task
 * replaces the record, and dice and task changes also post a notice for their listeners. Timers
 * are stored as end times in seconds and compared with the clock when read, so nothing has to
 * tick. Random draws, move plans and chest entries are decided here, and the caller shows them.
 */
#include "events/board/asiajourney/AsiaJourney.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

#include "core/GameClock.h"
#include "core/GameState.h"
#include "core/ItemCoinsCount.h"
#include "core/ItemManager.h"
#include "core/Notices.h"
#include "engine/base/RandomSource.h"
#include "eventkit/EventClock.h"
#include "eventkit/EventRecord.h"
#include "names/KeyNames.h"
#include "names/NoticeNames.h"

namespace peaks::board {

namespace {

// The event's end lives in the clock, apart from the record, so reset() can replace every slot
// without moving the end.
struct State {
    eventkit::EventClock clock{keys::asiajourney_endtime, AsiaJourney::kWindow};
    eventkit::EventRecord record{keys::asiajourney_config, std::vector<int>(AsiaJourney::kRecordSize, 0),
                                 eventkit::EventRecord::Overflow::Clamp};
};
State& state() { return gameState<State>(); }
eventkit::EventRecord& record() { return state().record; }

// The sum is made in 64 bits, so a large grant stops at INT_MAX instead of wrapping to a negative
// count. Counters pass 0 as low, so a negative n can't take them below zero; end times pass
// INT_MIN.
int clampAdd(int a, long long n, int low) {
    return static_cast<int>(std::clamp<long long>(static_cast<long long>(a) + n, low, INT_MAX));
}

// Seconds from now to a stored end, without overflow.
long long leftOf(int end) { return static_cast<long long>(end) - getNowSecs(); }

// An end farther away than last reads as 0, not as last: with last 3599, an end 3600 seconds ahead
// gives 0 and one 3599 ahead gives 3599.
int windowLeft(int end, int last) {
    const long long d = leftOf(end);
    return d >= 1 && d <= last ? static_cast<int>(d) : 0;
}

// A running boost grows from its end, an expired one restarts from now: with 600 seconds left it
// then has 2400, with none left 1800.
void extendBoost(int slot) {
    const int end = AsiaJourney::config(slot);
    const int now = getNowSecs();
    AsiaJourney::setConfig(slot, now < end ? clampAdd(end, 1800, INT_MIN) : clampAdd(now, 1800, INT_MIN));
}

// The record with a newly drawn task: its kind, a 28-hour deadline, no progress and the kind's target.
std::vector<int> withTask(std::vector<int> c) {
    const int kind = engine::rand() % 5;
    c[AsiaJourney::kTaskKind] = kind;
    c[AsiaJourney::kTaskEnd] = clampAdd(getNowSecs(), AsiaJourney::kTaskTime, INT_MIN);
    c[AsiaJourney::kTaskProgress] = 0;
    // A second draw sets the target within the kind's range: 30 to 49 steps, 10 to 19 rolls, a die
    // sum of 80 to 109, 11000 to 16000 coins in thousands, or 2 to 5 chests.
    const int r = engine::rand();
    switch (kind) {
        case AsiaJourney::kTaskSteps: c[AsiaJourney::kTaskTarget] = 30 + r % 20; break;
        case AsiaJourney::kTaskRolls: c[AsiaJourney::kTaskTarget] = 10 + r % 10; break;
        case AsiaJourney::kTaskDieSum: c[AsiaJourney::kTaskTarget] = 80 + r % 30; break;
        case AsiaJourney::kTaskCoins: c[AsiaJourney::kTaskTarget] = 11000 + (r % 6) * 1000; break;
        default: c[AsiaJourney::kTaskTarget] = 2 + r % 4; break;
    }
    return c;
}

constexpr std::array<std::array<Item, 3>, AsiaJourney::kBuildings> kBonusRewards{{
    {{{kItemFiveMoreCards, 1}, {kItemAsiaDice, 3}, {kItemRemoveBooster, 1}}},
    {{{kItemWildCard, 1}, {kItemAsiaDice, 3}, {kItemStartWildBooster, 1}}},
    {{{kItemFiveMoreCards, 1}, {kItemAsiaDice, 3}, {kItemDiceBooster, 1}}},
    {{{kItemWildCard, 1}, {kItemAsiaDice, 3}, {kItemShapeBooster, 1}}},
    {{{kItemFiveMoreCards, 1}, {kItemAsiaDice, 3}, {kItemRemoveBooster, 1}}},
    {{{kItemWildCard, 1}, {kItemAsiaDice, 3}, {kItemStartWildBooster, 1}}},
    {{{kItemFiveMoreCards, 1}, {kItemAsiaDice, 3}, {kItemDiceBooster, 1}}},
}};

// The order matters: drawChest returns an index into this table, and entry 5 must stay the one
// that kChestBalloon names.
constexpr std::array<Item, 9> kChestRewards{{
    {kItemRemoveBooster, 2}, {kItemShapeBooster, 2}, {kItemAsiaDice, 2}, {kItemWildCard, 1},
    {kItemAsiaChestCoins, 2000}, {kItemAsiaChestReward, 1}, {kItemAsiaChestCoins, 3000},
    {kItemDiceBooster, 2}, {kItemAsiaChestCoins, 5000},
}};

}  // namespace

void AsiaJourney::loadConfig() { record().reload(); }

const std::vector<int>& AsiaJourney::configs() { return record().values(); }

// The sign is checked before the cast, since a negative slot would become a huge size_t.
int AsiaJourney::config(int slot) { return slot >= 0 ? record().get(static_cast<size_t>(slot)) : 0; }

void AsiaJourney::setConfig(int slot, int value) {
    if (slot >= 0 && slot < kRecordSize) record().set(static_cast<size_t>(slot), value);
}

int AsiaJourney::endTime() { return state().clock.endTime(); }
void AsiaJourney::setEndTime(int end) { state().clock.setEndTime(end); }
int AsiaJourney::getLeftTime() { return state().clock.timeLeft(); }

// Slots that are not copied from the old record start at zero, tickets, coins, buildings and the
// show time among them. With that time at 0 and 2 dice in hand, shouldAutoShow can be true again
// at once.
void AsiaJourney::reset() {
    const std::vector<int> old = configs();
    std::vector<int> fresh(kRecordSize, 0);
    fresh[kDice] = 2;
    fresh[kFace] = 7;
    for (int kept : {kGuideStep, kExtraCoinsEnd, kSuperDiceEnd, kBuildGuide, kBalloonGuide}) fresh[kept] = old[kept];
    fresh = withTask(fresh);
    record().assign(fresh);
    postNotice(notice::aisa_task_changed);
}

void AsiaJourney::addTicket(int n) { setConfig(kTickets, clampAdd(ticket(), n, 0)); }

void AsiaJourney::addDice(int n) {
    setConfig(kDice, clampAdd(dice(), n, 0));
    postNotice(notice::aisa_dice_changed);
}

// With 5 dice and 30 tickets this gives 5 + 2 x 3 = 11. It changes nothing, so the home queue can
// ask before convertTickets has run.
int AsiaJourney::usableDice() {
    return clampAdd(std::max(0, dice()), static_cast<long long>(std::max(0, ticket()) / kTicketsPerDeal) * 3, 0);
}

// 30 tickets become 6 dice and leave 6 tickets for the next deal; below 12 nothing is written and
// no notice goes out.
void AsiaJourney::convertTickets() {
    const int t = ticket();
    if (t < kTicketsPerDeal) return;
    addDice(static_cast<long long>(t / kTicketsPerDeal) * 3 > INT_MAX ? INT_MAX : t / kTicketsPerDeal * 3);
    setConfig(kTickets, std::max(0, t % kTicketsPerDeal));
}

int AsiaJourney::getDieFace() { return std::clamp(config(kFace), 0, 8); }

void AsiaJourney::setDieFace(int face) {
    if (face >= 0 && face <= 7) setConfig(kFace, face);
}

// The value depends on the moment of the call: face 7 is worth 20, or 40 while the super dice
// boost runs. A face outside 0 to 7 counts as 1.
int AsiaJourney::getDieFaceValue(int face) {
    if (face < 0 || face > 7) return 1;
    return superDiceRuns() ? kSuperDiceSides[face] : kDiceSides[face];
}

int AsiaJourney::rollDie() {
    const int face = engine::rand() % 8;
    setDieFace(face);
    return getDieFaceValue(face);
}

int AsiaJourney::getPlayerCell() { return std::clamp(config(kCell), 0, kLastCell); }

void AsiaJourney::setPlayerCell(int p) { setConfig(kCell, std::clamp(p, 0, kLastCell)); }

void AsiaJourney::addExtraCoins30m() { extendBoost(kExtraCoinsEnd); }
void AsiaJourney::addSuperDice30m() { extendBoost(kSuperDiceEnd); }
int AsiaJourney::getExtraCoinsLeftTime() { return windowLeft(config(kExtraCoinsEnd), 36000); }
int AsiaJourney::getSuperDiceLeftTime() { return windowLeft(config(kSuperDiceEnd), 35999); }

int AsiaJourney::getBuildingLevel(int i) { return i >= 0 && i <= kLandmark ? config(kFirstBuilding + i) : 0; }

void AsiaJourney::setBuildingLevel(int i, int v) {
    if (i >= 0 && i <= kLandmark) {
        setConfig(kFirstBuilding + i, std::clamp(v, 0, i == kLandmark ? kLandmarkTop : kBuildingTop));
    }
}

void AsiaJourney::setEventCoins(int n) { setConfig(kJourneyCoins, n); }
void AsiaJourney::addEventCoins(int n) { setConfig(kJourneyCoins, clampAdd(getEventCoins(), n, 0)); }

int AsiaJourney::getBuildingRewardLeftTime(int i) {
    return i >= 0 && i <= kLandmark ? windowLeft(config(kFirstBonusEnd + i), kBonusHour - 1) : 0;
}

void AsiaJourney::startBuildingRewardTime(int i) {
    if (i >= 0 && i <= kLandmark) setConfig(kFirstBonusEnd + i, clampAdd(getNowSecs(), kBonusHour, INT_MIN));
}

// Landing again before the building is finished restarts the hour from now; it does not add to the
// time left.
void AsiaJourney::landOnBuilding(int i) {
    if (i < 0 || i >= kBuildings || getBuildingLevel(i) >= kBuildingTop) return;
    startBuildingRewardTime(i);
}

// The points are cut at the top: level 55 with 10 points gives levelsAdded 5 and completed. The
// result only reports coins and bonus; paying them is left to the caller. Bad input or a finished
// building returns the empty result.
AsiaJourney::BuildResult AsiaJourney::buildWithPoints(int i, int value) {
    BuildResult r;
    if (i < 0 || i >= kBuildings || value < 1) return r;
    const int before = getBuildingLevel(i);
    if (before >= kBuildingTop) return r;
    const int after = std::min(kBuildingTop, before + value);
    setBuildingLevel(i, after);
    r.levelsAdded = after - before;
    if (after >= kBuildingTop) {
        r.completed = true;
        r.coins = completionCoins(i);
        // Within the hour from the landing, its own second included.
        const long long left = leftOf(config(kFirstBonusEnd + i));
        r.bonus = left >= 1 && left <= kBonusHour;
    }
    return r;
}

const std::array<Item, 3>& AsiaJourney::bonusRewards(int i) { return kBonusRewards[std::clamp(i, 0, kBuildings - 1)]; }

// Capping value before the addition keeps the sum from overflowing, and setBuildingLevel cuts it
// to 100. A throw of 10 at level 95 returns true; the next one returns false, because before is
// already at the top.
bool AsiaJourney::buildLandmark(int value) {
    if (value < 1) return false;
    const int before = getBuildingLevel(kLandmark);
    setBuildingLevel(kLandmark, before + std::min(value, kLandmarkTop));
    return before < kLandmarkTop && journeyFinished();
}

// The coins are read before reset(), which clears them: 2500 journey coins pay 102500. A second
// call finds the landmark at 0 and pays nothing.
int AsiaJourney::payJourney() {
    if (!journeyFinished()) return 0;
    const int paid = clampAdd(std::max(0, getEventCoins()), kJourneyBonus, 0);
    ItemCoinsCount::addCount(paid);
    reset();
    return paid;
}

void AsiaJourney::drawTask() {
    record().assign(withTask(configs()));
    postNotice(notice::aisa_task_changed);
}

// The stored progress is brought down to the target before n is added, and the result may pass the
// target again; getTaskProgress caps it for display. Counts of another kind than the current task
// are ignored.
void AsiaJourney::addTaskProgress(int kind, int n) {
    if (kind != config(kTaskKind)) return;
    const int p = std::min(config(kTaskProgress), getTaskTarget());
    setConfig(kTaskProgress, clampAdd(p, n, INT_MIN));
    postNotice(notice::aisa_task_changed);
}

// A record without a valid target, such as a zeroed one, asks for 2, so an empty task is not
// complete at once.
int AsiaJourney::getTaskTarget() {
    const int t = config(kTaskTarget);
    return t < 1 ? 2 : t;
}

int AsiaJourney::getTaskProgress() { return std::min(config(kTaskProgress), getTaskTarget()); }
void AsiaJourney::setTaskProgress(int n) { setConfig(kTaskProgress, n); }
int AsiaJourney::getTaskLeftTime() { return windowLeft(config(kTaskEnd), kTaskTime); }
void AsiaJourney::setTasksDone(int n) { setConfig(kTasksDone, n); }

std::vector<Item> AsiaJourney::taskRewards() {
    std::vector<Item> items{{kItemAsiaDice, 3}};
    if (getTasksDone() <= 2) items.push_back({kItemFiveMoreCards, 1});
    return items;
}

std::vector<Item> AsiaJourney::claimTask() {
    if (!taskComplete()) return {};
    // The rewards are fixed before the done count rises, since they depend on it: the claims made
    // at counts 0, 1 and 2 include the extra cards item.
    const std::vector<Item> items = taskRewards();
    for (const Item& item : items) ItemManager::addCount(item.kind, item.count);
    setTasksDone(clampAdd(getTasksDone(), 1, 0));
    drawTask();
    return items;
}

void AsiaJourney::setGuideStep(int s) { setConfig(kGuideStep, s); }
void AsiaJourney::setBuildGuideFlag(int f) { setConfig(kBuildGuide, f); }
void AsiaJourney::setBalloonGuideFlag(int f) { setConfig(kBalloonGuide, f); }

bool AsiaJourney::shouldAutoShow() {
    return static_cast<long long>(getNowSecs()) - config(kShowTime) >= 1201 && usableDice() >= 2;
}

void AsiaJourney::setShowTime() { setConfig(kShowTime, getNowSecs()); }

// The ride ends on the farthest street cell within 30 cells of p, found by searching backwards;
// with none in reach it stays 30. A building or landmark on the first 30 cells, p included,
// cancels it with 0. Positions outside cellTypes count as landmark, so a ride can't run off a
// short board.
int AsiaJourney::balloonSteps(int p, const std::vector<int>& cellTypes) {
    if (p < 0 || p >= 315) return 0;
    auto type = [&](int q) { return q >= 0 && static_cast<size_t>(q) < cellTypes.size() ? cellTypes[q] : kCellLandmark; };
    int a = 30;
    for (int k = 30; k >= 0; --k) {
        if (type(p + k) == kCellStreet) {
            a = k;
            break;
        }
    }
    for (int k = 0; k <= 29; ++k)
        if (type(p + k) >= kCellFirstBuilding) return 0;
    return a;
}

// The cell that stops the move is itself counted: from 10 with n = 6 and a building on 13, steps
// is 3. At the last cell, or with n below 1, the plan stays at zero steps.
AsiaJourney::MovePlan AsiaJourney::planMove(int p, int n, const std::vector<int>& cellTypes) {
    MovePlan plan;
    p = std::clamp(p, 0, kLastCell);
    const int last = std::min(kLastCell, static_cast<int>(cellTypes.size()) - 1);
    int steps = 0;
    for (int q = p + 1; q <= p + n && q <= last; ++q) {
        steps = q - p;
        if (cellTypes[q] > kCellChest) break;
    }
    plan.steps = steps;
    // Up to four steps are all jumps. Longer moves make two jumps and slide the rest: 5 or 6 steps
    // use 0.3 per slide, while from 7 on the slides share 2.0, so 12 steps give ten slides of 0.2.
    if (steps > 4) {
        plan.jumps = 2;
        plan.slides = steps - 2;
        plan.slideTime = steps >= 7 ? 2.0f / static_cast<float>(steps - 2) : 0.3f;
    } else {
        plan.jumps = steps;
    }
    return plan;
}

const std::array<Item, 9>& AsiaJourney::chestRewards() { return kChestRewards; }

// The second draw covers entries 0 to 4 only, so it can't return the balloon again. Without a
// board the distance is unknown and the first draw stands.
int AsiaJourney::drawChest(int balloonStepsNow, bool boardFound) {
    int entry = engine::rand() % 9;
    if (entry == kChestBalloon && boardFound && balloonStepsNow <= 9) entry = engine::rand() % 5;
    return entry;
}

}  // namespace peaks::board
