/*
 * Supplies the home icon's settings to EventIcon and adds a particle sparkle to its button.
 * onBound creates the sparkle and starts a tick that copies the anchor's place to it and redraws
 * the icon.
 */
#include "store/magical/MagicalSaleIcon.h"

#include "core/HomeHooks.h"
#include "core/PoolNodes.h"
#include "engine/particles/ParticleSystem.h"
#include "names/PoolNames.h"
#include "store/magical/LayerMagicalSale.h"
#include "store/magical/MagicalSale.h"

namespace peaks::store {

namespace {
constexpr int kShineLoopTo = 180;
constexpr const char* kSparkleFile = "zero/host_yourself.plist";
constexpr const char* kTickKey = "magical_sale_icon_tick";
constexpr float kTickSeconds = 1.0f / 60.0f;
}  // namespace

MagicalSaleIcon::MagicalSaleIcon()
    : EventIcon({.layout = pool::icon_c_csb, .name = "MagicalSaleIcon", .timeLeft = MagicalSale::getLeftTime,
                 .loopTo = kShineLoopTo, .layer = kLayerMagicalSale,
                 .screenTexts = LayerMagicalSale::addScreenTexts}) {}

// The tick captures this and has to stop with the icon.
MagicalSaleIcon::~MagicalSaleIcon() { unschedule(kTickKey); }

void MagicalSaleIcon::onBound() {
    anchor_ = poolChild(button_, pool::particle_anchor);
    if (button_ != nullptr) {
        sparkle_ = engine::ParticleSystem::create(kSparkleFile);
        if (sparkle_ != nullptr) button_->addChild(sparkle_, 5);
    }
    // The first call places the sparkle before the schedule fires.
    onTick();
    schedule([this](float) { onTick(); }, kTickSeconds, kTickKey);
}

void MagicalSaleIcon::onTick() {
    // Position and visibility are both copied, so the sparkle disappears whenever the timeline
    // hides the anchor. Without either node the icon still refreshes.
    if (sparkle_ != nullptr && anchor_ != nullptr) {
        sparkle_->setPosition(anchor_->getPosition());
        sparkle_->setVisible(anchor_->isVisible());
    }
    refreshView();
}

}  // namespace peaks::store
