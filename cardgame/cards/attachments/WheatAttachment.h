#pragma once
#include "cardgame/cards/attachments/CardAttachment.h"

namespace peaks::cardgame {

// Wheat over a plain card; a tap blasts it away.
class WheatAttachment : public CardAttachment {
public:
    using CardAttachment::CardAttachment;
    void refresh(engine::Node* panel) override;
    void clear();
};

}  // namespace peaks::cardgame
