#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/SmallPool.h"
#include "engine/base/Types.h"
#include "engine/events/Event.h"
#include "engine/events/EventListener.h"

namespace engine {

class Node;

// Delivers touches, keys and custom events to listeners. Order of a dispatch:
// fixed priorities below zero (lowest first), then listeners bound to nodes, front
// to back in draw order (the reverse of the visit order: local z, order of arrival,
// nesting), then fixed priorities of zero and above. Equal places keep the order in
// which listeners were added.
//
// A node-bound listener is offered an event only while its node is running, shown
// (with every ancestor) in the running scene and not paused, and the listener is
// enabled. For a claimed touch, moved/ended/cancelled follow the claimant even when
// its node was hidden meanwhile, so a pressed widget can restore its look.
//
// Listeners may be added or removed from inside a callback: a new one waits for the
// next event, a removed one is offered nothing more.
//
// Once warm, a dispatch allocates nothing of its own: its lists live in scratch kept per
// nesting depth (a callback may dispatch again), and finished touches are kept for reuse.
class EventDispatcher {
public:
    EventDispatcher() = default;
    ~EventDispatcher();
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;

    // Both ignore a null or already registered listener (and a null node).
    void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
    void addEventListenerWithFixedPriority(EventListener* listener, int fixedPriority);
    void removeEventListener(EventListener* listener);
    void removeEventListenersForTarget(Node* node);
    // How many listeners are bound to the node.
    size_t listenerCountFor(const Node* node) const;
    // The same for many nodes at once (sorted by address), in one pass over the listeners.
    void removeEventListenersForTargets(const std::vector<const void*>& sortedNodes);
    void removeAllEventListeners();
    // Node::pause and Node::resume call these for the node's own listeners.
    void pauseEventListenersForTarget(Node* node);
    void resumeEventListenersForTarget(Node* node);

    // While disabled every event is dropped.
    void setEnabled(bool on) { enabled_ = on; }
    bool isEnabled() const { return enabled_; }

    void dispatchCustomEvent(const std::string& eventName);

    // Touches in design coordinates. ids and points pair up; a began for an id that is
    // down, or a later phase for an id that is not, is ignored.
    void handleTouches(EventTouch::EventCode code, const std::vector<int>& ids, const std::vector<Vec2>& designPoints);
    void injectTouchBegan(int id, const Vec2& designPoint);
    void injectTouchMoved(int id, const Vec2& designPoint);
    void injectTouchEnded(int id, const Vec2& designPoint);
    void injectTouchCancelled(int id, const Vec2& designPoint);
    // The same in frame-buffer pixels (origin top left), mapped through the director's view.
    void handleFrameTouches(EventTouch::EventCode code, const std::vector<int>& ids, const std::vector<Vec2>& pixels);
    // A touch began and then ended at one frame-buffer pixel.
    void injectFrameTap(const Vec2& pixel, int id = 0);

    void handleKey(KeyCode code, bool pressed);

private:
    // The shown nodes of the running scene with their place in visit order, sorted by node.
    struct ShownNodes {
        std::vector<std::pair<const Node*, size_t>> byNode;
        // The node's place; null when it is not shown.
        const size_t* find(const Node* n) const;
    };
    struct Keyed {
        EventListener* l;
        int group;
        long long key;
        uint64_t seq;
    };
    // The lists of one dispatch, kept from event to event so their room is reused.
    struct Scratch {
        ShownNodes shown;
        std::vector<const Node*> kids;
        std::vector<Keyed> keyed;
        std::vector<EventListener*> ordered;
        std::vector<Touch*> touches;
        std::vector<RefPtr<Touch>> held;
        std::vector<Vec2> points;
    };
    // Lends the scratch of the next depth for as long as it lives.
    class ScratchLease {
    public:
        explicit ScratchLease(EventDispatcher& d);
        ~ScratchLease();
        ScratchLease(const ScratchLease&) = delete;
        ScratchLease& operator=(const ScratchLease&) = delete;
        Scratch& operator*() const { return *s_; }
        Scratch* operator->() const { return s_; }

    private:
        EventDispatcher& d_;
        Scratch* s_;
    };

    // One dispatch works on a copy of the list taken at its start; listeners added
    // later carry a higher sequence number and are left out of it.
    struct DispatchScope {
        explicit DispatchScope(EventDispatcher& d) : d_(d), firstNewSeq(d.nextSeq_) { ++d_.dispatching_; }
        ~DispatchScope() {
            if (--d_.dispatching_ == 0) d_.releaseRemoved();
        }
        EventDispatcher& d_;
        uint64_t firstNewSeq;
    };

    void addListener(EventListener* listener);
    // Fills s.shown (s.kids is the walk's stack).
    void shownNodesInVisitOrder(Scratch& s) const;
    // Fills s.ordered from s.shown.
    void orderedListeners(EventListener::Type type, Scratch& s) const;
    bool isOffered(const EventListener* l, const ShownNodes& shown, const DispatchScope& scope) const;
    void dispatchTouches(EventTouch& event);
    void touchesAt(EventTouch::EventCode code, const int* ids, const Vec2* designPoints, size_t n);
    void frameTouchesAt(EventTouch::EventCode code, const int* ids, const Vec2* pixels, size_t n);
    Touch* newTouch(int id, const Vec2& designPoint);
    // Lists of listeners made and dropped as nodes come and go take pool room.
    using ListenerList = std::vector<EventListener*, smallpool::Allocator<EventListener*>>;
    // Unregisters and takes the listener off the list; the reference goes into `out`.
    void unlink(EventListener* l, ListenerList& out);
    void releaseAll(ListenerList& gone);
    void releaseRemoved();
    void setPausedForTarget(const Node* node, bool paused);

    // In the order they were added (rising sequence numbers).
    std::vector<EventListener*> listeners_;
    // The node-bound ones again, by node, so a node's pause, resume and removal touch only its own.
    std::unordered_map<const Node*, ListenerList, std::hash<const Node*>, std::equal_to<const Node*>,
                       smallpool::Allocator<std::pair<const Node* const, ListenerList>>>
        byNode_;
    // Removed while a dispatch was running: kept alive until the outermost one ends.
    std::vector<EventListener*> removedDuringDispatch_;
    int dispatching_ = 0;
    uint64_t nextSeq_ = 0;
    bool enabled_ = true;
    // The touches that are down, by id.
    std::vector<std::pair<int, RefPtr<Touch>>> activeTouches_;
    // Finished touches, reused for the next finger down once nothing else holds them.
    std::vector<RefPtr<Touch>> spareTouches_;
    std::vector<std::unique_ptr<Scratch>> scratch_;
    size_t scratchInUse_ = 0;
};

}  // namespace engine
