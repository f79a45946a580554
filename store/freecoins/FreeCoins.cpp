/*
 * Keeps the number of video watches, the refill timer and the rewards on offer. The first two are
 * saved values that work together: a start time of 0 means no refill is running, and using the
 * last watch starts one. Time is credited only when refillWatches() runs, so the screens call it
 * before they read the count.
 */
#include "store/freecoins/FreeCoins.h"

#include <algorithm>

#include "core/GameClock.h"
#include "core/GameState.h"
#include "core/ItemManager.h"
#include "core/KeyValue.h"
#include "core/StringPool.h"
#include "engine/base/RandomSource.h"
#include "names/KeyNames.h"
#include "names/PoolNames.h"
#include "store/freecoins/LayerFreeCoins.h"

namespace peaks::store {

namespace {
struct State {
    FreeCoins::Offer offer{};
    bool rolled = false;
};
State& state() { return gameState<State>(); }

void setTimer(int start) { setIntValue(keys::free_coins_add_start_time, start); }
void setWatches(int w) { setIntValue(keys::free_coins_w_times, std::clamp(w, 0, FreeCoins::kMaxWatches)); }
}  // namespace

int FreeCoins::watches() { return std::clamp(getIntValue(keys::free_coins_w_times, kMaxWatches), 0, kMaxWatches); }

int FreeCoins::timerStart() { return getIntValue(keys::free_coins_add_start_time, 0); }

void FreeCoins::changeWatches(int n) {
    const int v = watches() + n;
    // Reaching zero starts the hourly refill from this moment.
    if (v < 1) setTimer(getNowSecs());
    setWatches(v);
}

void FreeCoins::refillWatches() {
    const int now = getNowSecs();
    int s = timerStart();
    int w = watches();
    if (s <= 0) {
        if (w == 0 && s == 0) setTimer(now);
        return;
    }
    if (now < s) {
        // The clock went back behind the timer: it starts again.
        setTimer(w == 0 ? now : 0);
        return;
    }
    if (w >= kMaxWatches) return;
    // Whole hours become watches and the rest of the hour is kept: with 1 watch and 7500 seconds
    // gone, k is 2, so the count becomes 3 and the start moves on by 7200, leaving 300 seconds
    // towards the next. Enough hours to fill up stop the timer instead.
    const int k = (now - s) / kRefill;
    const int missing = kMaxWatches - w;
    if (k < missing) {
        w += k;
        s += kRefill * k;
    } else {
        w = kMaxWatches;
        s = 0;
    }
    setWatches(w);
    setTimer(s);
}

int FreeCoins::nextWatchIn() {
    if (watches() > 0) return -1;
    // Added in long long so a large saved start time cannot overflow.
    const long long left = static_cast<long long>(timerStart()) + kRefill - getNowSecs();
    return left >= 0 ? static_cast<int>(left) : -1;
}

const FreeCoins::Offer& FreeCoins::offer() { return state().offer; }

bool FreeCoins::hasOffer() { return state().rolled; }

void FreeCoins::roll() {
    Offer& offer = state().offer;
    for (Item& slot : offer) slot = {kItemCoins, 1000 + 50 * (engine::rand() % 4)};
    // One draw decides both the chance and the kind: r = 170 passes with 70 < 80 and picks
    // kBoosters[2], kind 2. The clock then picks the slot, and the count is 2 for that kind if now
    // % 100 is below 28.
    const int r = engine::rand();
    const int now = getNowSecs();
    if (r % 100 < 80) {
        constexpr int kBoosters[3] = {3, 4, 2};
        const int kind = kBoosters[r % 3];
        offer[now % 3] = {kind, kind == 2 && now % 100 < 28 ? 2 : 1};
    }
    state().rolled = true;
}

void FreeCoins::onVideoWatched(engine::Node* home) {
    if (!hasOffer()) roll();
    // A copy, because rollReward() below replaces the offer that was just paid.
    const Offer paid = offer();
    // Paid now: the popup only shows the flight, so closing the game during it loses nothing.
    for (const Item& item : paid) ItemManager::addCount(item.kind, item.count);
    // Tested first because changeWatches(-1) at zero would restart the refill timer and lose the
    // time already waited.
    if (watches() > 0) changeWatches(-1);
    if (home == nullptr) return;
    if (auto* popup = LayerFreeCoinsReward::create(paid)) home->addChild(popup, 1, "LayerFreeCoinsReward");
    if (auto* open = dynamic_cast<LayerFreeCoins*>(home->getChildByName(getPoolString(pool::node_2932x))))
        open->rollReward(1.5f);
}

}  // namespace peaks::store
