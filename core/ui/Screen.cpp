/*
 * Carries a screen from its first entry to its removal, for layers and scenes alike. Entering
 * either refreshes at once or, when init queued pieces, starts a staged build that ends with the
 * first refreshView, the texts and the reveal. Until then visit draws nothing and bound buttons
 * ignore touches.
 */
#include "core/ui/Screen.h"

#include <algorithm>
#include <utility>

#include "core/LanguageRedraw.h"
#include "core/Utils.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/ui/TextsInSight.h"

namespace peaks::ui {

template <class Base>
void ScreenOf<Base>::onEnter() {
    Base::onEnter();
    // A screen taken out and put back enters again; it must neither register a second redraw nor
    // refresh anew.
    if (refreshed_) return;
    refreshed_ = true;
    // The texts it sets from strings follow a language switch too.
    // While it is built, its first refreshView comes after the pieces, in the language of then.
    redrawOnLanguageSwitch(this, [this] {
        if (!isBuilding()) refreshView();
    });
    if (building_.hasPieces()) {
        startBuilding();
        return;
    }
    refreshView();
}

namespace {
// Text pictures made in one piece of the build.
constexpr int kTextsAPiece = 6;
}  // namespace

template <class Base>
void ScreenOf<Base>::buildLater(int count, int each, const std::function<void(int)>& part) {
    if (each < 1) each = 1;
    // With count 14 and each 6 the pieces cover 0..5, 6..11 and 12..13; a count of 0 adds none.
    // Each piece holds its own copy of part, as it runs after this call returns.
    for (int first = 0; first < count; first += each)
        buildLater([part, first, last = std::min(first + each, count)] {
            for (int i = first; i < last; ++i) part(i);
        });
}

template <class Base>
void ScreenOf<Base>::startBuilding() {
    // The timeline runs on this node, so pausing it holds the opening frames back until reveal.
    if (layout_.node != nullptr) layout_.node->pause();
    building_.add([this] { refreshView(); });
    // After refreshView, because that is what sets the texts to be rendered.
    building_.add([this] { showTexts(); });
    building_.start(this, [this] { reveal(); });
}

template <class Base>
void ScreenOf<Base>::showTexts() {
    if (engine::ui::renderTextsInSight(this, kTextsAPiece)) building_.add([this] { showTexts(); });
}

template <class Base>
void ScreenOf<Base>::reveal() {
    if (layout_.node != nullptr) layout_.node->resume();
}

template <class Base>
void ScreenOf<Base>::finishBuilding() {
    // Before the screen entered, only its pieces run: it then enters as one built at once.
    building_.finish();
}

template <class Base>
void ScreenOf<Base>::visit(engine::Renderer* renderer, const engine::AffineTransform& parentTransform) {
    if (isBuilding()) return;
    Base::visit(renderer, parentTransform);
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
        // Tested at the touch, not when binding, so buttons bound in init obey a later close.
        if (type == engine::ui::Widget::TouchEventType::ENDED && !closing_ && !isBuilding()) fn();
    });
}

template <class Base>
bool ScreenOf<Base>::close(std::function<void()> then) {
    if (closing_) return false;
    closing_ = true;
    layout_.play(closeFrom_, closeTo_);
    // The wait is a fixed time, not the timeline's end, so a screen without a timeline leaves too.
    // then runs before the removal, while the screen is still in its parent.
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

// The template bodies live in this file, so another Base needs its own line here.
template class ScreenOf<engine::Layer>;
template class ScreenOf<engine::Scene>;

}  // namespace peaks::ui
