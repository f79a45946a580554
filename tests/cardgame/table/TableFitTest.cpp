/*
 * Checks how a table's cards are pulled apart sideways and how far the table then shrinks to fit.
 * The first tests feed hand-made desks straight to the tablefit functions; the last deals a level
 * and measures the resulting nodes in world space, so both the arithmetic and its use on a real
 * table are covered.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "cardgame/table/TableFit.h"
#include "support/GameNamespaces.h"
#include "support/TableFixture.h"

namespace {

// coveredBy holds the ids of the cards lying on this one, so card(2, 30, 0, {1}) lies under card
// 1.
CardData card(int id, float x, float y, std::vector<int> coveredBy = {}) {
    CardData d;
    d.id = id;
    d.x = x;
    d.y = y;
    d.coverIds = std::move(coveredBy);
    return d;
}

struct SpreadCase {
    const char* name;
    std::vector<CardData> desk;
    float spread;
};

class Spread : public ::testing::TestWithParam<SpreadCase> {};

TEST_P(Spread, PullsApartOnlyNeighboursThatHideEachOthersIndex) {
    const SpreadCase& c = GetParam();
    EXPECT_NEAR(tablefit::spreadFor({c.desk}), c.spread, 1e-4) << c.name;
}

// The closest side-by-side pair sets the factor: gaps of 80 and 70 give 91 / 70 = 1.3. Pairs where
// one covers the other, or that are set apart in height, leave it at 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, Spread,
    ::testing::Values(SpreadCase{"apart", {card(1, -50, 0), card(2, 50, 0)}, 1.0f},
                      SpreadCase{"side by side, 78 apart", {card(1, -39, 0), card(2, 39, 0)}, 91.0f / 78.0f},
                      SpreadCase{"the closest pair counts", {card(1, -80, 0), card(2, 0, 0), card(3, 70, 0)}, 91.0f / 70.0f},
                      SpreadCase{"one lies on the other", {card(1, -30, 30), card(2, 30, 0, {1})}, 1.0f},
                      SpreadCase{"rows apart", {card(1, -30, 140), card(2, 30, 0)}, 1.0f},
                      SpreadCase{"one above the other", {card(1, 0, 60), card(2, 0, 0)}, 1.0f},
                      SpreadCase{"no cards", {}, 1.0f}));

TEST(TableFitScale, ShrinksTheTableOnlyAsFarAsTheSpreadCardsNeed) {
    const std::vector<std::vector<CardData>> desks = {{card(1, -470, 0), card(2, 470, 0)}};
    // Unspread, the outer edge is (470 + 44.5) * 1.13 = 581.4, within 620, so the full scale
    // stays.
    EXPECT_FLOAT_EQ(tablefit::scaleFor(desks, 1.0f, 1.13f, 620.0f), 1.13f);
    const float spread = 91.0f / 78.0f;
    const float scale = tablefit::scaleFor(desks, spread, 1.13f, 620.0f);
    EXPECT_LT(scale, 1.13f);
    // Spread, the edge would reach 592.8 * 1.13 = 669.9, so the scale drops to about 1.046, just
    // touching 620.
    EXPECT_NEAR((470.0f * spread + 44.5f) * scale, 620.0f, 0.01f);
}

// A dealt row of free cards 78 apart: on screen each card lies clear of the next and the row stays
// on the screen.
class SpreadTable : public TableTest {};

TEST_F(SpreadTable, TheDealtRowKeepsEveryCardClearOfItsNeighbour) {
    std::string desk = "[";
    for (int i = 0; i < 13; ++i) {
        desk += std::string(i ? "," : "") + "{\"id\":" + std::to_string(i + 1) + ",\"t\":" + std::to_string(i % 4) +
                ",\"special\":{\"num\":" + std::to_string(i % 13) + "},\"x\":" + std::to_string(-468 + 78 * i) +
                ",\"y\":0,\"z\":1}";
    }
    writeLevel(30, levelJson(desk + "]", 3));
    LayerCardTable* t = start(30);
    ASSERT_NE(t, nullptr);
    const auto cards = tableNodes(t);
    ASSERT_EQ(cards.size(), 13u);
    const float scale = t->getScale();
    // Thirteen cards set 89 apart span 1157, or 1307 at scale 1.13, wider than the 1280 screen.
    EXPECT_LT(scale, 1.13f);
    for (size_t i = 0; i < cards.size(); ++i) {
        const engine::Vec2 at = cards[i]->convertToWorldSpace(engine::Vec2::ZERO);
        EXPECT_GE(at.x - 44.5f * scale, 0.0f) << i;
        EXPECT_LE(at.x + 44.5f * scale, 1280.0f) << i;
        if (i == 0) continue;
        const engine::Vec2 before = cards[i - 1]->convertToWorldSpace(engine::Vec2::ZERO);
        EXPECT_GE(at.x - before.x, 89.0f * scale) << i;
        EXPECT_EQ(cards[i]->getPositionX(), cards[i]->cardData.x) << "the card's place is where it rests";
    }
}

}  // namespace
