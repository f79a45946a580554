/*
 * Drives leaving a level, from the quit button to its outcome. A press may open a video offer of
 * five or three cards, a plain quit popup, or a confirm popup listing what would be lost; these in
 * turn lead back to the level, to the lose layer or to the home scene. The fixture supplies a fake
 * host for video status and rewards, a fixed date and a small level. The outcome depends on shared
 * state: the stored day of the last +5 offer, the +3 flag, the level session and the quit hooks'
 * counts. That state is set after the level starts, because creating a scene clears the +3 flag.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "cardgame/LevelSession.h"
#include "cardgame/cards/NodeCard.h"
#include "cardgame/layers/LayerConfirmQuitLevel.h"
#include "cardgame/layers/ItemQuitGame.h"
#include "cardgame/layers/LayerGameUI.h"
#include "cardgame/layers/LayerLose.h"
#include "cardgame/layers/LayerQuitLevel.h"
#include "cardgame/layers/LayerWatchAddCards.h"
#include "cardgame/layers/LevelQuitHooks.h"
#include "cardgame/layers/QuitFlow.h"
#include "core/GameClock.h"
#include "core/Geometry.h"
#include "core/JniBridge.h"
#include "core/LabelText.h"
#include "core/Language.h"
#include "core/NodeVideoBridge.h"
#include "core/SceneRouter.h"
#include "core/lives/LayerLives.h"
#include "engine/base/NotificationCenter.h"
#include "engine/base/Ref.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/platform/LocalTime.h"
#include "engine/sprites/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "home/SceneHome.h"
#include "host/PlatformHost.h"
#include "host/TestHost.h"
#include "names/KeyNames.h"
#include "support/GameNamespaces.h"
#include "support/TableFixture.h"

namespace {

// Two free cards, so one move leaves the level going on.
const char* kTwoFree =
    "[{\"id\":1,\"t\":0,\"special\":{\"num\":4},\"x\":-100,\"y\":100,\"z\":2},"
    "{\"id\":2,\"t\":2,\"special\":{\"num\":6},\"x\":100,\"y\":100,\"z\":2}]";

// 10 March 2026: day 68 of the year.
constexpr int kToday = 68;

// Shared ground for the quit tests. It owns the host the game talks to, and its helpers press
// buttons and let enough time pass for animations to finish.
class QuitFlow : public TableTest {
protected:
    void SetUp() override {
        TableTest::SetUp();
        loadLanguageTable();
        host::setCurrentHost(&host_);
        // The date is fixed so that the once-a-day rule can be tested. Counted from zero, 10 March
        // is 31 + 28 + 9 = 68, the value of kToday.
        engine::LocalTime::setLocal(2026, 3, 10, 12, 0, 0);
        // A known entry to begin with, so a later change to kEnterAfterLeavingLevel can be told
        // from the starting state.
        SceneRouter::get().setEntry(kEnterFromStartUp);
    }
    void TearDown() override {
        // The host is a member of this fixture, so the global pointer is cleared before the object
        // goes away.
        host::setCurrentHost(nullptr);
        TableTest::TearDown();
    }

    LayerCardTable* startLevel(int level, bool videoReady) {
        writeLevel(level, levelJson(kTwoFree, 3, "\"continuousRewardCoins\":[10]"));
        LayerCardTable* t = start(level);
        // The status reaches the game as a queued callback; without the drain below, a press could
        // still see the old status.
        host_.fireVideoStatus(videoReady ? 1 : 0);
        drainHostCallbacks();
        return t;
    }
    engine::Node* hud() { return scene_->gameLayer->hud; }
    // Presses the quit button and lets the popup open.
    engine::Node* pressQuit() {
        // Returns what the press opened, or null if it opened nothing. The half second covers the
        // popup's opening animation, so its buttons can be tapped afterwards.
        engine::Node* popup = openQuitFlow(hud());
        seconds(0.5f);
        return popup;
    }
    // Plays a free table card onto the waste, as a player's first move.
    void playACard(LayerCardTable* t) {
        NodeCard* card = tableNodes(t).front();
        // One below the card's number, modulo 13, so the tap is a legal move: a 4 gets a waste top
        // of 3.
        wasteNodes(t).back()->setNumberAndSuit((card->cardData.num + 12) % 13, 0);
        t->onCardTapped(card);
        settle(t);
        // A fatal assert leaves only this helper, not the calling test, and needs the helper to
        // return void.
        ASSERT_TRUE(LevelSession::get().hasPlayed);
    }
    // The lose layer hangs on the scene, not on the HUD as the quit popups do. Null means that no
    // loss was shown.
    LayerLose* loseLayer() { return dynamic_cast<LayerLose*>(scene_->getChildByName("LayerLose")); }
    // Counts the host messages of one code since the records were last cleared.
    int messages(int code) const { return static_cast<int>(std::count(host_.messages.begin(), host_.messages.end(), code)); }

    host::TestHost host_;
};

enum class Opens { AddFive, AddThree, Quit, Confirm };

// The state before one press of the quit button, and the popup that state must lead to.
struct OfferCase {
    int level;
    bool videoReady;
    int storedDay;  // "add_five_v_d" before the press
    bool shownAdd3;
    int questCount;  // the level quest's progress, which quitting loses
    int stars;
    Opens opens;
};

class QuitButton : public QuitFlow, public ::testing::WithParamInterface<OfferCase> {};

// The offer comes first: +5 if today's is unused, else +3 if this level's is unused. When neither
// may open, the quest count chooses between the plain popup and the confirm popup.
TEST_P(QuitButton, OpensTheOfferWhileItMayOpenElseTheQuitPopupThatFitsAndBooksTheOffer) {
    const OfferCase c = GetParam();
    startLevel(c.level, c.videoReady);
    setIntValue(keys::add_five_v_d, c.storedDay);
    // Set after startLevel, since creating the scene puts this flag back to false.
    LayerWatchAddCards::hasShowAdd3() = c.shownAdd3;
    // The hook is a function asked for the count when needed. It holds its own copy of the number,
    // so it does not depend on this test's locals.
    levelQuitHooks().counts[static_cast<int>(QuitLoss::LevelQuest)] = [n = c.questCount] { return n; };
    LevelSession::get().starsCount = c.stars;

    engine::Node* popup = pressQuit();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getParent(), hud());
    switch (c.opens) {
        case Opens::AddFive:
        case Opens::AddThree: {
            auto* offer = dynamic_cast<LayerWatchAddCards*>(popup);
            ASSERT_NE(offer, nullptr);
            const bool five = c.opens == Opens::AddFive;
            EXPECT_EQ(offer->getName(), LayerWatchAddCards::nodeName());
            EXPECT_EQ(offer->isAddFive, five);
            ASSERT_NE(offer->addFiveGroup, nullptr);
            EXPECT_EQ(offer->addFiveGroup->isVisible(), five);
            EXPECT_EQ(offer->addThreeGroup->isVisible(), !five);
            // Asked for in two lines, the English title fits its box on one.
            EXPECT_EQ(offer->titleLabel->getString(), getStringById(five ? 114 : 115));
            // Only +5 writes the day: from -1 it becomes 68, while a +3 offer leaves the stored
            // day as it was.
            EXPECT_EQ(getIntValue(keys::add_five_v_d, -1), five ? kToday : c.storedDay);
            // The flag is true afterwards if it was before or if +3 has just been shown; a +5
            // offer does not use up the level's +3.
            EXPECT_EQ(LayerWatchAddCards::hasShowAdd3(), c.shownAdd3 || !five);
            break;
        }
        case Opens::Quit:
            EXPECT_NE(dynamic_cast<LayerQuitLevel*>(popup), nullptr);
            EXPECT_EQ(popup->getName(), "LayerQuitLevel");
            break;
        case Opens::Confirm:
            EXPECT_NE(dynamic_cast<LayerConfirmQuitLevel*>(popup), nullptr);
            EXPECT_EQ(popup->getName(), "LayerConfirmQuitLevel");
            break;
    }
    if (c.opens == Opens::Quit || c.opens == Opens::Confirm) {
        EXPECT_EQ(getIntValue(keys::add_five_v_d, -1), c.storedDay) << "no offer shown, nothing booked";
        EXPECT_EQ(LayerWatchAddCards::hasShowAdd3(), c.shownAdd3);
    }
    // The first popup is still a child of the HUD here, which is what the second press must
    // notice.
    EXPECT_EQ(openQuitFlow(hud()), nullptr) << "a second press while it is open opens nothing";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, QuitButton,
    ::testing::Values(OfferCase{39, true, -1, false, 0, 0, Opens::Quit},       // below level 40 never
                      OfferCase{39, true, -1, false, 2, 0, Opens::Confirm},
                      OfferCase{40, true, -1, false, 0, 0, Opens::AddFive},    // the day's first offer
                      OfferCase{40, false, -1, false, 0, 0, Opens::Quit},      // no video ready
                      OfferCase{40, true, kToday, false, 0, 0, Opens::AddThree},
                      OfferCase{40, true, kToday, true, 0, 3, Opens::Quit},    // stars alone lose nothing
                      OfferCase{40, true, kToday, true, 1, 0, Opens::Confirm},
                      OfferCase{200, true, kToday - 1, true, 0, 0, Opens::AddFive},  // a new day
                      OfferCase{200, false, kToday - 1, false, 5, 0, Opens::Confirm}));

TEST_F(QuitFlow, NothingOpensWhileTheTableIsLocked) {
    startLevel(40, true);
    // Level 40 with a video ready and no stored day would open +5, as the table above shows, so
    // the null result comes from the lock alone.
    LevelSession::get().isForbid = 1;
    EXPECT_EQ(openQuitFlow(hud()), nullptr);
    EXPECT_EQ(getIntValue(keys::add_five_v_d, -1), -1);
    // The session is shared, so the lock is taken off again.
    LevelSession::get().isForbid = 0;
}

// Closes the confirm popup the offer's close opened, back to the level.
void stayInLevel(QuitFlow* test, engine::Node* hud) {
    auto* confirm = dynamic_cast<LayerConfirmQuitLevel*>(hud->getChildByName("LayerConfirmQuitLevel"));
    ASSERT_NE(confirm, nullptr) << "closing the offer always asks to confirm";
    // No quest or ticket is counted in this flow, so the confirm popup opens with an empty list.
    EXPECT_TRUE(confirm->rows.empty());
    testdriver::tap(confirm->stayButton);
    testdriver::seconds(0.5f);
    EXPECT_EQ(hud->getChildByName("LayerConfirmQuitLevel"), nullptr);
}

// Follows one level through repeated presses: the first finds no stored day and gives +5, the
// second finds the day used and gives +3, the third finds both used and gives the plain popup.
// Closing an offer leads to the confirm popup, which has to be left before the next press can open
// anything.
TEST_F(QuitFlow, FiveOnceADayThreeOnceALevelThenTheQuitPopup) {
    startLevel(60, true);
    std::vector<std::string> opened;
    for (int press = 0; press < 3; ++press) {
        engine::Node* popup = pressQuit();
        ASSERT_NE(popup, nullptr);
        if (auto* offer = dynamic_cast<LayerWatchAddCards*>(popup)) {
            opened.push_back(offer->isAddFive ? "+5" : "+3");
            tap(offer->closeButton);
            seconds(0.5f);
            EXPECT_EQ(hud()->getChildByName(LayerWatchAddCards::nodeName()), nullptr);
            stayInLevel(this, hud());
        } else {
            opened.push_back(popup->getName());
        }
    }
    EXPECT_EQ(opened, (std::vector<std::string>{"+5", "+3", "LayerQuitLevel"}));
    EXPECT_EQ(loseLayer(), nullptr);

    // A new try of the level may offer +3 again; the day's +5 stays used.
    hud()->getChildByName("LayerQuitLevel")->removeFromParent();
    // The restart clears the +3 flag but not the stored day. The old popup was removed first,
    // since a press opens nothing while one is up.
    engine::NotificationCenter::getInstance()->postNotification("restart_game");
    settle(scene_->gameLayer->table);
    auto* again = dynamic_cast<LayerWatchAddCards*>(pressQuit());
    ASSERT_NE(again, nullptr);
    EXPECT_FALSE(again->isAddFive);

    // The next day's first offer is +5 again.
    again->removeFromParent();
    // Moving the clock to 11 March makes today 69 against a stored 68, so the daily offer is free
    // again although the level has not changed.
    engine::LocalTime::setLocal(2026, 3, 11, 9, 0, 0);
    auto* tomorrow = dynamic_cast<LayerWatchAddCards*>(pressQuit());
    ASSERT_NE(tomorrow, nullptr);
    EXPECT_TRUE(tomorrow->isAddFive);
    EXPECT_EQ(getIntValue(keys::add_five_v_d, -1), kToday + 1);
}

TEST_F(QuitFlow, ANewLevelMayOfferThreeAgain) {
    startLevel(60, true);
    LayerWatchAddCards::hasShowAdd3() = true;
    // Creating the scene is enough to clear the flag; it is never run here.
    SceneGame* next = SceneGame::createScene();
    ASSERT_NE(next, nullptr);
    EXPECT_FALSE(LayerWatchAddCards::hasShowAdd3());
    EXPECT_TRUE(LayerWatchAddCards::isOfferAvailable());
}

// The stored day selects the variant: -1 leads to the +5 offer, today's number to the +3 offer.
// The other fields are the request type and the number of cards that variant must give.
struct VideoCase {
    int storedDay;
    VideoRequestType type;
    int cards;
};

class OfferVideo : public QuitFlow, public ::testing::WithParamInterface<VideoCase> {};

TEST_P(OfferVideo, AsksForItsVideoStaysOpenAndTheWatchedVideoAddsTheCardsAndClosesIt) {
    const VideoCase c = GetParam();
    LayerCardTable* t = startLevel(80, true);
    setIntValue(keys::add_five_v_d, c.storedDay);
    auto* offer = dynamic_cast<LayerWatchAddCards*>(pressQuit());
    ASSERT_NE(offer, nullptr);
    // Held, so the checks below read the offer even once its closing has removed it.
    const engine::RefPtr<LayerWatchAddCards> held(offer);
    // Earlier messages are dropped, so the count below belongs to this one tap.
    host_.clearRecords();
    tap(offer->videoButton);
    EXPECT_EQ(messages(8), 1);
    EXPECT_EQ(NodeVideoBridge::state().type, c.type);
    // Time passes with no reward, to show that asking for the video does not close the offer by
    // itself.
    seconds(2.0f);
    ASSERT_EQ(hud()->getChildByName(LayerWatchAddCards::nodeName()), offer) << "open until the reward";
    EXPECT_FALSE(offer->isClosing());

    // Taken just before the reward, so the difference at the end is the cards added: 5 or 3.
    const size_t stock = t->model().stock.size();
    // The order matters: the host reports the watched video, the drain delivers the report, and
    // the bridge then needs up to a second to pass it on to the offer.
    host_.fireVideoWatched();
    drainHostCallbacks();
    seconds(1.1f);  // the bridge reports within a second
    EXPECT_TRUE(offer->isClosing());
    // The timeline has been restarted at frame 80, where the popup's closing part begins.
    EXPECT_EQ(offer->timeline()->getStartFrame(), 80);
    settle(t);
    seconds(0.5f);
    EXPECT_EQ(hud()->getChildByName(LayerWatchAddCards::nodeName()), nullptr);
    EXPECT_EQ(t->model().stock.size(), stock + c.cards);
    // Closing by hand asks to confirm, but closing after a reward must not.
    EXPECT_EQ(hud()->getChildByName("LayerConfirmQuitLevel"), nullptr) << "a reward is no quit";
    EXPECT_EQ(loseLayer(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Variants, OfferVideo,
                         ::testing::Values(VideoCase{-1, kVideoFiveMoreCards, 5}, VideoCase{kToday, kVideoThreeMoreCards, 3}));

struct QuitCase {
    bool played;
    bool quit;  // the quit button, else the second button
};

class QuitPopup : public QuitFlow, public ::testing::WithParamInterface<QuitCase> {};

// Of the four combinations, quitting a played level costs a life and shows the lose layer,
// quitting an unplayed one goes home free of charge, and staying changes nothing.
TEST_P(QuitPopup, QuitsAPlayedLevelAsALossAnUnplayedOneForFreeAndElseTheLevelGoesOn) {
    const QuitCase c = GetParam();
    LayerCardTable* t = startLevel(20, false);
    if (c.played) playACard(t);
    auto* popup = dynamic_cast<LayerQuitLevel*>(pressQuit());
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->quitButton->getChildByName<engine::ui::Text*>("Text")->getString(), getStringById(87));
    EXPECT_EQ(popup->stayButton->getChildByName<engine::ui::Text*>("Text")->getString(), getStringById(88));
    // Read before the tap, so the loss shows as a difference of one life whatever the starting
    // number.
    const int lives = LayerLives::getLives();
    tap(c.quit ? popup->quitButton : popup->stayButton);
    // The timeline is checked right after the tap, while the popup still exists; half a second
    // later it is gone.
    EXPECT_EQ(popup->timeline()->getStartFrame(), 80);
    seconds(0.5f);
    EXPECT_EQ(hud()->getChildByName("LayerQuitLevel"), nullptr);

    const bool lost = c.quit && c.played;
    EXPECT_EQ(loseLayer() != nullptr, lost);
    EXPECT_EQ(LayerLives::getLives(), lost ? lives - 1 : lives);
    // The scene changes after the home fade, so the check waits slightly longer than that. The
    // wait is made in all cases, so a wrong trip home would show too.
    seconds(SceneGame::kHomeFadeSeconds + 0.1f);
    const bool home = c.quit && !c.played;
    EXPECT_EQ(dynamic_cast<SceneHome*>(director()->getRunningScene()) != nullptr, home);
    if (home) {
        EXPECT_EQ(SceneRouter::get().entry(), kEnterAfterLeavingLevel);
    }
}

INSTANTIATE_TEST_SUITE_P(Buttons, QuitPopup,
                         ::testing::Values(QuitCase{true, true}, QuitCase{false, true}, QuitCase{true, false},
                                           QuitCase{false, false}));

TEST_F(QuitFlow, TheQuitPopupsCloseButtonKeepsTheLevel) {
    startLevel(20, false);
    auto* popup = dynamic_cast<LayerQuitLevel*>(pressQuit());
    ASSERT_NE(popup, nullptr);
    tap(popup->closeButton);
    tap(popup->quitButton);  // refused while closing
    // Waits past the home fade: had the refused tap started a quit, another scene would be running
    // by now.
    seconds(SceneGame::kHomeFadeSeconds + 0.1f);
    EXPECT_EQ(director()->getRunningScene(), scene_);
    EXPECT_EQ(loseLayer(), nullptr);
}

// The counts are given in any order; rows holds the kinds expected, in display order. Marks leaves
// out the stars, which get a row but no loss mark.
struct RowsCase {
    std::vector<std::pair<QuitLoss, int>> counts;
    std::vector<QuitLoss> rows;
    int marks;
};

class ConfirmRows : public QuitFlow, public ::testing::WithParamInterface<RowsCase> {};

TEST_P(ConfirmRows, ListEveryKindAboveZeroInOrderCentredAndMarkTheLosses) {
    const RowsCase c = GetParam();
    startLevel(30, false);
    // Stars are read from the level session, while the other kinds are asked for through their
    // hooks, so the two are fed differently.
    for (auto [kind, n] : c.counts) {
        if (kind == QuitLoss::Stars)
            LevelSession::get().starsCount = n;
        else
            levelQuitHooks().counts[static_cast<int>(kind)] = [n = n] { return n; };
    }
    // Quest type 2 must show the picture costume/type3.png: the file number is one higher than the
    // type.
    levelQuitHooks().levelQuestType = [] { return 2; };
    // Opened directly, not through pressQuit, whose half-second wait would upset the timing of the
    // loss marks measured below.
    auto* popup = dynamic_cast<LayerConfirmQuitLevel*>(openQuitFlow(hud()));
    ASSERT_NE(popup, nullptr);
    frames(2);
    ASSERT_EQ(popup->rows.size(), c.rows.size());
    // Used in the spacing below, where 660 / n is an integer division: two rows give 330, capped
    // at 180, and six give 110.
    const int n = static_cast<int>(c.rows.size());
    for (int k = 0; k < n; ++k) {
        const LayerConfirmQuitLevel::Row& row = popup->rows[k];
        EXPECT_EQ(row.kind, c.rows[k]) << k;
        EXPECT_EQ(row.node->getParent(), popup->rowsContainer);
        // 180 apart, closer when more rows would pass the panel's 660 points.
        EXPECT_FLOAT_EQ(row.node->getPositionX(), getRowItemPos(engine::Vec2(360, 133), k, n, std::min(180, 660 / n)).x);
        EXPECT_FLOAT_EQ(row.node->getPositionY(), 133);
        // Finds the count given for this row's kind. The result is used unchecked, so a kind
        // listed in rows must also be in counts.
        const int value = std::find_if(c.counts.begin(), c.counts.end(), [&](auto& p) { return p.first == row.kind; })->second;
        EXPECT_EQ(row.node->getChildByName<engine::ui::Text*>("Text")->getString(), "x" + std::to_string(value));
        if (row.kind == QuitLoss::LevelQuest) {
            auto* picture = dynamic_cast<engine::Sprite*>(row.node->getChildByName(getPoolString(pool::icon)));
            ASSERT_NE(picture, nullptr);
            ASSERT_NE(picture->getSpriteFrame(), nullptr);
            EXPECT_EQ(picture->getSpriteFrame()->getName(), "costume/type3.png");
        }
    }
    // Pins down the delay of the marks: none at 0.7 seconds after the first frames, all of them at
    // 0.8.
    seconds(0.7f);
    EXPECT_TRUE(popup->lossMarks.empty()) << "the marks come after the rows";
    seconds(0.1f);
    EXPECT_EQ(static_cast<int>(popup->lossMarks.size()), c.marks);
    // The marks are placed beside the rows in the same container, not inside them.
    for (engine::Node* mark : popup->lossMarks) EXPECT_EQ(mark->getParent(), popup->rowsContainer);
}

// The cases cover stars with a quest, a zero count that gets no row, and all six kinds at once,
// handed over in the order in which they must appear.
INSTANTIATE_TEST_SUITE_P(
    Counts, ConfirmRows,
    ::testing::Values(RowsCase{{{QuitLoss::Stars, 2}, {QuitLoss::LevelQuest, 3}}, {QuitLoss::LevelQuest, QuitLoss::Stars}, 1},
                      RowsCase{{{QuitLoss::TreasureExpressTickets, 1}, {QuitLoss::WishWheelTickets, 4}, {QuitLoss::MergeTickets, 0}},
                               {QuitLoss::WishWheelTickets, QuitLoss::TreasureExpressTickets}, 2},
                      RowsCase{{{QuitLoss::LevelQuest, 1}, {QuitLoss::MagicPairTickets, 2}, {QuitLoss::Stars, 3},
                                {QuitLoss::MergeTickets, 4}, {QuitLoss::WishWheelTickets, 5}, {QuitLoss::TreasureExpressTickets, 6}},
                               {QuitLoss::LevelQuest, QuitLoss::MagicPairTickets, QuitLoss::Stars, QuitLoss::MergeTickets,
                                QuitLoss::WishWheelTickets, QuitLoss::TreasureExpressTickets},
                               5}));

// The parameter is true for the close button, which accepts the loss, and false for the button
// that goes back.
class ConfirmButtons : public QuitFlow, public ::testing::WithParamInterface<bool> {};

// Unlike the plain quit popup, this one costs a life even when no card has been played.
TEST_P(ConfirmButtons, TheCloseConfirmsALossEvenUnplayedTheButtonGoesBackToTheLevel) {
    const bool confirm = GetParam();
    startLevel(30, false);
    // One positive count makes the press open the confirm popup instead of the plain one.
    levelQuitHooks().counts[static_cast<int>(QuitLoss::MergeTickets)] = [] { return 2; };
    auto* popup = dynamic_cast<LayerConfirmQuitLevel*>(pressQuit());
    ASSERT_NE(popup, nullptr);
    ASSERT_FALSE(LevelSession::get().hasPlayed);
    int posted = 0;
    // The observer writes to a local variable by reference, so it must be removed before the test
    // returns. Only non-fatal checks stand between here and the removal, so it is reached even
    // when one fails.
    engine::NotificationCenter::getInstance()->addObserver(this, "show_lose", [&] { ++posted; });
    const int lives = LayerLives::getLives();
    tap(confirm ? popup->closeButton : popup->stayButton);
    EXPECT_EQ(popup->timeline()->getStartFrame(), LayerConfirmQuitLevel::kCloseFrom);
    EXPECT_EQ(popup->timeline()->getEndFrame(), LayerConfirmQuitLevel::kCloseTo);
    // The count of posts proves the refusal: a second accepted tap would make it 2 when
    // confirming, or 1 after going back.
    tap(popup->closeButton);  // refused while closing
    seconds(0.5f);
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
    EXPECT_EQ(hud()->getChildByName("LayerConfirmQuitLevel"), nullptr);
    EXPECT_EQ(posted, confirm ? 1 : 0);
    EXPECT_EQ(loseLayer() != nullptr, confirm);
    EXPECT_EQ(LayerLives::getLives(), confirm ? lives - 1 : lives);
}

INSTANTIATE_TEST_SUITE_P(Buttons, ConfirmButtons, ::testing::Bool());

TEST_F(QuitFlow, AFeatureOutsideTheCardGameWithoutACountLosesNothing) {
    startLevel(30, false);
    levelQuitHooks().counts[static_cast<int>(QuitLoss::MagicPairTickets)] = [] { return 0; };
    EXPECT_FALSE(LayerConfirmQuitLevel::hasProgressToLose());
    // Negative counts are treated like zero, as nothing to lose.
    levelQuitHooks().counts[static_cast<int>(QuitLoss::MagicPairTickets)] = [] { return -3; };
    EXPECT_FALSE(LayerConfirmQuitLevel::hasProgressToLose());
    // The -3 is still set in the other slot. Added together the counts would be -2, so a true
    // result shows that one kind above zero is enough by itself.
    levelQuitHooks().counts[static_cast<int>(QuitLoss::TreasureExpressTickets)] = [] { return 1; };
    EXPECT_TRUE(LayerConfirmQuitLevel::hasProgressToLose());
}

}  // namespace

namespace {

// The last table card is still flying when the player, out of stock cards, presses quit or the
// settings' quit: the level is won by then, so neither opens a popup that could lose or leave it,
// and a loss asked for once the win has begun books nothing.
class WinningQuit : public QuitFlow, public ::testing::WithParamInterface<bool> {};

TEST_P(WinningQuit, NoQuitLosesOrLeavesALevelWhoseLastCardIsPlayed) {
    const bool played = GetParam();  // a played level would quit as a loss, an unplayed one go home
    setIntValue(keys::miss_guide, 1);  // the draw misses a card: its guide is taught already
    // Uses its own desk of two cards that are played one after the other. Level 30 lies below the
    // offers' level 40, and the stock differs by case because the played one draws a card first.
    writeLevel(30, levelJson("[{\"id\":1,\"t\":0,\"special\":{\"num\":3},\"x\":-200,\"y\":100,\"z\":1},"
                             "{\"id\":2,\"t\":2,\"special\":{\"num\":8},\"x\":0,\"y\":100,\"z\":1}]",
                             played ? 2 : 1, played ? "\"continuousRewardCoins\":[10]" : ""));
    LayerCardTable* t = start(30);
    ASSERT_NE(t, nullptr);
    if (played) {
        tap(stockNodes(t).front());
        settle(t);
    }
    // A 2 under the 3 lets card 1 be played. It is settled fully, so that card 2 alone is left for
    // the flight tested below.
    wasteNodes(t).back()->setNumberAndSuit(2, 0);
    tap(cardById(t, 1));
    settle(t);
    frames(1);
    auto* quitButton = dynamic_cast<LayerGameUI*>(hud())->quitButton;
    ASSERT_TRUE(quitButton->isVisible());
    wasteNodes(t).back()->setNumberAndSuit(7, 0);
    // No settling after this tap: the model has already emptied the table while the card is still
    // flying, and the level does not yet count as over. The presses below fall into that gap.
    tap(cardById(t, 2));
    ASSERT_TRUE(t->model().table.empty()) << "the last card is on its way";
    ASSERT_FALSE(t->isLevelOver());
    tap(quitButton->button);
    // The second way out is tried in the same moment and must be refused as well.
    EXPECT_EQ(openQuitPopup(hud()), nullptr) << "the settings' way out";
    seconds(0.5f);
    // Looks for each quit popup by name, as the tap on the button returns nothing that could be
    // checked.
    for (const std::string& name : {LayerWatchAddCards::nodeName(), std::string(LayerQuitLevel::kNodeName),
                                    std::string(LayerConfirmQuitLevel::kNodeName)})
        EXPECT_EQ(hud()->getChildByName(name), nullptr) << name;

    seconds(2.0f);
    ASSERT_TRUE(t->isLevelWon());
    // By now the win has been reached, so the loss is asked for directly, without any popup.
    engine::NotificationCenter::getInstance()->postNotification("show_lose");
    // Long enough for a lose layer or a trip home to show, had either been started.
    seconds(4.0f);
    ASSERT_EQ(director()->getRunningScene(), scene_) << "no quit home";
    EXPECT_EQ(loseLayer(), nullptr);
    EXPECT_TRUE(t->winReached);
}

// Runs with and without the opening draw, since a played and an unplayed level would leave by
// different routes.
INSTANTIATE_TEST_SUITE_P(PlayedOrNot, WinningQuit, ::testing::Bool());

}  // namespace
