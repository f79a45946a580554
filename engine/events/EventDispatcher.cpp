/*
 * Turns touches, keys and named custom events into callbacks on registered listeners. Touch input
 * goes through touchesAt, which tracks the fingers that are down, and then dispatchTouches; keys
 * and custom events start their dispatch directly. A dispatch records which nodes are shown, sorts
 * the matching listeners into a scratch list and checks each again before calling it. listeners_
 * holds the registered listeners and byNode_ the node-bound ones a second time, so both must
 * change together. Removal first takes listeners off these lists and only then gives up their
 * references, which wait in removedDuringDispatch_ while a dispatch runs.
 */
#include "engine/events/EventDispatcher.h"

#include <algorithm>

#include "engine/director/Director.h"
#include "engine/director/GLView.h"
#include "engine/scene/Scene.h"

namespace engine {

// Listeners go while the members still exist, because releasing them can destroy nodes that call
// back into this object.
EventDispatcher::~EventDispatcher() {
    removeAllEventListeners();
    activeTouches_.clear();
}

// Expects node_, priority and pause flag to be set already, since node_ decides here whether
// byNode_ gets an entry. Numbers only rise and are appended, which keeps listeners_ sorted for the
// bisection in unlink. A listener that is removed and added again gets a fresh number and so moves
// behind its equals.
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
    // A node that is not running yet starts its listener paused; resumeEventListenersForTarget
    // lifts that later.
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

// Does nothing for a listener that is not registered, so a repeated removal cannot hand out the
// same reference twice. The reference taken in addListener is passed on through `out`, not
// released here, and the caller must give it to releaseAll.
void EventDispatcher::unlink(EventListener* l, ListenerList& out) {
    if (!l->registered_) return;
    // The list stays in the order of the sequence numbers, so a listener is found by bisection.
    auto it = std::lower_bound(listeners_.begin(), listeners_.end(), l->seq_,
                               [](const EventListener* a, uint64_t seq) { return a->seq_ < seq; });
    // The number alone is no proof of identity: a listener registered with another dispatcher can
    // carry the same one.
    if (it == listeners_.end() || *it != l) return;
    listeners_.erase(it);
    if (l->node_) {
        auto mine = byNode_.find(l->node_);
        if (mine != byNode_.end()) {
            std::erase(mine->second, l);
            // No empty entry stays behind, so a key in byNode_ means that the node has at least
            // one listener; shownNodesInVisitOrder relies on that.
            if (mine->second.empty()) byNode_.erase(mine);
        }
    }
    l->registered_ = false;
    l->node_ = nullptr;
    // For moved, ended and cancelled, dispatchTouches goes by the claims and does not look at
    // registered_. Clearing them is what keeps a removed listener from hearing the rest of a
    // touch.
    if (l->type_ == EventListener::Type::TOUCH_ONE_BY_ONE)
        static_cast<EventListenerTouchOneByOne*>(l)->claimed_.clear();
    out.push_back(l);
}

void EventDispatcher::releaseAll(ListenerList& gone) {
    // A running dispatch may still hold these; otherwise let them go now. Releasing
    // can destroy nodes, which call back into the dispatcher, so the list is settled first.
    if (dispatching_ > 0) {
        removedDuringDispatch_.insert(removedDuringDispatch_.end(), gone.begin(), gone.end());
        return;
    }
    for (EventListener* l : gone) l->release();
}

void EventDispatcher::releaseRemoved() {
    // Copied out, so the list keeps its room and releases made meanwhile land in it afresh.
    ListenerList gone(removedDuringDispatch_.begin(), removedDuringDispatch_.end());
    removedDuringDispatch_.clear();
    for (EventListener* l : gone) l->release();
}

void EventDispatcher::removeEventListener(EventListener* listener) {
    if (!listener) return;
    ListenerList gone;
    unlink(listener, gone);
    releaseAll(gone);
}

void EventDispatcher::removeEventListenersForTarget(Node* node) {
    if (!node) return;
    auto found = byNode_.find(node);
    if (found == byNode_.end()) return;
    // A copy, because unlink erases from the very list in byNode_ and drops the entry with its
    // last listener.
    const ListenerList mine = found->second;
    ListenerList gone;
    for (EventListener* l : mine) unlink(l, gone);
    releaseAll(gone);
}

size_t EventDispatcher::listenerCountFor(const Node* node) const {
    auto found = byNode_.find(node);
    return found == byNode_.end() ? 0 : found->second.size();
}

// Does the work of unlink for whole nodes, but leaves listeners_ alone until the end, so many
// nodes cost one sweep instead of one erase per listener. The input must be sorted by address for
// the binary search.
void EventDispatcher::removeEventListenersForTargets(const std::vector<const void*>& sortedNodes) {
    ListenerList gone;
    for (auto it = byNode_.begin(); it != byNode_.end();) {
        if (!std::binary_search(sortedNodes.begin(), sortedNodes.end(), static_cast<const void*>(it->first))) {
            ++it;
            continue;
        }
        for (EventListener* l : it->second) {
            l->registered_ = false;
            l->node_ = nullptr;
            if (l->type_ == EventListener::Type::TOUCH_ONE_BY_ONE)
                static_cast<EventListenerTouchOneByOne*>(l)->claimed_.clear();
            gone.push_back(l);
        }
        it = byNode_.erase(it);
    }
    if (gone.empty()) return;
    // registered_ was cleared above for just the listeners to drop, so it serves as the mark here.
    // The rest keep their order, and with it the bisection by sequence number. This must come
    // before releaseAll, which may destroy the marked listeners.
    std::erase_if(listeners_, [](const EventListener* l) { return !l->registered_; });
    releaseAll(gone);
}

void EventDispatcher::removeAllEventListeners() {
    // Iterates over a copy, since unlink shortens listeners_ at each step.
    std::vector<EventListener*> all = listeners_;
    ListenerList gone;
    for (EventListener* l : all) unlink(l, gone);
    releaseAll(gone);
}

// Reaches only the node's own listeners, not those of its children. A node without listeners is
// ignored.
void EventDispatcher::setPausedForTarget(const Node* node, bool paused) {
    auto found = byNode_.find(node);
    if (found == byNode_.end()) return;
    for (EventListener* l : found->second) l->paused_ = paused;
}

void EventDispatcher::pauseEventListenersForTarget(Node* node) { setPausedForTarget(node, true); }

void EventDispatcher::resumeEventListenersForTarget(Node* node) { setPausedForTarget(node, false); }

// Leases nest like a stack: scratchInUse_ is the current depth, and a new Scratch is made only
// when a depth is reached for the first time. Each Scratch sits behind a unique_ptr, so growing
// scratch_ in a nested dispatch does not move the lists an outer one is still reading.
EventDispatcher::ScratchLease::ScratchLease(EventDispatcher& d) : d_(d) {
    if (d_.scratchInUse_ == d_.scratch_.size()) d_.scratch_.push_back(std::make_unique<Scratch>());
    s_ = d_.scratch_[d_.scratchInUse_++].get();
}

EventDispatcher::ScratchLease::~ScratchLease() {
    // Emptied, not freed: clear() keeps the room for the next event.
    s_->shown.byNode.clear();
    s_->kids.clear();
    s_->keyed.clear();
    s_->ordered.clear();
    s_->touches.clear();
    // Drops the references of this batch, after which newTouch can find finished touches idle
    // again.
    s_->held.clear();
    s_->points.clear();
    --d_.scratchInUse_;
}

const size_t* EventDispatcher::ShownNodes::find(const Node* n) const {
    auto it = std::lower_bound(byNode.begin(), byNode.end(), n,
                               [](const std::pair<const Node*, size_t>& e, const Node* key) { return e.first < key; });
    return it != byNode.end() && it->first == n ? &it->second : nullptr;
}

// Walks the running scene as drawing does: children with negative z, the node itself, then the
// other children. With a child A at z -1 and B at z 0, the places are A 0, root 1, B 2, and front
// first later reads them backwards. A hidden node cuts off its whole subtree. Without a running
// scene the list stays empty, so no node-bound listener is offered anything.
void EventDispatcher::shownNodesInVisitOrder(Scratch& s) const {
    Scene* root = Director::getInstance()->getRunningScene();
    if (!root) return;
    auto& order = s.shown.byNode;
    auto& kids = s.kids;
    auto before = [](const Node* a, const Node* b) {
        return a->getLocalZOrder() != b->getLocalZOrder() ? a->getLocalZOrder() < b->getLocalZOrder()
                                                          : a->getOrderOfArrival() < b->getOrderOfArrival();
    };
    // Only nodes with listeners are kept; the count of every shown node visited keeps their order.
    size_t visited = 0;
    // Same order as Node::visit, without re-sorting the live child lists. Children are mostly in
    // order already; siblings never share an order of arrival, so the sort needs no stability.
    auto walk = [&](auto&& self, const Node* n) -> void {
        if (!n->isVisible()) return;
        const size_t first = kids.size();
        kids.insert(kids.end(), n->getChildren().begin(), n->getChildren().end());
        const auto from = kids.begin() + static_cast<std::ptrdiff_t>(first);
        if (!std::is_sorted(from, kids.end(), before)) std::sort(from, kids.end(), before);
        const size_t end = kids.size();
        // By index: the walk below appends to the same stack.
        size_t i = first;
        for (; i < end && kids[i]->getLocalZOrder() < 0; ++i) self(self, kids[i]);
        if (byNode_.count(n) > 0) order.emplace_back(n, visited);
        ++visited;
        for (; i < end; ++i) self(self, kids[i]);
        // Takes this node's children off the shared stack again, so the caller's range ends where
        // it did before the call.
        kids.resize(first);
    };
    walk(walk, root);
    // Sorted by address for ShownNodes::find; the visit order survives in the stored number.
    std::sort(order.begin(), order.end());
}

// Builds one sort key per listener. Group 0 holds negative fixed priorities, 1 the node-bound
// listeners, 2 the priorities from zero up. Within group 1 the place is negated: places 5, 2 and 0
// become -5, -2 and 0, so the node drawn last comes first, and the 1 of a node not shown sorts
// behind them all.
void EventDispatcher::orderedListeners(EventListener::Type type, Scratch& s) const {
    auto& keyed = s.keyed;
    for (EventListener* l : listeners_) {
        if (l->type_ != type) continue;
        if (l->node_) {
            const size_t* place = s.shown.find(l->node_);
            // Front first; listeners of nodes not shown go last (they only see their claimed touches).
            long long key = place == nullptr ? 1 : -static_cast<long long>(*place);
            keyed.push_back({l, 1, key, l->seq_});
        } else {
            keyed.push_back({l, l->fixedPriority_ < 0 ? 0 : 2, l->fixedPriority_, l->seq_});
        }
    }
    // Equal places keep the order of adding: the sequence number settles them.
    std::sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
        if (a.group != b.group) return a.group < b.group;
        return a.key != b.key ? a.key < b.key : a.seq < b.seq;
    });
    for (const Keyed& k : keyed) s.ordered.push_back(k.l);
}

