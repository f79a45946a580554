/*
 * Runs game screens, draws a single frame in software and checks the picture by measuring what
 * share of a pixel rectangle has a given kind of colour. A test writes level data, starts the
 * table or the home scene, lets game time run with seconds() until the animations have settled,
 * then calls capture() and reads shot_. World y grows upwards while picture rows grow downwards,
 * so positions taken from nodes are turned with 720 - y before they are sampled. A non-empty
 * placeholders set fails a test and prints the first name in it. The fixed rectangles assume a
 * picture 1280 wide and 720 high.
 */
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <functional>
#include <string>

#include "cardgame/LevelSession.h"
#include "cardgame/cards/NodeCard.h"
#include "cardgame/layers/LayerConfirmQuitLevel.h"
#include "cardgame/layers/ItemCardStreaks.h"
#include "cardgame/layers/ItemGameAdd5.h"
#include "cardgame/layers/ItemStarProgress.h"
#include "cardgame/layers/ItemGameUndo.h"
#include "cardgame/layers/ItemQuitGame.h"
#include "cardgame/layers/LayerGameUI.h"
#include "cardgame/layers/LayerGuide.h"
#include "cardgame/layers/LayerLose.h"
#include "cardgame/layers/LayerQuitLevel.h"
#include "cardgame/layers/LayerWatchAddCards.h"
#include "cardgame/layers/LevelQuitHooks.h"
#include "cardgame/layers/LayerWin.h"
#include "core/HomeHooks.h"
#include "core/Language.h"
#include "core/LayerNoticePopup.h"
#include "engine/base/NotificationCenter.h"
#include "engine/sprites/SpriteFrameCache.h"
#include "engine/ui/LoadingBar.h"
#include "cardgame/levelstart/LayerPlayLevel.h"
#include "core/GameClock.h"
#include "core/KeyValue.h"
#include "names/KeyNames.h"
#include "home/SceneHome.h"
#include "home/quest/LayerQuestReward.h"
#include "cardgame/quest/LevelQuest.h"
#include "core/GameClock.h"
#include "core/GameItem.h"
#include "core/KeyValue.h"
#include "core/StringPool.h"
#include "names/KeyNames.h"
#include "names/PoolNames.h"
#include "host/PlatformHost.h"
#include "host/TestHost.h"
#include "ScreenCapture.h"
#include "support/GameNamespaces.h"
#include "support/TableFixture.h"

namespace {

// Free face-up cards on the bottom row: the 5 of hearts at the left, the 9 of spades at the right.
const char* kPlainRow =
    "[{\"id\":1,\"t\":0,\"special\":{\"num\":4},\"x\":-200,\"y\":-60,\"z\":1},"
    "{\"id\":2,\"t\":3,\"special\":{\"num\":8},\"x\":200,\"y\":-60,\"z\":1}]";
// One free card of each kind of special card the table deals.
const char* kSpecials =
    "[{\"id\":1,\"t\":5,\"x\":-480,\"y\":60,\"z\":1},{\"id\":2,\"t\":6,\"special\":{\"num\":3},\"x\":-360,\"y\":60,\"z\":1},"
    "{\"id\":3,\"t\":7,\"x\":-240,\"y\":60,\"z\":1},{\"id\":4,\"t\":8,\"x\":-120,\"y\":60,\"z\":1},"
    "{\"id\":5,\"t\":9,\"special\":{\"num\":1},\"x\":0,\"y\":60,\"z\":1},{\"id\":6,\"t\":10,\"x\":120,\"y\":60,\"z\":1},"
    "{\"id\":7,\"t\":22,\"x\":240,\"y\":60,\"z\":1},{\"id\":8,\"t\":23,\"x\":360,\"y\":60,\"z\":1},"
    "{\"id\":9,\"t\":24,\"x\":480,\"y\":60,\"z\":1}]";

// The cards that clear other cards, with the counter cards and a woodpecker, all free.
const char* kClearingCards =
    "[{\"id\":1,\"t\":8,\"x\":-500,\"y\":120,\"z\":1},{\"id\":2,\"t\":9,\"special\":{\"num\":1},\"x\":-375,\"y\":120,\"z\":1},"
    "{\"id\":3,\"t\":9,\"special\":{\"num\":2},\"x\":-250,\"y\":120,\"z\":1},{\"id\":4,\"t\":21,\"x\":-125,\"y\":120,\"z\":1},"
    "{\"id\":5,\"t\":22,\"x\":0,\"y\":120,\"z\":1},{\"id\":6,\"t\":23,\"x\":125,\"y\":120,\"z\":1},"
    "{\"id\":7,\"t\":26,\"sn\":5,\"x\":250,\"y\":120,\"z\":1},{\"id\":8,\"t\":29,\"x\":375,\"y\":120,\"z\":1},"
    "{\"id\":9,\"t\":2,\"tu\":3,\"x\":500,\"y\":120,\"z\":1},{\"id\":10,\"t\":0,\"special\":{\"num\":6},\"w\":1,\"x\":-60,\"y\":-60,\"z\":1},"
    "{\"id\":11,\"t\":1,\"tu\":2,\"x\":80,\"y\":-60,\"z\":1}]";

// Plain cards carrying each attachment and overlay: bomb, coins, flowers, medusa, lock, snow, leaves,
// countdown, sandglass and a shifting number.
const char* kAttachments =
    "[{\"id\":1,\"t\":0,\"special\":{\"num\":4},\"b\":5,\"x\":-500,\"y\":60,\"z\":1},"
    "{\"id\":2,\"t\":1,\"special\":{\"num\":6},\"g\":3,\"x\":-390,\"y\":60,\"z\":1},"
    "{\"id\":3,\"t\":2,\"special\":{\"num\":8},\"fl\":2,\"x\":-280,\"y\":60,\"z\":1},"
    "{\"id\":4,\"t\":3,\"special\":{\"num\":10},\"st\":3,\"x\":-170,\"y\":60,\"z\":1},"
    "{\"id\":5,\"t\":31,\"special\":{\"num\":2},\"x\":-60,\"y\":60,\"z\":1},"
    "{\"id\":6,\"t\":1,\"special\":{\"num\":3},\"sf\":2,\"x\":50,\"y\":60,\"z\":1},"
    "{\"id\":7,\"t\":2,\"special\":{\"num\":5},\"cl\":2,\"x\":160,\"y\":60,\"z\":1},"
    "{\"id\":8,\"t\":3,\"special\":{\"num\":7},\"h\":4,\"x\":270,\"y\":60,\"z\":1},"
    "{\"id\":9,\"t\":0,\"special\":{\"num\":9},\"s\":6,\"x\":380,\"y\":60,\"z\":1},"
    "{\"id\":10,\"t\":1,\"special\":{\"num\":11},\"var\":1,\"x\":490,\"y\":60,\"z\":1}]";

// The colour tests work on 0-255 channels with wide margins, so blended edges and shading still
// count. This one asks for more than 235 in all three channels, which leaves the cream of the
// panels out once its blue falls to 235 or lower.
bool white(const Rgb& c) { return c.r > 235 && c.g > 235 && c.b > 235; }
// Green and blue must both stay under 90, so orange and gold, whose green is high, do not pass for
// a red suit.
bool red(const Rgb& c) { return c.r > 150 && c.g < 90 && c.b < 90; }
bool dark(const Rgb& c) { return c.r < 70 && c.g < 70 && c.b < 70; }
// Green must lead red and blue by more than 40, not just be bright: (90, 170, 60) passes, while
// white or a cream panel fails.
bool green(const Rgb& c) { return c.g > 120 && c.g > c.r + 40 && c.g > c.b + 40; }
// A warm white: red must exceed blue by more than 15. (250, 235, 200) passes; pure white fails
// because 255 is not above 270.
bool paper(const Rgb& c) { return c.r > 230 && c.g > 210 && c.b > 170 && c.r > c.b + 15; }
// The distance between the strongest and the weakest channel, whatever the hue. (200, 100, 90)
// gives 110 and passes; black, grey and white give 0, so a blank card face does not count as a
// picture.
bool colourful(const Rgb& c) { return std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}) > 80; }

