#include "home/SceneHomeBase.h"

#include "core/HomeHooks.h"
#include "core/NodeVideoBridge.h"
#include "core/Notices.h"
#include "engine/base/NotificationCenter.h"
#include "names/NoticeNames.h"

namespace peaks::home {

namespace {
constexpr const char* kTickKey = "home_base_tick";
}

bool SceneHomeBase::init() {
    if (!ui::SceneScreen::init()) return false;
    if (auto* bridge = NodeVideoBridge::create()) addChild(bridge);
    observeNotice(this, notice::show_coins_store, [this] { onShowCoinsStore(); });
    schedule([this](float) { checkBoughtItems(); }, 1.0f, kTickKey);
    return true;
}

SceneHomeBase::~SceneHomeBase() {
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
    unschedule(kTickKey);
}

void SceneHomeBase::checkBoughtItems() {
    if (const auto& grant = homeHooks().grantPurchases) grant(this);
}

void SceneHomeBase::onShowCoinsStore() {
    const auto& make = homeHooks().makeCoinStore;
    if (!make) return;
    if (engine::Node* store = make()) addChild(store, 1, "LayerStoreCoins");
}

}  // namespace peaks::home
