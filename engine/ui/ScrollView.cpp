/*
 * Scrolls by moving one inner container, which holds the content, behind a clip rectangle. Drags
 * and timed scrolls both clamp their target and end in moveInner(), which moves the container and
 * reports the events; update() advances a timed scroll on each tick. A touch reaches pressed(),
 * dragged() and released() through the view's own listener or through interceptTouchEvent(), and
 * dragTouch_ names the one touch being followed. Positions run from minX() or minY() up to 0,
 * where y 0 shows the bottom of the content and minY() the top.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/events/Touch.h"
#include "engine/render/Renderer.h"

namespace engine::ui {

ScrollView::ScrollView() = default;
ScrollView::~ScrollView() = default;

bool ScrollView::init() {
    if (!Widget::init()) return false;
    inner_.reset(Node::create());
    // The base method is named because this class's own addChild() would put the container into
    // itself.
    Widget::addChild(inner_.get(), 0);
    setTouchEnabled(true);
    return true;
}

void ScrollView::onEnter() {
    Widget::onEnter();
    scheduleUpdate();
}

// Content goes to the inner container.
void ScrollView::addChild(Node* child) { inner_->addChild(child); }
void ScrollView::addChild(Node* child, int z) { inner_->addChild(child, z); }
void ScrollView::addChild(Node* child, int z, int tag) { inner_->addChild(child, z, tag); }
void ScrollView::addChild(Node* child, int z, const std::string& name) { inner_->addChild(child, z, name); }
Node* ScrollView::getChildByName(const std::string& name) const { return inner_->getChildByName(name); }
Node* ScrollView::getChildByTag(int tag) const { return inner_->getChildByTag(tag); }
void ScrollView::removeChild(Node* child, bool cleanup) { inner_->removeChild(child, cleanup); }
void ScrollView::removeAllChildrenWithCleanup(bool cleanup) { inner_->removeAllChildrenWithCleanup(cleanup); }

void ScrollView::setContentSize(const Size& size) {
    Widget::setContentSize(size);
    // The size may be set before init() has made the container.
    if (!inner_) return;
    const Size& in = inner_->getContentSize();
    // Passing the container its own size again widens it to the new view if needed and brings its
    // position back into range.
    setInnerContainerSize(in);
}

void ScrollView::setInnerContainerSize(const Size& size) {
    // A copy, because the reference from getContentSize() would show the new size after the next
    // call.
    const Size old = inner_->getContentSize();
    Size s(std::max(size.width, contentSize_.width), std::max(size.height, contentSize_.height));
    inner_->setContentSize(s);
    // Keep the top edge in place, then keep the content inside the view.
    Vec2 p = inner_->getPosition();
    // In a view 300 high, content growing from 500 to 800 while at the top moves from y -200 to
    // -500, which is the new minY().
    p.y += old.height - s.height;
    inner_->setPosition(clampToEdges(p));
}

const Size& ScrollView::getInnerContainerSize() const { return inner_->getContentSize(); }

void ScrollView::setInnerContainerPosition(const Vec2& position) {
    // Unlike moveInner(), this neither clamps the position nor reports scrolling or edges.
    if (position == inner_->getPosition()) return;
    inner_->setPosition(position);
    emit(EventType::CONTAINER_MOVED);
}

const Vec2& ScrollView::getInnerContainerPosition() const { return inner_->getPosition(); }

// Content 800 wide in a view of 300 gives -500; content that fits gives 0, so it cannot move. The
// result is never above 0, which std::clamp needs in clampToEdges().
float ScrollView::minX() const { return std::min(0.0f, contentSize_.width - inner_->getContentSize().width); }
float ScrollView::minY() const { return std::min(0.0f, contentSize_.height - inner_->getContentSize().height); }

Vec2 ScrollView::clampToEdges(const Vec2& p) const {
    return Vec2(std::clamp(p.x, minX(), 0.0f), std::clamp(p.y, minY(), 0.0f));
}

void ScrollView::emit(EventType type) {
    if (!scrollCallback_) return;
    // The callback may drop the last other reference to the view or replace scrollCallback_, so
    // both are held for the length of the call.
    RefPtr<ScrollView> self(this);
    ScrollCallback cb = scrollCallback_;
    cb(this, type);
}

void ScrollView::moveInner(const Vec2& position, bool) {
    const Vec2 old = inner_->getPosition();
    if (position == old) return;
    inner_->setPosition(position);
    RefPtr<ScrollView> self(this);
    emit(EventType::SCROLLING);
    // Edges are reported when the content arrives at them.
    if (position.y == minY() && old.y != minY()) emit(EventType::SCROLL_TO_TOP);
    // Exact comparison works since a clamped target is the bound itself. The test of the old
    // position keeps an edge from being reported again while the content rests there.
    if (position.y == 0 && old.y != 0) emit(EventType::SCROLL_TO_BOTTOM);
    if (position.x == 0 && old.x != 0) emit(EventType::SCROLL_TO_LEFT);
    if (position.x == minX() && old.x != minX()) emit(EventType::SCROLL_TO_RIGHT);
    emit(EventType::CONTAINER_MOVED);
}

void ScrollView::startAutoScroll(const Vec2& destination, float time, bool attenuated) {
    Vec2 to = clampToEdges(destination);
    // Written this way so NaN also counts as no time. The jump methods end here: the content has
    // moved when they return, and no AUTOSCROLL_ENDED follows.
    if (!(time > 0)) {
        autoScrolling_ = false;
        moveInner(to, false);
        return;
    }
    autoScrolling_ = true;
    autoAttenuated_ = attenuated;
    autoTime_ = time;
    autoElapsed_ = 0;
    // A scroll started during another one goes on from wherever the content is now.
    autoFrom_ = inner_->getPosition();
    autoTo_ = to;
}

void ScrollView::stopAutoScroll() { autoScrolling_ = false; }

void ScrollView::update(float dt) {
    if (!autoScrolling_) return;
    autoElapsed_ += dt;
    const bool done = autoElapsed_ >= autoTime_;
    float t = done ? 1.0f : static_cast<float>(autoElapsed_ / autoTime_);
    // Attenuated scrolls ease out (quintic), so they slow down as they arrive.
    if (autoAttenuated_) t = 1 + std::pow(t - 1, 5.0f);
    // The last step takes the destination itself, as a rounded sum could miss the edge that
    // moveInner() compares with.
    Vec2 p = done ? autoTo_ : autoFrom_ + (autoTo_ - autoFrom_) * t;
    // Callbacks run inside moveInner(), and members are read after it.
    RefPtr<ScrollView> self(this);
    moveInner(p, false);
    // A callback may have called stopAutoScroll(); the end is then not reported.
    if (done && autoScrolling_) {
        // Cleared before the event, so a callback can start the next scroll.
        autoScrolling_ = false;
        emit(EventType::AUTOSCROLL_ENDED);
    }
}

void ScrollView::scrollToPercentVertical(float percent, float time, bool attenuated) {
    const float p = std::clamp(percent, 0.0f, 100.0f);
    // Percent 0 is the top and 100 the bottom: with minY() at -500, 25 percent gives -500 + 125 =
    // -375.
    startAutoScroll(Vec2(inner_->getPositionX(), minY() - minY() * p / 100.0f), time, attenuated);
}

void ScrollView::scrollToPercentHorizontal(float percent, float time, bool attenuated) {
    const float p = std::clamp(percent, 0.0f, 100.0f);
    // Percent 0 is the left edge, x 0: with minX() at -400, 25 percent gives -100.
    startAutoScroll(Vec2(minX() * p / 100.0f, inner_->getPositionY()), time, attenuated);
}

void ScrollView::scrollToPercentBothDirection(const Vec2& percent, float time, bool attenuated) {
    const float px = std::clamp(percent.x, 0.0f, 100.0f), py = std::clamp(percent.y, 0.0f, 100.0f);
    // Both axes go into one destination, because a second startAutoScroll() would replace the
    // first.
    startAutoScroll(Vec2(minX() * px / 100.0f, minY() - minY() * py / 100.0f), time, attenuated);
}

void ScrollView::scrollToTop(float time, bool attenuated) {
    startAutoScroll(Vec2(inner_->getPositionX(), minY()), time, attenuated);
}
void ScrollView::scrollToBottom(float time, bool attenuated) {
    startAutoScroll(Vec2(inner_->getPositionX(), 0), time, attenuated);
}
void ScrollView::scrollToLeft(float time, bool attenuated) {
    startAutoScroll(Vec2(0, inner_->getPositionY()), time, attenuated);
}
void ScrollView::scrollToRight(float time, bool attenuated) {
    startAutoScroll(Vec2(minX(), inner_->getPositionY()), time, attenuated);
}
void ScrollView::jumpToTop() { scrollToTop(0, false); }
void ScrollView::jumpToBottom() { scrollToBottom(0, false); }
void ScrollView::jumpToLeft() { scrollToLeft(0, false); }
void ScrollView::jumpToRight() { scrollToRight(0, false); }
void ScrollView::jumpToPercentVertical(float percent) { scrollToPercentVertical(percent, 0, false); }
void ScrollView::jumpToPercentHorizontal(float percent) { scrollToPercentHorizontal(percent, 0, false); }

// Touch following. The same touch may arrive twice, through this view's own listener
// and from a child that does not swallow; the steps are idempotent for that reason.
void ScrollView::pressed(Touch* touch) {
    // A finger put down catches the content where it is; AUTOSCROLL_ENDED is not sent.
    stopAutoScroll();
    dragTouch_ = touch;
    dragChild_.reset();
    dragStart_ = dragLast_ = touch->getLocation();
    dragging_ = false;
}

void ScrollView::dragged(Touch* touch) {
    if (touch != dragTouch_ || direction_ == Direction::NONE) return;
    const bool h = direction_ == Direction::HORIZONTAL || direction_ == Direction::BOTH;
    const bool v = direction_ == Direction::VERTICAL || direction_ == Direction::BOTH;
    // Movement across a locked axis is dropped before it is measured, so a sideways swipe never
    // starts a vertical scroll.
    auto along = [&](Vec2 d) { return Vec2(h ? d.x : 0, v ? d.y : 0); };
    const Vec2 loc = touch->getLocation();
    RefPtr<ScrollView> self(this);
    if (!dragging_) {
        Vec2 moved = along(convertToNodeSpace(loc) - convertToNodeSpace(dragStart_));
        // dragLast_ stays at the start until the threshold is passed, so the first step covers the
        // whole distance and the content catches up with the finger.
        if (moved.length() <= kTapThreshold) return;
        dragging_ = true;
        // The touch now scrolls; the child it started on does not get a tap.
        if (dragChild_) dragChild_->interruptTouch();
        emit(EventType::SCROLLING_BEGAN);
    }
    Vec2 d = along(convertToNodeSpace(loc) - convertToNodeSpace(dragLast_));
    // When the same move arrives a second time, the difference is zero and moveInner() returns
    // without an event.
    dragLast_ = loc;
    moveInner(clampToEdges(inner_->getPosition() + d), true);
}

void ScrollView::released(Touch* touch) {
    // The second arrival of an end finds dragTouch_ cleared, so SCROLLING_ENDED is sent once.
    if (touch != dragTouch_) return;
    // Remembered because the state is reset before the event, which lets the callback find the
    // view ready for a new touch.
    const bool wasDragging = dragging_;
    dragTouch_ = nullptr;
    dragChild_.reset();
    dragging_ = false;
    if (wasDragging) emit(EventType::SCROLLING_ENDED);
}

void ScrollView::interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch) {
    RefPtr<ScrollView> self(this);
    switch (type) {
        case TouchEventType::BEGAN:
            if (!dragTouch_ && enabled_ && touchEnabled_) pressed(touch);
            // Recorded after pressed(), which clears dragChild_. dragged() interrupts this child
            // once the touch becomes a scroll.
            if (touch == dragTouch_ && sender != this) dragChild_.reset(sender);
            break;
        case TouchEventType::MOVED:
            dragged(touch);
            break;
        case TouchEventType::ENDED:
        case TouchEventType::CANCELED:
            released(touch);
            break;
    }
    Widget::interceptTouchEvent(type, sender, touch);
}

bool ScrollView::onTouchBegan(Touch* touch, Event*) {
    // A child's event has already brought this touch in. Calling pressed() again would forget
    // dragChild_, and the child would not be interrupted when the drag starts.
    if (touch == dragTouch_) return true;
    if (dragTouch_ || !touchEnabled_ || !enabled_ || !isShownInTree()) return false;
    if (!hitTest(touch->getLocation())) return false;
    pressed(touch);
    propagate(TouchEventType::BEGAN, touch);
    return true;
}

void ScrollView::onTouchMoved(Touch* touch, Event*) {
    if (touch != dragTouch_) return;
    dragged(touch);
    propagate(TouchEventType::MOVED, touch);
}

void ScrollView::onTouchEnded(Touch* touch, Event*) {
    if (touch != dragTouch_) return;
    // dragTouch_ is cleared by this call, so the test against it must come first.
    released(touch);
    propagate(TouchEventType::ENDED, touch);
}

void ScrollView::onTouchCancelled(Touch* touch, Event*) {
    if (touch != dragTouch_) return;
    released(touch);
    propagate(TouchEventType::CANCELED, touch);
}

void ScrollView::visit(Renderer* renderer, const AffineTransform& parentTransform) {
    if (!visible_) return;
    const AffineTransform t = parentTransform * getNodeToParentTransform();
    // The early return above comes before this push, so each push has its pop. The bars are drawn
    // before the pop and are clipped as well.
    renderer->pushClipRect(t.applyRect(Rect(0, 0, contentSize_.width, contentSize_.height)));
    Widget::visit(renderer, parentTransform);
    if (scrollBarEnabled_ && scrollBarWidth_ > 0) {
        const Size& in = inner_->getContentSize();
        // The bar fades with the view: 150 at full opacity, 75 at 128.
        const Color4B bar(128, 128, 128, static_cast<uint8_t>(150 * displayedOpacity_ / 255));
        const Vec2 p = inner_->getPosition();
        if (direction_ != Direction::HORIZONTAL && in.height > contentSize_.height) {
            float len = contentSize_.height * contentSize_.height / in.height;
            // At the top (p.y == minY) the bar sits at the top edge.
            float frac = minY() < 0 ? p.y / minY() : 0;
            // For a view 300 high with content of 900, len is 100; at y -300 of minY() -600, frac
            // is 0.5 and the bar starts at 100.
            float y = (contentSize_.height - len) * frac;
            renderer->drawSolidRect(t, Rect(contentSize_.width - scrollBarWidth_, y, scrollBarWidth_, len), bar, globalZ_);
        }
        if (direction_ != Direction::VERTICAL && in.width > contentSize_.width) {
            float len = contentSize_.width * contentSize_.width / in.width;
            // Here 0 is the left edge and 1 the right; the test also avoids dividing by zero.
            float frac = minX() < 0 ? p.x / minX() : 0;
            float x = (contentSize_.width - len) * frac;
            renderer->drawSolidRect(t, Rect(x, 0, len, scrollBarWidth_), bar, globalZ_);
        }
    }
    renderer->popClipRect();
}

}  // namespace engine::ui
