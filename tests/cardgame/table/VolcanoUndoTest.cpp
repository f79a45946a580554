// A volcano plays cards that still lie under another card; taking such a play back puts the card
// back under it, face down, as it lay before the eruption.
#include <vector>

#include "cardgame/cards/NodeCard.h"
#include "cardgame/layers/ItemGameUndo.h"
#include "cardgame/layers/LayerGameUI.h"
#include "core/GameItem.h"
#include "core/ItemManager.h"
#include "support/GameNamespaces.h"
#include "support/SpecialTableFixture.h"

namespace {

using specialtable::card;
using specialtable::desk;

// The volcano (1); the unnumbered 2 lies under 3, which lies under the free 4 and 5. The eruption
// takes 4 and 5 (free), then 2 (covered by one card); 3 lies under two and stays.
std::string eruptionDesk() {
    return desk({card(1, 8, -1, -450, 150), card(2, 0, -1, 0, -50, ",\"o\":[3]"), card(3, 1, 9, 0, 50, ",\"o\":[4,5]"),
                 card(4, 2, 11, -80, 150), card(5, 3, 6, 80, 150)});
}

class VolcanoUndo : public SpecialTable {
protected:
    void undoByButton() {
        ItemManager::addCount(kItemUndo, 1);
        ItemGameUndo* undo = scene_->gameLayer->hud->undoButton;
        ASSERT_TRUE(undo->isVisible());
        seconds(0.5f);  // it pops in first
        tap(undo->button);
        settle(scene_->gameLayer->table);
        seconds(0.2f);  // the card's turn outlasts its flight back
    }
};

TEST_F(VolcanoUndo, ACardPlayedFromUnderAnotherGoesBackUnderItFaceDown) {
    LayerCardTable* t = play(eruptionDesk());
    ASSERT_NE(t, nullptr);
    press(t, cardById(t, 1));
    const auto waste = wasteIds(t);
    ASSERT_EQ(std::vector<int>(waste.end() - 3, waste.end()), (std::vector<int>{4, 5, 2}));
    ASSERT_TRUE(onTable(t, 3)) << "the card lying on the 2 stays";
    NodeCard* two = t->nodeOf(t->model().waste().back());
    EXPECT_GE(two->cardData.num, 0) << "played, so it shows a number";

    undoByButton();
    ASSERT_EQ(cardById(t, 2), two);
    EXPECT_EQ(two->coverIds, std::vector<int>{3}) << "it lies under the 3 again";
    EXPECT_EQ(two->timeline->getCurrentFrame(), 50) << "turned face down";
    EXPECT_EQ(two->getPosition(), engine::Vec2(0, -50));

    // A tap on it is no play while the 3 lies on it.
    t->model().waste().back()->setNumberAndSuit((two->cardData.num + 1) % 13, 0);
    press(t, two);
    EXPECT_EQ(cardById(t, 2), two);

    // Once the 3 is played the 2 turns up and plays again.
    t->model().waste().back()->setNumberAndSuit(8, 0);
    press(t, cardById(t, 3));
    EXPECT_TRUE(two->coverIds.empty());
    EXPECT_EQ(two->timeline->getCurrentFrame(), 20) << "face up";
    t->model().waste().back()->setNumberAndSuit((two->cardData.num + 1) % 13, 0);
    press(t, two);
    EXPECT_EQ(cardById(t, 2), nullptr);
    EXPECT_TRUE(t->winReached) << "the table is empty";
}

}  // namespace
