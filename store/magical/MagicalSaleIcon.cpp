#include "store/magical/MagicalSaleIcon.h"

#include "core/HomeHooks.h"
#include "core/LabelText.h"
#include "core/PoolNodes.h"
#include "core/Sound.h"
#include "core/TextFormat.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Text.h"
#include "store/StoreNames.h"
#include "store/magical/MagicalSale.h"

namespace peaks::store {

namespace {
constexpr const char* kSparkleFile = "zero/host_yourself.plist";
constexpr const char* kTickKey = "magical_sale_icon_tick";
constexpr float kTickSeconds = 1.0f / 60.0f;
}  // namespace

void MagicalSaleIcon::bindIconNode(engine::Node* placeholder, engine::Node* parent) {
    if (placeholder != nullptr) placeholder->setVisible(MagicalSale::getLeftTime() > 0);
    if (!bindLayout(placeholder, parent, pool::icon_c_csb, "MagicalSaleIcon")) return;
    if (timeline_) timeline_->gotoFrameAndPlay(0, 180, true);
    countdown_ = textChild(poolChild(button_, pool::countdown_b));
    anchor_ = poolChild(button_, pool::particle_anchor);
    if (button_ != nullptr) {
        sparkle_ = engine::ParticleSystem::create(kSparkleFile);
        if (sparkle_ != nullptr) button_->addChild(sparkle_, 5);
    }
    refreshView();
    schedule([this](float) { onTick(); }, kTickSeconds, kTickKey);
}

MagicalSaleIcon::~MagicalSaleIcon() { unschedule(kTickKey); }

void MagicalSaleIcon::onTick() {
    if (sparkle_ != nullptr && anchor_ != nullptr) {
        sparkle_->setPosition(anchor_->getPosition());
        sparkle_->setVisible(anchor_->isVisible());
    }
    refreshView();
}

void MagicalSaleIcon::refreshView() {
    const int left = MagicalSale::getLeftTime();
    if (place_ != nullptr) place_->setVisible(left > 0);
    if (left > 0 && countdown_ != nullptr) setLabelText(countdown_, formatDaysTime(left));
}

void MagicalSaleIcon::onTouch() {
    playEffect(kButtonSound);
    showLayer(kLayerMagicalSale);
}

}  // namespace peaks::store
