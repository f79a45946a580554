/*
 * Hooks the double-reward video offer into the home screen: a popup entry that asks whether the
 * offer is due and adds it to the scene, and the reward handler stored under kVideoDoubleReward.
 */
#include "store/video/DoubleRewardSetUp.h"

#include "core/HomeHooks.h"
#include "core/NodeVideoBridge.h"
#include "store/video/LayerWatchVideoX2.h"

namespace peaks::store {

void installDoubleReward() {
    HomeHooks& home = homeHooks();
    home.popups[static_cast<int>(HomePopup::DoubleReward)] = {LayerWatchVideoX2::shouldAutoShow, [](engine::Node* scene) {
        // An open offer still counts as this step's popup.
        if (scene == nullptr || scene->getChildByName(LayerWatchVideoX2::nodeName()) != nullptr) return;
        // The name given here is what the check above and the reward handler search for.
        if (auto* offer = LayerWatchVideoX2::create()) scene->addChild(offer, 0, LayerWatchVideoX2::nodeName());
    }};
    home.videoRewards[kVideoDoubleReward] = LayerWatchVideoX2Complete::reward;
}

}  // namespace peaks::store