// Adds to the table fixture what a picture needs: the language table, a test host and the sprite
// sheets. A test that calls capture() leaves a PNG named after itself.
class Screens : public TableTest {
protected:
    void SetUp() override {
        TableTest::SetUp();
        loadLanguageTable();
        host::setCurrentHost(&host_);
        // Sprite frames are looked up by name in this shared cache. The sheets go in before a
        // screen is built, so that its pictures resolve and do not land in placeholders.
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("browser_accessiblequickly_som_piano.plist");
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("home_pictures.plist");
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("villa_pictures.plist");
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("villa_furniture.plist");
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("offer_pictures.plist");
    }
    // Draws one frame in software; drawing every frame would make the tests slow.
    void capture() {
        // The director takes ownership of the renderer, so a bare pointer is kept first; after the
        // move canvas is empty. A second call installs a new canvas and points shot_ at it, and
        // the earlier picture must not be read any more.
        auto canvas = std::make_unique<ScreenCapture>();
        shot_ = canvas.get();
        director()->setRenderer(std::move(canvas));
        frames(1);
    }
    // A test that stopped before capture() has no picture and goes straight to the base teardown.
    // Otherwise the PNG is written first, while the canvas still exists, and the base teardown
    // runs last.
    void TearDown() override {
        // The picture of each test stays in the build tree for a look.
        if (shot_ == nullptr) return TableTest::TearDown();
        const auto dir = std::filesystem::path(PEAKS_BINARY_DIR) / "screens";
        // Does nothing when the folder is already there, so runs can repeat.
        std::filesystem::create_directories(dir);
        // The file carries the bare test name, so a later run overwrites it, and a test that
        // captures several times keeps only its last picture.
        shot_->savePNG((dir / (std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + ".png")).string());
        host::setCurrentHost(nullptr);
        TableTest::TearDown();
    }
    // Not owned: the canvas belongs to the director. Null until capture() has run, which is also
    // how TearDown tells whether there is a picture.
    ScreenCapture* shot_ = nullptr;
    host::TestHost host_;
};

