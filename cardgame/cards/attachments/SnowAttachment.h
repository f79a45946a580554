#pragma once
#include "cardgame/cards/attachments/CardAttachment.h"
#include "engine/layout/ActionTimeline.h"

namespace peaks::cardgame {

// Snow on the card, melting one step a move.
class SnowAttachment : public CardAttachment {
public:
    using CardAttachment::CardAttachment;
    void refresh(engine::Node* panel) override;
    // One step down; true when the last snow went.
    bool tick();

    engine::Node* node = nullptr;
    engine::ActionTimeline* timeline = nullptr;
};

}  // namespace peaks::cardgame