// Asked again before each callback, because an earlier one may have removed, disabled or paused
// the listener. If nextSeq_ was 7 at the start, a listener added by a callback gets 7 and is
// turned away here, as is one removed and added again. Whether the node is shown comes from the
// list made at the start, whether it runs is read live.
bool EventDispatcher::isOffered(const EventListener* l, const ShownNodes& shown, const DispatchScope& scope) const {
    if (!l->registered_ || l->seq_ >= scope.firstNewSeq || !l->enabled_ || l->paused_) return false;
    if (!l->node_) return true;
    return l->node_->isRunning() && shown.find(l->node_) != nullptr;
}

void EventDispatcher::dispatchTouches(EventTouch& event) {
    // Declared before the lease and so destroyed after it: the scratch is handed back before the
    // outermost scope releases removed listeners, whose destruction may call back in.
    DispatchScope scope(*this);
    ScratchLease scratch(*this);
    shownNodesInVisitOrder(*scratch);
    orderedListeners(EventListener::Type::TOUCH_ONE_BY_ONE, *scratch);
    const ShownNodes& shown = scratch->shown;
    const std::vector<EventListener*>& ordered = scratch->ordered;
    const auto code = event.getEventCode();
    // Each touch runs through the whole list on its own, so swallowing one touch does not hide the
    // others from listeners further back.
    for (Touch* touch : event.getTouches()) {
        for (EventListener* base : ordered) {
            auto* l = static_cast<EventListenerTouchOneByOne*>(base);
            if (code == EventTouch::EventCode::BEGAN) {
                if (!isOffered(l, shown, scope)) continue;
                bool claimed = l->onTouchBegan && l->onTouchBegan(touch, &event);
                if (!claimed) continue;
                // A listener that removed itself in the callback has had its claims cleared
                // already and must not gain a new one.
                if (l->registered_) l->claimed_.emplace_back(touch);
                // Swallowed even when the claimant removed itself while answering.
                if (l->swallow_) break;
                continue;
            }
            auto& claims = l->claimed_;
            auto it = std::find_if(claims.begin(), claims.end(), [touch](const RefPtr<Touch>& t) { return t.get() == touch; });
            if (it == claims.end()) continue;
            // The claim stays in place here; if the touch is finishing, touchesAt drops it
            // afterwards.
            if (!l->enabled_ || l->paused_) continue;
            if (code == EventTouch::EventCode::MOVED) {
                if (l->onTouchMoved) l->onTouchMoved(touch, &event);
            } else {
                // Erased before the callback, which may remove the listener and clear the claims,
                // leaving the iterator invalid.
                claims.erase(it);
                auto& cb = code == EventTouch::EventCode::ENDED ? l->onTouchEnded : l->onTouchCancelled;
                if (cb) cb(touch, &event);
            }
            if (l->swallow_) break;
        }
    }
}

