/*
 * Plays the villa guide on a start-up home: the tap that opens the panel, the tap that buys the
 * first piece, the skip button and the mark that stops a second showing. Tests set the stars
 * first, since they decide whether the home's queue opens the guide at all. openGuide then finds
 * the guide among the home's children, and taps go to its own spots, which act on the villa layer
 * beneath.
 */
#include <gtest/gtest.h>

#include "app/GameApplication.h"
#include "core/KeyValue.h"
#include "core/Notices.h"
#include "engine/base/NotificationCenter.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/storage/UserDefault.h"
#include "engine/ui/Text.h"
#include "home/villa/GameVillaGuide.h"
#include "home/villa/GameVillaLayer.h"
#include "home/villa/VillaModel.h"
#include "names/KeyNames.h"
#include "names/NoticeNames.h"
#include "support/HomeScreenshot.h"

namespace {

class VillaGuideOnHome : public HomeScreenshotTest {
protected:
    void TearDown() override {
        // Goes before the base teardown: the observer holds a reference to a counter local to its
        // test, which is gone by now, so a late notice must not reach it.
        engine::NotificationCenter::getInstance()->removeAllObservers(this);
        HomeScreenshotTest::TearDown();
    }
    // The start-up home, after its queue had time to open what is due.
    GameVillaGuide* openGuide() {
        openHome(kEnterFromStartUp, 12);
        seconds(1.0f);
        for (engine::Node* n : home->getChildren())
            if (auto* guide = dynamic_cast<GameVillaGuide*>(n)) return guide;
        // Null is a real answer here, meaning the queue opened no guide.
        return nullptr;
    }
    // A hidden guide counts as gone even while it is still a child of the home.
    bool guideShowing() const {
        for (engine::Node* n : home->getChildren())
            if (dynamic_cast<GameVillaGuide*>(n) != nullptr && n->isVisible()) return true;
        return false;
    }
    // The program stops and starts again on the same store.
    void restart() {
        // The engine and the store object are dropped first, then the store is pointed at the same
        // directory, so saved values are read back from disk. Assets, language table, string pool
        // and scenes are set up again before a scene runs.
        engine::resetEngine();
        engine::UserDefault::destroyInstance();
        engine::UserDefault::setDataDirectory(dir_.string());
        engine::FileUtils::getInstance()->setAssetRoot(PEAKS_ASSET_DIR);
        loadLanguageTable();
        decipherStringPool();
        testdriver::registerScenes();
        peaks::app::GameApplication::setUpAssets();
        engine::Director::getInstance()->runWithScene(engine::Scene::create());
        frames(1);
    }
};

TEST_F(VillaGuideOnHome, OpenThenBuyPlacesTheFirstPieceAndTheQueueGoesOn) {
    // Exactly the price of the first piece, so the purchase below leaves 0.
    setVillaStars(3);
    GameVillaGuide* guide = openGuide();
    ASSERT_NE(guide, nullptr);
    EXPECT_TRUE(getBoolValue(keys::firstClearHouse, 0)) << "stored as soon as it shows";
    EXPECT_EQ(guide->step, 1);
    EXPECT_EQ(guide->speech->getString(), getStringById(GameVillaGuide::kStepOneText));
    GameVillaLayer* villa = home->villaLayer;
    tap(guide->openSpot);
    EXPECT_EQ(guide->step, 2);
    EXPECT_TRUE(villa->isPanelOpen());
    EXPECT_EQ(guide->speech->getString(), getStringById(GameVillaGuide::kStepTwoText));
    EXPECT_EQ(villa->pieceNameLabel()->getString(), getStringById(GameVillaGuide::kFirstPieceText));
    EXPECT_FALSE(home->isTouchable()) << "a short block after opening";
    // Outlasts the short touch block, which would otherwise swallow the tap on the buy spot.
    seconds(0.8f);
    int queueSteps = 0;
    // Registered only now, so queue steps taken while the guide was opening are not counted.
    observeNotice(this, notice::check_show_layer, [&queueSteps] { ++queueSteps; });
    tap(guide->buySpot);
    EXPECT_EQ(VillaModel::placedPieces(0), 1);
    EXPECT_EQ(getVillaStars(), 0);
    frames(2);
    EXPECT_FALSE(guideShowing());
    seconds(3.5f);
    // Nothing by about 3.5 seconds and one step by about 4.5 bracket the wait.
    EXPECT_EQ(queueSteps, 0);
    seconds(1.0f);
    EXPECT_EQ(queueSteps, 1) << "about four seconds after the guide closed";
}

TEST_F(VillaGuideOnHome, TooFewStarsAtBuyKeepTheGuideAndSkipEndsIt) {
    setVillaStars(3);
    GameVillaGuide* guide = openGuide();
    ASSERT_NE(guide, nullptr);
    tap(guide->openSpot);
    seconds(0.8f);
    // Lowered after the panel opened, so it is the purchase itself that finds 2 stars where 3 are
    // needed.
    setVillaStars(2);
    tap(guide->buySpot);
    EXPECT_EQ(VillaModel::placedPieces(0), 0);
    EXPECT_FALSE(home->villaLayer->isPanelOpen());
    EXPECT_TRUE(guideShowing());
    EXPECT_EQ(guide->step, 1) << "its open spot opens the panel again";
    tap(guide->openSpot);
    EXPECT_TRUE(home->villaLayer->isPanelOpen());
    seconds(0.8f);
    tap(guide->skipButton);
    frames(2);
    EXPECT_FALSE(guideShowing());
    // Neither the refused purchase nor the skip costs a star.
    EXPECT_EQ(getVillaStars(), 2);
}

// Shown once per install: the stored mark outlives the program, and without it nothing shows.
TEST_F(VillaGuideOnHome, ShowsOnceAcrossARestart) {
    const struct {
        int stars;
        bool shows;
    } cases[] = {{2, false}, {3, true}};
    for (const auto& c : cases) {
        // Cleared for each case, so only the stars decide. The three-star case must stay last: its
        // showing leaves the mark set, and the restart below relies on that.
        setBoolValue(keys::firstClearHouse, false);
        setVillaStars(c.stars);
        EXPECT_EQ(openGuide() != nullptr, c.shows) << c.stars << " stars";
    }
    restart();
    setIntValue(keys::daily_time_day, getDayOfYear());
    // Far more than the 3 needed, so the guide's absence can only come from the stored mark.
    setVillaStars(9);
    EXPECT_EQ(openGuide(), nullptr);
}

TEST_F(VillaGuideOnHome, ItsScreenShowsThePandaTheHandAndItsWords) {
    setVillaStars(3);
    GameVillaGuide* guide = openGuide();
    ASSERT_NE(guide, nullptr);
    ASSERT_NE(guide->panda, nullptr);
    ASSERT_NE(guide->hand, nullptr);
    EXPECT_TRUE(guide->panda->hasParts());
    shoot("villa_guide");
    EXPECT_EQ(standInPixels(), 0);
    const engine::Vec2 panda = guide->panda->convertToWorldSpace({0, -60});
    // World y grows upwards and picture rows grow downwards on a screen 720 high, so a world y of
    // 200 is row 520.
    const int px = static_cast<int>(panda.x), py = 720 - static_cast<int>(panda.y);
    // Near-white fur must fill 1500 of the roughly 10000 pixels around the panda's body.
    EXPECT_GT(count(px - 50, py - 50, px + 50, py + 50, [](engine::Color4B c) { return c.r > 225 && c.g > 225 && c.b > 225; }), 1500);
    const engine::Vec2 hand = guide->hand->convertToWorldSpace({0, -40});
    const int hx = static_cast<int>(hand.x), hy = 720 - static_cast<int>(hand.y);
    // The upper bounds on green and blue keep white out, so pale surroundings cannot pass for the
    // hand.
    EXPECT_GT(count(hx - 40, hy - 40, hx + 40, hy + 40, [](engine::Color4B c) { return c.r > 230 && c.g > 160 && c.g < 225 && c.b > 110 && c.b < 190; }), 300)
        << "the hand's skin";
}

}  // namespace
