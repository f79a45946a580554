/*
 * Drives the buttons around the card table and the coin and ticket counters, and checks what a
 * press costs, opens or leaves alone. The undo and five-card boosters spend an owned item first,
 * then coins, and with too few coins ask for the coin store; those requests are counted as
 * notices, so watchStore has to run before the taps. What shows follows the table: undo needs a
 * move to take back, five more cards and quit need an empty stock. The lock isForbid in the level
 * session blocks the buttons, and a test that sets it clears it again before it ends.
 */
#include <gtest/gtest.h>
#include <vector>

#include "cardgame/LevelSession.h"
#include "cardgame/cards/NodeCard.h"
#include "cardgame/layers/ItemGameAdd5.h"
#include "cardgame/layers/ItemGameUndo.h"
#include "cardgame/layers/ItemGameWild.h"
#include "cardgame/layers/ItemQuitGame.h"
#include "cardgame/layers/LayerGameUI.h"
#include "cardgame/layers/LayerConfirmQuitLevel.h"
#include "cardgame/layers/LayerQuitLevel.h"
#include "cardgame/layers/LayerWatchAddCards.h"
#include "core/GameItem.h"
#include "core/ItemCoinsCount.h"
#include "core/ItemManager.h"
#include "core/KeyValue.h"
#include "core/Language.h"
#include "core/settings/LayerSetting.h"
#include "engine/base/NotificationCenter.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "names/KeyNames.h"
#include "names/NoticeNames.h"
#include "support/GameNamespaces.h"
#include "support/HudFixture.h"