// Checks one dealt card at the scale of its printed marks. The rectangles are offsets from the
// card's top left corner, and the lower pair is the upper pair turned by half a turn: x 14 to 28
// becomes 89 - 28 = 61 to 89 - 14 = 75, and y 41 to 54 becomes 135 - 54 = 81 to 135 - 41 = 94.
TEST_F(Screens, DealtCardsShowRankAndSmallSuitInBothCorners) {
    writeLevel(30, levelJson(kPlainRow, 3));
    LayerCardTable* t = start(30);
    ASSERT_NE(t, nullptr);
    seconds(1.0f);
    capture();
    // The streamed name is evaluated only when the check fails, so begin() is not dereferenced on
    // an empty set.
    EXPECT_TRUE(shot_->placeholders.empty()) << *shot_->placeholders.begin();
    // The card listed first in the level data, the 5 of hearts; its num 4 counts from zero.
    NodeCard* hearts = tableNodes(t).front();
    const engine::Vec2 at = hearts->convertToWorldSpace(engine::Vec2::ZERO);
    // The node's origin is the middle of the card, and a face is taken as 88 by 134 pixels: half
    // of each is subtracted to reach the top left corner, after y has been flipped.
    const int x = static_cast<int>(at.x) - 44, y = 720 - static_cast<int>(at.y) - 67;
    EXPECT_GT(share(*shot_, x + 4, y + 4, x + 85, y + 131, white), 0.5) << "a white face";
    // Rank at the top left, a small suit under it; the same turned round at the bottom right.
    EXPECT_GT(share(*shot_, x + 8, y + 6, x + 34, y + 38, red), 0.08) << "rank, top left";
    EXPECT_GT(share(*shot_, x + 14, y + 41, x + 28, y + 54, red), 0.2) << "small suit, top left";
    EXPECT_GT(share(*shot_, x + 61, y + 81, x + 75, y + 94, red), 0.2) << "small suit, bottom right";
    EXPECT_GT(share(*shot_, x + 55, y + 97, x + 81, y + 129, red), 0.08) << "rank, bottom right";
    EXPECT_GT(share(*shot_, x + 32, y + 56, x + 57, y + 80, red), 0.5) << "big suit in the middle";
}

// Samples the nine cards as one strip. The strip takes in the gaps between them, so a fifth of
// colourful pixels is enough.
TEST_F(Screens, SpecialCardsAreDrawnPictures) {
    writeLevel(30, levelJson(kSpecials, 3));
    ASSERT_NE(start(30), nullptr);
    seconds(1.0f);
    capture();
    EXPECT_TRUE(shot_->placeholders.empty()) << *shot_->placeholders.begin();
    EXPECT_GT(share(*shot_, 80, 200, 1200, 420, colourful), 0.2);
}

// Every clearing card shows its own face and picture; the mole and the woodpecker are drawn.
TEST_F(Screens, ClearingCardsAreDrawnPictures) {
    writeLevel(30, levelJson(kClearingCards, 3));
    LayerCardTable* t = start(30);
    ASSERT_NE(t, nullptr);
    seconds(1.0f);
    capture();
    EXPECT_TRUE(shot_->placeholders.empty()) << *shot_->placeholders.begin();
    // No special face is left blank: most of each is neither white nor the felt.
    auto felt = [](const Rgb& c) { return c.r < 50 && c.g > c.r + 60 && c.g > c.b + 20; };
    // Neither white nor felt means that something was painted over the blank face. The felt has to
    // be ruled out as well, since a card missing from its place would show the table there.
    auto face = [felt](const Rgb& c) { return !white(c) && !felt(c); };
    for (NodeCard* card : tableNodes(t)) {
        if (card->cardData.id == 10) continue;  // the woodpecker's plain card
        const engine::Vec2 at = card->convertToWorldSpace(engine::Vec2::ZERO);
        // Each box is 80 by 120 around the middle, a little inside the 88 by 134 card, so the edge
        // and the neighbours stay out.
        const int x = static_cast<int>(at.x), y = 720 - static_cast<int>(at.y);
        EXPECT_GT(share(*shot_, x - 40, y - 60, x + 40, y + 60, face), 0.5) << "card " << card->cardData.id;
    }
    // The upper limits on red and green keep cream and yellow out: (160, 100, 50) passes, (250,
    // 235, 200) does not.
    auto brown = [](const Rgb& c) { return c.r > 110 && c.r < 230 && c.g > 50 && c.g < 150 && c.b < 90 && c.r > c.g + 30; };
    // Card 5 is the one with type 22. Its box reaches 40 pixels above the middle and only 10
    // below, so it looks mostly at the upper part of the face.
    NodeCard* mole = cardById(t, 5);
    const engine::Vec2 m = mole->convertToWorldSpace(engine::Vec2::ZERO);
    EXPECT_GT(share(*shot_, static_cast<int>(m.x) - 30, 720 - static_cast<int>(m.y) - 40, static_cast<int>(m.x) + 30,
                    720 - static_cast<int>(m.y) + 10, brown),
              0.15)
        << "the mole peeks out of its hole";
    NodeCard* pecker = cardById(t, 10);
    // The point is given in the card's own space, 20 to the right of its origin and 37 below it,
    // so it moves with the card. Its y still grows upwards here and is flipped in the box below.
    const engine::Vec2 w = pecker->convertToWorldSpace(engine::Vec2(20, -37));
    auto blue = [](const Rgb& c) { return c.b > 150 && c.b > c.r + 60; };
    EXPECT_GT(share(*shot_, static_cast<int>(w.x) - 30, 720 - static_cast<int>(w.y) - 30, static_cast<int>(w.x) + 30,
                    720 - static_cast<int>(w.y) + 30, blue),
              0.1)
        << "the woodpecker sits on its card";
}

