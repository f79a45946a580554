#pragma once
#include "cardgame/cards/attachments/CardAttachment.h"

namespace peaks::cardgame {

// The sandglass: while it runs the card cannot be played. It stands on the card itself.
class SandglassAttachment : public CardAttachment {
public:
    using CardAttachment::CardAttachment;
    void refresh(engine::Node* panel) override;
    // One step down; the glass fades when it runs out.
    void tick();
};

}  // namespace peaks::cardgame
