/*
 * Keeps the piggy bank entirely in stored keys: end time, coins, bought flag and show count. No
 * timer drives the cycle; getLeftTime checks the clock and starts a new cycle itself when one is
 * due, so callers that depend on the cycle ask it first. addCount fills the piggy, and grant
 * empties nothing: it sets the bought flag, which stops filling until the next cycle.
 */
#include "store/piggy/PiggyBank.h"

#include <algorithm>

#include "core/GameClock.h"
#include "core/ItemCoinsCount.h"
#include "core/KeyValue.h"
#include "core/LevelProgress.h"
#include "core/Notices.h"
#include "engine/scene/Node.h"
#include "engine/storage/UserDefault.h"
#include "names/KeyNames.h"
#include "names/NoticeNames.h"
#include "names/PoolNames.h"
#include "core/StringPool.h"
#include "store/piggy/LayerPiggyBankOpen.h"

namespace peaks::store {

namespace {
int endTime() {
    const double end = engine::UserDefault::getInstance()->getDoubleForKey(keys::piggy_endtime.text, 0.0);
    // A damaged value outside the clock's range counts as no cycle.
    return end > 0.0 && end < 2147483647.0 ? static_cast<int>(end) : 0;
}
int storedCoins() { return getIntValue(keys::piggy_coins, 0); }
}  // namespace

int PiggyBank::getLeftTime() {
    if (currentLevel() < kMinLevel) return -1;
    const int end = endTime();
    const long long now = getNowSecs();
    // A cycle is due when none is stored, when the rest is over, or when the end lies more than a
    // cycle ahead, as after the clock was set back. With an end of 1000000 the piggy rests until
    // 1518399 and restarts at 1518400.
    if (end == 0 || now - end >= kCycle || end - now > kCycle) {
        setIntValue(keys::piggy_show, 0);
        setIntValue(keys::piggy_coins, 0);
        engine::UserDefault::getInstance()->setDoubleForKey(keys::piggy_endtime.text, static_cast<double>(now + kCycle));
        setIntValue(keys::piggy_buy, 0);
        return kCycle;
    }
    if (now >= end) return -1;
    return static_cast<int>(end - now);
}

int PiggyBank::count() { return std::clamp(storedCoins(), 0, fullCoinsCount); }

bool PiggyBank::isBought() { return getIntValue(keys::piggy_buy, 0) == 1; }

void PiggyBank::setBought() { setIntValue(keys::piggy_buy, 1); }

void PiggyBank::addCount(int n) {
    // The sum may pass the limit: 64000 + 3500 stores 67500, which count() reports as 65000. The
    // next addition starts from 65000 again.
    const long long next = static_cast<long long>(std::min(storedCoins(), fullCoinsCount)) + n;
    setIntValue(keys::piggy_coins, static_cast<int>(std::clamp(next, 0LL, 2147483647LL)));
    postNotice(notice::piggy_count_change);
}

void PiggyBank::addShowCount() { addIntValue(keys::piggy_show, 1, 0); }

bool PiggyBank::shouldAutoShow() {
    const int stage = getIntValue(keys::piggy_show, 0);
    const int t = getLeftTime();
    const bool bought = isBought();
    const int coins = storedCoins();
    // The show count selects the condition: a running cycle, then 40000 coins, then 65000, then
    // the last day. From 4 on the piggy no longer opens unasked.
    switch (stage) {
        case 0: return t > 0;
        case 1: return coins >= openCoinsCount && t > 0 && !bought;
        case 2: return coins >= fullCoinsCount && t >= 1 && !bought;
        case 3: return t >= 1 && t <= kLastDay - 1 && !bought;
        default: return false;
    }
}

// getLeftTime must come first, as it may reset the coins and the flag that the other two tests
// read.
bool PiggyBank::takesCoins() { return getLeftTime() >= 1 && count() < fullCoinsCount && !isBought(); }

void PiggyBank::grant(engine::Node* scene) {
    // Paid here, with the bought flag, so closing the app before the popup's button loses nothing.
    const int coins = count();
    setBought();
    ItemCoinsCount::addCount(coins);
    // Without a scene the coins are still paid; only the popup is left out.
    if (scene == nullptr) return;
    engine::Node* popup = scene->getChildByName(getPoolString(pool::piggy_bank_layer));
    if (popup != nullptr) popup->removeFromParent();
    if (auto* open = LayerPiggyBankOpen::create(coins)) {
        open->continuesQueue = popup != nullptr;
        scene->addChild(open, 0, "LayerPiggyBankOpen");
    }
}

}  // namespace peaks::store
