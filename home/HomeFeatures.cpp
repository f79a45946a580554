#include "home/HomeFeatures.h"

#include "core/HomeHooks.h"
#include "home/daily/LayerDailyReward.h"

namespace peaks::home {

namespace {

template <class Popup>
HomeHooks::Popup queueEntry() {
    return {[] { return Popup::shouldAutoShow(); },
            [](engine::Node* home) {
                if (auto* popup = Popup::create()) home->addChild(popup, 0);
            }};
}

}  // namespace

void installHomeFeatures() {
    HomeHooks& hooks = homeHooks();
    hooks.popups[static_cast<int>(HomePopup::DailyReward)] = queueEntry<LayerDailyReward>();
}

}  // namespace peaks::home
