#pragma once
#include "engine/base/Ref.h"
#include "engine/base/Types.h"

namespace engine {

// One finger on the surface, in design coordinates (origin bottom left). The
// dispatcher owns it from began to ended or cancelled.
class Touch : public Ref {
public:
    Touch(int id, const Vec2& designPoint) : id_(id), location_(designPoint), previous_(designPoint), start_(designPoint) {}

    // Starts the object over as a new finger down, so a finished touch can be reused.
    void reset(int id, const Vec2& designPoint) {
        id_ = id;
        location_ = previous_ = start_ = designPoint;
    }

    int getId() const { return id_; }
    Vec2 getLocation() const { return location_; }
    Vec2 getPreviousLocation() const { return previous_; }
    Vec2 getStartLocation() const { return start_; }
    // Movement since the previous event of this touch.
    Vec2 getDelta() const { return location_ - previous_; }

    void moveTo(const Vec2& designPoint) {
        previous_ = location_;
        location_ = designPoint;
    }

private:
    int id_;
    Vec2 location_, previous_, start_;
};

}  // namespace engine
