// An add-cards card that another effect takes while it is leaving: the sun that runs out in the
// same play takes it off the scene before it has paid its cards. It still pays them, and the
// level ends once the table is empty.
#include "cardgame/LevelSession.h"
#include "cardgame/cards/NodeCard.h"
#include "support/GameNamespaces.h"
#include "support/SpecialTableFixture.h"

namespace {

using specialtable::card;
using specialtable::desk;

TEST_F(SpecialTable, AnAddCardsCardTakenBySunWhileLeavingStillPaysItsCards) {
    // The sun (1) runs out on the first play; the 5 (2) uncovers the add-three-cards card (3); a 9 (4).
    LayerCardTable* t = play(desk({card(1, 26, -1, -300, 150, ",\"sn\":1"), card(2, 0, 4, 0, 150),
                                   card(3, 6, 3, 0, 0, ",\"o\":[2]"), card(4, 2, 8, 300, 150)}));
    ASSERT_NE(t, nullptr);
    const size_t stockBefore = t->model().stock.size();
    NodeCard* adder = cardById(t, 3);
    ASSERT_NE(adder, nullptr);
    const auto adderState = adder->state();

    press(t, cardById(t, 2));
    for (int i = 0; i < 60 * 10 && !t->winReached; ++i) frames(1);

    EXPECT_EQ(t->nodeOf(adderState), nullptr) << "the card left the game";
    EXPECT_TRUE(t->model().isCleared());
    EXPECT_TRUE(t->winReached);
    EXPECT_EQ(LevelSession::get().leftCardsCount, static_cast<int>(stockBefore) + 3) << "its three cards were paid";
}

}  // namespace
