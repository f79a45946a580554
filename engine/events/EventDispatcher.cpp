#include "engine/events/EventDispatcher.h"

#include <algorithm>

#include "engine/director/Director.h"
#include "engine/director/GLView.h"
#include "engine/scene/Scene.h"

namespace engine {

EventDispatcher::~EventDispatcher() {
    removeAllEventListeners();
    activeTouches_.clear();
}

void EventDispatcher::addListener(EventListener* l) {
    l->registered_ = true;
    l->seq_ = nextSeq_++;
    l->retain();
    listeners_.push_back(l);
    if (l->node_) byNode_[l->node_].push_back(l);
}

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node) {
    if (!listener || !node || listener->registered_) return;
    listener->node_ = node;
    listener->fixedPriority_ = 0;
    listener->paused_ = !node->isRunning();
    addListener(listener);
}

void EventDispatcher::addEventListenerWithFixedPriority(EventListener* listener, int fixedPriority) {
    if (!listener || listener->registered_) return;
    listener->node_ = nullptr;
    listener->fixedPriority_ = fixedPriority;
    listener->paused_ = false;
    addListener(listener);
}

void EventDispatcher::unlink(EventListener* l, std::vector<EventListener*>& out) {
    if (!l->registered_) return;
    // The list stays in the order of the sequence numbers, so a listener is found by bisection.
    auto it = std::lower_bound(listeners_.begin(), listeners_.end(), l->seq_,
                               [](const EventListener* a, uint64_t seq) { return a->seq_ < seq; });
    if (it == listeners_.end() || *it != l) return;
    listeners_.erase(it);
    if (l->node_) {
        auto mine = byNode_.find(l->node_);
        if (mine != byNode_.end()) {
            std::erase(mine->second, l);
            if (mine->second.empty()) byNode_.erase(mine);
        }
    }
    l->registered_ = false;
    l->node_ = nullptr;
    if (l->type_ == EventListener::Type::TOUCH_ONE_BY_ONE)
        static_cast<EventListenerTouchOneByOne*>(l)->claimed_.clear();
    out.push_back(l);
}

void EventDispatcher::releaseAll(std::vector<EventListener*>& gone) {
    // A running dispatch may still hold these; otherwise let them go now. Releasing
    // can destroy nodes, which call back into the dispatcher, so the list is settled first.
    if (dispatching_ > 0) {
        removedDuringDispatch_.insert(removedDuringDispatch_.end(), gone.begin(), gone.end());
        return;
    }
    for (EventListener* l : gone) l->release();
}

void EventDispatcher::releaseRemoved() {
    std::vector<EventListener*> gone;
    gone.swap(removedDuringDispatch_);
    for (EventListener* l : gone) l->release();
}

void EventDispatcher::removeEventListener(EventListener* listener) {
    if (!listener) return;
    std::vector<EventListener*> gone;
    unlink(listener, gone);
    releaseAll(gone);
}

void EventDispatcher::removeEventListenersForTarget(Node* node) {
    if (!node) return;
    auto found = byNode_.find(node);
    if (found == byNode_.end()) return;
    const std::vector<EventListener*> mine = found->second;
    std::vector<EventListener*> gone;
    for (EventListener* l : mine) unlink(l, gone);
    releaseAll(gone);
}

void EventDispatcher::removeAllEventListeners() {
    std::vector<EventListener*> all = listeners_;
    std::vector<EventListener*> gone;
    for (EventListener* l : all) unlink(l, gone);
    releaseAll(gone);
}

void EventDispatcher::setPausedForTarget(const Node* node, bool paused) {
    auto found = byNode_.find(node);
    if (found == byNode_.end()) return;
    for (EventListener* l : found->second) l->paused_ = paused;
}

void EventDispatcher::pauseEventListenersForTarget(Node* node) { setPausedForTarget(node, true); }

void EventDispatcher::resumeEventListenersForTarget(Node* node) { setPausedForTarget(node, false); }

