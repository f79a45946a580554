#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/InlineFunction.h"
#include "engine/base/Ref.h"
#include "engine/base/SmallPool.h"
#include "engine/base/Types.h"

namespace engine {

class Action;
class ActionManager;
class EventDispatcher;
class Renderer;
class Scene;
class Scheduler;
class SceneTeardown;

#define ENGINE_CREATE_FUNC(T) \
    static T* create() { return ::engine::createWithInit<T>(); }

// A node of the scene tree. Children are retained by their parent; actions and
// scheduled callbacks of a node run only while it is part of the running scene. Nodes start
// on a cache line of their own, so what a frame touches of one is one line.
class alignas(64) Node : public Ref {
public:
    static constexpr int INVALID_TAG = -1;

    ENGINE_CREATE_FUNC(Node)
    virtual bool init() { return true; }

    // Geometry. The setters actions call every frame are plain writes of the value and the
    // dirty flag (not virtual: nothing overrides them).
    void setPosition(const Vec2& p) {
        position_ = p;
        transformDirty_ = true;
    }
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    const Vec2& getPosition() const { return position_; }
    void setPositionX(float x) { setPosition(Vec2(x, position_.y)); }
    void setPositionY(float y) { setPosition(Vec2(position_.x, y)); }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }
    virtual void setAnchorPoint(const Vec2& p);
    const Vec2& getAnchorPoint() const { return anchorPoint_; }
    Vec2 getAnchorPointInPoints() const {
        return {anchorPoint_.x * contentSize_.width, anchorPoint_.y * contentSize_.height};
    }
    virtual void setContentSize(const Size& s);
    const Size& getContentSize() const { return contentSize_; }
    void setIgnoreAnchorPointForPosition(bool ignore);
    bool isIgnoreAnchorPointForPosition() const { return ignoreAnchor_; }

    void setScale(float s) { setScale(s, s); }
    void setScale(float sx, float sy) {
        scaleX_ = sx;
        scaleY_ = sy;
        transformDirty_ = true;
    }
    void setScaleX(float s) { setScale(s, scaleY_); }
    void setScaleY(float s) { setScale(scaleX_, s); }
    float getScale() const { return scaleX_; }
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    // Degrees, clockwise, as the editor shows them.
    void setRotation(float degrees) {
        rotation_ = degrees;
        transformDirty_ = true;
    }
    float getRotation() const { return rotation_; }
    // Rotations about the x, y and z axes; x and y fold the node flat in this 2D view.
    void setRotation3D(const Vec3& r);
    Vec3 getRotation3D() const { return {rotationX_, rotationY_, rotation_}; }
    void setSkewX(float degrees);
    void setSkewY(float degrees);
    float getSkewX() const { return skewX_; }
    float getSkewY() const { return skewY_; }

    virtual void setVisible(bool v) { visible_ = v; }
    bool isVisible() const { return visible_; }

    // Opacity and colour; a node passes its displayed values on to its children
    // when cascading is on (the default), and only when they changed.
    void setOpacity(uint8_t o) {
        opacity_ = o;
        const uint8_t parentOpacity = (parent_ && parent_->cascadeOpacity_) ? parent_->displayedOpacity_ : 255;
        const auto shown = static_cast<uint8_t>(o * parentOpacity / 255);
        // The children's displayed values follow this node's: unchanged, they need nothing.
        if (shown == displayedOpacity_) return;
        displayedOpacity_ = shown;
        if (!children_.empty()) passOpacityOn();
    }
    uint8_t getOpacity() const { return opacity_; }
    uint8_t getDisplayedOpacity() const { return displayedOpacity_; }
    void setColor(const Color3B& c);
    const Color3B& getColor() const { return color_; }
    const Color3B& getDisplayedColor() const { return displayedColor_; }
    void setCascadeOpacityEnabled(bool on);
    bool isCascadeOpacityEnabled() const { return cascadeOpacity_; }
    void setCascadeColorEnabled(bool on);
    bool isCascadeColorEnabled() const { return cascadeColor_; }
    void updateDisplayedOpacity(uint8_t parentOpacity);
    void updateDisplayedColor(const Color3B& parentColor);

    // Identity.
    void setTag(int tag) { tag_ = tag; }
    int getTag() const { return tag_; }
    void setName(const std::string& name) { name_ = name; }
    const std::string& getName() const { return name_; }

    // Named attachments kept for the node's life (the layout loader keeps the editor's
    // extension data here). Setting a taken name replaces it; nullptr removes it.
    void setComponent(const std::string& name, Ref* component);
    Ref* getComponent(const std::string& name) const;

    // Order: children draw by local z, then by order of arrival; equal z keeps the order.
    virtual void setLocalZOrder(int z);
    int getLocalZOrder() const { return localZ_; }
    void setGlobalZOrder(float z) { globalZ_ = z; }
    float getGlobalZOrder() const { return globalZ_; }
    unsigned long long getOrderOfArrival() const { return orderOfArrival_; }

