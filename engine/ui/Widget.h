#pragma once
#include <functional>

#include "engine/base/Ref.h"
#include "engine/scene/Node.h"

namespace engine {
class Event;
class EventListenerTouchOneByOne;
class Touch;
}  // namespace engine

namespace engine::ui {

// Where a widget takes its pictures from: a file, or a frame of the sprite-frame cache.
enum class TextureResType { LOCAL, PLIST };

// A node that takes touches inside its content box (in world space, so scale, rotation
// and opacity 0 do not matter). A touch that begins inside is claimed; by default it is
// also swallowed, so a plain widget works as a touch catcher for its area. Ended is
// reported only for a release inside the box while the widget is enabled and shown,
// otherwise the touch ends as cancelled. Disabled or touch-disabled widgets refuse new
// touches, which then go on to whatever lies behind.
class Widget : public Node {
public:
    enum class TouchEventType { BEGAN, MOVED, ENDED, CANCELED };
    using TouchCallback = std::function<void(Ref* sender, TouchEventType type)>;

    ENGINE_CREATE_FUNC(Widget)
    bool init() override;

    void setTouchEnabled(bool on);
    bool isTouchEnabled() const { return touchEnabled_; }
    virtual void setEnabled(bool on);
    bool isEnabled() const { return enabled_; }
    void setSwallowTouches(bool on);
    bool isSwallowTouches() const { return swallow_; }
    // When on (the default), touches are also reported to the nearest ancestor widget,
    // so a scroll view can scroll by a drag that started on one of its buttons.
    void setPropagateTouchEvents(bool on) { propagate_ = on; }
    bool isPropagateTouchEvents() const { return propagate_; }

    void addTouchEventListener(TouchCallback callback) { touchCallback_ = std::move(callback); }
    bool hasTouchEventListener() const { return static_cast<bool>(touchCallback_); }

    // Inside the content box and inside every clipping ancestor.
    virtual bool hitTest(const Vec2& worldPoint) const;
    bool isHighlighted() const { return highlighted_; }
    // Its touch listener is registered with the dispatcher.
    bool isListening() const;
    const Vec2& getTouchBeganPosition() const { return touchBegan_; }
    const Vec2& getTouchMovePosition() const { return touchMoved_; }
    const Vec2& getTouchEndPosition() const { return touchEnded_; }

    // Ends a touch in progress as cancelled (used by a scroll view once a drag scrolls).
    void interruptTouch();
    // A descendant widget's touch, passed up when it propagates touch events.
    virtual void interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch);

    // With `ignore` on, the content size follows the widget's own content (picture or
    // text); with it off, the size given by setContentSize stays, e.g. a layout's box.
    virtual void ignoreContentAdaptWithSize(bool ignore);
    bool isIgnoreContentAdaptWithSize() const { return ignoreSize_; }
    void setContentSize(const Size& size) override;
    const Size& getCustomSize() const { return customSize_; }
    // The natural size of the widget's content.
    virtual Size getAutoRenderSize() const { return customSize_; }
    // Clipping widgets (scroll views) limit hits and drawing of their content to their box.
    virtual bool isClippingEnabled() const { return false; }

    void onEnter() override;
    void onExit() override;

    Widget();
    ~Widget() override;

protected:
    virtual bool onTouchBegan(Touch* touch, Event* event);
    virtual void onTouchMoved(Touch* touch, Event* event);
    virtual void onTouchEnded(Touch* touch, Event* event);
    virtual void onTouchCancelled(Touch* touch, Event* event);

    // Look of the three states; subclasses change pictures or colours here.
    void setHighlighted(bool on);
    virtual void onPressStateChangedToNormal() {}
    virtual void onPressStateChangedToPressed() {}
    virtual void onPressStateChangedToDisabled() {}
    virtual void onSizeChanged() {}
    // Re-applies the auto size when it follows the content.
    void updateContentSizeFromContent();
    // After the content changed: the size follows it when adapting, and the parts are
    // laid out again either way.
    void contentChanged();

    // Draws a part the widget owns outside its children (pictures, labels) with the
    // widget's displayed colour, opacity and global z.
    void drawInternal(Node* part, Renderer* renderer, const AffineTransform& transform) const;

    void fireTouchEvent(TouchEventType type, Touch* touch);
    void propagate(TouchEventType type, Touch* touch);
    void finishTouch(Touch* touch, bool cancelled);
    Widget* getParentWidget() const;
    // This widget and every ancestor are visible.
    bool isShownInTree() const;

    bool touchEnabled_ = false;
    bool enabled_ = true;
    bool swallow_ = true;
    bool propagate_ = true;
    bool highlighted_ = false;
    bool ignoreSize_ = false;
    // The claimed touch; tracking_ is cleared when it was interrupted, while the
    // touch is still followed until it ends.
    bool tracking_ = false;
    Size customSize_;
    Vec2 touchBegan_, touchMoved_, touchEnded_;
    TouchCallback touchCallback_;
    RefPtr<EventListenerTouchOneByOne> listener_;
    Touch* trackedTouch_ = nullptr;
};

}  // namespace engine::ui