Touch* EventDispatcher::newTouch(int id, const Vec2& designPoint) {
    for (auto& spare : spareTouches_) {
        // Reused only once no callback still holds it.
        if (spare->getReferenceCount() != 1) continue;
        spare->reset(id, designPoint);
        return spare.get();
    }
    auto* t = new Touch(id, designPoint);
    spareTouches_.emplace_back(t);
    // Gives up the creating reference, so that an idle touch is held by spareTouches_ alone and
    // counts 1, the value the search above looks for.
    t->release();
    return t;
}

void EventDispatcher::handleTouches(EventTouch::EventCode code, const std::vector<int>& ids,
                                    const std::vector<Vec2>& designPoints) {
    // Surplus entries on either side are ignored: three ids with two points handle two touches.
    touchesAt(code, ids.data(), designPoints.data(), std::min(ids.size(), designPoints.size()));
}

// Updates the fingers that are down, then sends the accepted touches as one event. Ids that do not
// fit the phase are skipped, so an id given twice in one began batch starts only one touch. If
// none is left, no event is sent.
void EventDispatcher::touchesAt(EventTouch::EventCode code, const int* ids, const Vec2* designPoints, size_t n) {
    const bool finishing = code == EventTouch::EventCode::ENDED || code == EventTouch::EventCode::CANCELLED;
    ScratchLease scratch(*this);
    auto& held = scratch->held;
    auto& touches = scratch->touches;
    for (size_t i = 0; i < n; ++i) {
        int id = ids[i];
        auto it = std::find_if(activeTouches_.begin(), activeTouches_.end(),
                               [id](const std::pair<int, RefPtr<Touch>>& a) { return a.first == id; });
        Touch* t = nullptr;
        if (code == EventTouch::EventCode::BEGAN) {
            if (it != activeTouches_.end()) continue;
            t = newTouch(id, designPoints[i]);
            activeTouches_.emplace_back(id, RefPtr<Touch>(t));
        } else {
            if (it == activeTouches_.end()) continue;
            t = it->second.get();
            t->moveTo(designPoints[i]);
        }
        // Keeps the touch alive once its id is forgotten, and keeps its count above 1, so that
        // newTouch cannot hand the same object to a touch begun inside a callback.
        held.emplace_back(t);
        touches.push_back(t);
        // Forget a finished id before dispatching, so a callback may start a new touch with it.
        if (finishing) {
            auto gone = std::find_if(activeTouches_.begin(), activeTouches_.end(),
                                     [id](const std::pair<int, RefPtr<Touch>>& a) { return a.first == id; });
            activeTouches_.erase(gone);
        }
    }
    if (touches.empty()) return;
    EventTouch event(code, touches);
    // Only the delivery depends on enabled_. The touches are tracked either way, so fingers lifted
    // meanwhile do not stay listed as down.
    if (enabled_) dispatchTouches(event);
    if (!finishing) return;
    // Claimants that were skipped (paused, disabled) drop the finished touches too.
    for (EventListener* l : listeners_) {
        if (l->type_ != EventListener::Type::TOUCH_ONE_BY_ONE) continue;
        auto& claims = static_cast<EventListenerTouchOneByOne*>(l)->claimed_;
        // Compares objects, not ids: a callback may have begun a new touch under the same id, and
        // its claims must survive. A claim left on a finished touch would hold a reference and
        // keep the object from being reused.
        claims.erase(std::remove_if(claims.begin(), claims.end(),
                                    [&touches](const RefPtr<Touch>& t) {
                                        return std::find(touches.begin(), touches.end(), t.get()) != touches.end();
                                    }),
                     claims.end());
    }
}