namespace {

// Adds nothing to the fixture: it gives these tests a suite name of their own and is the base of
// the two parameterised fixtures.
class HudButtons : public HudTest {};

// One row: what the player has, whether the move comes back, and what is left after two taps. With
// 0 owned and 5000 coins the undo costs 100 and leaves 4900; a second payment would leave 4800 and
// fail the row.
struct UndoCase {
    int owned;
    int coins;
    bool undone;
    int ownedAfter;
    int coinsAfter;
    int storeNotices;
};

class UndoButton : public HudButtons, public ::testing::WithParamInterface<UndoCase> {};

TEST_P(UndoButton, UsesAnOwnedItemElsePaysOnceElseOpensTheCoinStore) {
    const UndoCase c = GetParam();
    LayerCardTable* t = startLevel();
    ASSERT_NE(t, nullptr);
    setOwned(kItemUndo, c.owned);
    setCoins(c.coins);
    watchStore();
    playACard(t);
    // Taken after a card has been played, so an undo that works shows as one table card more than
    // this.
    const auto tableBefore = tableNodes(t).size();
    ASSERT_TRUE(t->canUndo());

    ItemGameUndo* undo = hud()->undoButton;
    frames(1);
    ASSERT_TRUE(undo->isVisible());
    tap(undo->button);
    tap(undo->button);  // a second tap has no move left to take back
    settle(t);

    EXPECT_EQ(tableNodes(t).size(), c.undone ? tableBefore + 1 : tableBefore);
    EXPECT_EQ(ItemManager::getCount(kItemUndo), c.ownedAfter);
    EXPECT_EQ(ItemCoinsCount::count(), c.coinsAfter);
    EXPECT_EQ(storeNotices(), c.storeNotices);
}

INSTANTIATE_TEST_SUITE_P(Cases, UndoButton,
                         ::testing::Values(UndoCase{1, 5000, true, 0, 5000, 0},  // the owned item goes first
                                           UndoCase{0, 5000, true, 0, 4900, 0},  // else the first price
                                           UndoCase{0, 80, false, 0, 80, 1}));    // too few coins: the store, whose dim takes the second tap

TEST_F(HudButtons, UndoShowsOnlyWhileAMoveCanBeUndone) {
    LayerCardTable* t = startLevel();
    ASSERT_NE(t, nullptr);
    frames(1);
    EXPECT_FALSE(hud()->undoButton->isVisible());
    playACard(t);
    frames(1);
    EXPECT_TRUE(hud()->undoButton->isVisible());
    // Calls the table itself, so the button is seen to follow the table's state and not its own
    // tap.
    t->undo();
    settle(t);
    frames(1);
    EXPECT_FALSE(hud()->undoButton->isVisible());
}

TEST_F(HudButtons, UndoDoesNothingWhileTheTableIsLocked) {
    LayerCardTable* t = startLevel();
    ASSERT_NE(t, nullptr);
    playACard(t);
    // Adds the difference to whatever the player has, so the count is exactly 5000 before the
    // refused undo.
    ItemCoinsCount::addCount(5000 - ItemCoinsCount::count());
    const int owned = ItemManager::getCount(kItemUndo);
    LevelSession::get().isForbid = 1;
    // Calls the handler directly, past the touch check, so the handler itself has to refuse while
    // the lock is set.
    hud()->undoButton->onUndo();
    EXPECT_TRUE(t->canUndo());
    EXPECT_EQ(ItemManager::getCount(kItemUndo), owned);
    EXPECT_EQ(ItemCoinsCount::count(), 5000);
    // Opens the lock for whatever uses the session next. Between setting and clearing it use
    // EXPECT, not ASSERT: a failed ASSERT returns at once and would skip this line.
    LevelSession::get().isForbid = 0;
}

// Read like UndoCase, with added telling whether five cards reach the stock. From 5000 coins one
// purchase at 300 leaves 4700, however often the button is tapped.
struct Add5Case {
    int owned;
    int coins;
    bool added;
    int ownedAfter;
    int coinsAfter;
    int storeNotices;
};

class Add5Button : public HudButtons, public ::testing::WithParamInterface<Add5Case> {};

TEST_P(Add5Button, AddsFiveStockCardsForAnOwnedItemElsePaysOnceElseOpensTheCoinStore) {
    const Add5Case c = GetParam();
    LayerCardTable* t = startLevel(1);
    ASSERT_NE(t, nullptr);
    setOwned(kItemFiveMoreCards, c.owned);
    setCoins(c.coins);
    watchStore();
    frames(1);
    ItemGameAdd5* add5 = hud()->add5Button;
    ASSERT_TRUE(add5->isVisible());
    tap(add5->button);
    tap(add5->button);  // a double tap buys once
    settle(t);
    frames(1);

    EXPECT_EQ(t->model().stock.size(), c.added ? 5u : 0u);
    // isShown turns false as soon as the button is sent away, while isVisible stays true until its
    // way out has played. That is why the visibility is checked only after the wait below.
    EXPECT_EQ(add5->isShown(), !c.added);
    EXPECT_EQ(hud()->quitButton->isShown(), !c.added);
    seconds(0.3f);  // a bought +5 and the quit play their way out
    EXPECT_EQ(add5->isVisible(), !c.added);
    EXPECT_EQ(hud()->quitButton->isVisible(), !c.added);
    EXPECT_EQ(ItemManager::getCount(kItemFiveMoreCards), c.ownedAfter);
    EXPECT_EQ(ItemCoinsCount::count(), c.coinsAfter);
    EXPECT_EQ(storeNotices(), c.storeNotices);
}

INSTANTIATE_TEST_SUITE_P(Cases, Add5Button,
                         ::testing::Values(Add5Case{1, 5000, true, 0, 5000, 0},  // the owned item goes first
                                           Add5Case{0, 5000, true, 0, 4700, 0},  // else the first price
                                           Add5Case{0, 200, false, 0, 200, 1}));  // too few coins: the store, whose dim takes the second tap

TEST_F(HudButtons, Add5CoinPurchasesTakeTheNextPriceThenTheLast) {
    LayerCardTable* t = startLevel(1);
    ASSERT_NE(t, nullptr);
    setOwned(kItemFiveMoreCards, 0);
    setCoins(10000);
    int coins = 10000, bought = 0;
    // The price rises with each purchase in the level and then stays at the last one: 10000 falls
    // to 9700, 9100, 8200 and 7300.
    for (int price : {300, 600, 900, 900}) {
        frames(1);
        ASSERT_TRUE(hud()->add5Button->isVisible());
        tap(hud()->add5Button->button);
        settle(t);
        coins -= price;
        EXPECT_EQ(ItemCoinsCount::count(), coins);
        ++bought;
        // The button returns only on an empty stock, so the five bought cards are drawn before the
        // next round.
        emptyStock(t);
        if (t->isLevelOver()) break;
    }
    // Catches a level that ended early: the loop would then have left before all four prices were
    // seen.
    EXPECT_EQ(bought, 4);
}

TEST_F(HudButtons, Add5AndQuitShowOnlyWhileTheStockIsEmpty) {
    LayerCardTable* t = startLevel(3);
    ASSERT_NE(t, nullptr);
    frames(1);
    EXPECT_FALSE(hud()->add5Button->isVisible());
    EXPECT_FALSE(hud()->quitButton->isVisible());
    emptyStock(t);
    EXPECT_TRUE(hud()->add5Button->isVisible());
    EXPECT_TRUE(hud()->quitButton->isVisible());
}

TEST_F(HudButtons, BoosterLabelsShowTheOwnedCountElseThePrice) {
    // The expected undo label joins the count to a text from the language table, so the table has
    // to be loaded first. The price label is the bare number.
    loadLanguageTable();
    ASSERT_NE(startLevel(1), nullptr);
    setOwned(kItemUndo, 2);
    setOwned(kItemFiveMoreCards, 0);
    // Called by hand once the counts are set, since the labels are built from them.
    hud()->undoButton->refreshView();
    hud()->add5Button->refreshView();
    EXPECT_EQ(hud()->undoButton->label->getString(), "2" + getStringById(15));
    EXPECT_EQ(hud()->add5Button->label->getString(), "300");
}

TEST_F(HudButtons, QuitOpensTheQuitFlowOnTheHud) {
    ASSERT_NE(startLevel(1), nullptr);
    frames(1);
    ASSERT_TRUE(hud()->quitButton->isVisible());
    const auto before = hud()->getChildren().size();
    tap(hud()->quitButton->button);
    seconds(0.5f);
    ASSERT_EQ(hud()->getChildren().size(), before + 1);
    // The newest child is the popup. Which of the three quit layers opens is left to the quit
    // flow, so any of them passes.
    engine::Node* popup = hud()->getChildren().back();
    EXPECT_TRUE(dynamic_cast<LayerQuitLevel*>(popup) || dynamic_cast<LayerConfirmQuitLevel*>(popup) ||
                dynamic_cast<LayerWatchAddCards*>(popup));
}

TEST_F(HudButtons, SettingsOpenTheLevelVariantWhoseQuitOpensTheQuitPopup) {
    ASSERT_NE(startLevel(), nullptr);
    frames(1);
    ASSERT_NE(hud()->settingsButton, nullptr);
    tap(hud()->settingsButton);
    seconds(0.5f);
    auto* panel = dynamic_cast<LayerSetting*>(hud()->getChildByName("LayerSetting"));
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->quitButton->isVisible());
    EXPECT_FALSE(panel->inboxButton->isVisible());
    // The panel has to be gone when the quit popup stands, so both are checked after the same
    // wait.
    tap(panel->quitButton);
    seconds(0.5f);
    EXPECT_EQ(hud()->getChildByName("LayerSetting"), nullptr);
    EXPECT_NE(hud()->getChildByName(LayerQuitLevel::kNodeName), nullptr) << "an unplayed level quits for free";
}

