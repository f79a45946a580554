#pragma once
#include "cardgame/cards/attachments/CardAttachment.h"
#include "engine/layout/ActionTimeline.h"

namespace peaks::cardgame {

// The two faces of a two-faced card; a flip shows the other one and gives the card its number.
class TwoFacesAttachment : public CardAttachment {
public:
    using CardAttachment::CardAttachment;
    void refresh(engine::Node* panel) override;
    void flip();

    engine::Node* node = nullptr;
    engine::ActionTimeline* timeline = nullptr;
    bool secondFaceUp = false;
};

}  // namespace peaks::cardgame
