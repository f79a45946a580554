#pragma once
#include "cardgame/cards/attachments/CardAttachment.h"
#include "engine/layout/ActionTimeline.h"

namespace peaks::cardgame {

// Ice over the card, broken in one blow.
class IceAttachment : public CardAttachment {
public:
    using CardAttachment::CardAttachment;
    void refresh(engine::Node* panel) override;
    void giveBackLent() override;
    void clear();

    engine::Node* node = nullptr;
    engine::ActionTimeline* timeline = nullptr;
};

}  // namespace peaks::cardgame
