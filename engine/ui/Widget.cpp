/*
 * Turns the events of a one-touch listener into a press with highlight, callback and reports to
 * ancestor widgets, and decides whether the content size follows the content or a given box. A
 * press sets both trackedTouch_ and tracking_. An interruption clears only tracking_, so moves
 * still go up to the ancestors while the widget's own callback stays silent; the end of the touch
 * clears both. The listener is made in init, registered by setTouchEnabled, and registered again
 * in onEnter if it was dropped.
 */
#include "engine/ui/Widget.h"

#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListener.h"
#include "engine/events/Touch.h"

namespace engine::ui {

Widget::Widget() = default;

// The node's own clean-up removes the listener bound to it.
Widget::~Widget() = default;

// The listener is created but not registered here. Its lambdas call the virtual handlers, so a
// subclass's overrides are reached.
bool Widget::init() {
    listener_.reset(EventListenerTouchOneByOne::create());
    listener_->setSwallowTouches(swallow_);
    listener_->onTouchBegan = [this](Touch* t, Event* e) { return onTouchBegan(t, e); };
    listener_->onTouchMoved = [this](Touch* t, Event* e) { onTouchMoved(t, e); };
    listener_->onTouchEnded = [this](Touch* t, Event* e) { onTouchEnded(t, e); };
    listener_->onTouchCancelled = [this](Touch* t, Event* e) { onTouchCancelled(t, e); };
    return true;
}

// Called before init, this just records the flag, and onEnter registers the listener later.
// Turning touches off removes the listener, so the end of a running touch would not arrive; the
// press is therefore cancelled here. trackedTouch_ must be cleared too, since onTouchBegan refuses
// new touches while it is set.
void Widget::setTouchEnabled(bool on) {
    touchEnabled_ = on;
    if (!listener_) return;
    if (on && !listener_->isRegistered()) {
        getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener_.get(), this);
    } else if (!on && listener_->isRegistered()) {
        getEventDispatcher()->removeEventListener(listener_.get());
        if (tracking_) interruptTouch();
        trackedTouch_ = nullptr;
    }
}

bool Widget::isListening() const { return listener_ && listener_->isRegistered(); }

void Widget::onEnter() {
    // Clean-up on removal drops the node's listeners; a widget added again takes touches again.
    if (touchEnabled_ && listener_ && !listener_->isRegistered())
        getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener_.get(), this);
    Node::onEnter();
}

void Widget::onExit() {
    if (tracking_) interruptTouch();
    trackedTouch_ = nullptr;
    Node::onExit();
}

// Disabling clears highlighted_ directly, because setHighlighted would show the normal look first.
// A touch in progress stays tracked, and if the widget is still disabled at the release,
// finishTouch reports it as cancelled.
void Widget::setEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    if (!on) {
        highlighted_ = false;
        onPressStateChangedToDisabled();
    } else {
        highlighted_ ? onPressStateChangedToPressed() : onPressStateChangedToNormal();
    }
}

void Widget::setSwallowTouches(bool on) {
    swallow_ = on;
    if (listener_) listener_->setSwallowTouches(on);
}

// While disabled, only the flag changes and the disabled look stays; setEnabled picks the matching
// look when the widget is enabled again.
void Widget::setHighlighted(bool on) {
    if (highlighted_ == on) return;
    highlighted_ = on;
    if (!enabled_) return;
    on ? onPressStateChangedToPressed() : onPressStateChangedToNormal();
}

bool Widget::isShownInTree() const {
    for (const Node* n = this; n; n = n->getParent())
        if (!n->isVisible()) return false;
    return true;
}

// The point is taken into each box's own space, so scale and rotation need no extra care. Example:
// a button covers y 90 to 130 in a clipping view 100 high. A touch at y 120 is inside the button
// but outside the view, so it misses.
bool Widget::hitTest(const Vec2& worldPoint) const {
    Vec2 p = convertToNodeSpace(worldPoint);
    if (!Rect(0, 0, contentSize_.width, contentSize_.height).containsPoint(p)) return false;
    for (Node* n = parent_; n; n = n->getParent()) {
        auto* w = dynamic_cast<Widget*>(n);
        if (w && w->isClippingEnabled()) {
            Vec2 q = w->convertToNodeSpace(worldPoint);
            if (!Rect(0, 0, w->contentSize_.width, w->contentSize_.height).containsPoint(q)) return false;
        }
    }
    return true;
}

// Ancestors that are not widgets are stepped over, so plain container nodes may stand between a
// widget and the one that hears of its touches.
Widget* Widget::getParentWidget() const {
    for (Node* n = parent_; n; n = n->getParent())
        if (auto* w = dynamic_cast<Widget*>(n)) return w;
    return nullptr;
}

void Widget::propagate(TouchEventType type, Touch* touch) {
    if (!propagate_) return;
    if (Widget* parent = getParentWidget()) parent->interceptTouchEvent(type, this, touch);
}

