/*
 * Draws, stores and settles the current set of orders, kept in g_orders and in a stored text of
 * six numbers per order. The held counts are not stored, so recount() fills them in after a load,
 * a draw or a delivery. getRefreshLeft() tells when a set has run out; loadOrders() then goes to
 * refreshOrders(), which draws, stamps the next end time and saves. deliver() trades items for the
 * reward and saves the shortened set.
 */
#include "merge/MergeOrders.h"

#include <algorithm>

#include "core/ItemCoinsCount.h"
#include "core/ItemManager.h"
#include "core/KeyValue.h"
#include "core/Random.h"
#include "merge/MergeBoardModel.h"
#include "merge/MergeBuild.h"
#include "merge/MergeCollection.h"
#include "merge/MergeStorage.h"
#include "merge/StoredText.h"
#include "names/KeyNames.h"

namespace peaks::merge {
namespace {

std::vector<MergeOrderData> g_orders;

// One random index picks from both lists, so a row's kinds and counts must have the same length:
// at level 7, index 1 pays 4000 of kind 11.
struct RewardList {
    int level;
    std::vector<int> kinds;
    std::vector<int> counts;
};
const RewardList kRewards[] = {
    {7, {2, 11, 3, 6, 5, 4}, {5, 4000, 2, 2, 2, 2}},
    {8, {2, 11, 3, 6, 5, 4, 1}, {8, 6000, 4, 3, 3, 4, 1}},
    {9, {11, 3, 6, 5, 4, 1}, {12000, 6, 5, 5, 6, 2}},
    {10, {11, 3, 6, 5, 4, 0, 1}, {15000, 8, 7, 7, 9, 2, 3}},
    {11, {11, 3, 6, 5, 4, 0, 1}, {26000, 12, 10, 10, 12, 3, 4}},
    {12, {11, 3, 6, 5, 4, 0, 1}, {40000, 24, 20, 20, 24, 5, 8}},
    {14, {11, 3, 6, 5, 4, 0, 1}, {60000, 30, 25, 25, 25, 7, 10}},
};
constexpr int kStoneKind = MergeOrders::kFirstStoneReward;

// Level 13 has no row and shares level 7's; any other level without a row falls back to the first
// one, level 7 again.
const RewardList& rewardsFor(int level) {
    if (level == 13) level = 7;
    for (const RewardList& r : kRewards)
        if (r.level == level) return r;
    return kRewards[0];
}

// The first item's chain is sought from a random start, wrapping round: with 7 chains and start 12
// the order tried is 6, 7, 1, 2 and so on. chains must be at least 1, because it divides the draw
// of the second type.
MergeOrderData orderByLevel(int level, int chains) {
    MergeOrderData o;
    const RewardList& r = rewardsFor(level);
    const size_t k = static_cast<size_t>(randInt()) % r.kinds.size();
    o.rewardKind = r.kinds[k];
    o.rewardCount = r.counts[k];
    const int start = randInt();
    int chosen = 0;
    for (int j = 0; j < chains && !chosen; ++j) {
        const int t = (start % chains + j) % chains + 1;
        if (MergeCollection::isUnlocked(t, level)) chosen = t;
    }
    // With no chain unlocked at this level, an open chain that reaches it will do; failing that,
    // chain 7 is taken.
    for (int j = 0; j < chains && !chosen; ++j) {
        const int t = (start % chains + j) % chains + 1;
        if (maxLevel(t) >= level) chosen = t;
    }
    o.type1 = chosen ? chosen : 7;
    o.level1 = level;
    o.type2 = randInt() % chains + 1;
    o.level2 = randInt() % 5 + 1;
    return o;
}

// Larger sets can pay higher stones: level 1 for 3 orders, up to 2 for 4, up to 3 otherwise. Two
// stones, 20 draws in 100, cost an item one level higher: kind 27 wants level 11 for one stone and
// 12 for two.
MergeOrderData stoneOrder(int count) {
    MergeOrderData o;
    o.rewardKind = kStoneKind + (count == 3 ? 0 : count == 4 ? randInt() % 2 : randInt() % 3);
    const int p = randInt() % 100;
    const bool two = p > 79;
    o.rewardCount = two ? 2 : 1;
    const int high = 10 + 2 * (o.rewardKind - kStoneKind);
    o.level1 = two ? high : high - 1;
    o.type1 = randInt() % 2 + 7;
    o.type2 = randInt() % 8 + 1;
    o.level2 = randInt() % 5 + 1;
    return o;
}

int wantedLevel(int count) {
    switch (count) {
        case 4: return 7 + randInt() % 3;
        case 5: return 7 + randInt() % 6;
        // Draws 7 to 14 without 12, since an r of 5 is drawn again.
        case 7: {
            int r;
            do r = randInt() % 8;
            while (r == 5);
            return 7 + r;
        }
        default: return 7;
    }
}

int countOf(const std::vector<MergeItem>& items, MergeItemType type, int level) {
    return static_cast<int>(std::count(items.begin(), items.end(), MergeItem{type, level}));
}

}  // namespace

int MergeOrders::orderCount() {
    if (MergeCollection::isUnlocked(7, 14)) return 7;
    if (MergeCollection::isUnlocked(8, 13)) return 5;
    if (MergeCollection::isUnlocked(7, 9)) return 4;
    if (MergeCollection::isUnlocked(1, 7)) return 3;
    return 0;
}

// Not a plain read: with no end stored, or one more than 14400 seconds ahead, it starts a full
// period without touching the orders. At now 1000, an end of 20000 becomes 15400. The -1 case
// writes nothing, so asking again gives -1 again.
int MergeOrders::getRefreshLeft(int now) {
    const long long end = getIntValue(keys::merge_order_end, 0);
    if (end > now && end - now <= kRefreshSecs) return static_cast<int>(end - now);
    if (end == 0 || end - now > kRefreshSecs) {
        setIntValue(keys::merge_order_end, now + kRefreshSecs);
        return kRefreshSecs;
    }
    return -1;
}

void MergeOrders::loadOrders(int now) {
    if (getRefreshLeft(now) < 0) {
        refreshOrders(now);
        return;
    }
    g_orders.clear();
    const std::string text = readText(keys::merge_order_datas);
    const std::vector<int> v = splitInts(text);
    // Fewer than three full orders (18 numbers) are not read, so the set stays empty and a new one
    // is drawn below.
    if (text.size() > 10 && v.size() > 17)
        for (size_t i = 0; i + 5 < v.size(); i += 6) {
            MergeOrderData o;
            o.rewardKind = v[i];
            o.rewardCount = v[i + 1];
            o.type1 = v[i + 2];
            o.level1 = v[i + 3];
            o.type2 = v[i + 4];
            o.level2 = v[i + 5];
            g_orders.push_back(o);
        }
    if (g_orders.empty()) refreshOrders(now);
    else recount();
}

void MergeOrders::ensureLoaded(int now) {
    if (g_orders.empty() || getRefreshLeft(now) < 0 || readText(keys::merge_order_datas) != storedText()) loadOrders(now);
    else recount();
}

void MergeOrders::refreshOrders(int now) {
    g_orders.clear();
    const int count = orderCount();
    const int chains = MergeBuild::openChains();
    // Index 1 is the set's magic-stone order. Below 3 orders the set stays empty, but it still
    // gets an end time and is saved.
    if (count >= 3)
        for (int i = 0; i < count; ++i) g_orders.push_back(i == 1 ? stoneOrder(count) : orderByLevel(wantedLevel(count), chains));
    setIntValue(keys::merge_order_end, now + kRefreshSecs);
    save();
    recount();
}

bool MergeOrders::buyRefresh(int now) {
    if (ItemCoinsCount::count() < kRefreshPrice) return false;
    ItemCoinsCount::addCount(-kRefreshPrice);
    refreshOrders(now);
    return true;
}

std::string MergeOrders::storedText() {
    std::vector<int> v;
    for (const MergeOrderData& o : g_orders)
        v.insert(v.end(), {o.rewardKind, o.rewardCount, o.type1, o.level1, o.type2, o.level2});
    return joinInts(v);
}

void MergeOrders::save() { writeText(keys::merge_order_datas, storedText()); }

bool MergeOrders::recount() {
    const std::vector<MergeItem>& items = MergeBoardModel::itemDatas();
    bool any = false;
    for (MergeOrderData& o : g_orders) {
        o.have1 = countOf(items, o.type1, o.level1);
        o.have2 = countOf(items, o.type2, o.level2);
        any = any || (o.have1 >= 1 && o.have2 >= 1);
    }
    return any;
}

MergeOrders::Deliver MergeOrders::deliver(int index, MergeBoardModel& board) {
    if (index < 0 || index >= static_cast<int>(g_orders.size())) return Deliver::Missing;
    board.countItems();  // what the board and storage hold now
    recount();
    // A copy, because the erase below would leave a reference pointing at another order or past
    // the end.
    const MergeOrderData o = g_orders[index];
    if (o.have1 < 1 || o.have2 < 1) return Deliver::Missing;
    const bool stones = o.rewardKind >= kStoneKind && o.rewardKind <= kStoneKind + 2;
    // Asked before anything is taken, so a refusal leaves the items and the order in place.
    if (stones && !board.canOverrideItem(o.rewardCount)) return Deliver::NoRoom;
    {
        // The board is stored and announced once, with the order already gone from the set.
        MergeBoardModel::SaveOnce once(board);
        for (const MergeItem want : {MergeItem{o.type1, o.level1}, MergeItem{o.type2, o.level2}})
            if (!board.removeItem(want.type, want.level)) MergeStorage::removeItem(want.type, want.level);
        g_orders.erase(g_orders.begin() + index);
        save();
        if (stones)
            for (int i = 0; i < o.rewardCount; ++i) board.addItem(kMagicStone, o.rewardKind - kStoneKind + 1);
        else
            ItemManager::addCount(o.rewardKind, o.rewardCount);
        board.save();
    }
    recount();
    return Deliver::Delivered;
}

const std::vector<MergeOrderData>& MergeOrders::datas() { return g_orders; }

std::vector<int> MergeOrders::rewardKinds() {
    std::vector<int> kinds;
    for (const RewardList& r : kRewards)
        for (int kind : r.kinds)
            if (std::find(kinds.begin(), kinds.end(), kind) == kinds.end()) kinds.push_back(kind);
    return kinds;
}

// With the end at 0 the next getRefreshLeft() starts a full period, and the empty set makes
// ensureLoaded() draw afresh.
void MergeOrders::reset() {
    writeText(keys::merge_order_datas, "");
    setIntValue(keys::merge_order_end, 0);
    g_orders.clear();
}

}  // namespace peaks::merge
