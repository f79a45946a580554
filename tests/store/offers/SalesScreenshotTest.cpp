/*
 * Opens the sale and reward popups in a test scene, draws one frame of each into memory and checks
 * the picture by counting pixels of a given colour in fixed boxes. A test sets the sale's state
 * first, then opens the popup, then calls the fixture's shoot, which leaves the picture in the
 * shared canvas pointer that the counting helpers read. The thresholds are loose lower or upper
 * bounds, so small drawing differences pass while a missing card, button or text fails.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "app/GameApplication.h"
#include "core/GameClock.h"
#include "engine/platform/LocalTime.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/storage/UserDefault.h"
#include "names/KeyNames.h"
#include "store/deals/LayerWonderDeals.h"
#include "store/deals/WonderDeals.h"
#include "store/flower/FlowerSale.h"
#include "store/flower/LayerFlowerSale.h"
#include "store/freecoins/LayerFreeCoins.h"
#include "assets/ScreenCapture.h"
#include "support/StoreFixture.h"

namespace {

// The offers drawn offscreen at the design size with the game's sheets. PEAKS_SHOT_DIR keeps
// the pictures for a look.
class SalesScreenshotTest : public StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        GameApplication::setUpAssets();
        engine::LocalTime::setLocal(2026, 6, 1, 12, 0, 0);
    }
    // The opening frames run before the capture renderer is installed, so the picture holds just
    // the one frame stepped after it, with the popup's opening already played.
    void shoot(int openFrames, const char* name) {
        frames(openFrames);
        auto renderer = std::make_unique<ScreenCapture>();
        // The plain pointer is taken before the move, which leaves the unique_ptr empty.
        canvas = renderer.get();
        engine::Director::getInstance()->setRenderer(std::move(renderer));
        frames(1);
        if (const char* dir = std::getenv("PEAKS_SHOT_DIR")) canvas->savePNG(std::string(dir) + "/" + name);
    }
    // Pixels in the box (picture coordinates, y down) that pass the test.
    template <class Test>
    int count(int x0, int y0, int x1, int y1, Test test) const {
        // The right and bottom edges are excluded and a passing pixel adds 1. A box from (85, 275)
        // to (235, 510) looks at 150 * 235 = 35250 pixels.
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) n += test(canvas->getPixel(x, y));
        return n;
    }
    static bool white(const engine::Color4B& c) { return c.r > 230 && c.g > 230 && c.b > 230; }
    // The pictures no sheet holds, drawn as stand-in boxes.
    std::string standIns() const {
        // Each name is followed by a space, so the result is empty when no picture was missing,
        // and a failed comparison prints the missing names.
        std::string names;
        for (const std::string& n : canvas->placeholders) names += n + " ";
        return names;
    }
    // Owned by the Director, null until the first shoot. It must not be read once another renderer
    // has been set, until the next shoot points it at the new one.
    ScreenCapture* canvas = nullptr;
};

TEST_F(SalesScreenshotTest, WonderDealsShowTheFrontDealAndSixLockedOnes) {
    // 90000 seconds are 25 hours, so the sale is running when the layer opens.
    WonderDeals::setEndTime(getNowSecs() + 90000);
    openLayer(kLayerWonderDeals, LayerWonderDeals::nodeName());
    shoot(60, "wonder_deals.png");
    // The front card is gold-rimmed on paper, the six behind it blue; its green button says "Free".
    const auto gold = [](const engine::Color4B& c) { return c.r > 230 && c.g > 150 && c.b < 90; };
    const auto blue = [](const engine::Color4B& c) { return c.b > 200 && c.r < 180; };
    EXPECT_GT(count(85, 275, 235, 510, gold), 2500) << "front card";
    EXPECT_LT(count(85, 275, 235, 510, blue), 500) << "front card";
    // Slot 0 is the front card centred on x = 160, so the locked ones start at 1: slot 1 is
    // centred on 320 and its box runs from 248 to 392, leaving 16 pixels to the next box.
    for (int i = 1; i < LayerWonderDeals::kSlots; ++i) {
        const int x = 160 + 160 * i;
        EXPECT_GT(count(x - 72, 275, x + 72, 510, blue), 8000) << "locked card " << i;
    }
    EXPECT_GT(count(105, 465, 215, 500, [](const engine::Color4B& c) { return c.g > 150 && c.r < 150 && c.b < 110; }), 2000)
        << "buy button";
    EXPECT_GT(count(130, 472, 190, 495, white), 60) << "price text";
    EXPECT_GT(count(455, 72, 825, 135, [](const engine::Color4B& c) { return c.b > 180 && c.g < 170 && c.r > 100; }), 10000)
        << "title ribbon";
    EXPECT_EQ(standIns(), "");
}

TEST_F(SalesScreenshotTest, FlowerSaleShowsThreeBundlesWithTheirChoices) {
    FlowerSale::setEndTime(getNowSecs() + 50000);
    // Reset comes before the choices, so bundle 0 keeps the two set here and the others start
    // bare.
    FlowerSale::reset();
    FlowerSale::setChoice(0, 0, 0);
    FlowerSale::setChoice(0, 1, 1);
    openLayer(kLayerFlowerSale, LayerFlowerSale::nodeName());
    shoot(60, "flower_sale.png");
    const int xs[] = {295, 640, 985};
    for (int b = 0; b < 3; ++b) {
        const int pink = count(xs[b] - 130, 200, xs[b] + 130, 245, [](const engine::Color4B& c) {
            return c.r > 200 && c.g < 170 && c.b > 120;
        });
        EXPECT_GT(pink, 5000) << "bundle " << b;
        const int green = count(xs[b] - 80, 470, xs[b] + 80, 510, [](const engine::Color4B& c) {
            return c.g > 150 && c.r < 150 && c.b < 110;
        });
        EXPECT_GT(green, 2000) << "buy button " << b;
    }
    // Bundle 0's two chosen items are drawn in ink on their slots; bundle 1's slots are bare.
    const auto ink = [](const engine::Color4B& c) { return c.r < 90 && c.g < 90 && c.b < 90; };
    // Both boxes cover the same rows and reach 100 pixels either side of their bundle's centre,
    // 295 and 640, so the two counts compare like with like.
    EXPECT_GT(count(195, 365, 395, 435, ink), 300) << "chosen items";
    EXPECT_LT(count(540, 365, 740, 435, ink), 20) << "no choice yet";
    EXPECT_EQ(standIns(), "");
}

TEST_F(SalesScreenshotTest, FreeCoinsShowThreeRewardsAndTheWatchButton) {
    // Set before the popup is created, so it is built with a video ready to watch.
    NodeVideoBridge::state().isReady = true;
    auto* popup = LayerFreeCoins::create();
    scene->addChild(popup, 0, "free");
    shoot(40, "free_coins.png");
    const int xs[] = {455, 640, 825};
    for (int x : xs) {
        const int gold = count(x - 52, 248, x + 52, 382, [](const engine::Color4B& c) { return c.r > 230 && c.g > 150 && c.b < 90; });
        EXPECT_GT(gold, 1000) << "reward tile " << x;
    }
    // The first tile's box ends at 507 and the second starts at 588, so this strip lies wholly in
    // the gap. It would fill with gold if the tiles ran together.
    EXPECT_LT(count(515, 248, 575, 382, [](const engine::Color4B& c) { return c.r > 230 && c.g > 150 && c.b < 90; }), 200)
        << "between the tiles";
    EXPECT_GT(count(520, 505, 680, 560, white), 100) << "watch text";
    EXPECT_EQ(standIns(), "");
}

}  // namespace

namespace {

// The completion popups show what the grant paid: the deal's four rewards, the bundle's coins
// and chosen items, each with a green button.
TEST_F(SalesScreenshotTest, CompletionPopupsShowWhatWasPaid) {
    const auto ink = [](const engine::Color4B& c) { return c.r < 90 && c.g < 90 && c.b < 90; };
    const auto green = [](const engine::Color4B& c) { return c.g > 150 && c.r < 150 && c.b < 110; };
    WonderDeals::setEndTime(getNowSecs() + 90000);
    engine::UserDefault::getInstance()->setStringForKey(keys::wonderdeals_config.text, "4*0*0");
    // The setting is stored before the restart, and the sheets are loaded again after it.
    restart();
    GameApplication::setUpAssets();
    // The outcome is scripted before the request, and poll runs after it to let the result arrive.
    // A refused request ends the test, as there would be no popup to draw.
    host_.scriptPurchase(host::PurchaseOutcome::Complete);
    ASSERT_TRUE(WonderDeals::requestDeal(4));
    poll();
    shoot(30, "wonder_deals_complete.png");
    EXPECT_GT(count(390, 290, 890, 390, ink), 400) << "four rewards";
    EXPECT_GT(count(540, 460, 740, 530, green), 4000) << "button";
    EXPECT_EQ(standIns(), "");
    // The second popup's button is checked in the same box, so the first popup left in place could
    // satisfy that check.
    scene->removeChildByName("LayerWonderDealsComplete");

    // Replaces the capture renderer, so the purchase steps below are not drawn in software. The
    // canvas is not read again until the next shoot sets it.
    engine::Director::getInstance()->setRenderer(std::make_unique<engine::NullRenderer>());
    FlowerSale::setEndTime(getNowSecs() + 50000);
    FlowerSale::reset();
    for (int k = 0; k < 3; ++k) FlowerSale::setChoice(2, k, k);
    host_.scriptPurchase(host::PurchaseOutcome::Complete);
    ASSERT_TRUE(FlowerSale::requestBundle(2));
    poll();
    shoot(30, "flower_sale_complete.png");
    EXPECT_GT(count(560, 240, 760, 300, [](const engine::Color4B& c) { return c.r > 150 && c.g > 80 && c.b < 60; }), 300)
        << "66,000";
    EXPECT_GT(count(420, 320, 860, 430, ink), 300) << "three items";
    EXPECT_GT(count(540, 460, 740, 530, green), 4000) << "button";
    EXPECT_EQ(standIns(), "");
}

}  // namespace

namespace {

// The chooser of bundle 2's first slot: four choices on a pink-rimmed bubble above the slot.
TEST_F(SalesScreenshotTest, TheChooserShowsItsChoicesAboveTheSlot) {
    FlowerSale::setEndTime(getNowSecs() + 50000);
    FlowerSale::reset();
    openLayer(kLayerFlowerSale, LayerFlowerSale::nodeName());
    frames(60);
    auto* sale = find<LayerFlowerSale>(LayerFlowerSale::nodeName());
    ASSERT_NE(sale, nullptr);
    // Takes away a chooser that is already open, so the one in the picture comes from the tap
    // below.
    scene->removeChildByName("LayerFlowerSaleSelect");
    frames(2);
    tap(sale->slotButton(2, 0));
    shoot(40, "flower_sale_chooser.png");
    // The slot sits near (895, 400); the bubble's choices above it.
    const auto ink = [](const engine::Color4B& c) { return c.r < 90 && c.g < 90 && c.b < 90; };
    // The box is centred on the slot's x, (660 + 1130) / 2 = 895, and ends at y = 330, above the
    // slot.
    EXPECT_GT(count(660, 230, 1130, 330, ink), 800) << "four choices";
    EXPECT_EQ(standIns(), "");
}

}  // namespace

namespace {

// The reward popup after a free-coins video: its title and the three rewards paid, on glows.
TEST_F(SalesScreenshotTest, TheVideoRewardPopupShowsTheThreeRewards) {
    // Coins appear twice with different amounts, so the popup has to show three separate rewards
    // and not one per kind.
    const FreeCoins::Offer paid{{{kItemCoins, 1050}, {3, 1}, {kItemCoins, 1150}}};
    scene->addChild(LayerFreeCoinsReward::create(paid), 1, "LayerFreeCoinsReward");
    shoot(30, "free_coins_reward.png");
    const auto ink = [](const engine::Color4B& c) { return c.r < 90 && c.g < 90 && c.b < 90; };
    for (int x : {470, 640, 810}) EXPECT_GT(count(x - 60, 330, x + 60, 450, ink), 100) << "reward " << x;
    EXPECT_GT(count(540, 160, 740, 215, white), 300) << "title";
    EXPECT_EQ(standIns(), "");
}

}  // namespace
