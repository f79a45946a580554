#pragma once
#include "cardgame/cards/attachments/CardAttachment.h"
#include "engine/layout/ActionTimeline.h"

namespace peaks::cardgame {

// The lock of a locked card; it opens to the number and suit of the waste card.
class LockAttachment : public CardAttachment {
public:
    using CardAttachment::CardAttachment;
    void refresh(engine::Node* panel) override;
    void unlock(int suit, int number);

    engine::Node* node = nullptr;
    engine::ActionTimeline* timeline = nullptr;
};

}  // namespace peaks::cardgame
