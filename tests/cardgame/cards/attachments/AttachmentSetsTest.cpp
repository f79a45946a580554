#include "cardgame/cards/NodeCardNormal.h"
#include "cardgame/cards/attachments/BombAttachment.h"
#include "cardgame/cards/attachments/LockAttachment.h"
#include "cardgame/cards/attachments/SnowAttachment.h"
#include "support/CardFixture.h"
#include "support/GameNamespaces.h"

namespace {

// Every card carries the base attachments; only a plain card has its own, and only while it shows
// a suit (a locked card shows its lock alone until it opens).
TEST_F(CardTest, AttachmentsBelongToTheCardsThatShowThem) {
    CardData d = plain(4, 2);
    d.bomb = 3;
    d.snow = 2;
    auto* card = make<NodeCardNormal>(d);
    ASSERT_NE(card->attachment<SnowAttachment>(), nullptr);
    EXPECT_NE(card->attachment<SnowAttachment>()->node, nullptr);
    EXPECT_NE(card->getFacePanel()->getChildByName("bomb"), nullptr);

    NodeCard* dice = makeKind("AddRand", d);
    ASSERT_NE(dice, nullptr);
    EXPECT_NE(dice->attachment<SnowAttachment>(), nullptr);
    EXPECT_EQ(dice->attachment<BombAttachment>(), nullptr) << "a bomb lies on plain cards only";

    CardData locked = plain(4, CardType::Locked);
    locked.lock = 1;
    locked.bomb = 3;
    auto* lockedCard = make<NodeCardNormal>(locked);
    EXPECT_NE(lockedCard->attachment<LockAttachment>()->node, nullptr);
    EXPECT_EQ(lockedCard->getFacePanel()->getChildByName("bomb"), nullptr);

    lockedCard->attachment<LockAttachment>()->unlock(2, 7);
    seconds(0.5f);
    EXPECT_EQ(lockedCard->cardData.type, 2);
    EXPECT_NE(lockedCard->getFacePanel()->getChildByName("bomb"), nullptr) << "the opened card shows the rest";
}

}  // namespace
