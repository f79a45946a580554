#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include "ScreenCapture.h"
#include "cardgame/cards/NodeCard.h"
#include "cardgame/layers/ItemGameWild.h"
#include "cardgame/layers/LayerGameUI.h"
#include "cardgame/levelstart/LayerPlayLevel.h"
#include "core/GameItem.h"
#include "support/GameNamespaces.h"
#include "support/DrawnTableFixture.h"
#include "support/TableFixture.h"

namespace {

// Five free plain cards along a row.
const char* kRow =
    "[{\"id\":1,\"t\":0,\"special\":{\"num\":4},\"x\":-320,\"y\":60,\"z\":1},"
    "{\"id\":2,\"t\":2,\"special\":{\"num\":8},\"x\":-160,\"y\":60,\"z\":1},"
    "{\"id\":3,\"t\":1,\"special\":{\"num\":2},\"x\":0,\"y\":60,\"z\":1},"
    "{\"id\":4,\"t\":3,\"special\":{\"num\":10},\"x\":160,\"y\":60,\"z\":1},"
    "{\"id\":5,\"t\":0,\"special\":{\"num\":6},\"x\":320,\"y\":60,\"z\":1}]";

bool white(const Rgb& c) { return c.r > 235 && c.g > 235 && c.b > 235; }
bool wildPurple(const Rgb& c) { return c.r > 80 && c.b > 150 && c.g < 110; }
bool red(const Rgb& c) { return c.r > 150 && c.g < 90 && c.b < 90; }
bool pale(const Rgb& c) { return c.r > 200 && c.g > 200 && c.b > 200; }

class BoosterScreens : public DrawnTableTest {
protected:
    void SetUp() override {
        DrawnTableTest::SetUp();
        LayerPlayLevel::choices() = {};
    }
    void TearDown() override {
        if (shot_ != nullptr) {
            const auto dir = std::filesystem::path(PEAKS_BINARY_DIR) / "screens";
            std::filesystem::create_directories(dir);
            shot_->savePNG((dir / (std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + ".png")).string());
        }
        TableTest::TearDown();
    }
    void capture() {
        auto canvas = std::make_unique<ScreenCapture>();
        shot_ = canvas.get();
        director()->setRenderer(std::move(canvas));
        frames(1);
    }
    // The share of a card's screen rectangle (its upper half with `upper`) that the test accepts.
    template <class Test>
    double onCard(engine::Node* card, Test test, bool upper = false) {
        const engine::Vec2 at = card->convertToWorldSpace(engine::Vec2::ZERO);
        const int x = static_cast<int>(at.x), y = 720 - static_cast<int>(at.y);
        return share(*shot_, x - 40, y - 64, x + 40, upper ? y : y + 64, test);
    }
    ScreenCapture* shot_ = nullptr;
};

// After the start wild and the shape booster: one table card is the purple wild in its place, the
// others keep their white faces, and the red colour wild shows in the stock.
TEST_F(BoosterScreens, TheTableAfterTheStartWildAndShapeBoosters) {
    LayerPlayLevel::select(kItemStartWildBooster, true);
    LayerPlayLevel::select(kItemShapeBooster, true);
    writeLevel(30, levelJson(kRow, 4));
    LayerCardTable* t = start(30);
    ASSERT_NE(t, nullptr);
    seconds(0.5f);
    capture();
    EXPECT_TRUE(shot_->placeholders.empty()) << *shot_->placeholders.begin();

    int wilds = 0;
    for (NodeCard* card : tableNodes(t)) {
        if (card->cardData.type == CardType::Wild) {
            ++wilds;
            EXPECT_GT(onCard(card, wildPurple, true), 0.4) << "the wild face on card " << card->cardData.id;
            EXPECT_EQ(card->getPosition(), engine::Vec2(card->cardData.x, card->cardData.y));
        } else {
            EXPECT_GT(onCard(card, white), 0.4) << "a plain face on card " << card->cardData.id;
        }
    }
    EXPECT_EQ(wilds, 1);
    // The stock row, left of the waste: the red wild's face or its edge among the blue backs.
    const auto stock = stockNodes(t);
    ASSERT_EQ(stock.size(), 5u);
    const engine::Vec2 front = stock.front()->convertToWorldSpace(engine::Vec2::ZERO);
    const int right = static_cast<int>(front.x) + 50, top = 720 - static_cast<int>(front.y) - 76;
    EXPECT_GT(share(*shot_, right - 280, top, right, top + 152, red), 0.005) << "the red colour wild";
    // The HUD's wild button with its price.
    auto* wildButton = scene_->gameLayer->hud->wildButton;
    ASSERT_TRUE(wildButton->isVisible());
    EXPECT_GT(onCard(wildButton->button, pale), 0.05) << "the wild button";
}

}  // namespace
