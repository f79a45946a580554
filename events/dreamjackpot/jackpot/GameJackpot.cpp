/*
 * Keeps the jackpot's counters in stored key values and applies its rules to them, so they outlive
 * the scene. Five tickets become a free drop, and a drop is paid with a free drop or with coins.
 * payDrop records what was taken; finishDrop clears that record once the prize is paid, while
 * refundUnfinishedDrop uses it to give the payment back. The bonus bar has its own step and time
 * keys, and its last step pays through payBin, as the bins do.
 */
#include "events/dreamjackpot/jackpot/GameJackpot.h"

#include <algorithm>

#include "core/GameClock.h"
#include "core/GameItem.h"
#include "core/GameState.h"
#include "core/ItemCoinsCount.h"
#include "core/ItemManager.h"
#include "core/KeyValue.h"
#include "core/lives/LayerLives.h"
#include "eventkit/EventClock.h"
#include "names/KeyNames.h"

namespace peaks::jackpot {

namespace {

struct State {
    eventkit::EventClock clock{keys::jackpot_endTime, kWindow};
};
State& state() { return gameState<State>(); }

constexpr int kAutoShowPause = 780;
constexpr int kBonusPause = 10800;
constexpr int kBonusSteps = 4;
// What the drop under way was paid with, kept until its prize is paid.
enum DropPaid : int { kPaidNothing = 0, kPaidFreeDrop = 1, kPaidCoins = 2 };

}  // namespace

int GameJackpot::getLeftTime() { return state().clock.timeLeft(); }
void GameJackpot::setEndTime(int end) { state().clock.setEndTime(end); }

bool GameJackpot::shouldAutoShow() {
    const int shown = getIntValue(keys::last_jack_showtime, 0);
    if (getLeftTime() <= 0) return false;
    // One free drop is not enough to open by itself; it takes two.
    if (getFreeDrops() <= 1) return false;
    return shown == 0 || eventkit::shownLongAgo(shown, kAutoShowPause);
}

void GameJackpot::setShowTime() { setIntValue(keys::last_jack_showtime, getNowSecs()); }

// Starts from the capped count: with 4 stored, adding 3 stores 7, which getTickets reads as 5;
// adding -1 then stores 4.
void GameJackpot::addTicket(int n) { setIntValue(keys::jackpot_ticket, std::max(0, getTickets() + n)); }

int GameJackpot::getTickets() {
    return std::clamp(getIntValue(keys::jackpot_ticket, 0), 0, kTicketsPerDrop);
}

void GameJackpot::addFreeDrops(int n) {
    addIntValue(keys::dropFreeCount, n, 0);
    if (getIntValue(keys::dropFreeCount, 0) < 0) setIntValue(keys::dropFreeCount, 0);
}

int GameJackpot::getFreeDrops() { return std::max(0, getIntValue(keys::dropFreeCount, 0)); }

bool GameJackpot::convertTickets() {
    if (getIntValue(keys::jackpot_ticket, 0) < kTicketsPerDrop) return false;
    addFreeDrops(1);
    // Sets zero rather than taking five off, so a stored 7 gives one drop and the surplus goes.
    setIntValue(keys::jackpot_ticket, 0);
    return true;
}

bool GameJackpot::canPayDrop() { return getFreeDrops() >= 1 || ItemCoinsCount::count() >= kDropPrice; }

bool GameJackpot::payDrop() {
    if (getFreeDrops() >= 1) {
        addFreeDrops(-1);
        // The record must name what was really taken, as a refund returns exactly that.
        setIntValue(keys::jackpot_drop_paid, kPaidFreeDrop);
        return true;
    }
    if (ItemCoinsCount::count() < kDropPrice) return false;
    ItemCoinsCount::addCount(-kDropPrice);
    setIntValue(keys::jackpot_drop_paid, kPaidCoins);
    return true;
}

bool GameJackpot::refundUnfinishedDrop() {
    const int paid = getIntValue(keys::jackpot_drop_paid, kPaidNothing);
    if (paid == kPaidNothing) return false;
    if (paid == kPaidFreeDrop) addFreeDrops(1);
    else if (paid == kPaidCoins) ItemCoinsCount::addCount(kDropPrice);
    // Clearing the record makes a second call return false and give nothing. An unknown stored
    // value is cleared as well, without a refund.
    finishDrop();
    return paid == kPaidFreeDrop || paid == kPaidCoins;
}

void GameJackpot::finishDrop() { setIntValue(keys::jackpot_drop_paid, kPaidNothing); }

bool GameJackpot::bonusReady() {
    const int at = getIntValue(keys::JackpotGoodTime, 0);
    // Zero means no step was ever taken. The subtraction is done in 64 bits so that an odd stored
    // time cannot overflow it.
    return at == 0 || static_cast<long long>(getNowSecs()) - at >= kBonusPause;
}

int GameJackpot::bonusSteps() { return std::clamp(getIntValue(keys::goodPercentIndex, 0), 0, kBonusSteps - 1); }

// Does not check the pause itself: the caller asks bonusReady first. Stored steps run 0 to 3; from
// 3 the step pays and goes back to 0, so 4 is never stored.
bool GameJackpot::takeBonusStep() {
    const int old = bonusSteps();
    int k = old + 1;
    const bool full = old >= kBonusSteps - 1;
    if (full) {
        payBin(kBonusDropBin, 0);
        k = 0;
    }
    setIntValue(keys::goodPercentIndex, k);
    setIntValue(keys::JackpotGoodTime, getNowSecs());
    return full;
}

int GameJackpot::bonusPercent(int steps) {
    int sum = 0;
    // One step gives 5000 / 198 = 25, two give 50, three 73 and four 100, by integer division.
    for (int i = 0; i < std::clamp(steps, 0, kBonusSteps); ++i) sum += bonusTable[i];
    // The four steps add up to one more than the bar holds.
    return std::min(100, sum * 100 / kBonusTotal);
}

int payBin(int bin, int roll) {
    switch (bin) {
        case 0: ItemManager::addReward(kItemRemoveBooster, 1); return 1;
        case 1: LayerLives::addUnlimitedLivesTime(7200); return 2;
        case 2:
        case 6: ItemCoinsCount::addCount(kBinCoins); return 3;
        case 3:
        case 5: {
            static constexpr std::array<int, 4> icons{1, 10, 11, 12};
            const int r = std::clamp(roll, 0, 3);
            // Counts on four item ids in a row: roll 2 pays kItemRemoveBooster + 2 and shows icon
            // 11. A roll outside 0 to 3 is clamped.
            ItemManager::addReward(kItemRemoveBooster + r, 1);
            return icons[r];
        }
        case 4: ItemManager::addReward(kItemFiveMoreCards, 1); return 5;
        case 7: LayerLives::addUnlimitedLivesTime(1800); return 8;
        case 8: ItemManager::addReward(kItemUndo, 1); return 9;
        case kBonusDropBin: GameJackpot::addFreeDrops(1); return 4;
        // An unknown bin pays nothing, and 0 matches no prize icon.
        default: return 0;
    }
}

}  // namespace peaks::jackpot
