#pragma once
#include "cardgame/cards/attachments/CardAttachment.h"

namespace peaks::cardgame {

// A woodpecker on a plain card, hidden while the card is covered.
class WoodpeckerAttachment : public CardAttachment {
public:
    using CardAttachment::CardAttachment;
    void refresh(engine::Node* panel) override;
    // The bird shows itself as the card turns up.
    void show();
};

}  // namespace peaks::cardgame
