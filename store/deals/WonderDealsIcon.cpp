#include "store/deals/WonderDealsIcon.h"

#include "core/LabelText.h"
#include "core/PoolNodes.h"
#include "core/TextFormat.h"
#include "engine/ui/Text.h"
#include "home/Skeletons.h"
#include "store/deals/LayerWonderDeals.h"
#include "store/deals/WonderDeals.h"

namespace peaks::store {

namespace {
constexpr int kLoopTo = 90;
constexpr const char* kLightSkeleton = "the_second/the_dare/wonder_deals_light.skel";
constexpr const char* kLightAtlas = "the_second/the_dare/wonder_deals_light.atlas";
}  // namespace

void WonderDealsIcon::bindIconNode(engine::Node* placeholder, engine::Node* parent) {
    if (placeholder != nullptr) placeholder->setVisible(WonderDeals::getLeftTime() > 0);
    if (!bindLayout(placeholder, parent, pool::icon_d_csb, "WonderDealsIcon")) return;
    if (timeline_) timeline_->gotoFrameAndPlay(0, kLoopTo, true);
    countdown_ = textChild(poolChild(button_, pool::countdown_b));
    // The light turns behind the whole icon, so it never veils the badge or the countdown.
    if (engine::Node* holder = poolChild(button_, pool::picture)) {
        if (auto* light = home::createSkeleton(kLightSkeleton, kLightAtlas)) {
            button_->addChild(light, -1, "light");
            light->setPosition(holder->getPosition());
            light->setAnimation(0, "animation", true);
        }
    }
    refreshView();
}

void WonderDealsIcon::refreshView() {
    const int left = WonderDeals::getLeftTime();
    if (place_ != nullptr) place_->setVisible(left > 0);
    if (left > 0 && countdown_ != nullptr) setLabelText(countdown_, formatDaysTime(left));
}

void WonderDealsIcon::onTouch() {
    engine::Node* parent = getParent();
    if (parent == nullptr) return;
    if (auto* screen = LayerWonderDeals::create()) parent->addChild(screen, 0, LayerWonderDeals::nodeName());
}

}  // namespace peaks::store