void EventDispatcher::injectTouchBegan(int id, const Vec2& p) { touchesAt(EventTouch::EventCode::BEGAN, &id, &p, 1); }
void EventDispatcher::injectTouchMoved(int id, const Vec2& p) { touchesAt(EventTouch::EventCode::MOVED, &id, &p, 1); }
void EventDispatcher::injectTouchEnded(int id, const Vec2& p) { touchesAt(EventTouch::EventCode::ENDED, &id, &p, 1); }
void EventDispatcher::injectTouchCancelled(int id, const Vec2& p) {
    touchesAt(EventTouch::EventCode::CANCELLED, &id, &p, 1);
}

void EventDispatcher::handleFrameTouches(EventTouch::EventCode code, const std::vector<int>& ids,
                                         const std::vector<Vec2>& pixels) {
    frameTouchesAt(code, ids.data(), pixels.data(), std::min(ids.size(), pixels.size()));
}

void EventDispatcher::frameTouchesAt(EventTouch::EventCode code, const int* ids, const Vec2* pixels, size_t n) {
    Director* d = Director::getInstance();
    GLView* view = d->getOpenGLView();
    float height = d->getWinSize().height;
    ScratchLease scratch(*this);
    auto& points = scratch->points;
    for (size_t i = 0; i < n; ++i)
        points.push_back(view ? view->frameToDesign(pixels[i]) : Vec2(pixels[i].x, height - pixels[i].y));
    touchesAt(code, ids, points.data(), n);
}

