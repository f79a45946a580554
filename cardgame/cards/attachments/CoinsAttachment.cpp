/*
 * Keeps the coins picture in step with the card's coins word: a positive word makes it, 0 removes
 * it and a negative one changes nothing.
 */
#include "cardgame/cards/attachments/CoinsAttachment.h"

#include "cardgame/cards/NodeCard.h"
#include "cardgame/cards/attachments/AttachmentKit.h"
#include "core/StringPool.h"
#include "names/PoolNames.h"

namespace peaks::cardgame {

namespace {
constexpr PoolSlot kName = pool::coins_badge, kLayout = pool::coins_csb;
}

void CoinsAttachment::refresh(engine::Node* panel) {
    attachmentkit::syncAttachment(panel, getPoolString(kName), card_.cardData.coins, kLayout);
}

}  // namespace peaks::cardgame
