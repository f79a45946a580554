#pragma once
#include "cardgame/cards/attachments/CardAttachment.h"
#include "engine/layout/ActionTimeline.h"

namespace peaks::cardgame {

// The countdown badge: it counts the moves down and starts over from its first value.
class CountdownAttachment : public CardAttachment {
public:
    using CardAttachment::CardAttachment;
    void refresh(engine::Node* panel) override;
    // One step down; true when it ran out and starts over.
    bool tick();
    void clear();

    engine::Node* node = nullptr;
    engine::ActionTimeline* timeline = nullptr;
    engine::Node* text = nullptr;
    int start = 0;
};

}  // namespace peaks::cardgame