EventDispatcher::ShownNodes EventDispatcher::shownNodesInVisitOrder() const {
    ShownNodes order;
    Scene* root = Director::getInstance()->getRunningScene();
    if (!root) return order;
    // Only nodes with listeners are asked about, so only they are kept; the count of every shown
    // node visited keeps their order.
    order.reserve(byNode_.size());
    size_t visited = 0;
    // Every level's children are sorted in one shared buffer (rarely needed: children are mostly
    // kept in order already), so a walk allocates no list per node.
    std::vector<const Node*> kids;
    auto before = [](const Node* a, const Node* b) {
        return a->getLocalZOrder() != b->getLocalZOrder() ? a->getLocalZOrder() < b->getLocalZOrder()
                                                          : a->getOrderOfArrival() < b->getOrderOfArrival();
    };
    // Same order as Node::visit, without re-sorting the live child lists.
    auto walk = [&](auto&& self, const Node* n) -> void {
        if (!n->isVisible()) return;
        const size_t first = kids.size();
        kids.insert(kids.end(), n->getChildren().begin(), n->getChildren().end());
        if (!std::is_sorted(kids.begin() + first, kids.end(), before))
            std::stable_sort(kids.begin() + first, kids.end(), before);
        size_t i = first;
        for (; i < kids.size() && kids[i]->getLocalZOrder() < 0; ++i) self(self, kids[i]);
        if (byNode_.count(n) > 0) order.emplace(n, visited);
        ++visited;
        for (; i < kids.size(); ++i) self(self, kids[i]);
        kids.resize(first);
    };
    walk(walk, root);
    return order;
}

std::vector<EventListener*> EventDispatcher::orderedListeners(EventListener::Type type, const ShownNodes& shown) const {
    struct Keyed {
        EventListener* l;
        int group;
        long long key;
    };
    std::vector<Keyed> keyed;
    for (EventListener* l : listeners_) {
        if (l->type_ != type) continue;
        if (l->node_) {
            auto it = shown.find(l->node_);
            // Front first; listeners of nodes not shown go last (they only see their claimed touches).
            long long key = it == shown.end() ? 1 : -static_cast<long long>(it->second);
            keyed.push_back({l, 1, key});
        } else {
            keyed.push_back({l, l->fixedPriority_ < 0 ? 0 : 2, l->fixedPriority_});
        }
    }
    std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
        return a.group != b.group ? a.group < b.group : a.key < b.key;
    });
    std::vector<EventListener*> out;
    out.reserve(keyed.size());
    for (const Keyed& k : keyed) out.push_back(k.l);
    return out;
}

bool EventDispatcher::isOffered(const EventListener* l, const ShownNodes& shown, const DispatchScope& scope) const {
    if (!l->registered_ || l->seq_ >= scope.firstNewSeq || !l->enabled_ || l->paused_) return false;
    if (!l->node_) return true;
    return l->node_->isRunning() && shown.count(l->node_) > 0;
}

void EventDispatcher::dispatchTouches(EventTouch& event) {
    DispatchScope scope(*this);
    ShownNodes shown = shownNodesInVisitOrder();
    std::vector<EventListener*> ordered = orderedListeners(EventListener::Type::TOUCH_ONE_BY_ONE, shown);
    const auto code = event.getEventCode();
    for (Touch* touch : event.getTouches()) {
        for (EventListener* base : ordered) {
            auto* l = static_cast<EventListenerTouchOneByOne*>(base);
            if (code == EventTouch::EventCode::BEGAN) {
                if (!isOffered(l, shown, scope)) continue;
                bool claimed = l->onTouchBegan && l->onTouchBegan(touch, &event);
                if (!claimed) continue;
                if (l->registered_) l->claimed_.emplace_back(touch);
                // Swallowed even when the claimant removed itself while answering.
                if (l->swallow_) break;
                continue;
            }
            auto& claims = l->claimed_;
            auto it = std::find_if(claims.begin(), claims.end(), [touch](const RefPtr<Touch>& t) { return t.get() == touch; });
            if (it == claims.end()) continue;
            if (!l->enabled_ || l->paused_) continue;
            if (code == EventTouch::EventCode::MOVED) {
                if (l->onTouchMoved) l->onTouchMoved(touch, &event);
            } else {
                claims.erase(it);
                auto& cb = code == EventTouch::EventCode::ENDED ? l->onTouchEnded : l->onTouchCancelled;
                if (cb) cb(touch, &event);
            }
            if (l->swallow_) break;
        }
    }
}