// White faces keep much of this strip colourless, so the limit is 0.1 against 0.2 for the special
// cards.
TEST_F(Screens, CardAttachmentsAreDrawnPictures) {
    writeLevel(30, levelJson(kAttachments, 3));
    ASSERT_NE(start(30), nullptr);
    seconds(1.0f);
    capture();
    EXPECT_TRUE(shot_->placeholders.empty()) << *shot_->placeholders.begin();
    EXPECT_GT(share(*shot_, 80, 200, 1200, 420, colourful), 0.1);
}

// Wins the level by real play and does not open the layer directly, so the panel is checked in the
// state in which play leaves it.
TEST_F(Screens, WonLayerShowsItsPanelButtonsAndThreeStars) {
    // Below the piggy bank's level, so the won layer follows the last card at once.
    writeLevel(24, levelJson(kPlainRow, 3));
    LayerCardTable* t = start(24);
    ASSERT_NE(t, nullptr);
    // Written straight into the session before the last card goes, because the stars are worked
    // out from the score when the level is won.
    LevelSession::get().score = 100000;
    // Loops over a copy, since a played card leaves the table and would upset an iteration over
    // its own list.
    for (NodeCard* card : std::vector<NodeCard*>(tableNodes(t))) {
        // Puts a card one lower on the waste, so the play is legal whatever was dealt. Adding 12
        // modulo 13 steps down and wraps: num 4 gives 16 % 13 = 3, num 0 gives 12.
        wasteNodes(t).back()->setNumberAndSuit((card->cardData.num + 12) % 13, 0);
        t->onCardTapped(card);
        settle(t);
    }
    // Time for the win cascade, the panel's entrance and the stars to finish before the single
    // picture is taken.
    seconds(12.0f);
    capture();
    ASSERT_NE(scene_->gameLayer->getChildByName(LayerWin::nodeName()), nullptr);
    EXPECT_TRUE(shot_->placeholders.empty()) << *shot_->placeholders.begin();
    EXPECT_GT(share(*shot_, 380, 220, 900, 500, paper), 0.4) << "the panel";
    EXPECT_GT(share(*shot_, 540, 485, 740, 540, green), 0.5) << "the continue button";
    auto gold = [](const Rgb& c) { return c.r > 220 && c.g > 150 && c.b < 120; };
    // The three stars stand 80 pixels apart; each box is 24 wide and 25 high around the middle of
    // one star.
    for (int x : {560, 640, 720}) EXPECT_GT(share(*shot_, x - 12, 225, x + 12, 250, gold), 0.3) << "the star at " << x;
    // The three-star light: a warm glow between the stars and over the dark table above the panel.
    auto glowing = [](const Rgb& c) { return c.r > 240 && c.g > 200 && c.b < 200; };
    // x 592 to 606 falls in the gap between the star box that ends at 572 and the one that starts
    // at 628, so brightness here points to the light and not to a star.
    EXPECT_GT(share(*shot_, 592, 232, 606, 248, glowing), 0.5) << "between the stars";
    auto lit = [](const Rgb& c) { return c.r > 60 && c.g > 60; };
    EXPECT_GT(share(*shot_, 610, 190, 670, 200, lit), 0.5) << "above the panel";
    // A control patch at the same height as the lit strip but far to its left. It shows that the
    // table is dark by itself, so the check above does not pass on a bright table alone.
    EXPECT_LT(share(*shot_, 260, 190, 320, 200, lit), 0.1) << "the table away from the light";
}

TEST_F(Screens, LostLayerShowsItsPanelAndButtons) {
    writeLevel(30, levelJson(kPlainRow, 3));
    ASSERT_NE(start(30), nullptr);
    // Opens the lost layer without playing the level to a loss.
    engine::NotificationCenter::getInstance()->postNotification("show_lose");
    seconds(2.0f);
    capture();
    EXPECT_TRUE(shot_->placeholders.empty()) << *shot_->placeholders.begin();
    EXPECT_GT(share(*shot_, 380, 200, 900, 460, paper), 0.4) << "the panel";
    EXPECT_GT(share(*shot_, 670, 475, 880, 535, green), 0.5) << "the retry button";
}

TEST_F(Screens, NoticePopupShowsItsPanelAndButton) {
    writeLevel(30, levelJson(kPlainRow, 3));
    ASSERT_NE(start(30), nullptr);
    auto* popup = LayerNoticePopup::create();
    scene_->addChild(popup, 100);
    // init() is called by hand after the popup has joined the scene, and its result is asserted,
    // because a failed load would leave nothing to measure.
    ASSERT_TRUE(popup->init("browser_accessiblequickly_race_sign.csb", 17, 0, 3, 1));
    seconds(1.0f);
    capture();
    EXPECT_TRUE(shot_->placeholders.empty()) << *shot_->placeholders.begin();
    EXPECT_GT(share(*shot_, 360, 260, 920, 440, paper), 0.4) << "the panel";
    EXPECT_GT(share(*shot_, 560, 475, 720, 525, green), 0.5) << "the button";
}

