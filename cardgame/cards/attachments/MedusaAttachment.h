#pragma once
#include "cardgame/cards/attachments/CardAttachment.h"

namespace peaks::cardgame {

// The medusa badge: its ticks, then the stone the card turns into and its marks.
class MedusaAttachment : public CardAttachment {
public:
    using CardAttachment::CardAttachment;
    void refresh(engine::Node* panel) override;
    void tick();
    // One spent card on a stone.
    void tickStone();
    void playStoneEffect();

private:
    void stoneEffect();
};

}  // namespace peaks::cardgame