TEST_F(HudButtons, SettingsDoNothingWhileTheTableIsLocked) {
    ASSERT_NE(startLevel(), nullptr);
    LevelSession::get().isForbid = 1;
    frames(1);
    tap(hud()->settingsButton);
    seconds(0.5f);
    EXPECT_EQ(hud()->getChildByName("LayerSetting"), nullptr);
    EXPECT_FLOAT_EQ(hud()->settingsButton->getScale(), 1.0f);
    LevelSession::get().isForbid = 0;
}

}  // namespace

// While the table is locked (the deal, a booster, a lost level) the four buttons and the coin
// counter take no touch: no press look, no payment, no popup, no coin store.
TEST_F(HudButtons, TheButtonsAndTheCoinCounterTakeNoTouchWhileTheTableIsLocked) {
    LayerCardTable* t = startLevel(1);
    ASSERT_NE(t, nullptr);
    // With no booster owned, a press that got through would have to pay or open something, and one
    // of the checks below would see it.
    setOwned(kItemUndo, 0);
    setOwned(kItemFiveMoreCards, 0);
    setOwned(kItemWildCard, 0);
    setCoins(5000);
    playACard(t);
    seconds(0.6f);  // the undo button pops in once the card has landed
    for (engine::Node* item : std::vector<engine::Node*>{hud()->undoButton, hud()->add5Button, hud()->wildButton, hud()->quitButton})
        ASSERT_TRUE(item->isVisible());
    const std::vector<engine::ui::Widget*> buttons = {hud()->undoButton->button, hud()->add5Button->button,
                                                      hud()->wildButton->button, hud()->quitButton->button,
                                                      hud()->coinsButton};
    const size_t waste = t->model().waste().size(), children = hud()->getChildren().size();
    watchStore();

    LevelSession::get().isForbid = 1;
    // The lock is set straight on the session, so a frame runs before the first touch to let the
    // buttons take it up.
    frames(1);
    auto* events = engine::Director::getInstance()->getEventDispatcher();
    for (engine::ui::Widget* b : buttons) {
        // Press and release are sent apart, so the scale can be read while the finger is still
        // down.
        events->injectTouchBegan(0, testdriver::centreOf(b));
        frames(1);
        EXPECT_FLOAT_EQ(b->getScale(), 1.0f) << "no press look";
        events->injectTouchEnded(0, testdriver::centreOf(b));
        frames(1);
    }
    seconds(1.0f);
    EXPECT_EQ(ItemCoinsCount::count(), 5000);
    EXPECT_EQ(t->model().waste().size(), waste);
    EXPECT_TRUE(t->model().stock.empty());
    EXPECT_EQ(hud()->getChildren().size(), children) << "no popup opened";
    EXPECT_EQ(storeNotices(), 0) << "the coin counter asks for no store";

    LevelSession::get().isForbid = 0;
    frames(1);
    // The control: the same counter asks for the store once the lock is open, so the zero above
    // came from the lock and not from a tap that missed.
    tap(hud()->coinsButton);
    EXPECT_EQ(storeNotices(), 1) << "once the table is open again it does";
}