TEST_F(Screens, LevelStartPopupShowsItsBoostersAndPlayButton) {
    writeLevel(30, levelJson(kPlainRow, 3));
    ASSERT_NE(start(30), nullptr);
    auto* popup = LayerPlayLevel::create();
    // Set before the popup joins the scene, so it enters already knowing that it was opened over a
    // running level.
    popup->isInLevel = true;
    // The high order draws the popup over the table, whose cards would otherwise count in the
    // samples.
    scene_->addChild(popup, 100);
    seconds(1.0f);
    capture();
    EXPECT_TRUE(shot_->placeholders.empty()) << *shot_->placeholders.begin();
    EXPECT_GT(share(*shot_, 560, 475, 720, 525, green), 0.5) << "the play button";
    // Four toggles at a spacing of 140 pixels, each sampled in a box 60 by 50.
    for (int x : {380, 520, 660, 800})
        EXPECT_GT(share(*shot_, x - 30, 370, x + 30, 420, [](const Rgb& c) { return c.r > 200 && c.g > 170; }), 0.3)
            << "the booster toggle at " << x;
}

// Runs three popups over the same level one after another. The rectangles of the green button and
// of the pictures are kept per case, since they differ between the layouts.
TEST_F(Screens, QuitPopupsShowTheirPanelsButtonsAndPictures) {
    struct Case {
        const char* name;
        // A factory and not a finished node: the popup is created when its turn comes, after the
        // level has started and the star count is set.
        std::function<engine::Node*()> make;
        int buttonX0, buttonX1;  // the green button's span
        int pictureX0, pictureY0, pictureX1, pictureY1;  // where its pictures stand
    };
    // Gives the confirm popup a loss to list, beside the two stars set further down; its case
    // expects two rows and two loss marks.
    levelQuitHooks().counts[static_cast<int>(QuitLoss::MergeTickets)] = [] { return 3; };
    const Case cases[] = {
        {"offer", [] { return static_cast<engine::Node*>(LayerWatchAddCards::create()); }, 560, 720, 590, 315, 690, 415},
        {"quit", [] { return static_cast<engine::Node*>(LayerQuitLevel::create()); }, 670, 880, 590, 255, 690, 345},
        {"confirm", [] { return static_cast<engine::Node*>(LayerConfirmQuitLevel::create()); }, 560, 720, 500, 290, 780, 370},
    };
    writeLevel(60, levelJson(kPlainRow, 3));
    ASSERT_NE(start(60), nullptr);
    LevelSession::get().starsCount = 2;
    for (const Case& c : cases) {
        engine::Node* popup = c.make();
        ASSERT_NE(popup, nullptr) << c.name;
        scene_->addChild(popup, 100);
        seconds(2.5f);
        // Each round draws on a fresh canvas, so the placeholders reported here belong to this
        // popup's frame.
        capture();
        EXPECT_TRUE(shot_->placeholders.empty()) << c.name << ": " << *shot_->placeholders.begin();
        EXPECT_GT(share(*shot_, 380, 200, 900, 300, paper), 0.3) << c.name << ": the panel";
        EXPECT_GT(share(*shot_, c.buttonX0, 475, c.buttonX1, 525, green), 0.5) << c.name << ": the button";
        EXPECT_GT(share(*shot_, c.pictureX0, c.pictureY0, c.pictureX1, c.pictureY1, colourful), 0.1) << c.name << ": its pictures";
        // The rows and marks are members of the confirm class, hence the cast, which is valid
        // because this case's factory made that type.
        if (std::string(c.name) == "confirm") {
            auto* confirm = static_cast<LayerConfirmQuitLevel*>(popup);
            EXPECT_EQ(confirm->rows.size(), 2u);
            EXPECT_EQ(confirm->lossMarks.size(), 2u);
            // Stricter than red(): red above 200, green and blue below 80. The marks are small, so
            // just over 0.01 of the 280 by 140 box, about 392 pixels, is enough.
            auto redMark = [](const Rgb& p) { return p.r > 200 && p.g < 80 && p.b < 80; };
            EXPECT_GT(share(*shot_, 500, 220, 780, 360, redMark), 0.01) << "the loss marks";
        }
        // Taken off before the next popup is added, or the two would be drawn on top of each
        // other.
        popup->removeFromParent();
    }
}

// Level 1 opens with the guide already showing, so the picture needs no move by the player.
TEST_F(Screens, LevelOneGuideDimsTheTableAndLiftsTheCardWithFingerAndText) {
    writeLevel(1, levelJson(kPlainRow, 3));
    LayerCardTable* t = start(1);
    ASSERT_NE(t, nullptr);
    ASSERT_TRUE(scene_->gameLayer->guide->isVisible());
    seconds(0.5f);
    capture();
    EXPECT_TRUE(shot_->placeholders.empty()) << *shot_->placeholders.begin();
    // The 5 of hearts plays on the scripted 6: its copy stands undimmed, the 9 of spades lies in the dark.
    auto cardRect = [&](NodeCard* card, auto test) {
        const engine::Vec2 at = card->convertToWorldSpace(engine::Vec2::ZERO);
        const int x = static_cast<int>(at.x), y = 720 - static_cast<int>(at.y);
        return share(*shot_, x - 40, y - 60, x + 40, y + 60, test);
    };
    EXPECT_GT(cardRect(tableNodes(t).front(), white), 0.5) << "the lifted card";
    EXPECT_LT(cardRect(tableNodes(t).back(), white), 0.05) << "the dimmed card";
    EXPECT_GT(share(*shot_, 300, 150, 980, 230, paper), 0.4) << "the text panel";
    // The same rows as the panel strip but left of it, from x 150 to 290 where that strip starts
    // at 300. A screen that was not dimmed at all would fail here.
    EXPECT_GT(share(*shot_, 150, 150, 290, 230, dark), 0.5) << "the dark beside the panel";
    const engine::Vec2 card = tableNodes(t).front()->convertToWorldSpace(engine::Vec2::ZERO);
    const int fx = static_cast<int>(card.x), fy = 720 - static_cast<int>(card.y);
    // The upper limits matter most: pure white has green 255 and fails the limit of 240, so a
    // white card face is not taken for the finger.
    auto skin = [](const Rgb& c) { return c.r > 240 && c.g > 200 && c.g < 240 && c.b > 165 && c.b < 215; };
    // From 230 to 70 pixels above the card's middle. A card reaches 67 up, so the box starts just
    // over its top edge.
    EXPECT_GT(share(*shot_, fx - 40, fy - 230, fx + 50, fy - 70, skin), 0.15) << "the finger above the card";
}

