#pragma once

namespace engine {
class Node;
}

namespace peaks::cardgame {

class NodeCard;

// One attachment a card may carry (a sandglass, snow, a bomb...): a component of the card node that
// draws its overlay from the card's words and plays its own steps. The card owns it.
class CardAttachment {
public:
    explicit CardAttachment(NodeCard& card) : card_(card) {}
    virtual ~CardAttachment() = default;
    CardAttachment(const CardAttachment&) = delete;
    CardAttachment& operator=(const CardAttachment&) = delete;

    // Brings the overlay in line with the card's data: made when its word asks for it, gone at 0.
    // `panel` is the card's face panel, null when its layout has none.
    virtual void refresh(engine::Node* panel) = 0;
    // The card's table has gone: what it borrowed from the layouts the process keeps goes back,
    // so the next scene shows it again without building it (the card itself waits in the pool).
    virtual void giveBackLent() {}

protected:
    NodeCard& card_;
};

}  // namespace peaks::cardgame
