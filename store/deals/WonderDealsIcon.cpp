/*
 * Sets up the home icon by handing its layout, countdown source and screen factory to the base
 * class, then adds a looping light once the button is bound.
 */
#include "store/deals/WonderDealsIcon.h"

#include "core/PoolNodes.h"
#include "home/Skeletons.h"
#include "names/PoolNames.h"
#include "store/deals/LayerWonderDeals.h"
#include "store/deals/WonderDeals.h"

namespace peaks::store {

namespace {
constexpr int kLoopTo = 90;
constexpr const char* kLightSkeleton = "the_second/the_dare/wonder_deals_light.skel";
constexpr const char* kLightAtlas = "the_second/the_dare/wonder_deals_light.atlas";
}  // namespace

WonderDealsIcon::WonderDealsIcon()
    : EventIcon({.layout = pool::icon_d_csb, .name = "WonderDealsIcon", .timeLeft = WonderDeals::getLeftTime,
                 .loopTo = kLoopTo, .makeScreen = []() -> engine::Node* { return LayerWonderDeals::create(); },
                 .screenName = pool::wonder_deals_layer, .screenTexts = LayerWonderDeals::addScreenTexts}) {}

void WonderDealsIcon::onBound() {
    // The light turns behind the whole icon, so it never veils the badge or the countdown.
    engine::Node* holder = poolChild(button_, pool::picture);
    // Without the picture there is no spot to centre the light on, so the icon goes without it.
    if (holder == nullptr) return;
    if (auto* light = home::createSkeleton(kLightSkeleton, kLightAtlas)) {
        button_->addChild(light, -1, "light");
        // The light hangs on the button, not on the picture, and therefore has to copy the
        // picture's position.
        light->setPosition(holder->getPosition());
        light->setAnimation(0, "animation", true);
    }
}

}  // namespace peaks::store