// Builds the home scene directly, without coming from a level, so the current level is stored
// before the scene is created.
TEST_F(Screens, HomeScreenHasItsBackgroundAndPlayButton) {
    writeLevel(37, levelJson(kPlainRow, 3));
    setCurrentLevel(37);
    setIntValue(keys::daily_time_day, getDayOfYear());  // nothing due over the home
    // The home by itself: the queue's feature popups (sales, piggy bank) stay out.
    homeHooks().popups = {};
    SceneHome* home = SceneHome::createScene();
    ASSERT_NE(home, nullptr);
    director()->runWithScene(home);
    seconds(1.0f);
    capture();
    EXPECT_TRUE(shot_->placeholders.empty()) << *shot_->placeholders.begin();
    EXPECT_GT(share(*shot_, 595, 505, 685, 630, [](const Rgb& c) { return c.r > 200 && c.g > 150; }), 0.5)
        << "the play button's level card";
    // Compares with one exact colour. A painted picture varies from pixel to pixel, so less than a
    // fifth of the top 200 rows may match; a plain fill of that colour would match almost
    // everywhere.
    EXPECT_LT(share(*shot_, 0, 0, 1280, 200, [](const Rgb& c) { return c.r == 38 && c.g == 92 && c.b == 150; }), 0.2)
        << "a drawn background, not a flat fill";
}

// Puts a running quest into storage before the home is created, then opens its bubble by a tap on
// the icon.
TEST_F(Screens, HomeLevelQuestShowsItsSuitTimeAndBubble) {
    writeLevel(30, levelJson(kPlainRow, 3));
    setCurrentLevel(30);
    setIntValue(keys::daily_time_day, getDayOfYear());  // nothing due over the home
    setIntValue(keys::quest_type, 0);
    // Two hours ahead, so the quest still runs and has time left to show.
    setIntValue(keys::quest_end_time, getNowSecs() + 7200);
    // 75 of 150 is exactly half, which the two samples of the bar at the end rely on.
    cardgame::LevelQuest::setTarget(150);
    cardgame::LevelQuest::setProgress(75);
    setIntValue(keys::daily_time_day, getDayOfYear());
    // The quest by itself: the queue's popups and a due sale stay out.
    homeHooks().popups = {};
    homeHooks().icons[static_cast<int>(HomeIcon::Sales)] = {};
    SceneHome* home = SceneHome::createScene();
    ASSERT_NE(home, nullptr);
    director()->runWithScene(home);
    seconds(0.6f);
    // The button is looked up inside the icon's place by its pool name, and the tap goes to that
    // button, not to the place around it.
    tap(ui::Screen::child(home->iconPlace(HomeIcon::LevelQuest), {pool::touch_button}));
    seconds(0.5f);
    capture();
    EXPECT_TRUE(shot_->placeholders.empty()) << *shot_->placeholders.begin();
    EXPECT_GT(share(*shot_, 140, 440, 420, 560, paper), 0.3) << "the bubble";
    EXPECT_GT(share(*shot_, 170, 610, 230, 660, red), 0.05) << "the hearts on the button";
    auto gold = [](const Rgb& c) { return c.r > 200 && c.g > 130 && c.b < 110; };
    // The two patches leave x 282 to 300 out, so the exact pixel where the fill ends is not
    // tested.
    EXPECT_GT(share(*shot_, 238, 512, 282, 526, gold), 0.5) << "the bar's first half is filled";
    EXPECT_LT(share(*shot_, 300, 512, 340, 526, gold), 0.1) << "its second half is not";
}

// The popup is opened by hand on the running home, so no quest has to be finished first.
TEST_F(Screens, LevelQuestRewardPopupShowsItsRewardsAndButton) {
    writeLevel(30, levelJson(kPlainRow, 3));
    setCurrentLevel(30);
    setIntValue(keys::daily_time_day, getDayOfYear());
    SceneHome* home = SceneHome::createScene();
    ASSERT_NE(home, nullptr);
    director()->runWithScene(home);
    seconds(0.6f);
    auto* popup = home::LayerQuestReward::getOrCreate(home);
    ASSERT_NE(popup, nullptr);
    // The rewards are added before show(), so they are in place when the popup opens. Both are
    // passed the same point; the picture is checked for the row they end up in.
    popup->addRewardItem(kItemCoins, 2000, engine::Vec2(200, 100));
    popup->addRewardItem(kItemUndo, 2, engine::Vec2(200, 100));
    popup->show();
    seconds(1.2f);
    capture();
    EXPECT_TRUE(shot_->placeholders.empty()) << *shot_->placeholders.begin();
    EXPECT_GT(share(*shot_, 340, 200, 940, 300, paper), 0.4) << "the panel";
    EXPECT_GT(share(*shot_, 560, 490, 720, 540, green), 0.5) << "the collect button";
    EXPECT_GT(share(*shot_, 500, 270, 780, 350, colourful), 0.1) << "the two rewards in their row";
}

