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
    EventTouch(EventCode code, std::vector<Touch*> touches) : Event(Type::TOUCH), code_(code), touches_(std::move(touches)) {}
    EventCode getEventCode() const { return code_; }
    const std::vector<Touch*>& getTouches() const { return touches_; }

private:
    EventCode code_;
    std::vector<Touch*> touches_;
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
    explicit EventCustom(std::string name) : Event(Type::CUSTOM), name_(std::move(name)) {}
    const std::string& getEventName() const { return name_; }

private:
    std::string name_;
};

}  // namespace engine
