#pragma once
#include <array>

#include "cardgame/cards/attachments/CardAttachment.h"

namespace peaks::cardgame {

// The event tickets lying on a plain card, one count a kind.
class TicketsAttachment : public CardAttachment {
public:
    using CardAttachment::CardAttachment;
    void refresh(engine::Node* panel) override;
    static constexpr int kKinds = 5;
    // True while no ticket lies on the card.
    bool canTake() const;

    std::array<int, kKinds> counts{};
};

}  // namespace peaks::cardgame
