/*
 * Creates the three kinds of listener through createWithInit, without registering them; only the
 * custom kind has anything to set up.
 */
#include "engine/events/EventListener.h"

namespace engine {

EventListenerTouchOneByOne* EventListenerTouchOneByOne::create() {
    return createWithInit<EventListenerTouchOneByOne>();
}

EventListenerKeyboard* EventListenerKeyboard::create() { return createWithInit<EventListenerKeyboard>(); }

EventListenerCustom* EventListenerCustom::create(const std::string& eventName,
                                                 std::function<void(EventCustom*)> callback) {
    return createWithInit<EventListenerCustom>(eventName, std::move(callback));
}

// Has no failing case: an empty callback is accepted too, and dispatchCustomEvent passes over it.
bool EventListenerCustom::init(const std::string& eventName, std::function<void(EventCustom*)> callback) {
    name_ = eventName;
    callback_ = std::move(callback);
    return true;
}

}  // namespace engine
