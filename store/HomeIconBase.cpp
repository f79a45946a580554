/*
 * Builds a home icon in two places: the layout's node hangs under the placeholder, while this node
 * joins the parent and carries the tick. A subclass calls bindLayout once; its refreshView then
 * runs right away and every second, and its onTouch runs when a touch ends on the button.
 */
#include "store/HomeIconBase.h"

#include "core/PoolNodes.h"
#include "core/StringPool.h"
#include "engine/layout/CSLoader.h"
#include "engine/ui/Widget.h"

namespace peaks::store {

namespace {
constexpr const char* kTickKey = "store_icon_tick";
}

HomeIconBase::~HomeIconBase() { unschedule(kTickKey); }

bool HomeIconBase::bindLayout(engine::Node* placeholder, engine::Node* parent, PoolSlot layout,
                              const std::string& name) {
    if (placeholder == nullptr || parent == nullptr) return false;
    place_ = placeholder;
    const std::string file = getPoolString(layout);
    engine::Node* look = engine::CSLoader::createNode(file);
    // If the layout yields no node, the icon is still added and ticks, and the result is still
    // true.
    if (look != nullptr) {
        placeholder->addChild(look);
        if (auto* timeline = engine::CSLoader::createTimeline(file)) {
            look->runAction(timeline);
            timeline->gotoFrameAndPause(0);
            timeline_ = timeline;
        }
    }
    parent->addChild(this, 0, name);
    button_ = poolChild(look, pool::touch_button);
    if (auto* widget = dynamic_cast<engine::ui::Widget*>(button_)) {
        widget->addTouchEventListener([this](engine::Ref*, engine::ui::Widget::TouchEventType type) {
            if (type == engine::ui::Widget::TouchEventType::ENDED) onTouch();
        });
    }
    // This runs before bindLayout returns, so a subclass's refreshView must cope with members it
    // fills in only afterwards.
    refreshView();
    schedule([this](float) { refreshView(); }, 1.0f, kTickKey);
    return true;
}

}  // namespace peaks::store
