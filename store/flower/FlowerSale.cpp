/*
 * Holds the flower sale's rules over one saved state, an end clock and a flat record of numbers.
 * The player's picks enter through setChoice(), travel as text with the purchase from
 * requestBundle(), and come back in grant(), which pays them, counts the purchase and updates the
 * screens. The screens keep no copy of the picks or counts and read them here.
 */
#include "store/flower/FlowerSale.h"

#include <algorithm>
#include <climits>

#include "core/GameClock.h"
#include "core/GameState.h"
#include "core/ItemManager.h"
#include "core/events/ActivitiesManager.h"
#include "eventkit/EventClock.h"
#include "eventkit/EventPurchase.h"
#include "eventkit/EventRecord.h"
#include "names/KeyNames.h"
#include "store/flower/LayerFlowerSale.h"

namespace peaks::store {

namespace {
constexpr size_t kRecordSize = 13;
// Purchase counts start at index 9 and the show count sits at 12. Slot 1 of bundle 2 is therefore
// cell 3 * 2 + 1 = 7, and that bundle's purchases are in cell 11.
constexpr int kBuysAt = 9, kShowsAt = 12;
constexpr int kCoins[FlowerSale::kBundles] = {30000, 42000, 66000};

// By bundle, slot and choice; {0, 0} where no bundle offers anything.
constexpr Item kEntries[FlowerSale::kBundles][3][FlowerSale::kChoices] = {
    {{{1, 8}, {0, 5}, {12, 5}, {0, 0}}, {{3, 10}, {4, 8}, {6, 8}, {0, 0}}, {{0, 0}, {0, 0}, {0, 0}, {0, 0}}},
    {{{1, 12}, {0, 8}, {5, 25}, {0, 0}}, {{4, 11}, {6, 7}, {12, 2}, {0, 0}}, {{0, 0}, {0, 0}, {0, 0}, {0, 0}}},
    {{{0, 9}, {1, 13}, {12, 8}, {6, 28}}, {{2, 50}, {3, 20}, {4, 15}, {5, 15}}, {{11, 24000}, {5, 12}, {6, 8}, {12, 3}}},
};

struct State {
    eventkit::EventClock clock{keys::flower_sale_endtime, FlowerSale::kWindow};
    eventkit::EventRecord record{keys::flower_sale_config, std::vector<int>(kRecordSize, 0),
                                 eventkit::EventRecord::Overflow::Clamp};
};
State& state() { return gameState<State>(); }
eventkit::EventRecord& record() { return state().record; }

bool validBundle(int b) { return b >= 0 && b < FlowerSale::kBundles; }
// Negative values become -1 and those past the list become its last index: -5 gives -1 and 7 gives
// 3.
int clampChoice(int c) { return c < 0 ? -1 : std::min(c, FlowerSale::kChoices - 1); }
}  // namespace

int FlowerSale::getLeftTime() { return state().clock.timeLeft(); }

bool FlowerSale::shouldAutoShow() {
    const int left = getLeftTime();
    // An ended sale is never offered, whatever the show count says.
    if (left <= 0) return false;
    // With no show counted the sale opens while left / 3600 is 23, that is 82800 to 86399 seconds;
    // after one show it waits for 22. The subtraction is done in long long because 23 minus a very
    // negative saved count would overflow an int.
    return 23 - static_cast<long long>(record().get(kShowsAt)) == left / 3600;
}

void FlowerSale::addShowCount() {
    record().add(kShowsAt, 1, INT_MIN);
}

void FlowerSale::addBuyCount(int bundle) {
    if (!validBundle(bundle)) return;
    record().add(static_cast<size_t>(kBuysAt + bundle), 1, INT_MIN);
}

int FlowerSale::getBuyCount(int bundle) { return validBundle(bundle) ? record().get(static_cast<size_t>(kBuysAt + bundle)) : 0; }

void FlowerSale::reset() {
    // No choice made in any slot, nothing bought or shown yet.
    std::vector<int> fresh(kRecordSize, 0);
    // The choices need -1 because 0 is a real choice: left at zero, firstMissingChoice() would
    // find nothing missing.
    std::fill(fresh.begin(), fresh.begin() + kBuysAt, -1);
    record().assign(std::move(fresh));
}

void FlowerSale::setEndTime(int end) { state().clock.setEndTime(end); }

int FlowerSale::slotsOf(int bundle) { return bundle == 2 ? 3 : 2; }

int FlowerSale::coinsOf(int bundle) { return validBundle(bundle) ? kCoins[bundle] : 0; }

int FlowerSale::getChoice(int bundle, int slot) {
    if (!validBundle(bundle) || slot < 0 || slot >= 3) return -1;
    return clampChoice(record().get(static_cast<size_t>(3 * bundle + slot)));
}

void FlowerSale::setChoice(int bundle, int slot, int choice) {
    // Uses slotsOf(), so cells 2 and 5, the third slots of bundles 0 and 1, cannot be written here
    // and cannot make hasAnyChoice() true after a reset. A negative choice clears the slot.
    if (!validBundle(bundle) || slot < 0 || slot >= slotsOf(bundle)) return;
    record().set(static_cast<size_t>(3 * bundle + slot), clampChoice(choice));
}

bool FlowerSale::hasAnyChoice() {
    for (int i = 0; i < kBuysAt; ++i)
        if (record().get(static_cast<size_t>(i)) >= 0) return true;
    return false;
}

int FlowerSale::firstMissingChoice(int bundle) {
    for (int k = 0; k < slotsOf(bundle); ++k)
        if (getChoice(bundle, k) < 0) return k;
    return -1;
}

Item FlowerSale::entry(int bundle, int slot, int choice) {
    if (!validBundle(bundle) || slot < 0 || slot >= 3) return {};
    return kEntries[bundle][slot][std::clamp(choice, 0, kChoices - 1)];
}

// Place 0 is the coins, so items are shifted by one: for bundle 2, k = 2 with choice 3 in slot 1
// gives {5, 15}.
Item FlowerSale::getRewardItem(int bundle, int k) {
    if (k == 0) return {kItemCoins, coinsOf(bundle)};
    // No choice reads as the first entry, never as the place before the list.
    return entry(bundle, k - 1, std::max(getChoice(bundle, k - 1), 0));
}

// For each slot the passed choice wins, then the currently saved one, then entry 0. Bundle 0 with
// choices {2} gives 30000 coins, {12, 5}, and for slot 1 the saved pick or else {3, 10}. The coins
// must stay first, since the completion popup skips that place.
std::vector<Item> FlowerSale::bundleContents(int bundle, const std::vector<int>& choices) {
    if (!validBundle(bundle)) return {};
    std::vector<Item> items{{kItemCoins, coinsOf(bundle)}};
    for (int k = 0; k < slotsOf(bundle); ++k) {
        const int chosen = k < static_cast<int>(choices.size()) ? clampChoice(choices[k]) : -1;
        items.push_back(chosen >= 0 ? entry(bundle, k, chosen) : getRewardItem(bundle, k + 1));
    }
    return items;
}

bool FlowerSale::requestBundle(int bundle) {
    if (!validBundle(bundle) || firstMissingChoice(bundle) >= 0) return false;
    // Joined in slot order, because bundleContents() matches the parsed choices to slots by
    // position.
    std::vector<int> choices;
    for (int k = 0; k < slotsOf(bundle); ++k) choices.push_back(getChoice(bundle, k));
    return eventkit::requestEventPurchase(kActivityFlowerSale, kFirstProduct + bundle, eventkit::EventRecord::join(choices));
}

void FlowerSale::grant(int bundle, engine::Node* scene) {
    if (!validBundle(bundle)) return;
    // The choices asked for go with the request: a change after it cannot change what was bought.
    const std::vector<int> asked =
        eventkit::EventRecord::parse(eventkit::purchasePayload(kFirstProduct + bundle), {}, eventkit::EventRecord::Overflow::Clamp);
    const std::vector<Item> items = bundleContents(bundle, asked);
    for (const Item& item : items) ItemManager::addCount(item.kind, item.count);
    // Counted before the redraw below, so the open sale shows the new total.
    addBuyCount(bundle);
    // Without a scene the player is still paid and the purchase counted; just the popup and the
    // redraw are left out.
    if (scene == nullptr) return;
    if (auto* popup = LayerFlowerSaleComplete::create(bundle, items)) scene->addChild(popup, 0, "LayerFlowerSaleComplete");
    if (auto* sale = dynamic_cast<LayerFlowerSale*>(scene->getChildByName(LayerFlowerSale::nodeName()))) sale->refreshView();
}

}  // namespace peaks::store
