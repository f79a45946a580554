#include <functional>
#include <string>

#include "cardgame/LevelSession.h"
#include "cardgame/cards/NodeCard.h"
#include "support/GameNamespaces.h"
#include "support/TableFixture.h"

namespace {

struct SpendCase {
    const char* name;
    const char* mark;                        // level-file words of the matching card
    std::function<void(CardData&)> setUp;    // run-time words set after the deal
    std::function<int(const CardData&)> word;
    int after;
    bool leaves;  // the card leaves the table (a defused bomb)
};

class Spend : public TableTest, public ::testing::WithParamInterface<SpendCase> {};

// The matching card (id 1, a 4) carries the attachment; a 9 (id 2) lies under it.
TEST_P(Spend, TheWasteTopBreaksOneAttachmentAndTheCardStays) {
    const SpendCase& c = GetParam();
    writeLevel(40, levelJson(std::string("[{\"id\":1,\"t\":0,\"special\":{\"num\":4},\"x\":0,\"y\":100,\"z\":2") +
                                 (*c.mark ? "," : "") + c.mark +
                                 "},{\"id\":2,\"t\":2,\"special\":{\"num\":9},\"x\":0,\"y\":0,\"z\":1,\"o\":[1]}]",
                             3));
    LayerCardTable* t = start(40);
    ASSERT_NE(t, nullptr);
    NodeCard* card = cardById(t, 1);
    ASSERT_NE(card, nullptr);
    if (c.setUp) c.setUp(card->cardData);
    wasteNodes(t).back()->setNumberAndSuit(3, 0);
    ASSERT_TRUE(t->canPlay(card));

    t->onCardTapped(card);
    settle(t);
    EXPECT_EQ(c.word(card->cardData), c.after) << c.name;
    EXPECT_EQ(cardById(t, 1) != nullptr, !c.leaves) << c.name;
    EXPECT_EQ(cardById(t, 2)->coverIds.empty(), c.leaves) << c.name << ": only a leaving card uncovers";
    // The only waste card was spent, so the next stock card was drawn; a spend is no play.
    EXPECT_EQ(t->model().waste().size(), 1u) << c.name;
    EXPECT_EQ(t->model().stock.size(), 1u) << c.name;
    EXPECT_EQ(t->model().tableMoves, 0) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Attachments, Spend,
    ::testing::Values(
        SpendCase{"wheat", "\"l\":1", nullptr, [](const CardData& d) { return d.wheat; }, 0, false},
        SpendCase{"leaves", "\"cl\":2", nullptr, [](const CardData& d) { return d.leaves; }, 1, false},
        SpendCase{"countdown", "\"h\":3", nullptr, [](const CardData& d) { return d.countdown; }, 0, false},
        SpendCase{"ice", "", [](CardData& d) { d.ice = 1; }, [](const CardData& d) { return d.ice; }, 0, false},
        SpendCase{"stone", "", [](CardData& d) { d.stone = 2; }, [](const CardData& d) { return d.stone; }, 1, false},
        SpendCase{"bomb", "\"b\":5", nullptr, [](const CardData& d) { return d.bomb; }, 5, true}),
    [](const auto& info) { return std::string(info.param.name); });

// A locked card takes the number and suit of the waste top; the waste keeps its card.
TEST_F(TableTest, ALockedCardOpensToTheWasteTopCard) {
    writeLevel(40, levelJson("[{\"id\":1,\"t\":31,\"special\":{\"num\":4},\"x\":0,\"y\":100}]", 3));
    LayerCardTable* t = start(40);
    ASSERT_NE(t, nullptr);
    NodeCard* locked = tableNodes(t).front();
    ASSERT_EQ(locked->cardData.lock, 1);
    wasteNodes(t).back()->setNumberAndSuit(6, 2);
    t->onCardTapped(locked);
    settle(t);
    EXPECT_EQ(locked->cardData.lock, 0);
    EXPECT_EQ(locked->cardData.num, 6);
    EXPECT_EQ(locked->cardData.type, 2);
    EXPECT_EQ(t->model().waste().size(), 1u);
    EXPECT_EQ(LevelSession::get().isForbid, 0);
}

}  // namespace
