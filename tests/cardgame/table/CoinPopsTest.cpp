#include <gtest/gtest.h>

#include <vector>

#include "cardgame/table/CoinPops.h"
#include "core/StringPool.h"
#include "engine/ui/Text.h"
#include "names/PoolNames.h"
#include "support/TableFixture.h"

namespace {

using CoinPopsTable = TableTest;

// The pops under the table, in drawing order, with the coins each shows.
std::vector<std::pair<engine::Node*, std::string>> popsUnder(engine::Node* table) {
    table->sortAllChildren();
    std::vector<std::pair<engine::Node*, std::string>> out;
    for (engine::Node* c : table->getChildren()) {
        if (c->getName() != "coins_pop") continue;
        engine::Node* holder = c->getChildByName(getPoolString(pool::container));
        auto* text = holder ? dynamic_cast<engine::ui::Text*>(holder->getChildByName("Text")) : nullptr;
        if (text != nullptr) out.emplace_back(c, text->getString());
    }
    return out;
}

// A pop plays 1.5 s over the table, each new one above those still playing; one that has played
// leaves the table and is the one shown next, with the new coins, on top again.
TEST_F(CoinPopsTable, APopPlaysOnTopForOneAndAHalfSecondsAndIsShownAgainOnceItHasPlayed) {
    LayerCardTable* t = start(130);
    ASSERT_NE(t, nullptr);
    CoinPops pops;
    pops.show(t, {10, 20}, 10);
    pops.tick(0.5f);
    pops.show(t, {30, 40}, 20);
    auto shown = popsUnder(t);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].second, "10");
    EXPECT_EQ(shown[1].second, "20") << "the newer pop is drawn above";
    EXPECT_EQ(shown[1].first->getPosition(), engine::Vec2(30, 40));
    EXPECT_EQ(shown[1].first->getLocalZOrder(), 101);
    engine::Node* first = shown[0].first;
    engine::Node* second = shown[1].first;

    pops.tick(1.0f);
    shown = popsUnder(t);
    ASSERT_EQ(shown.size(), 1u) << "the first has played its 1.5 s";
    EXPECT_EQ(shown[0].first, second);

    pops.show(t, {50, 60}, 30);
    shown = popsUnder(t);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1].first, first) << "the played pop is shown again, above the one still playing";
    EXPECT_EQ(shown[1].second, "30");
    EXPECT_EQ(first->getPosition(), engine::Vec2(50, 60));
    pops.tick(1.5f);
    EXPECT_TRUE(popsUnder(t).empty());
}

}  // namespace
