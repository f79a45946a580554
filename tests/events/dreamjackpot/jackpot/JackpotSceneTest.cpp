/*
 * Plays the whole jackpot scene as a player meets it: opened from the home icon or created
 * directly, driven by taps and stepped frames, then compared with the stored drops, coins, items
 * and lives. The central path is a tap on the drop button, payment, the ball's fall, the prize and
 * the result panel, and the tests stop at different points along it. Others cover the refund after
 * a stopped app, the store, bonus, video and bought packs, and what is drawn, touched or loaded
 * meanwhile. After a scene is replaced, `running()` must be asked again for the new layer.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "core/GameClock.h"
#include "core/GameItem.h"
#include "core/HomeHooks.h"
#include "core/ItemCoinsCount.h"
#include "core/ItemManager.h"
#include "core/KeyValue.h"
#include "core/NodeVideoBridge.h"
#include "core/StoreProduct.h"
#include "core/Utils.h"
#include "store/LayerStoreCoins.h"
#include "core/lives/LayerLives.h"
#include "core/ui/PopupArbiter.h"
#include "engine/base/RandomSource.h"
#include "engine/director/Director.h"
#include "engine/events/EventListener.h"
#include "engine/model/Camera.h"
#include "engine/platform/FileUtils.h"
#include "engine/storage/UserDefault.h"
#include "engine/platform/LocalTime.h"
#include "engine/ui/Button.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "engine/label/FontCache.h"
#include "engine/sprites/Sprite.h"
#include "engine/render/NullRenderer.h"
#include "events/dreamjackpot/jackpot/GameJackpot.h"
#include "events/dreamjackpot/jackpot/JackpotBoard.h"
#include "events/dreamjackpot/jackpot/LayerJackpotIcon.h"
#include "names/KeyNames.h"
#include "names/PoolNames.h"
#include "core/Language.h"
#include "core/ui/Screen.h"
#include "events/dreamjackpot/jackpot/JackpotHomeFixture.h"

namespace {

using peaks::jackpot::GameJackpot;
using peaks::jackpot::JackpotBoard;

class JackpotSceneTest : public JackpotHomeTest {
protected:
    void SetUp() override {
        JackpotHomeTest::SetUp();
        // The run must be under way before the home opens, because `openFromIcon` needs the
        // jackpot's icon there. 5000 seconds lies well inside the 48 hour window.
        endIn(5000);
        setIntValue(keys::guestIndex, 6);
    }
    // The jackpot scene opened from its home icon, as a player opens it.
    GameJackpot* openFromIcon() {
        // Returns null when the home has no icon, the icon has no button, or the jackpot is not
        // the running scene 1.5 seconds after the tap. Callers assert on the result before using
        // it.
        openQuietHome();
        peaks::jackpot::LayerJackpotIcon* icon = nullptr;
        for (engine::Node* c : home->getChildren())
            if (auto* i = dynamic_cast<peaks::jackpot::LayerJackpotIcon*>(c)) icon = i;
        if (icon == nullptr || icon->button() == nullptr) return nullptr;
        // The icon on a place of its own, clear of the home's other icons.
        icon->button()->getParent()->setPosition(icon->button()->getParent()->convertToNodeSpace({640, 360}) +
                                                 icon->button()->getParent()->getPosition());
        testdriver::tap(icon->button());
        seconds(1.5f);
        return running();
    }
    // Frames until the ball's prize is paid; false when it never is.
    static bool dropUntilPaid(GameJackpot* game, float limit = 25) {
        // The check comes before the step, so a prize already paid returns at once with no extra
        // frame. The default limit of 25 seconds allows 1500 frames.
        for (int f = 0; f < static_cast<int>(limit * 60) && !game->prizePaid(); ++f) testdriver::frames(1);
        return game->prizePaid();
    }
    // What the player owns that a bin can pay.
    struct Wealth {
        int coins, remove, wild, dice, shape, five, undo, drops;
        long long livesEnd;
    };
    static Wealth wealth() {
        return {ItemCoinsCount::count(), ItemManager::getCount(kItemRemoveBooster), ItemManager::getCount(kItemStartWildBooster),
                ItemManager::getCount(kItemDiceBooster), ItemManager::getCount(kItemShapeBooster),
                ItemManager::getCount(kItemFiveMoreCards), ItemManager::getCount(kItemUndo), GameJackpot::getFreeDrops(),
                LayerLives::getUnlimitedLivesEndTime()};
    }
    // The gain a prize icon stands for, from a to b.
    static bool paidOnce(int icon, const Wealth& a, const Wealth& b) {
        // The gain in unlimited lives is measured from the later of the old end and now, so an end
        // time long past does not count as part of the prize. With an old end of 0 and a new end
        // two hours ahead, the gain is 7200, not the whole clock value.
        const long long lives = b.livesEnd - std::max<long long>(a.livesEnd, getNowSecs());
        const bool coins = b.coins - a.coins == (icon == 3 ? 2800 : 0);
        // Each comparison on the right is 0 or 1, so the item belonging to the icon must have
        // grown by exactly one and the other items by nothing. A wrong item, a second item or a
        // double payment all make this false.
        const bool items = b.remove - a.remove == (icon == 1) && b.wild - a.wild == (icon == 10) &&
                           b.dice - a.dice == (icon == 11) && b.shape - a.shape == (icon == 12) &&
                           b.five - a.five == (icon == 5) && b.undo - a.undo == (icon == 9);
        // Icon 2 stands for two hours and icon 8 for half an hour. The one second of slack covers
        // the clock moving on between the payment and this call. For other icons the end time must
        // not have moved at all.
        const bool timed = icon == 2 ? lives >= 7199 && lives <= 7200 : icon == 8 ? lives >= 1799 && lives <= 1800 : b.livesEnd == a.livesEnd;
        return coins && items && timed;
    }
};

TEST_F(JackpotSceneTest, AFreeDropThroughTapsPaysItsBinOnce) {
    setIntValue(keys::dropFreeCount, 1);
    GameJackpot* game = openFromIcon();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(getIntValue(keys::last_jack_showtime, 0), getNowSecs()) << "opening stores the show time";
    EXPECT_TRUE(game->freePanel()->isVisible());
    EXPECT_EQ(game->freeCountText()->getString(), "1");
    // Taken before the tap, and used as the base of both later comparisons.
    const Wealth before = wealth();
    testdriver::tap(game->dropButton());
    EXPECT_TRUE(game->isDropping());
    EXPECT_FALSE(game->closeButton()->isEnabled()) << "no leaving while the ball falls";
    // By now the drop is paid for. The single free drop is gone, so the panel has changed to the
    // price in coins while the ball is still on its way.
    seconds(0.4f);
    EXPECT_EQ(GameJackpot::getFreeDrops(), 0);
    EXPECT_TRUE(game->pricePanel()->isVisible()) << "the next drop costs coins";
    ASSERT_TRUE(dropUntilPaid(game));
    const Wealth paid = wealth();
    EXPECT_TRUE(paidOnce(game->shownPrizeIcon(), before, paid)) << "icon " << game->shownPrizeIcon();
    seconds(4);
    EXPECT_FALSE(game->isDropping());
    EXPECT_TRUE(game->dropButton()->isEnabled());
    EXPECT_TRUE(game->closeButton()->isEnabled());
    const Wealth later = wealth();
    // Compared with `before` again and not with `paid`: a second payment during the result would
    // double the gain and fail the exact differences in `paidOnce`.
    EXPECT_TRUE(paidOnce(game->shownPrizeIcon(), before, later)) << "nothing more after the result";
}

TEST_F(JackpotSceneTest, ADropStoppedMidFallIsGivenBack) {
    struct Case { int drops, coins, dropsAfter, coinsAfter; };
    // One case pays with a free drop, the other with coins, as a refund has to return whichever
    // was taken. In the second, 5000 coins fall to 1500 during the drop and must read 5000 after
    // the restart.
    const Case cases[] = {{2, 0, 2, 0}, {0, 5000, 0, 5000}};
    for (const Case& c : cases) {
        setIntValue(keys::dropFreeCount, c.drops);
        ItemCoinsCount::addCount(c.coins - ItemCoinsCount::count());
        engine::Scene* scene = GameJackpot::createScene();
        engine::Director::getInstance()->replaceScene(scene);
        frames(2);
        GameJackpot* game = running();
        ASSERT_NE(game, nullptr);
        testdriver::tap(game->dropButton());
        seconds(0.6f);
        ASSERT_TRUE(game->board()->isFalling());
        // Counts what the player could still play, free drops plus whole prices in coins, and
        // expects one fewer. For 5000 coins, 5000 / 3500 is 1 in integer division, and the 1500
        // left give 0, which is 1 - 1.
        EXPECT_EQ(GameJackpot::getFreeDrops() + ItemCoinsCount::count() / 3500, c.drops + c.coins / 3500 - 1) << "paid";
        // The app stops between two frames: only the committed store is left.
        engine::resetEngine();
        // Dropping the store's instance and pointing it at the same directory makes the next read
        // come from what was written to disk, as after a real restart. Assets, language table and
        // scene registrations are then set up again before a scene is created.
        engine::UserDefault::destroyInstance();
        engine::UserDefault::setDataDirectory(dir_.string());
        engine::FileUtils::getInstance()->setAssetRoot(PEAKS_ASSET_DIR);
        loadLanguageTable();
        peaks::app::GameApplication::setUpAssets();
        testdriver::registerScenes();
        // Starts with `runWithScene` as a fresh launch does; the refund has to happen while this
        // scene opens, since nothing else runs before the checks.
        engine::Director::getInstance()->runWithScene(GameJackpot::createScene());
        frames(2);
        EXPECT_EQ(GameJackpot::getFreeDrops(), c.dropsAfter);
        EXPECT_EQ(ItemCoinsCount::count(), c.coinsAfter);
        // Given back once: another visit owes nothing more.
        engine::Director::getInstance()->replaceScene(GameJackpot::createScene());
        frames(2);
        EXPECT_EQ(GameJackpot::getFreeDrops(), c.dropsAfter);
        EXPECT_EQ(ItemCoinsCount::count(), c.coinsAfter);
    }
}

// Too few coins at the tap, or gone by the time the ball would fall: nothing falls, nothing is
// taken, the store opens and every button works again.
TEST_F(JackpotSceneTest, ADropWithoutCoinsOpensTheStoreAndReleasesNothing) {
    struct Case { int coins, spentMeanwhile; };
    // With 3499 the tap itself finds too little. With 3500 the tap finds enough, but 100 are spent
    // right after it, so 3400 remain when the payment is due.
    const Case cases[] = {{3499, 0}, {3500, 100}};
    for (const Case& c : cases) {
        setIntValue(keys::dropFreeCount, 0);
        ItemCoinsCount::addCount(c.coins - ItemCoinsCount::count());
        engine::Director::getInstance()->replaceScene(GameJackpot::createScene());
        frames(2);
        GameJackpot* game = running();
        ASSERT_NE(game, nullptr);
        testdriver::tap(game->dropButton());
        ItemCoinsCount::addCount(-c.spentMeanwhile);
        seconds(1);
        EXPECT_FALSE(game->isDropping()) << c.coins;
        EXPECT_FALSE(game->board()->isFalling());
        // The expected balances are 3499 and 3400: just the coins spent elsewhere are missing, and
        // no part of the price.
        EXPECT_EQ(ItemCoinsCount::count(), c.coins - c.spentMeanwhile);
        EXPECT_NE(game->getChildByName("LayerStoreCoins"), nullptr);
        EXPECT_TRUE(game->closeButton()->isEnabled());
        EXPECT_TRUE(game->dropButton()->isEnabled());
    }
}

TEST_F(JackpotSceneTest, TheFourthBonusStepGivesAFreeDropAndEmptiesTheBar) {
    setIntValue(keys::dropFreeCount, 0);
    // Two steps already taken, the last exactly three hours ago, so the bar opens at 50 and the
    // third step is ready at once.
    setIntValue(keys::goodPercentIndex, 2);
    setIntValue(keys::JackpotGoodTime, getNowSecs() - 10800);
    engine::Director::getInstance()->replaceScene(GameJackpot::createScene());
    frames(2);
    GameJackpot* game = running();
    ASSERT_NE(game, nullptr);
    EXPECT_FLOAT_EQ(game->bonusBar()->getPercent(), 50);
    testdriver::tap(game->bonusButton());
    // 145 / 198 is 73.2 percent, shown as the whole number 73.
    EXPECT_FLOAT_EQ(game->bonusBar()->getPercent(), 73) << "145 of 198";
    EXPECT_FALSE(game->bonusButton()->isEnabled()) << "one step per three hours";
    engine::LocalTime::advance(10800);
    engine::Director::getInstance()->replaceScene(GameJackpot::createScene());
    frames(2);
    // The layer found earlier belonged to the replaced scene, so the pointer is fetched anew
    // before the next tap.
    game = running();
    testdriver::tap(game->bonusButton());
    EXPECT_EQ(GameJackpot::getFreeDrops(), 1);
    EXPECT_EQ(game->shownPrizeIcon(), peaks::jackpot::kBonusDropIcon);
    // Time for the bonus result to run its course; the bar and the free drop panel are checked
    // after it.
    seconds(3.5f);
    EXPECT_FLOAT_EQ(game->bonusBar()->getPercent(), 0);
    EXPECT_TRUE(game->freePanel()->isVisible());
    EXPECT_EQ(game->freeCountText()->getString(), "1");
}

TEST_F(JackpotSceneTest, AWatchedVideoOfTheJackpotGivesAFreeDrop) {
    setIntValue(keys::dropFreeCount, 0);
    NodeVideoBridge::state().isReady = true;
    engine::Director::getInstance()->replaceScene(GameJackpot::createScene());
    frames(2);
    GameJackpot* game = running();
    ASSERT_NE(game, nullptr);
    ASSERT_TRUE(game->videoButton()->isEnabled());
    // The kind of video last asked for decides whether `onVideoWatched` pays. It is called first
    // with another kind set, then after a tap on the jackpot's own button has set `kVideoJackpot`,
    // and just the second call gives a drop.
    NodeVideoBridge::state().type = kVideoFiveMoreCards;
    game->onVideoWatched();
    EXPECT_EQ(GameJackpot::getFreeDrops(), 0) << "another request's video pays nothing here";
    testdriver::tap(game->videoButton());
    EXPECT_EQ(NodeVideoBridge::state().type, kVideoJackpot);
    game->onVideoWatched();
    EXPECT_EQ(GameJackpot::getFreeDrops(), 1);
}

TEST_F(JackpotSceneTest, ThePlayerSeesTheBoardMidDrop) {
    setIntValue(keys::dropFreeCount, 3);
    // Drawn, so labels render their pictures as on a screen.
    engine::Director::getInstance()->setRenderer(std::make_unique<engine::NullRenderer>());
    engine::Director::getInstance()->replaceScene(GameJackpot::createScene());
    seconds(2.5f);
    GameJackpot* game = running();
    ASSERT_NE(game, nullptr);
    shoot("jackpot_ready");
    EXPECT_EQ(standInPixels(), 0);
    testdriver::tap(game->dropButton());
    seconds(1.6f);
    shoot("jackpot_mid_drop");
    EXPECT_EQ(standInPixels(), 0);
    // The ball is drawn where its body is, seen through the zoomed camera: red pixels around it.
    const engine::Vec2 body = game->board()->ballScenePosition();
    engine::Vec2 at;
    float depth = 0;
    // The body's position is in the scene, while the pixels are on the screen, so it goes through
    // the same camera that drew the picture. No frame runs between the picture and this reading,
    // or the ball would have moved on.
    ASSERT_TRUE(engine::Camera::findDefaultCamera(engine::Director::getInstance()->getRunningScene())
                    ->project({body.x, body.y, 0}, at, depth));
    const auto red = [](engine::Color4B c) { return c.r > 180 && c.g < 110 && c.b < 110; };
    // Projected heights grow upwards and picture rows downwards, hence 720 minus y. A ball
    // projected to y 400 is looked for in rows 290 to 350, and more than 20 red pixels must lie in
    // that box of 60 by 60.
    EXPECT_GT(count(static_cast<int>(at.x) - 30, 720 - static_cast<int>(at.y) - 30, static_cast<int>(at.x) + 30,
                    720 - static_cast<int>(at.y) + 30, red), 20);
}

}  // namespace

namespace {

// Coin packs bought while the scene shows arrive one a poll, a second apart; other products wait.
TEST_F(JackpotSceneTest, BoughtCoinPacksArriveOneASecond) {
    engine::Director::getInstance()->replaceScene(GameJackpot::createScene());
    frames(2);
    ASSERT_NE(running(), nullptr);
    // Marked in the order 2, 1, to show that the lower pack arrives first whatever order they were
    // set in. Pack n pays `coinsCount[n - 1]`.
    setItemBought(2, true);
    setItemBought(1, true);
    const int coins = ItemCoinsCount::count();
    // A little over one second, so one poll has passed and the second has not; the next full
    // second then brings the other pack. The margin keeps the checks away from the moment of a
    // poll.
    seconds(1.05f);
    EXPECT_EQ(ItemCoinsCount::count(), coins + LayerStoreCoins::coinsCount[0]) << "the first pack first";
    seconds(1.0f);
    EXPECT_EQ(ItemCoinsCount::count(), coins + LayerStoreCoins::coinsCount[0] + LayerStoreCoins::coinsCount[1]);
    EXPECT_FALSE(isItemBought(1));
    EXPECT_FALSE(isItemBought(2));
}

// Wide screens show the layout 80 further right, and the board with it: the ball still stands
// on the launcher the drop button sits beside.
TEST_F(JackpotSceneTest, WideScreensShiftTheBoardWithTheLayout) {
    float ballX[2] = {}, buttonX[2] = {};
    for (int wide = 0; wide < 2; ++wide) {
        // Set before the scene is created, so that layout and board are both built for this width.
        setWideScreen(wide);
        engine::Director::getInstance()->replaceScene(GameJackpot::createScene());
        frames(2);
        GameJackpot* game = running();
        ASSERT_NE(game, nullptr);
        ballX[wide] = game->board()->ballScenePosition().x;
        buttonX[wide] = testdriver::centreOf(game->dropButton()).x;
    }
    // Back to the normal width before the checks.
    setWideScreen(0);
    EXPECT_FLOAT_EQ(ballX[1] - ballX[0], 80);
    EXPECT_FLOAT_EQ(buttonX[1] - buttonX[0], 80);
}

}  // namespace

namespace {

// A touch that no button of the scene takes ends on the jackpot layer: what is drawn beneath it
// and a listener waiting behind every scene node get none, ready, mid-drop or with the result up.
TEST_F(JackpotSceneTest, TouchesOffItsButtonsReachNothingBeneath) {
    setIntValue(keys::dropFreeCount, 2);
    GameJackpot* game = openFromIcon();
    ASSERT_NE(game, nullptr);
    auto* events = engine::Director::getInstance()->getEventDispatcher();
    int beneath = 0, behind = 0;
    auto* under = engine::Node::create();
    under->setContentSize({1440, 720});
    engine::Director::getInstance()->getRunningScene()->addChild(under, -1);
    auto* underTouches = engine::EventListenerTouchOneByOne::create();
    // The counter is already above zero when compared, so the listener always claims the touch it
    // counts.
    underTouches->onTouchBegan = [&beneath](engine::Touch*, engine::Event*) { return ++beneath > 0; };
    events->addEventListenerWithSceneGraphPriority(underTouches, under);
    auto* lastTouches = engine::EventListenerTouchOneByOne::create();
    lastTouches->onTouchBegan = [&behind](engine::Touch*, engine::Event*) { return ++behind > 0; };
    events->addEventListenerWithFixedPriority(lastTouches, 1);
    // Off every button: the middle of the board, the rules plate, the top corner.
    const engine::Vec2 spots[] = {{640, 420}, {240, 470}, {40, 700}};
    auto tapSpots = [&] {
        for (const engine::Vec2& at : spots) {
            // The touch goes straight to the dispatcher at a fixed point, with a frame between
            // press and release, so whichever listener stands in front there receives it.
            events->injectTouchBegan(0, at);
            frames(1);
            events->injectTouchEnded(0, at);
            frames(1);
        }
    };

    // Without the layer in the way the spots reach what lies beneath.
    game->setVisible(false);
    tapSpots();
    // Three spots, three touches: this proves that the listener beneath works. Without it the
    // zeros further down would also hold for a listener that never hears anything.
    EXPECT_EQ(beneath, 3);
    game->setVisible(true);
    beneath = behind = 0;

    tapSpots();
    EXPECT_EQ(beneath + behind, 0) << "ready";
    EXPECT_FALSE(game->isDropping());
    testdriver::tap(game->dropButton());
    EXPECT_TRUE(game->isDropping()) << "the drop button stands in front and still answers";
    seconds(0.6f);
    // Read after the drop has been paid for, so a change during the taps could only come from the
    // taps themselves.
    const int dropsMidFall = GameJackpot::getFreeDrops();
    tapSpots();
    EXPECT_EQ(beneath + behind, 0) << "mid-drop";
    EXPECT_TRUE(game->isDropping());
    EXPECT_EQ(GameJackpot::getFreeDrops(), dropsMidFall);
    ASSERT_TRUE(dropUntilPaid(game));
    seconds(1.2f);
    EXPECT_TRUE(game->resultPanel()->isVisible());
    tapSpots();
    EXPECT_EQ(beneath + behind, 0) << "result showing";
    // This listener has a fixed priority and no node, so it does not go away with one, and its
    // callback refers to a local variable of this test.
    events->removeEventListener(lastTouches);
}

}  // namespace

namespace {

// The cup carries the jackpot's name as it slides, and the bonus says how often it steps.
// The confetti on the layer itself (its mirror halves sit under their own node).
int confettiOn(GameJackpot* game) {
    // Recognises confetti by its type and its z-order of 6 among the layer's direct children, so
    // giving the pieces another order in the scene means changing it here as well.
    int n = 0;
    for (engine::Node* c : game->getChildren())
        if (c->getLocalZOrder() == 6 && dynamic_cast<engine::Sprite*>(c) != nullptr) ++n;
    return n;
}

TEST_F(JackpotSceneTest, ADropAndItsResultLoadNoGlyphAndRenderOnlyTheChangedCount) {
    setIntValue(keys::dropFreeCount, 3);
    // Drawn, so labels render their pictures as on a screen.
    engine::Director::getInstance()->setRenderer(std::make_unique<engine::NullRenderer>());
    engine::Director::getInstance()->replaceScene(GameJackpot::createScene());
    seconds(1.0f);
    GameJackpot* game = running();
    ASSERT_NE(game, nullptr);
    // A copy, so the loads made during the drop cannot change it and the differences below are
    // real.
    const engine::FontCache::Loads before = engine::FontCache::getInstance()->loads();
    game->onDropTouch();
    ASSERT_TRUE(dropUntilPaid(game));
    int confettiBefore = confettiOn(game), shownAt = -1;
    for (int f = 0; f < 240; ++f) {
        testdriver::frames(1);
        // Entered on the first frame that shows the result. The 70 new pieces must all be there on
        // that very frame, not added over the next ones.
        if (shownAt < 0 && game->resultPanel()->isVisible()) {
            shownAt = f;
            EXPECT_EQ(confettiOn(game) - confettiBefore, 70) << "the whole burst shows with the result";
        }
    }
    // A full second would be 60 frames; 50 leaves some slack. If the result never shows, `shownAt`
    // stays -1 and fails here too.
    EXPECT_GE(shownAt, 50) << "the result shows a second after the prize";
    EXPECT_EQ(game->freeCountText()->getString(), "2");
    const engine::FontCache::Loads& after = engine::FontCache::getInstance()->loads();
    EXPECT_EQ(after.faces, before.faces);
    EXPECT_EQ(after.glyphs, before.glyphs);
    // Only the count of free drops was rendered anew; the result's texts were rendered ahead.
    EXPECT_EQ(after.pictures - before.pictures, 1u);
    // Long enough for the pieces to finish falling, after which none may remain on the layer.
    seconds(8);
    EXPECT_EQ(confettiOn(game), 0) << "every piece of confetti goes when it has fallen";
}

TEST_F(JackpotSceneTest, TheCupCarriesItsNameAsItSlides) {
    engine::Director::getInstance()->replaceScene(GameJackpot::createScene());
    seconds(1.0f);
    GameJackpot* game = running();
    ASSERT_NE(game, nullptr);
    ASSERT_NE(game->cupLabel(), nullptr);
    EXPECT_EQ(game->cupLabel()->getString(), getStringById(319));
    // Measured in world space, because a label carried by the cup can keep the same position
    // within its parent while the cup moves.
    const float from = game->cupLabel()->convertToWorldSpace({}).x;
    seconds(0.25f);
    // The cup may be sliding either way at this moment, so the distance is compared without its
    // sign.
    EXPECT_GT(std::abs(game->cupLabel()->convertToWorldSpace({}).x - from), 20);
    auto* every = peaks::ui::Screen::child<engine::ui::Text>(game->root(), {pool::jackpot_main_panel, pool::progress_group, pool::dream_time_text});
    ASSERT_NE(every, nullptr);
    EXPECT_EQ(every->getString(), getStringById(325));
}

}  // namespace
