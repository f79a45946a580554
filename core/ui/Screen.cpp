#include "core/ui/Screen.h"

#include <utility>

#include "core/LanguageRedraw.h"
#include "core/Utils.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"

namespace peaks::ui {

template <class Base>
void ScreenOf<Base>::onEnter() {
    Base::onEnter();
    if (refreshed_) return;
    refreshed_ = true;
    // The texts it sets from strings follow a language switch too.
    redrawOnLanguageSwitch(this, [this] { refreshView(); });
    refreshView();
}

template <class Base>
bool ScreenOf<Base>::adopt(LoadedLayout layout, int z) {
    if (!layout) return false;
    layout_ = std::move(layout);
    layout_.node->setPositionX(isWideScreen() ? kWideShift : 0);
    this->addChild(layout_.node, z);
    return true;
}

template <class Base>
bool ScreenOf<Base>::loadLayout(PoolSlot fileSlot, int z) {
    return adopt(ui::loadLayout(fileSlot), z);
}

template <class Base>
bool ScreenOf<Base>::loadLayoutFile(const std::string& file, int z) {
    return adopt(ui::loadLayoutFile(file), z);
}

template <class Base>
void ScreenOf<Base>::bindButton(engine::ui::Widget* widget, std::function<void()> fn) {
    if (widget == nullptr || !fn) return;
    widget->addTouchEventListener([this, fn = std::move(fn)](engine::Ref*, engine::ui::Widget::TouchEventType type) {
        if (type == engine::ui::Widget::TouchEventType::ENDED && !closing_) fn();
    });
}

template <class Base>
bool ScreenOf<Base>::close(std::function<void()> then) {
    if (closing_) return false;
    closing_ = true;
    layout_.play(closeFrom_, closeTo_);
    this->runAction(engine::Sequence::create(engine::DelayTime::create(closeSeconds_),
                                             engine::CallFunc::create([then = std::move(then)] {
                                                 if (then) then();
                                             }),
                                             engine::RemoveSelf::create()));
    return true;
}

template <class Base>
bool ScreenOf<Base>::changeScene(const std::function<bool()>& go) {
    if (leaving_ || !go) return false;
    leaving_ = go();
    return leaving_;
}

template class ScreenOf<engine::Layer>;
template class ScreenOf<engine::Scene>;

}  // namespace peaks::ui