void Widget::fireTouchEvent(TouchEventType type, Touch* touch) {
    // The callback may remove this widget; keep it alive until we are done.
    RefPtr<Widget> self(this);
    propagate(type, touch);
    // An ancestor may have taken the touch over while it was told.
    if (type == TouchEventType::MOVED && !tracking_) return;
    if (touchCallback_) {
        // The callback is copied because it may replace touchCallback_ while it runs, which would
        // destroy the function being executed.
        TouchCallback cb = touchCallback_;
        cb(this, type);
    }
}

// Passes the report on with the original sender, until an ancestor overrides this or has
// propagation turned off.
void Widget::interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch) {
    if (!propagate_) return;
    if (Widget* parent = getParentWidget()) parent->interceptTouchEvent(type, sender, touch);
}

// Returning true claims the touch. One touch is followed at a time: a second finger is refused
// until the first has ended, even if the first was interrupted. The state is set before the event
// is fired, so an ancestor or the callback can already interrupt the press.
bool Widget::onTouchBegan(Touch* touch, Event*) {
    if (!touchEnabled_ || !enabled_ || trackedTouch_ || !isShownInTree()) return false;
    if (!hitTest(touch->getLocation())) return false;
    tracking_ = true;
    trackedTouch_ = touch;
    touchBegan_ = touchMoved_ = touch->getLocation();
    setHighlighted(true);
    fireTouchEvent(TouchEventType::BEGAN, touch);
    return true;
}

void Widget::onTouchMoved(Touch* touch, Event*) {
    if (touch != trackedTouch_) return;
    touchMoved_ = touch->getLocation();
    // After an interruption the touch is still passed up, so a scroll view can follow it.
    if (!tracking_) {
        RefPtr<Widget> self(this);
        propagate(TouchEventType::MOVED, touch);
        return;
    }
    fireTouchEvent(TouchEventType::MOVED, touch);
}

// The tracking state is cleared before anything is fired, so handlers find the widget free of the
// touch. After an interruption only the ancestors are told, since the widget's own callback
// already got its CANCELED from interruptTouch.
void Widget::finishTouch(Touch* touch, bool cancelled) {
    if (touch != trackedTouch_) return;
    touchEnded_ = touch->getLocation();
    trackedTouch_ = nullptr;
    if (!tracking_) {
        RefPtr<Widget> self(this);
        propagate(TouchEventType::CANCELED, touch);
        return;
    }
    tracking_ = false;
    // For a box 100 wide, a release at x 120 in the widget's space gives CANCELED.
    const bool inside = !cancelled && enabled_ && touchEnabled_ && isShownInTree() && hitTest(touchEnded_);
    setHighlighted(false);
    fireTouchEvent(inside ? TouchEventType::ENDED : TouchEventType::CANCELED, touch);
}

void Widget::onTouchEnded(Touch* touch, Event*) { finishTouch(touch, false); }

void Widget::onTouchCancelled(Touch* touch, Event*) { finishTouch(touch, true); }

// Tells the widget's own callback but not the ancestors, and leaves trackedTouch_ set so that
// later moves still reach them. Clearing tracking_ first makes a nested call return at once, so
// CANCELED is not sent twice.
void Widget::interruptTouch() {
    if (!tracking_) return;
    tracking_ = false;
    setHighlighted(false);
    RefPtr<Widget> self(this);
    if (touchCallback_) {
        TouchCallback cb = touchCallback_;
        cb(this, TouchEventType::CANCELED);
    }
}

void Widget::ignoreContentAdaptWithSize(bool ignore) {
    ignoreSize_ = ignore;
    Node::setContentSize(ignore ? getAutoRenderSize() : customSize_);
    onSizeChanged();
}

// The given size is remembered even while the size follows the content, ready for when adapting is
// turned off. In a widget that does not override getAutoRenderSize, the given size applies in both
// modes.
void Widget::setContentSize(const Size& size) {
    customSize_ = size;
    Node::setContentSize(ignoreSize_ ? getAutoRenderSize() : size);
    onSizeChanged();
}

// The part is not a child, so the widget's colour, opacity and z are handed to it on each draw,
// before the visit that uses them.
void Widget::drawInternal(Node* part, Renderer* renderer, const AffineTransform& transform) const {
    if (!part) return;
    part->updateDisplayedColor(displayedColor_);
    part->updateDisplayedOpacity(displayedOpacity_);
    part->setGlobalZOrder(globalZ_);
    part->visit(renderer, transform);
}

void Widget::updateContentSizeFromContent() {
    if (!ignoreSize_) return;
    Node::setContentSize(getAutoRenderSize());
    onSizeChanged();
}

// Either branch runs onSizeChanged exactly once, so the parts are laid out again even if the size
// stays the same.
void Widget::contentChanged() {
    if (ignoreSize_)
        updateContentSizeFromContent();
    else
        onSizeChanged();
}

}  // namespace engine::ui
