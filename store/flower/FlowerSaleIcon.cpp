#include "store/flower/FlowerSaleIcon.h"

#include "core/HomeHooks.h"
#include "core/LabelText.h"
#include "core/PoolNodes.h"
#include "core/Sound.h"
#include "core/TextFormat.h"
#include "engine/ui/Text.h"
#include "store/StoreNames.h"
#include "store/flower/FlowerSale.h"

namespace peaks::store {

void FlowerSaleIcon::bindIconNode(engine::Node* placeholder, engine::Node* parent) {
    if (placeholder != nullptr) placeholder->setVisible(FlowerSale::getLeftTime() > 0);
    if (!bindLayout(placeholder, parent, pool::icon_f_csb, "FlowerSaleIcon")) return;
    countdown_ = textChild(poolChild(button_, pool::countdown_b));
    refreshView();
}

void FlowerSaleIcon::refreshView() {
    const int left = FlowerSale::getLeftTime();
    if (place_ != nullptr) place_->setVisible(left > 0);
    if (left > 0 && countdown_ != nullptr) setLabelText(countdown_, formatDaysTime(left));
}

void FlowerSaleIcon::onTouch() {
    playEffect(kButtonSound);
    showLayer(kLayerFlowerSale);
}

}  // namespace peaks::store
