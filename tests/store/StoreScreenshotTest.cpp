#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "app/GameApplication.h"
#include "core/CoinStore.h"
#include "core/KeyValue.h"
#include "core/LevelProgress.h"
#include "engine/platform/LocalTime.h"
#include "names/KeyNames.h"
#include "store/piggy/LayerPiggyBank.h"
#include "store/piggy/PiggyBank.h"
#include "store/sales/LayerSalesOffer.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/SoftwareRenderer.h"
#include "support/StoreFixture.h"

namespace {

// Screens drawn offscreen into a picture of the design size, with the game's sprite sheets.
// PEAKS_SHOT_DIR, when set, keeps the pictures for a look.
class StoreScreenshotTest : public StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        GameApplication::setUpAssets();
    }
    // Steps the screen open without drawing, then draws one frame.
    void shoot(int openFrames) {
        frames(openFrames);
        auto renderer = std::make_unique<engine::SoftwareRenderer>(1280, 720);
        canvas = renderer.get();
        engine::Director::getInstance()->setRenderer(std::move(renderer));
        frames(1);
    }
    void save(const char* name) {
        if (const char* dir = std::getenv("PEAKS_SHOT_DIR")) canvas->savePNG(std::string(dir) + "/" + name);
    }
    // Near-white pixels (text) in a box given by its centre, picture coordinates (y down).
    int whiteAround(int cx, int cy, int halfW, int halfH) const {
        int n = 0;
        for (int y = cy - halfH; y <= cy + halfH; ++y)
            for (int x = cx - halfW; x <= cx + halfW; ++x) {
                const engine::Color4B c = canvas->getPixel(x, y);
                n += c.r > 230 && c.g > 230 && c.b > 230;
            }
        return n;
    }
    // Pixels of the magenta box drawn for a picture no sprite sheet holds.
    int standInPixels() const {
        int n = 0;
        for (int y = 0; y < canvas->getHeight(); ++y)
            for (int x = 0; x < canvas->getWidth(); ++x) {
                const engine::Color4B c = canvas->getPixel(x, y);
                n += c.r > 120 && c.b > 120 && c.g * 2 < c.r && c.g * 2 < c.b;
            }
        return n;
    }
    engine::SoftwareRenderer* canvas = nullptr;
};

// The title and the six price labels are drawn where the layout puts them, inside the panel;
// the dimmed game shows beside it.
TEST_F(StoreScreenshotTest, CoinStoreShowsItsTitleAndSixPrices) {
    openCoinStore(scene);
    shoot(40);
    save("coin_store.png");
    EXPECT_GT(whiteAround(640, 82, 120, 20), 300) << "title";
    const int xs[] = {330, 640, 950};
    const int ys[] = {356, 590};
    for (int row = 0; row < 2; ++row)
        for (int col = 0; col < 3; ++col) EXPECT_GT(whiteAround(xs[col], ys[row], 60, 14), 150) << row << col;
    EXPECT_EQ(whiteAround(60, 360, 40, 200), 0) << "outside the panel";
    EXPECT_EQ(standInPixels(), 0);
}

}  // namespace

namespace {

// Every sale offer: its drawn title in language 0, its price on the buy button, and every
// picture from the sheets.
TEST_F(StoreScreenshotTest, SaleOffersShowTheirTitleAndPrice) {
    for (int type = 0; type < 5; ++type) {
        SCOPED_TRACE(type);
        openLayer(kLayerSalesOffer0 + type, LayerSalesOffer::nodeName(type));
        shoot(type == 0 ? 70 : 30);
        save(("sale_offer_" + std::to_string(type) + ".png").c_str());
        int red = 0;
        for (int y = 90; y < 150; ++y)
            for (int x = 460; x < 820; ++x) {
                const engine::Color4B c = canvas->getPixel(x, y);
                red += c.r > 180 && c.g < 110 && c.b < 120;
            }
        EXPECT_GT(red, 3000) << "title ribbon";
        EXPECT_GT(whiteAround(640, 558, 80, 16), 150) << "price";
        EXPECT_EQ(standInPixels(), 0);
        scene->removeChildByName(LayerSalesOffer::nodeName(type));
        engine::Director::getInstance()->setRenderer(std::make_unique<engine::NullRenderer>());
    }
}

}  // namespace

namespace {

// The piggy bank with 45000 coins: its pink piggy, a bar filled to 69 %, the price unlocked.
TEST_F(StoreScreenshotTest, PiggyBankShowsThePiggyItsBarAndThePrice) {
    engine::LocalTime::setLocal(2026, 6, 1, 12, 0, 0);
    setCurrentLevel(30);
    PiggyBank::getLeftTime();
    setIntValue(keys::piggy_coins, 45000);
    openLayer(kLayerPiggyBank, LayerPiggyBank::nodeName());
    shoot(70);
    save("piggy_bank.png");
    int pink = 0, gold = 0;
    for (int y = 0; y < 720; ++y)
        for (int x = 0; x < 1280; ++x) {
            const engine::Color4B c = canvas->getPixel(x, y);
            pink += c.r > 220 && c.g > 100 && c.g < 200 && c.b > 140 && c.b < 220;
            gold += y > 400 && y < 430 && c.r > 230 && c.g > 150 && c.b < 100;
        }
    EXPECT_GT(pink, 8000) << "piggy";
    EXPECT_GT(gold, 4000) << "bar";
    EXPECT_GT(whiteAround(640, 565, 60, 16), 100) << "price";
    EXPECT_EQ(standInPixels(), 0);
}

}  // namespace
