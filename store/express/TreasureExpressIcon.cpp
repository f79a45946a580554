#include "store/express/TreasureExpressIcon.h"

#include "core/LabelText.h"
#include "core/PoolNodes.h"
#include "core/StringPool.h"
#include "core/TextFormat.h"
#include "engine/ui/Text.h"
#include "names/PoolNames.h"
#include "store/express/LayerSaleTreasureExpress.h"
#include "store/express/TreasureExpress.h"

namespace peaks::store {

void TreasureExpressIcon::bindIconNode(engine::Node* placeholder, engine::Node* parent) {
    loadExpressPictures();
    if (placeholder != nullptr) placeholder->setVisible(TreasureExpress::isRunning());
    if (!bindLayout(placeholder, parent, pool::express_icon_csb, "TreasureExpressIcon")) return;
    countdown_ = textChild(poolChild(button_, pool::countdown_b));
    badge_ = poolChild(button_, pool::badge);
    refreshView();
}

engine::ui::Text* TreasureExpressIcon::badgeText() const { return textChild(badge_); }

void TreasureExpressIcon::refreshView() {
    const int left = TreasureExpress::getLeftTime();
    if (place_ != nullptr) place_->setVisible(left > 0);
    if (left > 0 && countdown_ != nullptr) setLabelText(countdown_, formatDaysTime(left));
    const int tickets = TreasureExpress::getTickets();
    if (badge_ != nullptr) badge_->setVisible(tickets >= TreasureExpress::kSpinCost);
    if (tickets >= TreasureExpress::kSpinCost) setLabelText(badgeText(), std::to_string(tickets / TreasureExpress::kSpinCost));
}

void TreasureExpressIcon::onTouch() {
    if (getParent() == nullptr) return;
    const std::string name = getPoolString(pool::treasure_express_screen);
    if (getParent()->getChildByName(name) != nullptr) return;
    if (auto* screen = LayerSaleTreasureExpress::create()) getParent()->addChild(screen, 0, name);
}

}  // namespace peaks::store
