/*
 * Adds two helper nodes as children, so they go with the scene, and one observer that captures the
 * scene, which the destructor must remove or a later notice would call into a destroyed object.
 */
#include "home/SceneHomeBase.h"

#include "core/CoinStore.h"
#include "core/NodeVideoBridge.h"
#include "core/PurchasePoll.h"
#include "core/Notices.h"
#include "engine/base/NotificationCenter.h"
#include "names/NoticeNames.h"

namespace peaks::home {

bool SceneHomeBase::init() {
    if (!ui::SceneScreen::init()) return false;
    if (auto* bridge = NodeVideoBridge::create()) addChild(bridge);
    if (auto* poll = NodePurchasePoll::create(PollScope::AllProducts)) addChild(poll);
    observeNotice(this, notice::show_coins_store, [this] { openCoinStore(this); });
    return true;
}

SceneHomeBase::~SceneHomeBase() { engine::NotificationCenter::getInstance()->removeAllObservers(this); }

}  // namespace peaks::home