// Runs two separate dispatches. If the id is already down, the began is ignored and the ended
// finishes that earlier touch.
void EventDispatcher::injectFrameTap(const Vec2& pixel, int id) {
    frameTouchesAt(EventTouch::EventCode::BEGAN, &id, &pixel, 1);
    frameTouchesAt(EventTouch::EventCode::ENDED, &id, &pixel, 1);
}

// Keys are neither claimed nor swallowed: each keyboard listener that isOffered accepts is called.
void EventDispatcher::handleKey(KeyCode code, bool pressed) {
    if (!enabled_) return;
    DispatchScope scope(*this);
    ScratchLease scratch(*this);
    shownNodesInVisitOrder(*scratch);
    orderedListeners(EventListener::Type::KEYBOARD, *scratch);
    EventKeyboard event(code, pressed);
    for (EventListener* base : scratch->ordered) {
        if (!isOffered(base, scratch->shown, scope)) continue;
        auto* l = static_cast<EventListenerKeyboard*>(base);
        auto& cb = pressed ? l->onKeyPressed : l->onKeyReleased;
        if (cb) cb(code, &event);
    }
}

void EventDispatcher::dispatchCustomEvent(const std::string& eventName) {
    if (!enabled_) return;
    DispatchScope scope(*this);
    ScratchLease scratch(*this);
    shownNodesInVisitOrder(*scratch);
    orderedListeners(EventListener::Type::CUSTOM, *scratch);
    EventCustom event(eventName);
    for (EventListener* base : scratch->ordered) {
        auto* l = static_cast<EventListenerCustom*>(base);
        // The list holds the custom listeners of all names, so the name is compared here, before
        // the costlier check.
        if (l->name_ != eventName || !isOffered(l, scratch->shown, scope)) continue;
        if (l->callback_) l->callback_(&event);
    }
}

}  // namespace engine
