/*
 * Holds the sale's progress in a four-number record next to a clock with its end time, both
 * reached through the game state. Won stars collect as new stars, LayerMagicalSale moves them to
 * the bar and raises the tier, and grant hands out the bundle and starts the record over. Getters
 * used for drawing clamp what is stored, while the raw ones return it unchanged.
 */
#include "store/magical/MagicalSale.h"

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "core/GameItem.h"
#include "core/GameState.h"
#include "core/ItemCoinsCount.h"
#include "core/ItemManager.h"
#include "engine/scene/Node.h"
#include "eventkit/EventClock.h"
#include "eventkit/EventRecord.h"
#include "names/KeyNames.h"
#include "store/magical/LayerMagicalSale.h"

namespace peaks::store {

namespace {

// These are positions in the saved record, so reordering them would misread existing saves. kSlots
// is the record's length.
enum Slot { kTier = 0, kBar = 1, kNew = 2, kShows = 3, kSlots = 4 };

struct State {
    eventkit::EventClock clock{keys::magical_sale_endtime, MagicalSale::kWindow};
    eventkit::EventRecord record{keys::magical_sale_config, std::vector<int>(kSlots, 0),
                                 eventkit::EventRecord::Overflow::Clamp};
};
eventkit::EventRecord& record() { return gameState<State>().record; }

void setSlot(Slot slot, int value) { record().set(slot, value); }

}  // namespace

int MagicalSale::getLeftTime() { return gameState<State>().clock.timeLeft(); }

void MagicalSale::setEndTime(int end) { gameState<State>().clock.setEndTime(end); }

void MagicalSale::reset() { record().assign(std::vector<int>(kSlots, 0)); }

// The show count must equal the tier, which allows one automatic showing per tier. At tier 1 with
// count 1, one star on the bar and two new ones make it due; showing it raises the count to 2 and
// ends that.
bool MagicalSale::shouldAutoShow() {
    // Only while the sale runs: a bar left due by an ended sale is not offered any more.
    return starStatus() + getNewStars() >= kBarStars && showCount() == getTier() && getLeftTime() > 0;
}

void MagicalSale::addShowCount() { record().add(kShows, 1, INT_MIN); }

int MagicalSale::showCount() { return record().get(kShows); }

int MagicalSale::getNewStars() { return record().get(kNew); }

void MagicalSale::setNewStars(int n) { setSlot(kNew, n); }

int MagicalSale::starStatus() { return std::clamp(barStars(), 0, kBarStars); }

int MagicalSale::barStars() { return record().get(kBar); }

void MagicalSale::setBarStars(int n) { setSlot(kBar, n); }

int MagicalSale::getTier() { return std::clamp(rawTier(), 0, kLastTier); }

int MagicalSale::rawTier() { return record().get(kTier); }

void MagicalSale::setTier(int tier) { setSlot(kTier, tier); }

void MagicalSale::addWonStars(int stars) {
    // Stars won outside the sale are dropped, not saved for the next one.
    if (getLeftTime() > 0 && stars > 0) setNewStars(getNewStars() + stars);
}

// The items and coins are added even without a scene; only the popup needs one. The reset comes
// before the redraw, so an open layer shows tier 0 and a disabled buy button.
void MagicalSale::grant(engine::Node* scene) {
    for (int kind : {kItemFiveMoreCards, kItemWildCard, kItemDiceBooster, kItemStartWildBooster, kItemShapeBooster})
        ItemManager::addCount(kind, kBundleCount);
    ItemCoinsCount::addCount(kBundleCoins);
    auto* layer = scene ? dynamic_cast<LayerMagicalSale*>(scene->getChildByName(LayerMagicalSale::nodeName())) : nullptr;
    if (scene != nullptr)
        if (auto* done = LayerMagicalSaleComplete::create()) scene->addChild(done, 0, "LayerMagicalSaleComplete");
    reset();
    if (layer != nullptr) layer->refreshView();
}

}  // namespace peaks::store
