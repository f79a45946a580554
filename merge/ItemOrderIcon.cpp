/*
 * Keeps the orders button in step with the number of orders. bind stores the button with its badge
 * and lock, subscribes to board changes and draws once; each later notice runs refreshView again,
 * which sets lock, tint, enabled state and badge together. The destructor removes the
 * subscription, because its callback captures this node.
 */
#include "merge/ItemOrderIcon.h"

#include "core/GameClock.h"
#include "core/Notices.h"
#include "core/PoolNodes.h"
#include "engine/base/NotificationCenter.h"
#include "engine/ui/Button.h"
#include "merge/MergeGuides.h"
#include "merge/MergeOrders.h"
#include "names/NoticeNames.h"
#include "names/PoolNames.h"

namespace peaks::merge {

namespace {
constexpr int kOpenCount = 3;
const engine::Color3B kLocked{150, 150, 150};
}  // namespace

ItemOrderIcon::~ItemOrderIcon() { engine::NotificationCenter::getInstance()->removeAllObservers(this); }

bool ItemOrderIcon::isOpen() { return MergeOrders::orderCount() >= kOpenCount; }

void ItemOrderIcon::bind(engine::ui::Button* button) {
    button_ = button;
    badge_ = poolChild(button, pool::badge);
    lock_ = poolChild(button, pool::lock);
    setName("ItemOrderIcon");
    observeNotice(this, notice::merge_plate_data_change, [this] { refreshView(); });
    refreshView();
}

void ItemOrderIcon::refreshView() {
    if (button_ == nullptr) return;
    const bool open = isOpen();
    bool ready = false;
    // Loading comes before the recount, and with fewer than three orders both are skipped, so
    // ready stays false and the badge hidden.
    if (open) {
        MergeOrders::ensureLoaded(getNowSecs());
        ready = MergeOrders::recount();
    }
    button_->setEnabled(open);
    button_->setColor(open ? engine::Color3B::WHITE : kLocked);
    if (lock_ != nullptr) lock_->setVisible(!open);
    if (badge_ != nullptr) badge_->setVisible(open && ready);
    if (open) offerMergeOrderGuide1(this, button_);
}

}  // namespace peaks::merge
