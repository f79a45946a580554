#pragma once
#include "cardgame/cards/attachments/CardAttachment.h"

namespace peaks::cardgame {

// Flowers over a plain card: while they bloom the card cannot be played.
class FlowersAttachment : public CardAttachment {
public:
    using CardAttachment::CardAttachment;
    void refresh(engine::Node* panel) override;
    void wilt();
};

}  // namespace peaks::cardgame
