#pragma once
#include "engine/base/Ref.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/scene/Node.h"

namespace engine::ui {
class Text;
}

namespace peaks::eventkit {

// The countdown clock on an event screen: two hands that turn for ever and the time left. It
// keeps no timer: its owner passes the seconds left when it is built and from its own tick.
class NodeEventTimer : public engine::Node {
public:
    ENGINE_CREATE_FUNC(NodeEventTimer)
    ~NodeEventTimer() override;
    bool init() override;

    // root is the clock's node in the owner's layout (its child timer_spot); the clock joins the
    // owner. A layout without the face keeps its text straight under the root; a clock without
    // hands only counts. Without an owner nothing is bound.
    void bindIconNode(engine::Node* root, engine::Node* owner);
    // The time left as days and a clock; an event that is over (below 0) shows zero.
    void refreshView(int seconds);

    engine::ui::Text* text() const { return text_; }
    engine::Node* slowHand() const { return slow_; }
    engine::Node* fastHand() const { return fast_; }

    static constexpr float kSlowTurn = 20, kFastTurn = 10;

private:
    engine::Node* root_ = nullptr;
    engine::RefPtr<engine::ActionTimeline> timeline_;
    engine::ui::Text* text_ = nullptr;
    engine::Node* slow_ = nullptr;
    engine::Node* fast_ = nullptr;
};

}  // namespace peaks::eventkit
