#pragma once
#include "cardgame/cards/attachments/CardAttachment.h"

namespace peaks::cardgame {

// The wild maker: a clock whose hand runs for its seconds, then the bonus ends.
class WildMakerAttachment : public CardAttachment {
public:
    using CardAttachment::CardAttachment;
    void refresh(engine::Node* panel) override;
    engine::Node* node = nullptr;

private:
    void endTimedBonus();
};

}  // namespace peaks::cardgame
