// Taking back a play whose uncovered card set something going on its turn-up: afterwards every
// table card still has its picture, a card still there lies face down under the played one
// again, and the played card takes a tap once more.
#include <string>
#include <vector>

#include "cardgame/LevelSession.h"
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

struct RevealCase {
    const char* name;
    int type;
    int num;
    std::string extra;  // marks of the uncovered card
    bool stays;         // still on the table once its reveal has played out
    bool outlasts;      // its reveal's steps still run when the undo first takes a tap
};

// The plain 1 lies on card 2, the case's card, which lies on a mole remover (turned up in turn
// when card 2 leaves); a mole and plain cards that match nothing stay free (more than a sun takes).
std::string revealDesk(const RevealCase& c) {
    return desk({card(1, 0, 4, 0, 150), card(2, c.type, c.num, 0, 0, ",\"o\":[1]" + c.extra), card(3, 2, 9, 300, 150),
                 card(4, 22, -1, -300, 150), card(5, 1, 9, -450, 300), card(6, 3, 9, -150, 300), card(7, 2, 10, 150, 300),
                 card(8, 0, 10, 450, 300), card(9, 21, -1, 0, -150, ",\"o\":[2]")});
}

class RevealUndo : public SpecialTable, public ::testing::WithParamInterface<RevealCase> {
protected:
    // The HUD's undo, paid with an owned undo, on the first frame it takes a tap once the played
    // card has landed (input closed by a reveal refuses it). Gives the steps still running then.
    int tapUndo(LayerCardTable* t) {
        ItemManager::addCount(kItemUndo, 1);
        ItemGameUndo* undo = scene_->gameLayer->hud->undoButton;
        auto ready = [&] { return t->canUndo() && undo->isVisible() && !LevelSession::get().isForbid; };
        for (int i = 0; i < 60 * 10 && !ready(); ++i) frames(1);
        seconds(0.5f);  // it pops in first
        EXPECT_TRUE(t->canUndo());
        EXPECT_TRUE(undo->isVisible());
        const int running = t->pendingSteps();
        tap(undo->button);
        EXPECT_NE(t->model().waste().back()->data.id, 1) << "taken back";
        return running;
    }

    void expectSoundTable(LayerCardTable* t) {
        const RevealCase& c = GetParam();
        settle(t);
        seconds(3.0f);  // every running step of the reveal plays out
        settle(t);
        for (const auto& cardState : t->model().table) {
            NodeCard* node = t->nodeOf(cardState);
            ASSERT_NE(node, nullptr) << c.name << ": card " << cardState->data.id << " has no picture";
            EXPECT_EQ(node->getParent(), t) << c.name;
            EXPECT_TRUE(node->isVisible()) << c.name;
            EXPECT_EQ(node->state(), cardState) << c.name;
        }
        NodeCard* played = cardById(t, 1);
        ASSERT_NE(played, nullptr) << c.name << ": the played card is back";
        EXPECT_TRUE(played->coverIds.empty()) << c.name;
        EXPECT_EQ(played->getPosition(), engine::Vec2(0, 150)) << c.name;
        NodeCard* under = cardById(t, 2);
        EXPECT_EQ(under != nullptr, c.stays) << c.name;
        if (under != nullptr) {
            EXPECT_EQ(under->coverIds, std::vector<int>{1}) << c.name << ": covered again";
            EXPECT_EQ(under->timeline->getCurrentFrame(), 50) << c.name << ": face down again";
        }
        // It plays again.
        t->model().waste().back()->setNumberAndSuit(3, 2);
        press(t, played);
        EXPECT_EQ(cardById(t, 1), nullptr) << c.name;
        EXPECT_EQ(t->model().waste().back()->data.id, 1) << c.name;
    }
};

TEST_P(RevealUndo, TakenBackOnceSettled) {
    LayerCardTable* t = play(revealDesk(GetParam()), 8);
    ASSERT_NE(t, nullptr);
    press(t, cardById(t, 1));
    ASSERT_EQ(t->model().waste().back()->data.id, 1);
    tapUndo(t);
    expectSoundTable(t);
}

TEST_P(RevealUndo, TakenBackWhileTheRevealStillRuns) {
    LayerCardTable* t = play(revealDesk(GetParam()), 8);
    ASSERT_NE(t, nullptr);
    tap(cardById(t, 1)->touchButton);
    const int running = tapUndo(t);
    if (GetParam().outlasts) {
        EXPECT_GT(running, 0) << GetParam().name;
    }
    expectSoundTable(t);
}

INSTANTIATE_TEST_SUITE_P(
    Reveals, RevealUndo,
    ::testing::Values(RevealCase{"mole_remover", 21, -1, "", true, false}, RevealCase{"add_number", 6, 2, "", false, true},
                      RevealCase{"dice", 7, -1, "", false, true}, RevealCase{"add_three", 10, -1, "", false, false},
                      RevealCase{"add_three_b", 11, -1, "", false, false},
                      RevealCase{"sun", 26, -1, ",\"sn\":1", false, true},
                      RevealCase{"countdown", 2, 9, ",\"h\":1", true, true},
                      RevealCase{"medusa", 2, 9, ",\"st\":1", true, false},
                      RevealCase{"sandglass", 2, 9, ",\"s\":1", true, false},
                      RevealCase{"magnet", 9, 1, "", true, false}, RevealCase{"volcano", 8, -1, "", true, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
