/*
 * Connects the orders button to its popup and keeps the order icon in step with it. A tap opens
 * the popup as a named child of the scene, and its closing callback redraws the icon.
 */
#include "core/Sound.h"
#include "engine/ui/Button.h"
#include "merge/ItemOrderIcon.h"
#include "merge/LayerMergeOrder.h"
#include "merge/SceneMerge.h"
#include "names/PoolNames.h"
#include "names/SoundNames.h"

namespace peaks::merge {

namespace {
const char* const kOrderName = "LayerMergeOrder";
constexpr int kPopupZ = 5;
}  // namespace

void SceneMerge::bindOrderButtons(engine::Node* right) {
    auto* button = onButton(right, {pool::merge_order_button}, [this] {
        // isOpen is asked at each tap, not once at binding, so the answer is the one that holds
        // when the player taps.
        if (getChildByName(kOrderName) != nullptr || !ItemOrderIcon::isOpen()) return;
        playEffect(sfx::browser_accessiblequickly_rva_minkowski);
        auto* popup = LayerMergeOrder::create();
        if (popup == nullptr) return;
        // Delivered items leave the board; the badge follows once it closes.
        popup->onClosed = [this] {
            if (orders_ != nullptr) orders_->refreshView();
        };
        addChild(popup, kPopupZ, kOrderName);
    });
    orders_ = ItemOrderIcon::create();
    // Without the icon orders_ stays null, which the closing callback above checks for.
    if (orders_ == nullptr) return;
    addChild(orders_);
    orders_->bind(button);
}

}  // namespace peaks::merge
