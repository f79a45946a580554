#include <gtest/gtest.h>

#include "core/ItemManager.h"
#include "core/lives/LayerLives.h"
#include "core/lives/LayerLivesRefill.h"
#include "engine/ui/Text.h"
#include "support/HomeScreenshot.h"

namespace {

class LivesRefillShot : public HomeScreenshotTest {};

// With no refill owned, the row above the button is the price: a coin and the grouped amount.
TEST_F(LivesRefillShot, WithNoRefillOwnedTheButtonShowsItsPriceInCoins) {
    LayerLives::setLives(0);
    ItemManager::addCount(LayerLivesRefill::kRefillItem, -ItemManager::getCount(LayerLivesRefill::kRefillItem));
    openHome(kEnterAfterLeavingLevel, 12);
    seconds(0.6f);
    auto* refill = LayerLivesRefill::create();
    home->addChild(refill, 100);
    seconds(1.0f);
    ASSERT_NE(refill->priceLabel, nullptr);
    EXPECT_EQ(refill->priceLabel->getString(), "5,000");
    shoot("lives_refill");
    // The coin's gold left of the amount, on the panel's cream.
    const int gold = count(545, 420, 600, 468, [](const engine::Color4B& c) { return c.r > 200 && c.g > 150 && c.b < 90; });
    EXPECT_GT(gold, 300);
}

}  // namespace