    // Tree.
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int localZOrder);
    virtual void addChild(Node* child, int localZOrder, int tag);
    virtual void addChild(Node* child, int localZOrder, const std::string& name);
    // Direct children only: names repeat at different depths. Containers whose content
    // lives in an inner node (scroll views) search that node instead.
    virtual Node* getChildByName(const std::string& name) const;
    virtual Node* getChildByTag(int tag) const;
    template <class T>
    T getChildByName(const std::string& name) const {
        return dynamic_cast<T>(getChildByName(name));
    }
    // Pool room: trees built and dropped as play goes on do not reach the heap for their lists.
    using Children = std::vector<Node*, smallpool::Allocator<Node*>>;
    const Children& getChildren() const { return children_; }
    size_t getChildrenCount() const { return children_.size(); }
    Node* getParent() const { return parent_; }
    Scene* getScene() const;
    void sortAllChildren();

    virtual void removeFromParent() { removeFromParentAndCleanup(true); }
    virtual void removeFromParentAndCleanup(bool cleanup);
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeChildByName(const std::string& name, bool cleanup = true);
    virtual void removeAllChildren() { removeAllChildrenWithCleanup(true); }
    virtual void removeAllChildrenWithCleanup(bool cleanup);

    // Life in the running scene.
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExitTransitionDidStart();
    virtual void onExit();
    // Stops actions and callbacks of this node and its subtree.
    virtual void cleanup();
    bool isRunning() const { return running_; }

    // Actions.
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    void stopAllActionsByTag(int tag);
    Action* getActionByTag(int tag) const;
    size_t getNumberOfRunningActions() const;
    // Calls fn after `seconds` of frames in the running scene. Dropped when this node is
    // cleaned up or destroyed first, or when all its children are removed (as a delay run
    // on a child would be); stopping this node's actions leaves it.
    void callAfter(float seconds, InlineFunction<void(), 64> fn);

    // Scheduling. Keys are per node; scheduling a key again only changes its interval.
    virtual void update(float dt) {}
    void scheduleUpdate() { scheduleUpdateWithPriority(0); }
    void scheduleUpdateWithPriority(int priority);
    void unscheduleUpdate();
    void schedule(std::function<void(float)> fn, float interval, const std::string& key);
    void schedule(std::function<void(float)> fn, float interval, unsigned repeat, float delay,
                  const std::string& key);
    void scheduleOnce(std::function<void(float)> fn, float delay, const std::string& key);
    void unschedule(const std::string& key);
    bool isScheduled(const std::string& key) const;
    void unscheduleAllCallbacks();

    // Pauses and resumes this node's actions and callbacks (not its children's).
    virtual void pause();
    virtual void resume();

    // Spaces. The node-to-parent transform is kept until a geometry setter changes it.
    const AffineTransform& getNodeToParentTransform() const;
    AffineTransform getParentToNodeTransform() const { return getNodeToParentTransform().inverse(); }
    AffineTransform getNodeToWorldTransform() const;
    AffineTransform getWorldToNodeTransform() const { return getNodeToWorldTransform().inverse(); }
    Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpace(const Vec2& nodePoint) const;
    Vec2 convertToNodeSpaceAR(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpaceAR(const Vec2& nodePoint) const;
    Rect getBoundingBox() const;

    // Drawing: visit sorts the children, draws those below zero, itself, then the rest.
    // A child without children whose draw is this empty one is passed over without a visit
    // (so an override of draw does not call this one, and a class that draws in its own
    // visit keeps a child, as the scroll view keeps its content).
    virtual void visit(Renderer* renderer, const AffineTransform& parentTransform);
    virtual void draw(Renderer* renderer, const AffineTransform& transform) { drawsNothing_ = true; }

    Scheduler* getScheduler() const { return scheduler_; }
    ActionManager* getActionManager() const { return actionManager_; }
    // Listeners bound to this node follow its life: paused with it, removed by cleanup.
    EventDispatcher* getEventDispatcher() const { return eventDispatcher_; }

    Node();
    ~Node() override;
    // Nodes and their subclasses live in the node arena.
    static void* operator new(std::size_t size);
    static void operator delete(void* p, std::size_t size) noexcept;

protected:
    void insertChild(Node* child, int z);
    void detachChild(Node* child, bool cleanup);
    void passOpacityOn();
    bool isEmptyLeaf() const { return drawsNothing_ && children_.empty(); }
    // Subclasses that write the geometry fields directly call this.
    void markTransformDirty() { transformDirty_ = true; }
    // Back to the settings a new node has: place, size, look, tag, name and components (its
    // parent, children and actions aside). A node kept for reuse starts each use from here.
    void resetSettings();

    // What actions set each frame, and what an opacity change reads on its way to the
    // children, share the node's first cache line.
    Vec2 position_;
    float scaleX_ = 1, scaleY_ = 1;
    bool ignoreAnchor_ = false;
    bool visible_ = true;
    // Beside the geometry it caches, so a setter writes one cache line.
    mutable bool transformDirty_ = true;
    uint8_t opacity_ = 255, displayedOpacity_ = 255;
    bool cascadeOpacity_ = true, cascadeColor_ = true;
    // Set by the empty draw once it ran: such a node has nothing of its own to draw.
    bool drawsNothing_ = false;
    Node* parent_ = nullptr;
    Children children_;
    Vec2 anchorPoint_;
    Size contentSize_;
    float rotation_ = 0, rotationX_ = 0, rotationY_ = 0;
    float skewX_ = 0, skewY_ = 0;
    Color3B color_, displayedColor_;
    int tag_ = INVALID_TAG;
    std::string name_;
    std::vector<std::pair<std::string, RefPtr<Ref>>> components_;
    int localZ_ = 0;
    float globalZ_ = 0;
    unsigned long long orderOfArrival_ = 0;
    bool reorderDirty_ = false;
    bool running_ = false;
    // Has made delayed calls, which go when it does.
    bool delayedCalls_ = false;
    // Part of a tree being torn down whose owners dropped (or will drop) all it had with them
    // at once: its pause, cleanup and end need not ask them again.
    bool ownersDropped_ = false;
    friend class SceneTeardown;
    mutable AffineTransform transform_;
    Scheduler* scheduler_;
    ActionManager* actionManager_;
    EventDispatcher* eventDispatcher_;
};

}  // namespace engine
