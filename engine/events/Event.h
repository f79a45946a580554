#pragma once
#include <string>
#include <vector>

#include "engine/events/KeyCode.h"
#include "engine/events/Touch.h"

namespace engine {

// Events live on the dispatcher's stack for the length of one dispatch.
class Event {
public:
    enum class Type { TOUCH, KEYBOARD, CUSTOM };
    virtual ~Event() = default;
    Type getType() const { return type_; }

protected:
    explicit Event(Type t) : type_(t) {}

private:
    Type type_;
};

class EventTouch : public Event {
public:
    enum class EventCode { BEGAN, MOVED, ENDED, CANCELLED };
    // The list is the dispatcher's and outlives the event.
    EventTouch(EventCode code, const std::vector<Touch*>& touches) : Event(Type::TOUCH), code_(code), touches_(touches) {}
    EventCode getEventCode() const { return code_; }
    const std::vector<Touch*>& getTouches() const { return touches_; }

private:
    EventCode code_;
    const std::vector<Touch*>& touches_;
};

class EventKeyboard : public Event {
public:
    using KeyCode = engine::KeyCode;
    EventKeyboard(KeyCode code, bool pressed) : Event(Type::KEYBOARD), code_(code), pressed_(pressed) {}
    KeyCode getKeyCode() const { return code_; }
    bool isPressed() const { return pressed_; }

private:
    KeyCode code_;
    bool pressed_;
};

class EventCustom : public Event {
public:
    // The name is the dispatcher's caller's and outlives the event.
    explicit EventCustom(const std::string& name) : Event(Type::CUSTOM), name_(name) {}
    const std::string& getEventName() const { return name_; }

private:
    const std::string& name_;
};

}  // namespace engine
