#include <string>

#include "cardgame/LevelSession.h"
#include "cardgame/cards/NodeCard.h"
#include "cardgame/layers/LayerWin.h"
#include "support/GameNamespaces.h"
#include "support/TableFixture.h"

namespace {

struct AddCase {
    const char* name;
    int type;
    bool tapped;  // tapped while uncovered, else uncovered by the play of the plain card on it
    int minAdded, maxAdded;
};

class AddCards : public TableTest, public ::testing::WithParamInterface<AddCase> {
protected:
    // The win cascade has ended (at this level the piggy bank's collect popup may come first).
    bool won() const { return scene_->gameLayer->table->winReached; }
};

// A plain 4 (id 1) and the add-cards card (id 2); the add-cards card lies under the 4 unless it is
// to be tapped. Two stock cards, the first of them drawn at the deal.
std::string desk(const AddCase& c) {
    const std::string cover = c.tapped ? "" : ",\"o\":[1]";
    return "[{\"id\":1,\"t\":0,\"special\":{\"num\":4},\"x\":-100,\"y\":100,\"z\":2},"
           "{\"id\":2,\"t\":" + std::to_string(c.type) + ",\"special\":{\"num\":3},\"x\":100,\"y\":0,\"z\":1" + cover + "}]";
}

TEST_P(AddCards, PayTheirCardsIntoTheStockAndLeaveTheTable) {
    const AddCase& c = GetParam();
    writeLevel(30, levelJson(desk(c), 2));
    LayerCardTable* t = start(30);
    ASSERT_NE(t, nullptr);
    NodeCard* adder = cardById(t, 2);
    NodeCard* four = cardById(t, 1);
    ASSERT_NE(adder, nullptr);
    const int promised = adder->cardData.num;  // the dice threw its own number
    ASSERT_EQ(stockNodes(t).size(), 1u);

    if (c.tapped) {
        t->onCardTapped(adder);
    } else {
        wasteNodes(t).back()->setNumberAndSuit(3, 0);
        t->onCardTapped(four);
    }
    settle(t);
    for (int i = 0; i < 60 * 10 && (t->pendingSteps() > 0 || !won()) && !c.tapped; ++i) frames(1);

    const int added = static_cast<int>(t->model().stock.size()) - 1;
    if (c.type == CardType::AddRand) { EXPECT_EQ(added, promised) << c.name; }
    EXPECT_GE(added, c.minAdded) << c.name;
    EXPECT_LE(added, c.maxAdded) << c.name;
    EXPECT_EQ(cardById(t, 2), nullptr) << c.name << ": the card left the table";
    EXPECT_EQ(LevelSession::get().isForbid, c.tapped ? 0 : 1) << c.name;
    if (c.tapped) {
        EXPECT_EQ(tableNodes(t).size(), 1u) << c.name;
        for (NodeCard* s : stockNodes(t)) EXPECT_EQ(s->getPosition().y, -247.0f) << c.name << ": every card reached the stock";
    } else {
        // The add-cards card was the last on the table: leaving it ends the level.
        EXPECT_TRUE(won()) << c.name;
        EXPECT_EQ(LevelSession::get().leftCardsCount, 1 + added) << c.name;
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, AddCards,
                         ::testing::Values(AddCase{"add number", CardType::AddNum, false, 3, 3},
                                           AddCase{"dice", CardType::AddRand, false, 1, 6},
                                           AddCase{"three cards uncovered", CardType::Add3, false, 3, 4},
                                           AddCase{"three cards tapped", CardType::Add3, true, 3, 4},
                                           AddCase{"three cards kind 33 tapped", CardType::Add3D, true, 3, 4}),
                         [](const auto& info) {
                             std::string n = info.param.name;
                             for (char& ch : n)
                                 if (ch == ' ') ch = '_';
                             return n;
                         });

// A second insert of three cards while the first three are still on their way: every stock card
// ends whole on its slot, none left shrunk to nothing (which no tap could reach).
TEST_F(TableTest, TwoThreeCardInsertsLeaveEveryStockCardWhole) {
    writeLevel(40, levelJson("[{\"id\":1,\"t\":0,\"special\":{\"num\":4},\"x\":0,\"y\":100}]", 3));
    LayerCardTable* t = start(40);
    ASSERT_NE(t, nullptr);
    t->addThreeCardsToStock();
    seconds(0.5f);
    t->addThreeCardsToStock();
    settle(t);
    seconds(4.0f);
    ASSERT_GE(stockNodes(t).size(), 8u);
    for (NodeCard* card : stockNodes(t)) EXPECT_FLOAT_EQ(card->getScale(), 1.0f) << card->cardData.id;
}

}  // namespace
