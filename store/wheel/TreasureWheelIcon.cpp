#include "store/wheel/TreasureWheelIcon.h"

#include "core/HomeHooks.h"
#include "core/LabelText.h"
#include "core/PoolNodes.h"
#include "core/Sound.h"
#include "core/TextFormat.h"
#include "engine/ui/Text.h"
#include "store/StoreNames.h"
#include "store/wheel/TreasureWheel.h"

namespace peaks::store {

void TreasureWheelIcon::bindIconNode(engine::Node* placeholder, engine::Node* parent) {
    if (placeholder != nullptr) placeholder->setVisible(TreasureWheel::getLeftTime() > 0);
    if (!bindLayout(placeholder, parent, pool::icon_e_csb, "TreasureWheelIcon")) return;
    countdown_ = textChild(poolChild(button_, pool::countdown_b));
    refreshView();
}

void TreasureWheelIcon::refreshView() {
    const int left = TreasureWheel::getLeftTime();
    if (place_ != nullptr) place_->setVisible(left > 0);
    if (left > 0 && countdown_ != nullptr) setLabelText(countdown_, formatDaysTime(left));
}

void TreasureWheelIcon::onTouch() {
    playEffect(kButtonSound);
    showLayer(kLayerTreasureWheel);
}

}  // namespace peaks::store