TEST_F(Screens, HudShowsTheQuitUndoAndAdd5ButtonsClearOfTheCards) {
    // A hand of one card becomes the waste card and leaves the stock empty, and the play below
    // gives undo something to take back. In that state all three buttons are expected on the
    // screen.
    writeLevel(30, levelJson(kPlainRow, 1));
    LayerCardTable* t = start(30);
    ASSERT_NE(t, nullptr);
    NodeCard* card = tableNodes(t).front();
    wasteNodes(t).back()->setNumberAndSuit((card->cardData.num + 12) % 13, 0);
    t->onCardTapped(card);
    settle(t);
    seconds(1.0f);
    capture();
    EXPECT_TRUE(shot_->placeholders.empty()) << *shot_->placeholders.begin();
    auto orange = [](const Rgb& c) { return c.r > 200 && c.g > 90 && c.g < 200 && c.b < 110; };
    EXPECT_GT(share(*shot_, 36, 36, 76, 76, orange), 0.2) << "the quit button, top left";
    EXPECT_GT(share(*shot_, 1110, 590, 1190, 670, colourful), 0.2) << "the undo button, bottom right";
    auto drawn = [](const Rgb& c) { return white(c) || red(c); };
    EXPECT_GT(share(*shot_, 990, 590, 1070, 670, drawn), 0.2) << "the +5 button beside it";
    // getBoundingBox() is in the parent's space, so its origin is converted through the parent;
    // going through the node itself would apply its position twice. The size is taken over
    // unscaled, which holds while the ancestors have scale 1. The result keeps y upwards, which is
    // fine for comparing such boxes with each other.
    auto worldBox = [](engine::Node* n) {
        const engine::Rect box = n->getBoundingBox();
        const engine::Vec2 at = n->getParent()->convertToWorldSpace(box.origin);
        return engine::Rect(at.x, at.y, box.size.width, box.size.height);
    };
    const engine::Rect undo = worldBox(scene_->gameLayer->hud->undoButton->button);
    const engine::Rect quit = worldBox(scene_->gameLayer->hud->quitButton->button);
    const engine::Rect add5 = worldBox(scene_->gameLayer->hud->add5Button->button);
    // Goes through the three places where cards lie. An empty list, such as the used-up stock,
    // simply adds no checks.
    for (const auto& cards : {tableNodes(t), stockNodes(t), wasteNodes(t)}) {
        for (NodeCard* c : cards) {
            EXPECT_FALSE(undo.intersectsRect(worldBox(c))) << "undo covers a card";
            EXPECT_FALSE(quit.intersectsRect(worldBox(c))) << "quit covers a card";
            EXPECT_FALSE(add5.intersectsRect(worldBox(c))) << "+5 covers a card";
        }
    }
}

TEST_F(Screens, HudShowsTheScoreBarWithItsLitStarAndTheStreakBarWithThePlayedCard) {
    // With both guide keys set, no guide opens and dims the bars; the two guide tests further down
    // leave these keys alone.
    setIntValue(keys::miss_guide, 1);
    setIntValue(keys::streak_guide, 1);
    writeLevel(30, levelJson(kPlainRow, 3));
    LayerCardTable* t = start(30);
    ASSERT_NE(t, nullptr);
    NodeCard* card = tableNodes(t).front();
    wasteNodes(t).back()->setNumberAndSuit((card->cardData.num + 12) % 13, 0);
    t->onCardTapped(card);
    settle(t);
    ItemStarProgress::addScore(150);  // half of the third star: the first is lit
    seconds(3.0f);
    capture();
    EXPECT_TRUE(shot_->placeholders.empty()) << *shot_->placeholders.begin();
    auto gold = [](const Rgb& c) { return c.r > 200 && c.g > 120 && c.b < 130; };
    // Converting the anchor point gives the spot where the node is placed, whatever its anchor is;
    // converting zero would give its local origin instead.
    auto screenOf = [](engine::Node* n) {
        const engine::Vec2 w = n->convertToWorldSpace(n->getAnchorPointInPoints());
        return engine::Vec2(w.x, 720.0f - w.y);
    };
    ItemStarProgress* bar = scene_->gameLayer->hud->starBar;
    const engine::Vec2 start = screenOf(bar->bar), third = screenOf(bar->marks[2]), first = screenOf(bar->marks[0]);
    const int y = static_cast<int>(start.y);
    // Half way between the bar's left end and the third star's mark. With 100 and 300 the middle
    // is 200: gold is expected from 106 to 194 and may hardly appear from 208 to 270.
    const int half = static_cast<int>((start.x + third.x) / 2);
    EXPECT_GT(share(*shot_, static_cast<int>(start.x) + 6, y - 4, half - 6, y + 4, gold), 0.6) << "the bar filled to half";
    // Stops 30 pixels short of the third mark, so that the star drawn there is not taken for
    // filled bar.
    EXPECT_LT(share(*shot_, half + 8, y - 3, static_cast<int>(third.x) - 30, y + 3, gold), 0.1) << "and no further";
    EXPECT_GT(share(*shot_, static_cast<int>(first.x) - 8, static_cast<int>(first.y) - 8, static_cast<int>(first.x) + 8,
                    static_cast<int>(first.y) + 8, gold), 0.6)
        << "the first star is lit";

    ItemCardStreaks* streak = scene_->gameLayer->hud->streakBar;
    // Slots fill from the highest index down: with 5 slots the first played card is in slots[4],
    // and slots[3] is the next one.
    const int filled = streak->slotCount - 1;
    const engine::Vec2 slot = screenOf(streak->slots[filled]), empty = screenOf(streak->slots[filled - 1]);
    auto face = [](const Rgb& c) { return white(c) || paper(c); };
    // Turns a centre and a reach into the left, top, right and bottom that share() takes; a reach
    // of 14 gives a box 28 pixels wide.
    auto box = [](const engine::Vec2& at, int r) { return std::array<int, 4>{int(at.x) - r, int(at.y) - r, int(at.x) + r, int(at.y) + r}; };
    const auto a = box(slot, 14), b = box(empty, 14);
    EXPECT_GT(share(*shot_, a[0], a[1], a[2], a[3], face), 0.3) << "the played card's slot is filled";
    EXPECT_LT(share(*shot_, b[0], b[1], b[2], b[3], face), 0.05) << "the next slot is still empty";
    const auto s = box(slot, 7);
    // The colour test is picked from the card's type, red below 2 and dark otherwise, so the check
    // still fits if the first card of the row changes its suit.
    EXPECT_GT(share(*shot_, s[0], s[1], s[2], s[3], card->cardData.type < 2 ? red : dark), 0.2) << "with the card's suit";
}