// A button that comes into view pops in with its timeline and stands at full size; it takes a
// touch all the while.
TEST_F(HudButtons, UndoAdd5AndQuitPopInWhenTheyShow) {
    LayerCardTable* t = startLevel(1);
    ASSERT_NE(t, nullptr);
    playACard(t);
    seconds(0.6f);  // the undo button pops in once the card has landed
    // restFrame is the frame on which the pop-in ends and the button stands still: 15 for undo and
    // five more cards, 30 for quit.
    struct Pop {
        ui::Screen* item;
        engine::ui::Button* button;
        int restFrame;
    };
    for (const Pop& p : {Pop{hud()->undoButton, hud()->undoButton->button, 15},
                         Pop{hud()->add5Button, hud()->add5Button->button, 15},
                         Pop{hud()->quitButton, hud()->quitButton->button, 30}}) {
        ASSERT_NE(p.item->timeline(), nullptr);
        ASSERT_TRUE(p.item->isVisible());
        EXPECT_FLOAT_EQ(p.button->getScale(), 1.0f);
        p.item->setVisible(false);  // as if it had gone
        frames(1);
        ASSERT_TRUE(p.item->isVisible()) << "the table still asks for it";
        EXPECT_EQ(p.item->timeline()->getStartFrame(), 0);
        EXPECT_EQ(p.item->timeline()->getEndFrame(), p.restFrame);
        EXPECT_LT(p.button->getScale(), 0.9f) << "it starts smaller";
        // A finger that comes as the button does is not lost to the pop.
        EXPECT_TRUE(p.button->hitTest(testdriver::centreOf(p.button))) << "it takes a touch from its first frame";
        // Long enough for the longest pop-in: at 60 frames a second, 30 frames take half a second.
        seconds(0.6f);
        EXPECT_EQ(p.item->timeline()->getCurrentFrame(), p.restFrame);
        EXPECT_FLOAT_EQ(p.button->getScale(), 1.0f);
    }
}

