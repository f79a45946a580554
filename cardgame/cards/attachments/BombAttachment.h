#pragma once
#include "cardgame/cards/attachments/CardAttachment.h"

namespace peaks::cardgame {

// A bomb counting the moves down; the level is lost when it reaches 0.
class BombAttachment : public CardAttachment {
public:
    using CardAttachment::CardAttachment;
    void refresh(engine::Node* panel) override;
    void tick();
};

}  // namespace peaks::cardgame
