#include <gtest/gtest.h>
#include <vector>

#include "cardgame/layers/HudButton.h"
#include "cardgame/layers/ItemGameAdd5.h"
#include "cardgame/layers/ItemGameUndo.h"
#include "cardgame/layers/ItemQuitGame.h"
#include "core/GameItem.h"
#include "engine/ui/Button.h"
#include "support/HudFixture.h"

namespace {

class HudButtonHide : public HudTest {
protected:
    // The stock starts empty: +5 and quit stand; with a coin purchase they go.
    LayerCardTable* startOutOfCards() {
        LayerCardTable* t = startLevel(1);
        if (t == nullptr) return nullptr;
        setOwned(kItemFiveMoreCards, 0);
        setCoins(5000);
        watchStore();
        frames(1);
        return t;
    }
    ItemGameAdd5* add5() { return hud()->add5Button; }
    ItemQuitGame* quit() { return hud()->quitButton; }
};

// A bought +5 and the quit beside it shrink away; every tap on them meanwhile, on any frame of the
// way out, buys nothing, asks for no store and opens no popup.
TEST_F(HudButtonHide, TapsOnButtonsOnTheirWayOutDoNothingAndCostNothing) {
    LayerCardTable* t = startOutOfCards();
    ASSERT_NE(t, nullptr);
    ASSERT_TRUE(add5()->isShown());
    ASSERT_TRUE(quit()->isShown());
    tap(add5()->button);
    ASSERT_EQ(ItemCoinsCount::count(), 4700);
    ASSERT_EQ(t->model().stock.size(), 5u);
    const auto children = hud()->getChildren().size();

    int tapsWhileGoing = 0;
    while (add5()->isVisible() && tapsWhileGoing < 20) {
        EXPECT_TRUE(add5()->isHiding());
        EXPECT_FALSE(add5()->button->isTouchEnabled());
        tap(add5()->button);
        if (quit()->isVisible()) tap(quit()->button);
        ++tapsWhileGoing;
    }
    EXPECT_GE(tapsWhileGoing, 3) << "the way out lasts a quarter second";
    EXPECT_FALSE(add5()->isVisible());
    seconds(0.1f);
    EXPECT_FALSE(quit()->isVisible());
    settle(t);
    EXPECT_EQ(ItemCoinsCount::count(), 4700);
    EXPECT_EQ(add5()->purchases, 1);
    EXPECT_EQ(t->model().stock.size(), 5u);
    EXPECT_EQ(storeNotices(), 0);
    EXPECT_EQ(hud()->getChildren().size(), children) << "no quit popup";
}

struct HideCase {
    const char* name;
};

class HudButtonFrames : public HudButtonHide, public ::testing::WithParamInterface<HideCase> {
protected:
    HudButton* item() {
        const std::string name = GetParam().name;
        if (name == "undo") return hud()->undoButton;
        if (name == "add5") return hud()->add5Button;
        return hud()->quitButton;
    }
};

// Played out, the level's last card sends the three away: each plays its frames 50 to 65, down to
// nearly nothing, and is hidden once they are over (a quarter second), not before.
TEST_P(HudButtonFrames, TheWayOutPlaysFramesFiftyToSixtyFiveThenHides) {
    LayerCardTable* t = startOutOfCards();
    ASSERT_NE(t, nullptr);
    playACard(t);
    seconds(0.6f);
    HudButton* b = item();
    ASSERT_TRUE(b->isShown());
    ASSERT_FLOAT_EQ(b->button->getScale(), 1.0f);

    NodeCard* last = tableNodes(t).front();
    wasteNodes(t).back()->setNumberAndSuit((last->cardData.num + 12) % 13, 0);
    t->onCardTapped(last);
    frames(1);
    ASSERT_TRUE(b->isHiding());
    EXPECT_EQ(b->timeline()->getStartFrame(), HudButton::kHideFrom);
    EXPECT_EQ(b->timeline()->getEndFrame(), HudButton::kHideTo);
    int framesShown = 0;
    float scale = b->button->getScale();
    while (b->isVisible() && framesShown < 60) {
        scale = b->button->getScale();
        frames(1);
        ++framesShown;
    }
    EXPECT_GE(framesShown, HudButton::kHideTo - HudButton::kHideFrom - 1);
    EXPECT_LE(framesShown, HudButton::kHideTo - HudButton::kHideFrom + 2);
    EXPECT_LT(scale, 0.4f) << "gone small before it is hidden";
    EXPECT_FALSE(b->isHiding());
}

INSTANTIATE_TEST_SUITE_P(Buttons, HudButtonFrames,
                         ::testing::Values(HideCase{"undo"}, HideCase{"add5"}, HideCase{"quit"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Taking the last draw back sends +5 and quit away; drawing that card again before they are gone
// brings them back at once: the pop-in plays from its start, they stand at full size and work.
TEST_F(HudButtonHide, AShowDuringTheWayOutPopsInAfresh) {
    setIntValue(keys::miss_guide, 1);
    writeLevel(12, levelJson(kTwoFree, 3, "\"bottomCardCost\":[300,600,900]"));
    LayerCardTable* t = start(12);
    ASSERT_NE(t, nullptr);
    setOwned(kItemUndo, 1);
    setOwned(kItemFiveMoreCards, 0);
    setCoins(5000);
    emptyStock(t);
    ASSERT_TRUE(add5()->isShown());
    seconds(0.6f);

    tap(hud()->undoButton->button);
    ASSERT_EQ(t->model().stock.size(), 1u) << "the draw went back to the stock";
    frames(1);
    ASSERT_TRUE(add5()->isHiding());
    ASSERT_TRUE(quit()->isHiding());
    frames(4);

    // Still on their way out when the stock runs empty again.
    tap(stockNodes(t).front());
    ASSERT_TRUE(t->model().stock.empty());
    for (HudButton* b : std::vector<HudButton*>{add5(), quit()}) {
        EXPECT_TRUE(b->isShown());
        EXPECT_EQ(b->timeline()->getStartFrame(), 0);
    }
    EXPECT_EQ(add5()->timeline()->getEndFrame(), 15);
    EXPECT_EQ(quit()->timeline()->getEndFrame(), 30);
    settle(t);
    seconds(0.6f);
    for (HudButton* b : std::vector<HudButton*>{add5(), quit()}) {
        EXPECT_TRUE(b->isVisible()) << "the old way out does not hide it later";
        EXPECT_FLOAT_EQ(b->button->getScale(), 1.0f);
        EXPECT_TRUE(b->button->isTouchEnabled());
    }
    tap(add5()->button);
    EXPECT_EQ(t->model().stock.size(), 5u);
    EXPECT_EQ(ItemCoinsCount::count(), 4700);
}

// Gone for good once bought, +5 and quit come back when the bought cards are spent: they pop in,
// take a tap, and the second purchase costs the second price.
TEST_F(HudButtonHide, AfterTheWayOutTheButtonsShowAgainAndWork) {
    LayerCardTable* t = startOutOfCards();
    ASSERT_NE(t, nullptr);
    tap(add5()->button);
    seconds(0.4f);
    ASSERT_FALSE(add5()->isVisible());
    ASSERT_FALSE(quit()->isVisible());
    settle(t);

    emptyStock(t);
    ASSERT_TRUE(add5()->isShown());
    ASSERT_TRUE(quit()->isShown());
    EXPECT_EQ(add5()->timeline()->getStartFrame(), 0);
    seconds(0.6f);
    EXPECT_FLOAT_EQ(add5()->button->getScale(), 1.0f);
    EXPECT_FLOAT_EQ(quit()->button->getScale(), 1.0f);
    tap(add5()->button);
    EXPECT_EQ(ItemCoinsCount::count(), 5000 - 300 - 600);
    EXPECT_EQ(t->model().stock.size(), 5u);
}

}  // namespace