// The counters of the running events stack down the right edge in their order; a counter whose
// event is over leaves no gap.
TEST_F(HudButtons, TicketCountersOfRunningEventsStackDownTheRightEdge) {
    ASSERT_NE(startLevel(), nullptr);
    using C = LayerGameUI;
    engine::Node* wheel = hud()->ticketPlace(C::kWishWheelTickets);
    engine::Node* express = hud()->ticketPlace(C::kTreasureExpressTickets);
    engine::Node* merge = hud()->ticketPlace(C::kMergeTickets);
    ASSERT_EQ(hud()->ticketPlace(C::kWishWheelTickets), wheel) << "one place a counter";
    // kTicketCounters is no counter itself, so asking for its place gives null.
    EXPECT_EQ(hud()->ticketPlace(C::kTicketCounters), nullptr);
    wheel->setVisible(true);  // as while their events run
    express->setVisible(true);
    merge->setVisible(false);
    // Places are dealt out afresh on this call, from the top at 575 in steps of 75, to visible
    // counters only. Merge comes first in the order: while it is hidden the wheel has 575, and
    // once it shows the wheel moves to 500 and express to 425.
    hud()->updateRightPlusPositon();
    EXPECT_EQ(wheel->getPosition(), engine::Vec2(1220, 575));
    EXPECT_EQ(express->getPosition(), engine::Vec2(1220, 500));
    merge->setVisible(true);
    hud()->updateRightPlusPositon();
    EXPECT_EQ(merge->getPosition(), engine::Vec2(1220, 575));
    EXPECT_EQ(wheel->getPosition(), engine::Vec2(1220, 500));
    EXPECT_EQ(express->getPosition(), engine::Vec2(1220, 425));
}

