#include "store/magical/MagicalSale.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/GameClock.h"
#include "core/GameItem.h"
#include "core/GameState.h"
#include "core/ItemCoinsCount.h"
#include "core/ItemManager.h"
#include "core/TextFormat.h"
#include "engine/scene/Node.h"
#include "engine/storage/UserDefault.h"
#include "names/KeyNames.h"
#include "store/magical/LayerMagicalSale.h"

namespace peaks::store {

namespace {

enum Slot { kTier = 0, kBar = 1, kNew = 2, kShows = 3, kSlots = 4 };

struct Cache {
    int endTime = -1;
    std::vector<int> configs;
};

int endTime() {
    int& end = gameState<Cache>().endTime;
    if (end == -1) {
        const double stored = engine::UserDefault::getInstance()->getDoubleForKey(keys::magical_sale_endtime.text, 0.0);
        end = stored > 0.0 && stored < 2147483647.0 ? static_cast<int>(stored) : 0;
    }
    return end;
}

std::vector<int>& configs() {
    std::vector<int>& c = gameState<Cache>().configs;
    if (c.empty()) {
        const std::vector<std::string> fields = splitString(
            engine::UserDefault::getInstance()->getStringForKey(keys::magical_sale_config.text, std::string()), "*", false);
        if (fields.size() >= 2)
            for (const std::string& f : fields) c.push_back(std::atoi(f.c_str()));
        if (c.size() < kSlots) c.resize(kSlots, 0);
    }
    return c;
}

void save() {
    std::string joined;
    for (size_t i = 0; i < configs().size(); ++i) {
        if (i > 0) joined += "*";
        joined += std::to_string(configs()[i]);
    }
    engine::UserDefault::getInstance()->setStringForKey(keys::magical_sale_config.text, joined);
}

void setSlot(Slot slot, int value) {
    configs()[slot] = value;
    save();
}

}  // namespace

int MagicalSale::getLeftTime() {
    const long long left = static_cast<long long>(endTime()) - getNowSecs();
    return left > 0 && left <= kWindow ? static_cast<int>(left) : -1;
}

void MagicalSale::setEndTime(int end) { gameState<Cache>().endTime = end; }

void MagicalSale::reset() {
    configs().assign(kSlots, 0);
    save();
}

bool MagicalSale::shouldAutoShow() {
    // Only while the sale runs: a bar left due by an ended sale is not offered any more.
    return starStatus() + getNewStars() >= kBarStars && showCount() == getTier() && getLeftTime() > 0;
}

void MagicalSale::addShowCount() { setSlot(kShows, showCount() + 1); }

int MagicalSale::showCount() { return configs()[kShows]; }

int MagicalSale::getNewStars() { return configs()[kNew]; }

void MagicalSale::setNewStars(int n) { setSlot(kNew, n); }

int MagicalSale::starStatus() { return std::clamp(barStars(), 0, kBarStars); }

int MagicalSale::barStars() { return configs()[kBar]; }

void MagicalSale::setBarStars(int n) { setSlot(kBar, n); }

int MagicalSale::getTier() { return std::clamp(rawTier(), 0, kLastTier); }

int MagicalSale::rawTier() { return configs()[kTier]; }

void MagicalSale::setTier(int tier) { setSlot(kTier, tier); }

void MagicalSale::addWonStars(int stars) {
    if (getLeftTime() > 0 && stars > 0) setNewStars(getNewStars() + stars);
}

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
