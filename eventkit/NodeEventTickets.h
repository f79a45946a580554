#pragma once
#include <functional>

#include "core/names/Names.h"
#include "engine/base/Ref.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/scene/Node.h"

namespace engine::ui {
class Text;
}

namespace peaks::eventkit {

// What one event's HUD ticket counter differs in.
struct TicketCounterLook {
    int kind = 0;                      // the card's ticket count it collects (TicketsAttachment)
    PoolSlot layout{};                 // the counter laid on the HUD place
    PoolSlot countNode{};              // the child whose "Text" shows "x<count>"
    PoolSlot flyingTicket{};           // the ticket that flies from a played card
    std::function<bool()> isRunning{};  // shown only while it holds
    std::function<void()> loadPictures{};  // the sheets the counter draws from; may be empty
};

// The HUD counter of one event's tickets taken in the level being played. They count only when
// the level is won, where the event's won panel banks them; a quit loses them.
class NodeEventTickets : public engine::Node {
public:
    ~NodeEventTickets() override;

    // The tickets of this try for a kind; 0 at binding and when a try starts again.
    static int& count(int kind);
    // The counter of the running level's HUD for a kind, or null.
    static NodeEventTickets* current(int kind);
    // A played card's tickets: they count at once and fly to the counter when it is on the HUD.
    static void collect(int kind, const engine::Vec2& world, int n);
    // How long a ticket flies from a point x away from the counter.
    static float flightSeconds(float dx);

    void bindIconNode(engine::Node* placeholder, engine::Node* parent);
    void refreshView();
    void flyTickets(const engine::Vec2& world, int n);

    engine::ui::Text* text() const { return text_; }
    engine::Node* placeholder() const { return place_; }

protected:
    explicit NodeEventTickets(TicketCounterLook look) : look_(std::move(look)) {}

private:
    TicketCounterLook look_;
    engine::Node* place_ = nullptr;
    engine::ui::Text* text_ = nullptr;
    engine::RefPtr<engine::ActionTimeline> timeline_;
};

}  // namespace peaks::eventkit
