/*
 * Keeps the quest's progress in stored keys and derives from it the reached tiers, the open
 * rewards and what a claim pays. Each track's collected flags exist twice, as a stored record and
 * as a bool list in memory. claim() and getCollectableRewardCount() reload the lists first, while
 * isCollected() and the list getters read them as they stand, so loadCollected() has to run before
 * those are asked directly.
 */
#include "events/progress/monthly/MonthlyQuest.h"

#include <algorithm>
#include <string>

#include "core/GameClock.h"
#include "core/GameState.h"
#include "core/ItemManager.h"
#include "core/KeyValue.h"
#include "core/LevelProgress.h"
#include "engine/storage/UserDefault.h"
#include "eventkit/EventRecord.h"
#include "names/KeyNames.h"

namespace peaks::progress {

// The four tables run in parallel by zero-based tier: index 4 pays kind 11 with count 1500 here
// and kind 11 with count 20000 on the VIP track. Moving an entry in a rewards table needs the same
// move in its counts table.
const std::array<int, MonthlyQuest::kTiers> MonthlyQuest::noramlRewards = {
    11, 5, 6, 4, 11, 3, 4, 5, 2, 11, 5, 6, 3, 4, 11, 3, 4, 5, 6, 11, 5, 6, 3, 4, 11, 0, 1, 2, 12, 11};
const std::array<int, MonthlyQuest::kTiers> MonthlyQuest::normalCounts = {
    1000, 1, 1, 1, 1500, 1, 1, 1, 1, 2000, 1, 1, 1, 1, 2500, 1, 1, 1, 1, 3000, 1, 1, 1, 1, 4000, 1, 1, 1, 1, 5000};
const std::array<int, MonthlyQuest::kTiers> MonthlyQuest::vipRewards = {
    34, 0, 1, 2, 11, 3, 4, 32, 33, 11, 5, 6, 31, 30, 11, 3, 4, 32, 33, 11, 5, 6, 31, 30, 11, 0, 1, 2, 4, 11};
const std::array<int, MonthlyQuest::kTiers> MonthlyQuest::vipCounts = {
    5, 5, 5, 5, 20000, 5, 5, 10, 10, 20000, 5, 5, 15, 15, 20000, 5, 5, 15, 15, 20000, 5, 5, 35, 35, 20000, 5, 5, 5, 5, 20000};

namespace {
struct Flags {
    eventkit::EventRecord normalRecord{keys::monthly_collected, std::vector<int>(MonthlyQuest::kTiers, 0)};
    eventkit::EventRecord vipRecord{keys::monthly_collected_vip, std::vector<int>(MonthlyQuest::kTiers, 0)};
    std::vector<bool> normal, vip;
};
Flags& flags() { return gameState<Flags>(); }

// The store is read again each time: the flags are reloaded before every use.
std::vector<bool> readFlags(eventkit::EventRecord& record) {
    record.reload();
    std::vector<bool> list;
    for (int value : record.values()) list.push_back(value != 0);
    return list;
}

void writeFlags(eventkit::EventRecord& record, const std::vector<bool>& list) {
    std::vector<int> values;
    for (bool set : list) values.push_back(set ? 1 : 0);
    record.assign(std::move(values));
}

// The list size is a limit too, because reachedTiers() has no upper bound: 350 finished levels
// give 35, more than kTiers.
int countOpen(const std::vector<bool>& list, int reached) {
    int n = 0;
    for (size_t i = 0; i < list.size() && static_cast<int>(i) < reached; ++i)
        if (!list[i]) ++n;
    return n;
}
}  // namespace

int MonthlyQuest::finishedLevels() { return std::max(0, getIntValue(keys::monthly_finished_level, 0)); }

int MonthlyQuest::reachedTiers() { return finishedLevels() / kLevelsPerTier; }

void MonthlyQuest::loadCollected() {
    flags().normal = readFlags(flags().normalRecord);
    flags().vip = readFlags(flags().vipRecord);
}

void MonthlyQuest::saveCollected() {
    // Lists not loaded yet are empty; writing them out would replace the stored flags.
    if (flags().normal.size() < kTiers) loadCollected();
    writeFlags(flags().normalRecord, flags().normal);
    writeFlags(flags().vipRecord, flags().vip);
}

const std::vector<bool>& MonthlyQuest::collected() { return flags().normal; }
const std::vector<bool>& MonthlyQuest::collectedVip() { return flags().vip; }

bool MonthlyQuest::isCollected(int tier, bool vip) {
    const std::vector<bool>& list = vip ? flags().vip : flags().normal;
    return tier >= 0 && static_cast<size_t>(tier) < list.size() && list[tier];
}

int MonthlyQuest::getCollectableRewardCount() {
    loadCollected();
    const int t = reachedTiers();
    return countOpen(flags().normal, t) + (isVip() ? countOpen(flags().vip, t) : 0);
}

bool MonthlyQuest::isVip() { return getIntValue(keys::monthly_vip, 0) == 1; }

void MonthlyQuest::setVip() { setIntValue(keys::monthly_vip, 1); }

void MonthlyQuest::addWonLevel() {
    if (currentLevel() >= kFromLevel) addIntValue(keys::monthly_finished_level, 1, 0);
}

bool MonthlyQuest::shouldAutoShow() { return currentLevel() >= kFromLevel; }

void MonthlyQuest::reset() {
    setIntValue(keys::monthly_vip, 0);
    auto* store = engine::UserDefault::getInstance();
    store->setStringForKey(keys::monthly_collected.text, std::string());
    store->setStringForKey(keys::monthly_collected_vip.text, std::string());
    setIntValue(keys::monthly_finished_level, 0);
    setIntValue(keys::monthly_index, 0);
    setIntValue(keys::monthly_year, 0);
    // Adding the negated count brings each bonus kind to 0, so none carries over into the next
    // quest.
    for (int kind : {kItemBonusLevelCoins, kItemBonusLivesRefill, kItemBonusLevelChest, kItemBonusStarChest})
        ItemManager::addCount(kind, -ItemManager::getCount(kind));
}

Item MonthlyQuest::claim(int tier, bool vip) {
    loadCollected();
    // Both upper limits are needed: kTiers keeps the index inside the tables, reachedTiers()
    // refuses tiers not yet earned.
    if (tier < 0 || tier >= kTiers || tier >= reachedTiers() || isCollected(tier, vip) || (vip && !isVip()))
        return {};
    (vip ? flags().vip : flags().normal)[tier] = true;
    // The flag is stored before the item is returned, so a second claim gets the empty item.
    // Granting the item is left to the caller.
    saveCollected();
    return vip ? Item{vipRewards[tier], vipCounts[tier]} : Item{noramlRewards[tier], normalCounts[tier]};
}

void MonthlyQuest::recordMonth() {
    if (getIntValue(keys::monthly_index, 0) != 0) return;
    setIntValue(keys::monthly_index, getMonth());
    setIntValue(keys::monthly_year, getYear());
}

// With month 3 stored and month 4 running, the call resets and returns true. The reset leaves the
// index at 0, so the next call records month 4 and returns false.
bool MonthlyQuest::startMonthIfNew() {
    if (currentLevel() < kFromLevel) return false;
    recordMonth();
    // A quest stored before its year was kept counts as this year's.
    const int year = getIntValue(keys::monthly_year, 0);
    if (year == 0) setIntValue(keys::monthly_year, getYear());
    // The local year still holds the value read above, so 0 has to be accepted here although the
    // current year has just been stored.
    if (getIntValue(keys::monthly_index, 0) == getMonth() && (year == 0 || year == getYear())) return false;
    reset();
    return true;
}

std::map<int, int> MonthlyQuest::vipSums(bool reached) {
    std::map<int, int> sums;
    // Adding 0 creates an entry for each kind of the track, even one with nothing in the requested
    // group.
    for (int kind : vipRewards) sums[kind] += 0;
    const int t = reachedTiers();
    for (int i = 0; i < kTiers; ++i) {
        if ((i < t) != reached) continue;
        // With 10 finished levels one tier is reached: its 5 of kind 34 become 5 for each of 30 to
        // 33, and the other kinds stay 0.
        if (vipRewards[i] == kItemBonusAll)
            for (int k = kItemBonusLevelCoins; k <= kItemBonusStarChest; ++k) sums[k] += vipCounts[i];
        else
            sums[vipRewards[i]] += vipCounts[i];
    }
    sums.erase(kItemBonusAll);
    return sums;
}

}  // namespace peaks::progress
