// The layer dispatcher and the popup queue of the home scene.
#include "names/PoolNames.h"
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "core/HomeHooks.h"
#include "core/SceneRouter.h"
#include "core/StringPool.h"
#include "core/lives/LayerLives.h"
#include "core/lives/LayerLivesRefill.h"
#include "core/ui/PopupArbiter.h"
#include "cardgame/layers/LayerGuide.h"
#include "home/SceneHome.h"
#include "home/WaitingFeatures.h"

namespace peaks::home {

namespace {

// The node name (pool slot) of each ELayers value; the name tells whether it is open already.
constexpr PoolSlot kLayerNames[kHomeLayerCount] = {
    pool::farm_pass_layer,     pool::dream_dash_layer,    pool::dream_dash_level_layer, pool::monthly_quest_layer,
    pool::tournament_layer,    pool::level_start_popup,   pool::piggy_bank_layer,       pool::sales_offer0_layer,
    pool::sales_offer1_layer,  pool::sales_offer2_layer,  pool::sales_offer3_layer,     pool::sales_offer4_layer,
    pool::treasure_wheel_layer, pool::magical_sale_layer, pool::flower_sale_layer,      pool::jigsaw_layer,
    pool::asia_journey_layer,  pool::wonder_deals_layer,  pool::car_race_layer,         pool::car_race_start_layer};
constexpr PoolSlot kSlotLevelStartName = pool::level_start_popup;

// Entries that only open on a visit that followed a played level (not on start-up).
bool needsPlayedLevel(HomePopup entry) {
    switch (entry) {
        case HomePopup::MonkeyRunRestart:
        case HomePopup::HomeGuides:
        case HomePopup::DailyReward:
        case HomePopup::Sales:
        case HomePopup::VillaGuide: return false;
        default: return true;
    }
}

// The child that `open` added to the scene, or nullptr: queue entries add their popup themselves.
engine::Node* addedBy(engine::Node* scene, const std::function<void()>& open) {
    const std::vector<engine::Node*> before(scene->getChildren().begin(), scene->getChildren().end());
    open();
    for (engine::Node* child : scene->getChildren())
        if (std::find(before.begin(), before.end(), child) == before.end()) return child;
    return nullptr;
}

}  // namespace

void SceneHome::onShowLayer() {
    const int layer = layerToShow();
    if (layer == kLayerPlayLevel) {
        showPlayLevelLayer();
        return;
    }
    if (layer < 0 || layer >= kHomeLayerCount) return;
    if (!homeHooks().layers[layer]) {
        noteWaitingFeature(HookKind::Layer, layer);
        return;
    }
    if (getChildByName(getPoolString(kLayerNames[layer])) != nullptr) return;
    ui::PopupArbiter::of(this)->request([this, layer]() -> engine::Node* {
        const std::string name = getPoolString(kLayerNames[layer]);
        if (getChildByName(name) != nullptr) return nullptr;
        const auto& make = homeHooks().layers[layer];
        engine::Node* node = make ? make() : nullptr;
        if (node != nullptr) addChild(node, 0, name);
        return node;
    });
}

void SceneHome::showPlayLevelLayer() {
    if (!homeHooks().makeLevelStart) {
        openLevel();
        return;
    }
    if (getChildByName(getPoolString(kSlotLevelStartName)) != nullptr) return;
    ui::PopupArbiter::of(this)->request([this]() -> engine::Node* {
        const std::string name = getPoolString(kSlotLevelStartName);
        const auto& make = homeHooks().makeLevelStart;
        if (getChildByName(name) != nullptr || !make) return nullptr;
        engine::Node* popup = make();
        if (popup != nullptr) addChild(popup, 0, name);
        return popup;
    });
}

void SceneHome::openLevel() {
    // Without a life the level cannot start: the refill is offered instead.
    if (!LayerLives::isUnlimitedLives() && LayerLives::getLives() == 0) {
        ui::PopupArbiter::of(this)->request([this]() -> engine::Node* {
            if (getChildByName("LayerLivesRefill") != nullptr) return nullptr;
            auto* refill = LayerLivesRefill::create();
            if (refill != nullptr) addChild(refill, 0, "LayerLivesRefill");
            return refill;
        });
        return;
    }
    changeScene([] { return SceneRouter::get().goToLevel(); });
}

void SceneHome::checkShowLayer() {
    if (homeHooks().rewardPending && homeHooks().rewardPending()) {
        popupQueueActive = true;
        return;
    }
    setTouchable(true);
    popupQueueActive = true;
    // The step waits its turn: what is due is asked once the popup showing now has gone.
    ui::PopupArbiter::of(this)->request([this] { return queueStep(); });
}

engine::Node* SceneHome::queueStep() {
    if (showLayerTimes <= 2) {
        for (int i = 0; i < kHomePopupCount; ++i) {
            const HomeHooks::Popup& popup = homeHooks().popups[i];
            if (!popup.isDue || !popup.open) {
                noteWaitingFeature(HookKind::Popup, i);
                continue;
            }
            const auto entry = static_cast<HomePopup>(i);
            bool opened = false;
            engine::Node* shown = addedBy(this, [&] {
                // Asked before the visit type, as a condition may count its calls.
                if (!popup.isDue()) return;
                if (needsPlayedLevel(entry) && fromType() == kEnterFromStartUp) return;
                opened = true;
                popup.open(this);
            });
            if (!opened) continue;
            if (fromType() == kEnterFromOtherScene) popupQueueActive = false;
            else ++showLayerTimes;
            // A home guide shows in the guide layer, which hides when it ends.
            if (shown == nullptr && entry == HomePopup::HomeGuides) shown = cardgame::LayerGuide::instance();
            return shown;
        }
    }
    popupQueueActive = false;
    if (fromType() == kEnterAfterWin && !(homeHooks().guideShowing && homeHooks().guideShowing())) showPlayLevelLayer();
    return nullptr;
}

}  // namespace peaks::home
