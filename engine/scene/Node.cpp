/*
 * Builds the scene tree: each node holds a counted reference to its children and passes enter,
 * exit, cleanup, opacity, color and drawing down to them. Callbacks may change the tree in
 * mid-walk, so those walks run over a copied child list on a shared stack. Matrices are cached and
 * rebuilt on demand after a change, and child order is put right just before drawing. Actions,
 * timers and event listeners live in the director's managers, keyed by the node, and are paused,
 * resumed and removed along with it.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/Action.h"
#include "engine/actions/ActionManager.h"
#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/scene/NodeArena.h"
#include "engine/scene/Scene.h"
#include "engine/scheduler/Scheduler.h"

namespace engine {

namespace {
// Numbers start at 1 and rise with each call, so no two are equal and siblings on the same z have
// a definite order.
unsigned long long nextArrival() {
    static unsigned long long counter = 0;
    return ++counter;
}
constexpr float kDegToRad = 3.14159265358979f / 180.0f;

// Child lists taken for walks, one above the other as walks nest; its room stays for the
// next walk, so entering and leaving the scene does not allocate. Never destroyed: nodes may
// still leave while statics are torn down.
std::vector<Node*>& walkStack() {
    static auto* stack = [] {
        auto* s = new std::vector<Node*>();
        s->reserve(256);
        return s;
    }();
    return *stack;
}

// Gives the walk's slice of the stack back when it ends.
struct WalkSlice {
    std::vector<Node*>& stack;
    size_t base;
    // Shrinking keeps the capacity. If an outer walk holds entries 0 to 2 and a nested one takes 3
    // and 4, the nested one's end brings the size back to 3.
    ~WalkSlice() { stack.resize(base); }
};

// Runs fn on each child of the list as it was when the walk began, each child kept alive
// meanwhile: a callback may add, remove or release siblings.
template <class Fn>
void forEachChildKeptAlive(const Node::Children& children, Fn fn) {
    std::vector<Node*>& stack = walkStack();
    const WalkSlice slice{stack, stack.size()};
    stack.insert(stack.end(), children.begin(), children.end());
    const size_t end = stack.size();
    // The whole slice is retained before the first callback, since that callback may release a
    // sibling further on.
    for (size_t i = slice.base; i < end; ++i) stack[i]->retain();
    // By index: a nested walk may move the stack.
    for (size_t i = slice.base; i < end; ++i) {
        Node* c = stack[i];
        fn(c);
        c->release();
    }
}
}  // namespace

// Derived classes inherit this pair, so `size` is that of the whole derived object. Deleting
// through the virtual destructor passes the same size back, as the arena needs to be told it.
void* Node::operator new(std::size_t size) { return nodearena::allocate(size); }

void Node::operator delete(void* p, std::size_t size) noexcept { nodearena::release(p, size); }

Node::Node()
    : scheduler_(Director::getInstance()->getScheduler()),
      actionManager_(Director::getInstance()->getActionManager()),
      eventDispatcher_(Director::getInstance()->getEventDispatcher()) {
    orderOfArrival_ = nextArrival();
}

// Sets look, placement, tag, name and components back to plain values. Parent, children, running
// state, actions and timers are left as they are.
void Node::resetSettings() {
    position_ = Vec2();
    scaleX_ = scaleY_ = 1;
    ignoreAnchor_ = false;
    visible_ = true;
    transformDirty_ = true;
    opacity_ = displayedOpacity_ = 255;
    cascadeOpacity_ = cascadeColor_ = true;
    anchorPoint_ = Vec2();
    contentSize_ = Size();
    rotation_ = rotationX_ = rotationY_ = 0;
    skewX_ = skewY_ = 0;
    color_ = displayedColor_ = Color3B();
    tag_ = INVALID_TAG;
    name_.clear();
    components_.clear();
    localZ_ = 0;
    globalZ_ = 0;
}

// Once ownersDropped_ is set, the managers are not called from here, from cleanup() or from
// pause(). Exit callbacks do not run for the children at this point.
Node::~Node() {
    if (delayedCalls_ && !ownersDropped_) actionManager_->dropCallsOf(this);
    for (Node* c : children_) {
        // A child held by someone else outlives this node, so its parent pointer must be cleared
        // before the release.
        c->parent_ = nullptr;
        c->release();
    }
    children_.clear();
    if (ownersDropped_) return;
    actionManager_->removeAllActionsFromTarget(this);
    scheduler_->unscheduleAllForTarget(this);
    eventDispatcher_->removeEventListenersForTarget(this);
}

// A name occurs at most once: a known name has its component replaced, and passing null removes
// the entry. Null for an unknown name does nothing.
void Node::setComponent(const std::string& name, Ref* component) {
    for (auto it = components_.begin(); it != components_.end(); ++it) {
        if (it->first != name) continue;
        if (component) it->second.reset(component);
        else components_.erase(it);
        return;
    }
    if (component) components_.emplace_back(name, RefPtr<Ref>(component));
}

Ref* Node::getComponent(const std::string& name) const {
    for (const auto& [n, c] : components_)
        if (n == name) return c.get();
    return nullptr;
}

// The geometry setters only mark the cached matrix stale. getNodeToParentTransform() rebuilds it
// when next asked, so several changes in a row cost one rebuild.
void Node::setAnchorPoint(const Vec2& p) {
    anchorPoint_ = p;
    transformDirty_ = true;
}
void Node::setContentSize(const Size& s) {
    contentSize_ = s;
    transformDirty_ = true;
}
void Node::setIgnoreAnchorPointForPosition(bool ignore) {
    ignoreAnchor_ = ignore;
    transformDirty_ = true;
}
// The x and y angles do not give real depth: they only narrow the node by their cosine when the
// matrix is built. The z angle is the ordinary rotation.
void Node::setRotation3D(const Vec3& r) {
    rotationX_ = r.x;
    rotationY_ = r.y;
    transformDirty_ = true;
    setRotation(r.z);
}
void Node::setSkewX(float degrees) {
    skewX_ = degrees;
    transformDirty_ = true;
}
void Node::setSkewY(float degrees) {
    skewY_ = degrees;
    transformDirty_ = true;
}

void Node::updateDisplayedOpacity(uint8_t parentOpacity) {
    // The product is computed as int, so it cannot overflow a byte before the division. Opacity
    // 128 under a parent's 128 gives 16384 / 255, shown as 64.
    displayedOpacity_ = static_cast<uint8_t>(opacity_ * parentOpacity / 255);
    passOpacityOn();
}

void Node::passOpacityOn() {
    // With cascading off the children are told 255, so they show their own opacity whatever this
    // node's is.
    uint8_t passOn = cascadeOpacity_ ? displayedOpacity_ : 255;
    for (Node* c : children_) c->updateDisplayedOpacity(passOn);
}

void Node::setColor(const Color3B& c) {
    color_ = c;
    const Color3B parentColor = (parent_ && parent_->cascadeColor_) ? parent_->displayedColor_ : Color3B::WHITE;
    const Color3B shown(static_cast<uint8_t>(c.r * parentColor.r / 255), static_cast<uint8_t>(c.g * parentColor.g / 255),
                        static_cast<uint8_t>(c.b * parentColor.b / 255));
    // Children depend only on the displayed color and the cascade flag, so an unchanged result
    // spares the walk through the subtree. A red of 200 under a parent's red of 128 is shown as
    // 100.
    if (shown == displayedColor_) return;
    updateDisplayedColor(parentColor);
}

void Node::updateDisplayedColor(const Color3B& p) {
    displayedColor_ = Color3B(static_cast<uint8_t>(color_.r * p.r / 255), static_cast<uint8_t>(color_.g * p.g / 255),
                              static_cast<uint8_t>(color_.b * p.b / 255));
    Color3B passOn = cascadeColor_ ? displayedColor_ : Color3B::WHITE;
    for (Node* c : children_) c->updateDisplayedColor(passOn);
}

void Node::setCascadeOpacityEnabled(bool on) {
    cascadeOpacity_ = on;
    // This node's shown opacity is worked out afresh from its parent, but the point of the call is
    // the walk below it: the children now receive a different value.
    updateDisplayedOpacity((parent_ && parent_->cascadeOpacity_) ? parent_->displayedOpacity_ : 255);
}

void Node::setCascadeColorEnabled(bool on) {
    cascadeColor_ = on;
    updateDisplayedColor((parent_ && parent_->cascadeColor_) ? parent_->displayedColor_ : Color3B::WHITE);
}

void Node::setLocalZOrder(int z) {
    if (localZ_ == z) return;
    localZ_ = z;
    // A node that changes level counts as newly arrived, so it is drawn after the siblings already
    // on that level. Setting the same z again returns early and keeps its place.
    orderOfArrival_ = nextArrival();
    if (parent_) parent_->reorderDirty_ = true;
}

// The test for null is needed because the child's own z is read before insertChild() can refuse
// it.
void Node::addChild(Node* child) { addChild(child, child ? child->localZ_ : 0); }

void Node::addChild(Node* child, int z) { insertChild(child, z); }

void Node::addChild(Node* child, int z, int tag) {
    if (!child) return;
    // Set before the insertion, so that enter callbacks can already find the child by its tag.
    child->tag_ = tag;
    insertChild(child, z);
}

void Node::addChild(Node* child, int z, const std::string& name) {
    if (!child) return;
    child->name_ = name;
    insertChild(child, z);
}

void Node::insertChild(Node* child, int z) {
    // A node has one parent; adding a child that already has one is refused.
    if (!child || child->parent_ || child == this) return;
    // This is the tree's own reference, given back when the child is detached or this node is
    // destroyed.
    child->retain();
    children_.push_back(child);
    child->localZ_ = z;
    child->orderOfArrival_ = nextArrival();
    child->parent_ = this;
    reorderDirty_ = true;
    // Opacity and color are brought up to date before the child enters, so its callbacks see the
    // values it will be drawn with.
    child->updateDisplayedOpacity(cascadeOpacity_ ? displayedOpacity_ : 255);
    child->updateDisplayedColor(cascadeColor_ ? displayedColor_ : Color3B::WHITE);
    // Under a node that is not running the child just waits: this node's onEnter() will reach it
    // later.
    if (running_) {
        child->onEnter();
        child->onEnterTransitionDidFinish();
    }
}

Node* Node::getChildByName(const std::string& name) const {
    for (Node* c : children_)
        if (c->name_ == name) return c;
    return nullptr;
}

Node* Node::getChildByTag(int tag) const {
    // INVALID_TAG is what resetSettings() stores for an untagged node, so searching for it would
    // match an arbitrary one.
    if (tag == INVALID_TAG) return nullptr;
    for (Node* c : children_)
        if (c->tag_ == tag) return c;
    return nullptr;
}

// Climbs to the topmost node and gives null when that is not a Scene, as for a branch not attached
// to one.
Scene* Node::getScene() const {
    const Node* n = this;
    while (n->parent_) n = n->parent_;
    return dynamic_cast<Scene*>(const_cast<Node*>(n));
}

void Node::sortAllChildren() {
    if (!reorderDirty_) return;
    // An insertion sort: the list is nearly in order (a child or two added or moved), and it
    // needs no buffer, where a stable sort takes one from the heap on each call.
    auto before = [](const Node* a, const Node* b) {
        // Lower z comes first, then earlier arrival. Arrival numbers differ between nodes, so the
        // order never depends on where the sort started.
        return a->localZ_ != b->localZ_ ? a->localZ_ < b->localZ_ : a->orderOfArrival_ < b->orderOfArrival_;
    };
    for (size_t i = 1; i < children_.size(); ++i) {
        Node* c = children_[i];
        size_t j = i;
        // Larger entries shift up until the place is free. A new child at z 0 behind siblings at
        // 0, 0 and 5 passes the 5 and stops after the second 0.
        for (; j > 0 && before(c, children_[j - 1]); --j) children_[j] = children_[j - 1];
        children_[j] = c;
    }
    reorderDirty_ = false;
}

void Node::removeFromParentAndCleanup(bool cleanup) {
    if (parent_) parent_->removeChild(this, cleanup);
}

void Node::removeChild(Node* child, bool cleanup) {
    if (!child) return;
    // A node that is not a child here is ignored, so a mistaken call cannot detach it from its
    // real parent.
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it == children_.end()) return;
    detachChild(child, cleanup);
}

void Node::detachChild(Node* child, bool cleanup) {
    // Keep the child alive through its exit callbacks, which may touch the tree.
    child->retain();
    // Asked of the child: one taken out by a sibling while this node leaves the scene has
    // not left yet, though this node no longer runs.
    if (child->running_) {
        child->onExitTransitionDidStart();
        child->onExit();
    }
    // Runs while the child still has its parent, so overrides can reach up the tree.
    if (cleanup) child->cleanup();
    // Looked up again because the callbacks may have changed the list, or have removed this very
    // child already; in that case the tree's reference is gone and must not be released twice.
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it != children_.end()) {
        children_.erase(it);
        child->parent_ = nullptr;
        child->release();
    }
    // Gives back the reference taken at the top, which may destroy the child.
    child->release();
}

void Node::removeChildByTag(int tag, bool cleanup) { removeChild(getChildByTag(tag), cleanup); }

void Node::removeChildByName(const std::string& name, bool cleanup) { removeChild(getChildByName(name), cleanup); }

void Node::removeAllChildrenWithCleanup(bool cleanup) {
    // This node's own delayed calls go as well, whatever `cleanup` says.
    if (delayedCalls_) actionManager_->dropCallsOf(this);
    // The list is emptied first (its room kept for new children); the children wait on the
    // walk stack while they leave.
    std::vector<Node*>& stack = walkStack();
    const WalkSlice slice{stack, stack.size()};
    stack.insert(stack.end(), children_.begin(), children_.end());
    // Children added by the callbacks below land in the emptied list and stay. A leaving child
    // that asks to be removed is not found there, so it is not detached a second time.
    children_.clear();
    const size_t end = stack.size();
    // No extra retain is needed: the references the list held now belong to this slice, and each
    // is released once its child is done.
    for (size_t i = slice.base; i < end; ++i) {
        Node* c = stack[i];
        if (c->running_) {
            c->onExitTransitionDidStart();
            c->onExit();
        }
        if (cleanup) c->cleanup();
        // Cleared only after the exit and cleanup callbacks, which can still ask for the parent.
        c->parent_ = nullptr;
        c->release();
    }
}

void Node::onEnter() {
    // Set before the walk, so a child added by a callback enters through insertChild(); the copied
    // list does not contain it.
    running_ = true;
    forEachChildKeptAlive(children_, [this](Node* c) {
        // Skips a child that a sibling's callback has taken away or that is already running, so
        // none enters twice in a row.
        if (c->parent_ == this && !c->running_) c->onEnter();
    });
    // Comes last, so this node's timers, actions and listeners resume after its children have
    // entered.
    resume();
}

void Node::onEnterTransitionDidFinish() {
    forEachChildKeptAlive(children_, [this](Node* c) {
        if (c->parent_ == this) c->onEnterTransitionDidFinish();
    });
}

void Node::onExitTransitionDidStart() {
    forEachChildKeptAlive(children_, [this](Node* c) {
        if (c->parent_ == this) c->onExitTransitionDidStart();
    });
}

void Node::onExit() {
    pause();
    // Cleared before the children leave, so a child added during the walk is not entered under a
    // node on its way out.
    running_ = false;
    forEachChildKeptAlive(children_, [this](Node* c) {
        // A child that a sibling's callback already removed has had its exit, and is passed over.
        if (c->parent_ == this && c->running_) c->onExit();
    });
}

// Removes actions, timers and listeners from the whole subtree but detaches nobody. Each child in
// the copied list is cleaned, even one a sibling has removed in the meantime.
void Node::cleanup() {
    if (!ownersDropped_) {
        stopAllActions();
        if (delayedCalls_) actionManager_->dropCallsOf(this);
        unscheduleAllCallbacks();
        eventDispatcher_->removeEventListenersForTarget(this);
    }
    forEachChildKeptAlive(children_, [](Node* c) { c->cleanup(); });
}

Action* Node::runAction(Action* action) {
    // The last argument is true while the node is outside a running scene; resume() in onEnter()
    // wakes the target later. The schedule calls below pass the same flag.
    actionManager_->addAction(action, this, !running_);
    return action;
}

void Node::callAfter(float seconds, InlineFunction<void(), 64> fn) {
    // Remembering this lets nodes that never delayed a call skip dropCallsOf() when they are
    // cleaned or destroyed.
    delayedCalls_ = true;
    actionManager_->callAfter(this, seconds, std::move(fn));
}

void Node::stopAllActions() { actionManager_->removeAllActionsFromTarget(this); }
void Node::stopAction(Action* action) { actionManager_->removeAction(action); }
void Node::stopActionByTag(int tag) { actionManager_->removeActionByTag(tag, this); }
void Node::stopAllActionsByTag(int tag) { actionManager_->removeAllActionsByTag(tag, this); }
Action* Node::getActionByTag(int tag) const { return actionManager_->getActionByTag(tag, this); }
size_t Node::getNumberOfRunningActions() const { return actionManager_->getNumberOfRunningActionsInTarget(this); }

void Node::scheduleUpdateWithPriority(int priority) {
    // The callback captures a bare `this`, so it must not outlive the node: cleanup() and the
    // destructor unschedule everything under this target.
    scheduler_->scheduleUpdate(this, priority, [this](float dt) { update(dt); }, !running_);
}

void Node::unscheduleUpdate() { scheduler_->unscheduleUpdate(this); }

void Node::schedule(std::function<void(float)> fn, float interval, const std::string& key) {
    scheduler_->schedule(std::move(fn), this, interval, Scheduler::REPEAT_FOREVER, 0.0f, !running_, key);
}

void Node::schedule(std::function<void(float)> fn, float interval, unsigned repeat, float delay,
                    const std::string& key) {
    scheduler_->schedule(std::move(fn), this, interval, repeat, delay, !running_, key);
}

void Node::scheduleOnce(std::function<void(float)> fn, float delay, const std::string& key) {
    // Zero repeats means one run, made once the delay is over.
    scheduler_->schedule(std::move(fn), this, 0.0f, 0, delay, !running_, key);
}

void Node::unschedule(const std::string& key) { scheduler_->unschedule(key, this); }
bool Node::isScheduled(const std::string& key) const { return scheduler_->isScheduled(key, this); }
void Node::unscheduleAllCallbacks() { scheduler_->unscheduleAllForTarget(this); }

void Node::pause() {
    // Matters when a node leaves the scene after its managers have been dropped, since onExit()
    // always comes through here.
    if (ownersDropped_) return;
    scheduler_->pauseTarget(this);
    actionManager_->pauseTarget(this);
    eventDispatcher_->pauseEventListenersForTarget(this);
}

void Node::resume() {
    scheduler_->resumeTarget(this);
    actionManager_->resumeTarget(this);
    eventDispatcher_->resumeEventListenersForTarget(this);
}

// Returns a reference to the cached matrix, whose contents change at the next rebuild; copy it if
// it has to last.
const AffineTransform& Node::getNodeToParentTransform() const {
    if (!transformDirty_) return transform_;
    Vec2 ap = getAnchorPointInPoints();
    AffineTransform m;
    if (rotation_ == 0 && rotationX_ == 0 && rotationY_ == 0 && skewX_ == 0 && skewY_ == 0) {
        // Most nodes only move and scale: no trig for them.
        m = {scaleX_, 0, 0, scaleY_, 0, 0};
    } else {
        // Tilting about one axis shortens the other: a y angle of 60 degrees halves the width, as
        // cos 60 is 0.5.
        float sx = scaleX_ * std::cos(rotationY_ * kDegToRad);
        float sy = scaleY_ * std::cos(rotationX_ * kDegToRad);
        // Clockwise degrees become a counter-clockwise angle in y-up space.
        float r = -rotation_ * kDegToRad;
        float cr = std::cos(r), sr = std::sin(r);
        float tanX = std::tan(skewX_ * kDegToRad), tanY = std::tan(skewY_ * kDegToRad);
        AffineTransform rot{cr, sr, -sr, cr, 0, 0};
        AffineTransform skew{1, tanY, tanX, 1, 0, 0};
        AffineTransform scale{sx, 0, 0, sy, 0, 0};
        // The rightmost factor acts first: scale, then skew, then rotation. Another order would
        // skew along turned axes and change the shape.
        m = rot * skew * scale;
    }
    Vec2 offset = ignoreAnchor_ ? Vec2() : ap;
    // Translate so the anchor sits at the position.
    Vec2 moved = m.apply(-offset);
    // `m` has no translation yet, so `moved` is the anchor's offset after scaling and turning.
    // With scale 2, anchor (10, 5) and position (100, 100), it is (-20, -10), so the origin lands
    // at (80, 90) and the anchor at exactly (100, 100).
    m.tx = position_.x + moved.x;
    m.ty = position_.y + moved.y;
    transform_ = m;
    transformDirty_ = false;
    return transform_;
}

AffineTransform Node::getNodeToWorldTransform() const {
    AffineTransform t = getNodeToParentTransform();
    // Each ancestor goes on the left, as its matrix acts after those below it. The product is not
    // cached, so the cost grows with depth.
    for (const Node* p = parent_; p; p = p->parent_) t = p->getNodeToParentTransform() * t;
    return t;
}

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const { return getWorldToNodeTransform().apply(worldPoint); }
Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const { return getNodeToWorldTransform().apply(nodePoint); }
Vec2 Node::convertToNodeSpaceAR(const Vec2& worldPoint) const {
    // Measured from the anchor instead of the node's origin: with the anchor at (10, 5), node
    // point (12, 9) becomes (2, 4).
    return convertToNodeSpace(worldPoint) - getAnchorPointInPoints();
}
Vec2 Node::convertToWorldSpaceAR(const Vec2& nodePoint) const {
    // The anchor is added before converting, because the offset is in node units and must be
    // scaled and turned with the rest.
    return convertToWorldSpace(nodePoint + getAnchorPointInPoints());
}

// The box is in the parent's coordinates and covers this node's content size; children reaching
// outside it do not count.
Rect Node::getBoundingBox() const {
    return getNodeToParentTransform().applyRect(Rect(0, 0, contentSize_.width, contentSize_.height));
}

void Node::visit(Renderer* renderer, const AffineTransform& parentTransform) {
    // Hides the whole subtree, as the children are visited only from here.
    if (!visible_) return;
    AffineTransform t = parentTransform * getNodeToParentTransform();
    // Must precede the loops: the first one stops at the first child with z of 0 or more, so it
    // relies on sorted order.
    sortAllChildren();
    size_t i = 0;
    for (; i < children_.size() && children_[i]->localZ_ < 0; ++i)
        if (!children_[i]->isEmptyLeaf()) children_[i]->visit(renderer, t);
    // Drawn between the two groups: with children at z -1, 0 and 2, the one at -1 lies behind this
    // node and the others in front.
    draw(renderer, t);
    // Children of a wide node are scattered on the heap, and passing over one that draws
    // nothing takes a few instructions: fetch them well ahead, then visit the last few.
    constexpr size_t kAhead = 32;
    // With 40 children and none below zero, this loop visits 0 to 7 while fetching 32 to 39, and
    // the last loop visits 8 to 39. Fetching is only a hint and does not alter what is drawn.
    for (; i + kAhead < children_.size(); ++i) {
        __builtin_prefetch(children_[i + kAhead]);
        if (!children_[i]->isEmptyLeaf()) children_[i]->visit(renderer, t);
    }
    // Continues from the same index without fetching, since looking 32 ahead would now run past
    // the end of the list.
    for (; i < children_.size(); ++i)
        if (!children_[i]->isEmptyLeaf()) children_[i]->visit(renderer, t);
}

}  // namespace engine
