/*
 * Keeps a player's place on an endless chain of deals, pays their rewards and talks to the
 * purchase flow. The place is a growing deal number that rowOf folds onto the fixed table, so the
 * readers of layout, price and rewards accept a deal number of any size. A free deal is paid and
 * passed in one call by claimFree; a paid one goes through requestDeal and is paid later by grant.
 * Both paths advance the chain by saving the deal number plus one.
 */
#include "store/deals/WonderDeals.h"

#include <algorithm>
#include <array>
#include <string>

#include "core/GameClock.h"
#include "core/GameState.h"
#include "core/ItemManager.h"
#include "core/LevelProgress.h"
#include "core/events/ActivitiesManager.h"
#include "core/StringPool.h"
#include "eventkit/EventClock.h"
#include "eventkit/EventPurchase.h"
#include "eventkit/EventRecord.h"
#include "names/KeyNames.h"
#include "names/PoolNames.h"
#include "store/deals/LayerWonderDeals.h"
#include "store/deals/LayerWonderDealsComplete.h"

namespace peaks::store {

namespace {
constexpr size_t kRecordSize = 3;
// Positions inside the saved record; reordering them would make existing saves read one field as
// another.
enum Slot { kFirst = 0, kShowTime = 1, kPending = 2 };

// layout, price in cents, then four (GameItem, count) pairs.
using Row = std::array<int, 10>;
// Short rows are filled up with zeros, which are also valid item kinds, so the layout value alone
// tells how many pairs count.
constexpr std::array<Row, WonderDeals::kRows> kTable{{
    {1, 0, 11, 1000},
    {1, 0, 6, 1},
    {1, 0, 11, 1000},
    {1, 0, 2, 2},
    {4, 299, 3, 2, 4, 2, 11, 10000, 1, 2},
    {1, 0, 11, 2000},
    {1, 0, 2, 2},
    {4, 0, 6, 2, 4, 2, 0, 1, 5, 2},
    {1, 0, 7, 20},
    {1, 0, 6, 1},
    {1, 0, 5, 1},
    {2, 0, 11, 1000, 7, 20},
    {4, 299, 4, 2, 6, 2, 0, 1, 3, 2},
    {1, 0, 8, 20},
    {1, 0, 6, 1},
    {4, 0, 5, 2, 4, 2, 1, 2, 3, 2},
    {1, 0, 2, 2},
    {1, 0, 11, 2000},
    {1, 0, 4, 1},
    {1, 0, 11, 2000},
    {1, 0, 11, 1000},
    {1, 0, 3, 1},
    {1, 0, 2, 2},
    {4, 299, 4, 2, 6, 2, 11, 10000, 1, 2},
    {1, 0, 11, 2000},
    {1, 0, 2, 2},
    {4, 0, 4, 2, 3, 2, 0, 2, 6, 2},
    {1, 0, 5, 2},
    {1, 0, 7, 20},
    {1, 0, 4, 1},
    {1, 0, 11, 2000},
    {1, 0, 11, 1000},
    {1, 0, 3, 1},
}};

struct State {
    eventkit::EventClock clock{keys::wonder_deals_endtime, WonderDeals::kWindow};
    eventkit::EventRecord record{keys::wonderdeals_config, std::vector<int>(kRecordSize, 0),
                                 eventkit::EventRecord::Overflow::Clamp};
};
State& state() { return gameState<State>(); }
eventkit::EventRecord& record() { return state().record; }
}  // namespace

int WonderDeals::getLeftTime() { return state().clock.timeLeft(); }

bool WonderDeals::shouldAutoShow() {
    return eventkit::shownLongAgo(record().get(kShowTime), kAutoShowPause) && currentLevel() >= kAutoShowLevel &&
           getLeftTime() > 0;
}

void WonderDeals::setShowTime() {
    record().set(kShowTime, getNowSecs());
}

void WonderDeals::reset() {
    // Clears the last showing and the pending deal along with the chain's position.
    record().assign({0, 0, 0});
}

void WonderDeals::setEndTime(int end) { state().clock.setEndTime(end); }

int WonderDeals::firstDeal() {
    // Far past any chain a player walks, and still room to move on.
    constexpr int kLastDeal = 1 << 30;
    // A negative saved value reads as deal 0.
    return std::clamp(record().get(kFirst), 0, kLastDeal);
}

void WonderDeals::setPendingDeal(int deal) {
    record().set(kPending, deal);
}

int WonderDeals::getPendingDeal() { return record().get(kPending); }

int WonderDeals::rowOf(int deal) {
    if (deal < 0) return 0;
    // The first 12 rows are met once, then rows 12 to 32 repeat: deal 33 gives 0 % 21 + 12 = 12,
    // deal 53 gives row 32 and deal 54 is back at 12.
    return deal < kRows ? deal : (deal - kRows) % (kRows - kRepeatFrom) + kRepeatFrom;
}

int WonderDeals::getReward(int deal, int k) {
    if (k < 0 || k > 9) return 0;
    return kTable[rowOf(deal)][k];
}

std::vector<Item> WonderDeals::rewardsOf(int deal) {
    std::vector<Item> items;
    // Pair i starts at value 2 + 2 * i, so the fourth pair reads values 8 and 9, the end of the
    // row.
    for (int i = 0; i < layoutOf(deal); ++i) items.push_back({getReward(deal, 2 + 2 * i), getReward(deal, 3 + 2 * i)});
    return items;
}

void WonderDeals::grantRewards(int deal) {
    for (const Item& item : rewardsOf(deal)) ItemManager::addCount(item.kind, item.count);
}

bool WonderDeals::claimFree(int deal) {
    // Both checks come before any change, so false means that nothing was paid or moved.
    if (deal != firstDeal() || priceOf(deal) != 0) return false;
    grantRewards(deal);
    record().set(kFirst, deal + 1);
    return true;
}

bool WonderDeals::requestDeal(int deal) {
    if (deal != firstDeal() || priceOf(deal) == 0) return false;
    // Saved before the request goes out, so that grant has a deal to fall back on when the payload
    // yields none.
    setPendingDeal(deal);
    return eventkit::requestEventPurchase(kActivityWonderDeals, kProduct, std::to_string(deal));
}

void WonderDeals::grant(engine::Node* scene) {
    // The deal asked for goes with the request, so a reset or a restart in between cannot
    // change what was bought.
    const int asked = eventkit::parseField(eventkit::purchasePayload(kProduct), -1, true);
    // Only a negative number counts as no answer, since 0 is the first deal of the chain.
    const int deal = asked < 0 ? getPendingDeal() : asked;
    // The rewards are paid even when the chain has moved past this deal; only the advance below
    // depends on its still being the first.
    grantRewards(deal);
    const bool moved = deal == firstDeal();
    if (moved) record().set(kFirst, deal + 1);
    // Payment and progress are complete here, so a null scene costs only the popup and the redraw.
    if (scene == nullptr) return;
    if (auto* popup = LayerWonderDealsComplete::create(deal, moved)) scene->addChild(popup, 0, "LayerWonderDealsComplete");
    if (auto* screen = dynamic_cast<LayerWonderDeals*>(scene->getChildByName(LayerWonderDeals::nodeName())))
        screen->refreshView();
}

}  // namespace peaks::store
