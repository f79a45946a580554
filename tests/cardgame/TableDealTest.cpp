#include <gtest/gtest.h>

#include "cardgame/cards/NodeCard.h"
#include "support/GameNamespaces.h"
#include "support/TableFixture.h"

namespace {

using TableDeal = TableTest;

// Card 1 has a type the factory makes no card for; card 2 lies under it, and card 3 names a card
// the desk does not hold.
TEST_F(TableDeal, OnlyDealtCardsCoverSoTheDeskCanStillBeCleared) {
    writeLevel(1, levelJson("[{\"id\":1,\"t\":4,\"special\":{\"num\":4},\"z\":2},"
                            "{\"id\":2,\"t\":0,\"special\":{\"num\":4},\"x\":-100,\"z\":1,\"o\":[1]},"
                            "{\"id\":3,\"t\":2,\"special\":{\"num\":6},\"x\":100,\"z\":1,\"o\":[99]}]",
                            3));
    LayerCardTable* t = start(1);
    ASSERT_NE(t, nullptr);
    ASSERT_EQ(tableNodes(t).size(), 2u);
    EXPECT_EQ(cardById(t, 1), nullptr);
    NodeCard* four = cardById(t, 2);
    NodeCard* six = cardById(t, 3);
    ASSERT_NE(four, nullptr);
    ASSERT_NE(six, nullptr);
    EXPECT_TRUE(four->coverIds.empty());
    EXPECT_TRUE(six->coverIds.empty());
    EXPECT_EQ(four->cardData.coverIds, std::vector<int>{1});  // the file's list is kept as read

    t->onCardTapped(four);  // 4 on the scripted 5
    settle(t);
    EXPECT_EQ(wasteNodes(t).back(), four);
    EXPECT_EQ(tableNodes(t).size(), 1u);
}

}  // namespace