TEST_F(Screens, MissGuideLiftsTheUndoCopyOutOfTheDarkWithItsFinger) {
    writeLevel(30, levelJson(kPlainRow, 3));
    LayerCardTable* t = start(30);
    ASSERT_NE(t, nullptr);
    NodeCard* card = tableNodes(t).front();
    // Makes the front card playable, and then the stock is drawn instead. Passing over a possible
    // play is what brings up the guide.
    wasteNodes(t).back()->setNumberAndSuit((card->cardData.num + 12) % 13, 0);
    t->drawStock(false);
    settle(t);
    ASSERT_TRUE(scene_->gameLayer->guide->isVisible());
    seconds(0.5f);
    capture();
    EXPECT_TRUE(shot_->placeholders.empty()) << *shot_->placeholders.begin();
    // The real button gives the place; what is bright there is the guide's copy, drawn over the
    // dark.
    engine::ui::Button* undo = scene_->gameLayer->hud->undoButton->button;
    const engine::Vec2 at = undo->convertToWorldSpace(undo->getAnchorPointInPoints());
    const int x = static_cast<int>(at.x), y = 720 - static_cast<int>(at.y);
    auto blue = [](const Rgb& c) { return c.b > 150 && c.b > c.r + 60; };
    EXPECT_GT(share(*shot_, x - 30, y - 30, x + 30, y + 30, blue), 0.3) << "the undo copy, undimmed";
    auto skin = [](const Rgb& c) { return c.r > 240 && c.g > 200 && c.g < 240 && c.b > 165 && c.b < 215; };
    EXPECT_GT(share(*shot_, x - 50, y - 160, x + 50, y - 40, skin), 0.1) << "the finger above it";
    EXPECT_GT(share(*shot_, 300, 320, 980, 400, paper), 0.4) << "the text panel";
    // Undimmed card faces would fill this column with white, so almost none may be left.
    EXPECT_LT(share(*shot_, 560, 560, 620, 700, white), 0.05) << "the stock and the waste lie in the dark";
}

TEST_F(Screens, StreakGuideLiftsTheStreakBarCopyOutOfTheDark) {
    // Level 3 opens with this guide at once; no move is needed.
    writeLevel(3, levelJson(kPlainRow, 3));
    LayerCardTable* t = start(3);
    ASSERT_NE(t, nullptr);
    ASSERT_TRUE(scene_->gameLayer->guide->isVisible());
    seconds(0.5f);
    capture();
    EXPECT_TRUE(shot_->placeholders.empty()) << *shot_->placeholders.begin();
    ItemCardStreaks* real = scene_->gameLayer->hud->streakBar;
    // The copy lies over the real bar, so the place of the real reward icon is where the copy's
    // icon has to shine.
    const engine::Vec2 icon = real->rewardIcon->convertToWorldSpace(real->rewardIcon->getAnchorPointInPoints());
    const int x = static_cast<int>(icon.x), y = 720 - static_cast<int>(icon.y);
    // Takes gold, cream or white. The same pixels under the dark would fall below these limits.
    auto bright = [](const Rgb& c) { return (c.r > 200 && c.g > 120 && c.b < 130) || paper(c) || white(c); };
    EXPECT_GT(share(*shot_, x - 24, y - 24, x + 24, y + 24, bright), 0.5) << "the reward of the copy, undimmed";
    EXPECT_GT(share(*shot_, 300, 320, 980, 400, paper), 0.4) << "the text panel";
    EXPECT_LT(share(*shot_, 560, 560, 620, 700, white), 0.05) << "the stock and the waste lie in the dark";
}

}  // namespace
