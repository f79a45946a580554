/*
 * Plays one move on a small table and checks how far it moves a mark's value on one card. Each row
 * of the table of cases is run twice, once with a play and once with a draw, on a fresh level
 * built from the row's mark and cover. A separate test follows a countdown to zero, through the
 * loss of a stock card and the restart of its count.
 */
#include <functional>
#include <string>

#include "cardgame/LevelSession.h"
#include "cardgame/cards/NodeCard.h"
#include "support/GameNamespaces.h"
#include "support/TableFixture.h"

namespace {

struct TickCase {
    const char* name;
    const char* mark;  // the level-file words of the marked card
    bool covered;      // a plain card lies on the marked card
    std::function<int(const CardData&)> word;
    // Expected values at the deal, after a play and after a draw, each counted from the deal: a
    // free sandglass has 2, 1, 2, so a play ticks it and a draw does not.
    int dealt, afterPlay, afterDraw;
};

// A free 4 to play (id 1), the marked card (id 2) and a free 9 (id 3) that may lie on it.
std::string desk(const TickCase& c) {
    // The mark is pasted in as raw JSON, so it needs its own quotes and no trailing comma. Card 1
    // must stay first in the list, since the play taps the front table node.
    return std::string("[{\"id\":1,\"t\":0,\"special\":{\"num\":4},\"x\":-200,\"y\":100,\"z\":2},") +
           "{\"id\":2,\"t\":1,\"special\":{\"num\":5},\"x\":0,\"y\":0,\"z\":1," + c.mark +
           (c.covered ? ",\"o\":[3]" : "") + "},{\"id\":3,\"t\":2,\"special\":{\"num\":9},\"x\":0,\"y\":100,\"z\":2}]";
}

class Ticks : public TableTest, public ::testing::WithParamInterface<TickCase> {
protected:
    NodeCard* marked(LayerCardTable* t) {
        for (NodeCard* c : tableNodes(t))
            if (c->cardData.id == 2) return c;
        return nullptr;
    }
    void checkTicks(bool play) {
        const TickCase& c = GetParam();
        writeLevel(40, levelJson(desk(c), 3));
        LayerCardTable* t = start(40);
        ASSERT_NE(t, nullptr);
        NodeCard* card = marked(t);
        ASSERT_NE(card, nullptr);
        // Checked before the move, so that a mark the level failed to load is not taken for a
        // tick.
        ASSERT_EQ(c.word(card->cardData), c.dealt) << c.name;
        if (play) {
            // Puts a 3 on top of the waste so that the tapped 4 can be played whatever was dealt.
            wasteNodes(t).back()->setNumberAndSuit(3, 0);
            t->onCardTapped(tableNodes(t).front());
        } else {
            t->onCardTapped(stockNodes(t).front());
        }
        settle(t);
        EXPECT_EQ(c.word(card->cardData), play ? c.afterPlay : c.afterDraw) << c.name;
    }
};

TEST_P(Ticks, APlayTicksEveryMark) { checkTicks(true); }

TEST_P(Ticks, ADrawTicksOnlyCountdownsBombsAndDrifts) { checkTicks(false); }

int countdown(const CardData& d) { return d.countdown; }
int sandglass(const CardData& d) { return d.sandglass; }
int snow(const CardData& d) { return d.snow; }
int medusa(const CardData& d) { return d.medusa; }
int bomb(const CardData& d) { return d.bomb; }
// A drift has no counter here: it shows in the card's number, 5 to 6 for var 1 and 5 to 4 for var
// 2.
int number(const CardData& d) { return d.num; }

INSTANTIATE_TEST_SUITE_P(
    Marks, Ticks,
    ::testing::Values(TickCase{"countdown", "\"h\":3", false, countdown, 3, 2, 2},
                      TickCase{"covered countdown", "\"h\":3", true, countdown, 3, 3, 3},
                      TickCase{"sandglass", "\"s\":2", false, sandglass, 2, 1, 2},
                      TickCase{"covered sandglass", "\"s\":2", true, sandglass, 2, 2, 2},
                      TickCase{"covered snow", "\"sf\":2", true, snow, 2, 1, 2},
                      TickCase{"medusa", "\"st\":2", false, medusa, 2, 1, 2},
                      TickCase{"bomb", "\"b\":3", false, bomb, 3, 2, 2},
                      TickCase{"covered bomb", "\"b\":3", true, bomb, 3, 3, 3},
                      TickCase{"drift up", "\"var\":1", false, number, 5, 6, 6},
                      TickCase{"drift down", "\"var\":2", false, number, 5, 4, 4}),
    [](const auto& info) {
        // GoogleTest allows no spaces in parameter names, so "covered snow" becomes covered_snow.
        std::string n = info.param.name;
        for (char& ch : n)
            if (ch == ' ') ch = '_';
        return n;
    });

// A countdown that runs out costs the stock its front card; one that runs out on an empty
// stock costs nothing.
TEST_F(TableTest, ARunOutCountdownTakesTheFrontStockCard) {
    writeLevel(40, levelJson("[{\"id\":1,\"t\":0,\"special\":{\"num\":4},\"x\":-200,\"y\":100},"
                             "{\"id\":2,\"t\":1,\"special\":{\"num\":9},\"x\":0,\"y\":0,\"h\":1}]",
                             3));
    LayerCardTable* t = start(40);
    ASSERT_NE(t, nullptr);
    ASSERT_EQ(t->model().stock.size(), 2u);
    t->onCardTapped(stockNodes(t).front());  // the draw ticks the countdown to 0
    // The taken card leaves with a burst over the table (a missing layout would show nothing).
    bool burst = false;
    // Looks after every frame, up to 120, and before the table settles, so that a short-lived
    // burst is caught.
    for (int i = 0; i < 120 && !burst; ++i) {
        frames(1);
        for (engine::Node* child : t->getChildren())
            burst = burst || (child->getLocalZOrder() == 100 && child->getName() == "effect" && !child->getChildren().empty());
    }
    EXPECT_TRUE(burst) << "the taken card's burst";
    settle(t);
    EXPECT_TRUE(t->model().stock.empty()) << "one card drawn, one taken by the alarm";
    // Card 2 is the last in the level and the draw leaves both table cards in place, so the back
    // node is the countdown, reset to its dealt 1.
    EXPECT_EQ(tableNodes(t).back()->cardData.countdown, 1) << "the countdown starts over";
}

}  // namespace
