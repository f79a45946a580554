#include "home/SceneHomeBase.h"

#include "core/CoinStore.h"
#include "core/PurchasePoll.h"
#include "engine/base/NotificationCenter.h"

namespace peaks::home {

bool SceneHomeBase::init() {
    if (!ui::SceneScreen::init()) return false;
    if (auto* poll = NodePurchasePoll::create(PollScope::AllProducts)) addChild(poll);
    engine::NotificationCenter::getInstance()->addObserver(this, "show_coins_store", [this] { openCoinStore(this); });
    return true;
}

SceneHomeBase::~SceneHomeBase() { engine::NotificationCenter::getInstance()->removeAllObservers(this); }

}  // namespace peaks::home