// A move is taken back only once it has landed: an undo while the played card is still flying
// would send it home only for its landing to lay it on the waste again, shown where it is not.
TEST_F(HudButtons, UndoWaitsUntilThePlayedCardHasLanded) {
    setIntValue(keys::miss_guide, 1);
    // Three free cards, so two moves leave the level going on.
    writeLevel(12, levelJson("[{\"id\":1,\"t\":0,\"special\":{\"num\":4},\"x\":-200,\"y\":100,\"z\":1},"
                             "{\"id\":2,\"t\":2,\"special\":{\"num\":6},\"x\":0,\"y\":100,\"z\":1},"
                             "{\"id\":3,\"t\":3,\"special\":{\"num\":10},\"x\":200,\"y\":100,\"z\":1}]",
                             3));
    LayerCardTable* t = start(12);
    ASSERT_NE(t, nullptr);
    setOwned(kItemUndo, 5);
    playACard(t);
    frames(1);
    ASSERT_TRUE(hud()->undoButton->isVisible());

    NodeCard* card = cardById(t, 2);
    ASSERT_NE(card, nullptr);
    // Makes the waste top one rank lower than the card, wrapping below the ace, so the tap is a
    // legal play. For num 6, (6 + 12) % 13 is 5; for num 0 it is 12.
    wasteNodes(t).back()->setNumberAndSuit((card->cardData.num + 12) % 13, 0);
    tap(card);
    ASSERT_EQ(cardById(t, 2), nullptr) << "the tap played it";
    // The card has left the table by now, but the move cannot be undone until it lands, not even
    // the earlier move that had landed already.
    EXPECT_FALSE(t->canUndo()) << "still flying";
    ASSERT_TRUE(hud()->undoButton->isShown()) << "a play in flight leaves the button in place";
    tap(hud()->undoButton->button);
    // The tap tests the button, the direct call tests the handler behind it; both have to refuse
    // without spending an item.
    hud()->undoButton->onUndo();
    EXPECT_EQ(ItemManager::getCount(kItemUndo), 5) << "nothing spent on a refused undo";
    EXPECT_EQ(cardById(t, 2), nullptr) << "nothing taken back";

    settle(t);
    frames(1);
    EXPECT_EQ(card->getPosition(), LayerCardTable::wastePosition());
    ASSERT_TRUE(hud()->undoButton->isVisible());
    tap(hud()->undoButton->button);
    settle(t);
    seconds(0.5f);
    // The same node comes back, at the place its own card data gives, and only one of the five
    // items is spent.
    EXPECT_EQ(cardById(t, 2), card);
    EXPECT_EQ(card->getPosition(), engine::Vec2(card->cardData.x, card->cardData.y));
    EXPECT_EQ(ItemManager::getCount(kItemUndo), 4);
}

// Once the last table card is played the level is won: the tray's buttons go at once, so no coins
// go on cards or a wild the level no longer needs.
TEST_F(HudButtons, TheTraysButtonsGoOnceTheLastTableCardIsPlayed) {
    LayerCardTable* t = startLevel(1);
    ASSERT_NE(t, nullptr);
    setOwned(kItemFiveMoreCards, 0);
    setOwned(kItemWildCard, 0);
    setCoins(5000);
    playACard(t);
    seconds(0.6f);
    for (engine::Node* item : std::vector<engine::Node*>{hud()->undoButton, hud()->add5Button, hud()->wildButton, hud()->quitButton})
        ASSERT_TRUE(item->isVisible());

    // One card is left after the first play, so playing this one clears the table.
    NodeCard* last = tableNodes(t).front();
    wasteNodes(t).back()->setNumberAndSuit((last->cardData.num + 12) % 13, 0);
    tap(last);
    ASSERT_TRUE(t->model().table.empty());
    // The wild button is hidden at once. The other three play a way out first, so for them only
    // isShown and the touch state are checked here.
    EXPECT_FALSE(hud()->wildButton->isVisible());
    const std::vector<HudButton*> going{hud()->undoButton, hud()->add5Button, hud()->quitButton};
    for (HudButton* item : going) {
        EXPECT_FALSE(item->isShown());
        EXPECT_FALSE(item->button->isTouchEnabled());
    }
    const auto children = hud()->getChildren().size();
    for (HudButton* item : going) tap(item->button);
    // The handlers are called as well, since disabled buttons would hide a handler that still paid
    // or took the last card back.
    hud()->add5Button->onAdd5();
    hud()->wildButton->onWild();
    hud()->undoButton->onUndo();
    EXPECT_EQ(ItemCoinsCount::count(), 5000);
    EXPECT_TRUE(t->model().stock.empty());
    EXPECT_TRUE(t->model().table.empty()) << "the last card stays played";
    EXPECT_EQ(hud()->getChildren().size(), children) << "no quit popup";
    // Just over the quarter second that the way out lasts.
    seconds(0.3f);
    for (HudButton* item : going) EXPECT_FALSE(item->isVisible());
}