void EventDispatcher::handleTouches(EventTouch::EventCode code, const std::vector<int>& ids,
                                    const std::vector<Vec2>& designPoints) {
    const bool finishing = code == EventTouch::EventCode::ENDED || code == EventTouch::EventCode::CANCELLED;
    std::vector<RefPtr<Touch>> held;
    std::vector<Touch*> touches;
    size_t n = std::min(ids.size(), designPoints.size());
    for (size_t i = 0; i < n; ++i) {
        int id = ids[i];
        auto it = activeTouches_.find(id);
        Touch* t = nullptr;
        if (code == EventTouch::EventCode::BEGAN) {
            if (it != activeTouches_.end()) continue;
            t = new Touch(id, designPoints[i]);
            activeTouches_.emplace(id, RefPtr<Touch>(t));
            t->release();
        } else {
            if (it == activeTouches_.end()) continue;
            t = it->second.get();
            t->moveTo(designPoints[i]);
        }
        held.emplace_back(t);
        touches.push_back(t);
        // Forget a finished id before dispatching, so a callback may start a new touch with it.
        if (finishing) activeTouches_.erase(id);
    }
    if (touches.empty()) return;
    EventTouch event(code, touches);
    if (enabled_) dispatchTouches(event);
    if (!finishing) return;
    // Claimants that were skipped (paused, disabled) drop the finished touches too.
    for (EventListener* l : listeners_) {
        if (l->type_ != EventListener::Type::TOUCH_ONE_BY_ONE) continue;
        auto& claims = static_cast<EventListenerTouchOneByOne*>(l)->claimed_;
        claims.erase(std::remove_if(claims.begin(), claims.end(),
                                    [&touches](const RefPtr<Touch>& t) {
                                        return std::find(touches.begin(), touches.end(), t.get()) != touches.end();
                                    }),
                     claims.end());
    }
}

void EventDispatcher::injectTouchBegan(int id, const Vec2& p) { handleTouches(EventTouch::EventCode::BEGAN, {id}, {p}); }
void EventDispatcher::injectTouchMoved(int id, const Vec2& p) { handleTouches(EventTouch::EventCode::MOVED, {id}, {p}); }
void EventDispatcher::injectTouchEnded(int id, const Vec2& p) { handleTouches(EventTouch::EventCode::ENDED, {id}, {p}); }
void EventDispatcher::injectTouchCancelled(int id, const Vec2& p) {
    handleTouches(EventTouch::EventCode::CANCELLED, {id}, {p});
}

void EventDispatcher::handleFrameTouches(EventTouch::EventCode code, const std::vector<int>& ids,
                                         const std::vector<Vec2>& pixels) {
    Director* d = Director::getInstance();
    GLView* view = d->getOpenGLView();
    float height = d->getWinSize().height;
    std::vector<Vec2> points;
    points.reserve(pixels.size());
    for (const Vec2& p : pixels) points.push_back(view ? view->frameToDesign(p) : Vec2(p.x, height - p.y));
    handleTouches(code, ids, points);
}

void EventDispatcher::injectFrameTap(const Vec2& pixel, int id) {
    handleFrameTouches(EventTouch::EventCode::BEGAN, {id}, {pixel});
    handleFrameTouches(EventTouch::EventCode::ENDED, {id}, {pixel});
}

void EventDispatcher::handleKey(KeyCode code, bool pressed) {
    if (!enabled_) return;
    DispatchScope scope(*this);
    ShownNodes shown = shownNodesInVisitOrder();
    EventKeyboard event(code, pressed);
    for (EventListener* base : orderedListeners(EventListener::Type::KEYBOARD, shown)) {
        if (!isOffered(base, shown, scope)) continue;
        auto* l = static_cast<EventListenerKeyboard*>(base);
        auto& cb = pressed ? l->onKeyPressed : l->onKeyReleased;
        if (cb) cb(code, &event);
    }
}

void EventDispatcher::dispatchCustomEvent(const std::string& eventName) {
    if (!enabled_) return;
    DispatchScope scope(*this);
    ShownNodes shown = shownNodesInVisitOrder();
    EventCustom event(eventName);
    for (EventListener* base : orderedListeners(EventListener::Type::CUSTOM, shown)) {
        auto* l = static_cast<EventListenerCustom*>(base);
        if (l->name_ != eventName || !isOffered(l, shown, scope)) continue;
        if (l->callback_) l->callback_(&event);
    }
}

}  // namespace engine
