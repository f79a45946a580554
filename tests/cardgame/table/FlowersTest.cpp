// Flowers keep a card from playing until a windmill's wind blows them off; they wilt on the card
// before their overlay goes.
#include "cardgame/cards/NodeCard.h"
#include "core/StringPool.h"
#include "names/PoolNames.h"
#include "support/GameNamespaces.h"
#include "support/SpecialTableFixture.h"

namespace {

using specialtable::card;
using specialtable::desk;

engine::Node* overlay(NodeCard* c, PoolSlot name) { return c->getFacePanel()->getChildByName(getPoolString(name)); }

TEST_F(SpecialTable, FlowersRefuseTheMatchUntilTheWindmillBlowsAndThenWilt) {
    // The windmill (1), a 5 in flowers (2) that matches the waste's 4, and a 9 (3).
    LayerCardTable* t = play(desk({card(1, 23, -1, -300, 150), card(2, 0, 4, 0, 150, ",\"fl\":1"), card(3, 2, 8, 300, 150)}));
    ASSERT_NE(t, nullptr);
    NodeCard* flowered = cardById(t, 2);
    ASSERT_NE(overlay(flowered, pool::flowers_badge), nullptr) << "the flowers are drawn";
    const size_t waste = t->model().waste().size();

    press(t, flowered);
    EXPECT_EQ(cardById(t, 2), flowered) << "a card in flowers does not play";
    EXPECT_EQ(t->model().waste().size(), waste) << "nor is the waste spent on it";
    EXPECT_EQ(flowered->cardData.flowers, 1);

    tap(cardById(t, 1)->touchButton);
    EXPECT_FALSE(onTable(t, 1)) << "the windmill leaves at once";
    EXPECT_EQ(flowered->cardData.flowers, 0);
    seconds(2.0f);
    EXPECT_NE(overlay(flowered, pool::flowers_badge), nullptr) << "the flowers still stand in the wind";
    seconds(0.4f);
    EXPECT_NE(flowered->getFacePanel()->getChildByName("NodeEffectFlower"), nullptr) << "they wilt";
    seconds(1.2f);
    EXPECT_EQ(overlay(flowered, pool::flowers_badge), nullptr) << "and are gone";

    press(t, flowered);
    EXPECT_EQ(wasteIds(t).back(), 2) << "the bare card plays";
}

}  // namespace
