#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/Ref.h"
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
    using ShownNodes = std::unordered_map<const Node*, size_t>;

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
    ShownNodes shownNodesInVisitOrder() const;
    std::vector<EventListener*> orderedListeners(EventListener::Type type, const ShownNodes& shown) const;
    bool isOffered(const EventListener* l, const ShownNodes& shown, const DispatchScope& scope) const;
    void dispatchTouches(EventTouch& event);
    // Unregisters and takes the listener off the list; the reference goes into `out`.
    void unlink(EventListener* l, std::vector<EventListener*>& out);
    void releaseAll(std::vector<EventListener*>& gone);
    void releaseRemoved();
    void setPausedForTarget(const Node* node, bool paused);

    // In the order they were added (rising sequence numbers).
    std::vector<EventListener*> listeners_;
    // The node-bound ones again, by node, so a node's pause, resume and removal touch only its own.
    std::unordered_map<const Node*, std::vector<EventListener*>> byNode_;
    // Removed while a dispatch was running: kept alive until the outermost one ends.
    std::vector<EventListener*> removedDuringDispatch_;
    int dispatching_ = 0;
    uint64_t nextSeq_ = 0;
    bool enabled_ = true;
    std::map<int, RefPtr<Touch>> activeTouches_;
};

}  // namespace engine
