#pragma once
#include <functional>

#include "engine/ui/Widget.h"

namespace engine::ui {

// A box that shows part of a larger inner container and scrolls it by touch drags or
// by timed scrolls. Children added to the scroll view go into the inner container, and
// name and tag lookups on the scroll view search the container. Content is clipped to
// the box, both in drawing and in hit tests. Drags stop at the edges (no bounce).
//
// A drag that starts on a child widget scrolls once it has moved further than the tap
// threshold; the child's touch then ends as cancelled, so it does not also count as a tap.
class ScrollView : public Widget {
public:
    enum class Direction { NONE, VERTICAL, HORIZONTAL, BOTH };
    enum class EventType {
        SCROLL_TO_TOP,
        SCROLL_TO_BOTTOM,
        SCROLL_TO_LEFT,
        SCROLL_TO_RIGHT,
        SCROLLING,
        SCROLLING_BEGAN,
        SCROLLING_ENDED,
        AUTOSCROLL_ENDED,
        CONTAINER_MOVED,
    };
    using ScrollCallback = std::function<void(Ref* sender, EventType type)>;

    // Movement, in design units, after which a touch counts as a drag instead of a tap.
    static constexpr float kTapThreshold = 10;

    ENGINE_CREATE_FUNC(ScrollView)
    bool init() override;

    void setDirection(Direction d) { direction_ = d; }
    Direction getDirection() const { return direction_; }

    Node* getInnerContainer() const { return inner_.get(); }
    // Never smaller than the view; the top edge stays where it was.
    void setInnerContainerSize(const Size& size);
    const Size& getInnerContainerSize() const;
    // Placed as given, even beyond the edges.
    void setInnerContainerPosition(const Vec2& position);
    const Vec2& getInnerContainerPosition() const;

    // Timed scrolls; `attenuated` slows down towards the end. A time of 0 or less jumps.
    // Vertical percent 0 shows the top, 100 the bottom; horizontal 0 the left, 100 the right.
    void scrollToPercentVertical(float percent, float timeInSec, bool attenuated);
    void scrollToPercentHorizontal(float percent, float timeInSec, bool attenuated);
    void scrollToPercentBothDirection(const Vec2& percent, float timeInSec, bool attenuated);
    void scrollToTop(float timeInSec, bool attenuated);
    void scrollToBottom(float timeInSec, bool attenuated);
    void scrollToLeft(float timeInSec, bool attenuated);
    void scrollToRight(float timeInSec, bool attenuated);
    void jumpToTop();
    void jumpToBottom();
    void jumpToLeft();
    void jumpToRight();
    void jumpToPercentVertical(float percent);
    void jumpToPercentHorizontal(float percent);
    void stopAutoScroll();
    bool isAutoScrolling() const { return autoScrolling_; }

    // A plain bar along the right (vertical) or bottom (horizontal) edge; width 0 hides it.
    void setScrollBarEnabled(bool on) { scrollBarEnabled_ = on; }
    bool isScrollBarEnabled() const { return scrollBarEnabled_; }
    void setScrollBarWidth(float width) { scrollBarWidth_ = width < 0 ? 0 : width; }
    float getScrollBarWidth() const { return scrollBarWidth_; }

    void addEventListener(ScrollCallback callback) { scrollCallback_ = std::move(callback); }

    // Content goes into the inner container.
    void addChild(Node* child) override;
    void addChild(Node* child, int localZOrder) override;
    void addChild(Node* child, int localZOrder, int tag) override;
    void addChild(Node* child, int localZOrder, const std::string& name) override;
    Node* getChildByName(const std::string& name) const override;
    Node* getChildByTag(int tag) const override;
    void removeChild(Node* child, bool cleanup = true) override;
    void removeAllChildrenWithCleanup(bool cleanup) override;

    bool isClippingEnabled() const override { return true; }
    void setContentSize(const Size& size) override;
    void interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch) override;
    void update(float dt) override;
    void onEnter() override;
    void visit(Renderer* renderer, const AffineTransform& parentTransform) override;
    ScrollView();
    ~ScrollView() override;

protected:
    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchMoved(Touch* touch, Event* event) override;
    void onTouchEnded(Touch* touch, Event* event) override;
    void onTouchCancelled(Touch* touch, Event* event) override;

private:
    float minX() const;
    float minY() const;
    Vec2 clampToEdges(const Vec2& p) const;
    void moveInner(const Vec2& position, bool fromDrag);
    void startAutoScroll(const Vec2& destination, float time, bool attenuated);
    void emit(EventType type);

    void pressed(Touch* touch);
    void dragged(Touch* touch);
    void released(Touch* touch);

    RefPtr<Node> inner_;
    Direction direction_ = Direction::VERTICAL;
    ScrollCallback scrollCallback_;
    bool scrollBarEnabled_ = true;
    float scrollBarWidth_ = 4;

    // The touch being followed, from this view's listener or a child's.
    Touch* dragTouch_ = nullptr;
    RefPtr<Widget> dragChild_;
    Vec2 dragStart_, dragLast_;
    bool dragging_ = false;

    bool autoScrolling_ = false;
    bool autoAttenuated_ = false;
    // Summed in double so a scroll of d seconds ends on the frame where the steps reach d.
    double autoTime_ = 0, autoElapsed_ = 0;
    Vec2 autoFrom_, autoTo_;
};

}  // namespace engine::ui
