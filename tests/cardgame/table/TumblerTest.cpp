#include <string>

#include "cardgame/LevelSession.h"
#include "cardgame/cards/NodeCard.h"
#include "support/GameNamespaces.h"
#include "support/TableFixture.h"

namespace {

struct TumblerCase {
    const char* name;
    int catches;     // "tu": odd black, even red
    int playedSuit;  // of the played 4: 0 and 1 red, 2 and 3 black
    int catchesLeft;
    bool leaves;
};

class Tumbler : public TableTest, public ::testing::WithParamInterface<TumblerCase> {};

// A free 4 (id 1) is played; the tumbler (id 2) is free beside it.
TEST_P(Tumbler, CatchesPlayedCardsOfItsColourAndLeavesAfterItsLast) {
    const TumblerCase& c = GetParam();
    writeLevel(40, levelJson("[{\"id\":1,\"t\":" + std::to_string(c.playedSuit) +
                                 ",\"special\":{\"num\":4},\"x\":-100,\"y\":100},"
                                 "{\"id\":2,\"t\":2,\"special\":{\"num\":9},\"x\":100,\"y\":100,\"tu\":" +
                                 std::to_string(c.catches) + "}]",
                             3));
    LayerCardTable* t = start(40);
    ASSERT_NE(t, nullptr);
    NodeCard* tumbler = tableNodes(t).back();
    NodeCard* four = tableNodes(t).front();
    wasteNodes(t).back()->setNumberAndSuit(3, 0);
    t->onCardTapped(four);
    settle(t);
    EXPECT_EQ(wasteNodes(t).back(), four) << c.name << ": the caught card still reaches the waste";
    EXPECT_EQ(four->getScale(), 1.0f) << c.name;
    if (c.leaves) {
        EXPECT_TRUE(t->model().table.empty()) << c.name;
        EXPECT_TRUE(t->winReached) << c.name << ": a table the tumbler empties ends the level";
    } else {
        ASSERT_EQ(tableNodes(t).size(), 1u) << c.name;
        EXPECT_EQ(tumbler->cardData.tumbler, c.catchesLeft) << c.name;
    }
}

INSTANTIATE_TEST_SUITE_P(Colours, Tumbler,
                         ::testing::Values(TumblerCase{"red_catches_red", 2, 0, 1, false},
                                           TumblerCase{"black_last_catch", 1, 3, 0, true},
                                           TumblerCase{"black_lets_red_pass", 3, 1, 3, false},
                                           TumblerCase{"red_lets_black_pass", 4, 2, 4, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The tumbler leaves the table under the loop that found it: the card after it in table order
// keeps its picture and still plays, and the leaving tumbler takes no tap meant for it.
TEST_F(TableTest, TheCardAfterALeavingTumblerKeepsItsPictureAndPlays) {
    writeLevel(40, levelJson("[{\"id\":1,\"t\":3,\"special\":{\"num\":4},\"x\":-200,\"y\":100},"
                             "{\"id\":2,\"t\":2,\"special\":{\"num\":9},\"x\":0,\"y\":100,\"z\":5,\"tu\":1},"
                             "{\"id\":3,\"t\":0,\"special\":{\"num\":5},\"x\":0,\"y\":100}]",
                             3));
    LayerCardTable* t = start(40);
    ASSERT_NE(t, nullptr);
    wasteNodes(t).back()->setNumberAndSuit(3, 0);
    t->onCardTapped(cardById(t, 1));
    frames(2);
    ASSERT_EQ(t->model().table.size(), 1u) << "the tumbler took its last catch and left";
    NodeCard* five = t->nodeOf(t->model().table.front());
    ASSERT_NE(five, nullptr) << "the card after the tumbler still has its picture";
    EXPECT_EQ(five->cardData.id, 3);
    seconds(0.6f);  // the 4 has landed; the tumbler plays its leaving for 2 s more, over the 5
    tap(five->touchButton);
    settle(t);
    EXPECT_TRUE(t->model().table.empty());
    EXPECT_EQ(wasteNodes(t).back(), five);
}

}  // namespace
