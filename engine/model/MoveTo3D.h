#pragma once
#include "engine/actions/ActionInterval.h"
#include "engine/base/Types.h"

namespace engine {

// Moves a camera to a 3D position in a straight line; other nodes move in x and y.
class MoveTo3D : public ActionInterval {
public:
    static MoveTo3D* create(float d, const Vec3& position);
    bool init(float d, const Vec3& position);
    MoveTo3D* clone() const override;
    MoveTo3D* reverse() const override { return nullptr; }
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    Vec3 end_, start_;
};

}  // namespace engine
