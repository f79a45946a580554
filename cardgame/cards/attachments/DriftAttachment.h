#pragma once
#include "cardgame/cards/attachments/CardAttachment.h"

namespace peaks::cardgame {

// The arrow of a number drift: after each move the number goes up (1) or down (2).
class DriftAttachment : public CardAttachment {
public:
    using CardAttachment::CardAttachment;
    void refresh(engine::Node* panel) override;
    void shift();
};

}  // namespace peaks::cardgame
