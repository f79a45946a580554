#pragma once
#include "cardgame/cards/attachments/CardAttachment.h"

namespace peaks::cardgame {

// Up to three leaves over the card, blown off one by one.
class LeavesAttachment : public CardAttachment {
public:
    using CardAttachment::CardAttachment;
    void refresh(engine::Node* panel) override;
    void removeOne();

    engine::Node* node = nullptr;

private:
    void showLeaves(int count);
};

}  // namespace peaks::cardgame
