#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <set>
#include <vector>
#include <string>

#include "app/GameApplication.h"
#include "core/GameClock.h"
#include "core/LevelProgress.h"
#include "engine/platform/LocalTime.h"
#include "engine/render/SoftwareRenderer.h"
#include "store/magical/LayerMagicalSale.h"
#include "store/magical/MagicalSale.h"
#include "store/wheel/LayerSaleTreasureWheel.h"
#include "store/wheel/TreasureWheel.h"
#include "support/StoreFixture.h"

namespace {

// Keeps the names of the pictures drawn as the engine's stand-in.
class Capture : public engine::SoftwareRenderer {
public:
    Capture() : SoftwareRenderer(1280, 720) {}
    std::set<std::string> placeholders;

protected:
    void flush(const std::vector<engine::RenderCommand>& commands) override {
        for (const auto& c : commands)
            if (c.kind == engine::DrawKind::Placeholder) placeholders.insert(c.textureName);
        SoftwareRenderer::flush(commands);
    }
};

// The calendar offers drawn offscreen at the design size with the game's sheets.
// PEAKS_SHOT_DIR, when set, keeps the pictures for a look.
class OfferScreenshotTest : public OfferSceneTest {
protected:
    void shoot(int openFrames, const char* name) {
        frames(openFrames);
        auto renderer = std::make_unique<Capture>();
        canvas = renderer.get();
        engine::Director::getInstance()->setRenderer(std::move(renderer));
        frames(1);
        if (const char* dir = std::getenv("PEAKS_SHOT_DIR")) canvas->savePNG(std::string(dir) + "/" + name);
    }
    // Pixels in the box (picture coordinates, y down) that the test accepts.
    template <class Pred>
    int count(int x0, int y0, int x1, int y1, Pred pred) const {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) n += pred(canvas->getPixel(x, y));
        return n;
    }
    static bool white(engine::Color4B c) { return c.r > 230 && c.g > 230 && c.b > 230; }
    static bool gold(engine::Color4B c) { return c.r > 220 && c.g > 140 && c.b < 110; }
    static bool blue(engine::Color4B c) { return c.b > 170 && c.r < 120; }
    static bool purple(engine::Color4B c) { return c.r > 110 && c.b > 190 && c.g < 140; }
    Capture* canvas = nullptr;
};

// The two wheels side by side, the gold coin wheel left and the blue and purple booster wheel
// right, the offer box with its price on the right, the title above.
TEST_F(OfferScreenshotTest, TreasureWheelShowsBothWheelsAndTheOffer) {
    TreasureWheel::reset();
    TreasureWheel::setEndTime(getNowSecs() + 86400);
    openLayer(kLayerTreasureWheel, LayerSaleTreasureWheel::nodeName());
    shoot(60, "treasure_wheel.png");
    EXPECT_GT(count(120, 240, 410, 530, gold), 20000) << "coin wheel";
    EXPECT_GT(count(470, 240, 760, 530, blue), 8000) << "booster wheel, blue half";
    EXPECT_GT(count(470, 240, 760, 530, purple), 8000) << "booster wheel, purple half";
    EXPECT_GT(count(880, 520, 1060, 570, white), 150) << "price";
    EXPECT_GT(count(260, 40, 640, 100, white), 300) << "title";
    EXPECT_TRUE(canvas->placeholders.empty()) << *canvas->placeholders.begin();
}

// Tier 2 of the magical sale: its percentage tag, two opened boxes, the bar at 2 of 3 and the
// price greyed until the last tier.
TEST_F(OfferScreenshotTest, MagicalSaleShowsItsTierBoxesBarAndPercentage) {
    MagicalSale::reset();
    MagicalSale::setEndTime(getNowSecs() + 100000);
    MagicalSale::setTier(2);
    MagicalSale::setBarStars(2);
    openLayer(kLayerMagicalSale, LayerMagicalSale::nodeName());
    shoot(40, "magical_sale.png");
    EXPECT_GT(count(900, 260, 1100, 380, gold), 8000) << "percentage tag";
    EXPECT_GT(count(900, 280, 1100, 360, white), 300) << "percentage";
    EXPECT_GT(count(420, 430, 700, 490, gold), 3000) << "bar two thirds full";
    EXPECT_GT(count(250, 260, 420, 380, purple), 1500) << "opened boxes";
    // Below the last tier the buy button is greyed, its price with it.
    EXPECT_GT(count(560, 560, 720, 610, [](engine::Color4B c) {
                  return c.r > 120 && std::abs(c.r - c.g) < 16 && std::abs(c.g - c.b) < 16;
              }), 150) << "greyed price";
    EXPECT_TRUE(canvas->placeholders.empty()) << *canvas->placeholders.begin();
}

}  // namespace
