#pragma once
#include "engine/base/Ref.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/scene/Node.h"

namespace engine::ui {
class Text;
}

namespace peaks::store {

// The HUD counter of the treasure express tickets collected in the level being played. They
// count only when the level is won, where the won panel banks them.
class NodeTreasureExpressTicket : public engine::Node {
public:
    ENGINE_CREATE_FUNC(NodeTreasureExpressTicket)
    // The tickets of this try; 0 at binding and when a try starts again.
    static int& count();

    // Shown only while the express runs.
    void bindIconNode(engine::Node* placeholder, engine::Node* parent);
    void refreshView();
    // A played card's tickets fly from its world position to the counter; they count at once.
    void addTickets(const engine::Vec2& world, int n);
    engine::ui::Text* text() const { return text_; }
    engine::Node* placeholder() const { return place_; }
    // The counter of the running level's HUD, or null.
    static NodeTreasureExpressTicket* current();
    ~NodeTreasureExpressTicket() override;

    // How long a ticket flies from a point x away from the counter.
    static float flightSeconds(float dx);

private:
    engine::Node* place_ = nullptr;
    engine::ui::Text* text_ = nullptr;
    engine::RefPtr<engine::ActionTimeline> timeline_;
};

}  // namespace peaks::store
