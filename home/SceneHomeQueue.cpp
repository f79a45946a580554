// The layer dispatcher and the popup queue of the home scene.
#include "names/PoolNames.h"
#include <string>

#include "core/HomeHooks.h"
#include "core/SceneRouter.h"
#include "core/StringPool.h"
#include "core/lives/LayerLives.h"
#include "core/lives/LayerLivesRefill.h"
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

}  // namespace

void SceneHome::onShowLayer() {
    const int layer = layerToShow();
    if (layer == kLayerPlayLevel) {
        showPlayLevelLayer();
        return;
    }
    if (layer < 0 || layer >= kHomeLayerCount) return;
    const std::string name = getPoolString(kLayerNames[layer]);
    if (getChildByName(name) != nullptr) return;
    const auto& make = homeHooks().layers[layer];
    if (!make) {
        noteWaitingFeature(HookKind::Layer, layer);
        return;
    }
    if (engine::Node* node = make()) addChild(node, 0, name);
}

void SceneHome::showPlayLevelLayer() {
    const auto& make = homeHooks().makeLevelStart;
    if (!make) {
        openLevel();
        return;
    }
    const std::string name = getPoolString(kSlotLevelStartName);
    if (getChildByName(name) != nullptr) return;
    if (engine::Node* popup = make()) addChild(popup, 0, name);
}

void SceneHome::openLevel() {
    // Without a life the level cannot start: the refill is offered instead.
    if (!LayerLives::isUnlimitedLives() && LayerLives::getLives() == 0) {
        if (getChildByName("LayerLivesRefill") == nullptr) {
            if (auto* refill = LayerLivesRefill::create()) addChild(refill, 0, "LayerLivesRefill");
        }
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
    if (showLayerTimes <= 2) {
        for (int i = 0; i < kHomePopupCount; ++i) {
            const HomeHooks::Popup& popup = homeHooks().popups[i];
            if (!popup.isDue || !popup.open) {
                noteWaitingFeature(HookKind::Popup, i);
                continue;
            }
            // Asked before the visit type, as a condition may count its calls.
            if (!popup.isDue()) continue;
            if (needsPlayedLevel(static_cast<HomePopup>(i)) && fromType() == kEnterFromStartUp) continue;
            popup.open(this);
            if (fromType() == kEnterFromOtherScene) popupQueueActive = false;
            else ++showLayerTimes;
            return;
        }
    }
    popupQueueActive = false;
    if (fromType() == kEnterAfterWin && !(homeHooks().guideShowing && homeHooks().guideShowing())) showPlayLevelLayer();
}

}  // namespace peaks::home
