/*
 * Follows express tickets through a level: the deal puts them on cards, a tap moves a card's count
 * to the HUD counter, and the won panel banks that count in the stored total. The fixture pins the
 * clock and the random seed, writes level 40 and sets the express running, so a test that needs
 * other conditions changes them before it calls start(). The HUD count is shared state, which
 * banking or a HUD reset puts back to zero. Counts change at once while labels and bars follow
 * with time, so the tests run the clock on before they read what is shown.
 */
#include <gtest/gtest.h>

#include <string>

#include "cardgame/cards/attachments/TicketsAttachment.h"
#include "cardgame/layers/LayerGameUI.h"
#include "cardgame/layers/LayerWin.h"
#include "cardgame/layers/LevelQuitHooks.h"
#include "core/GameClock.h"
#include "core/StringPool.h"
#include "engine/base/RandomSource.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/platform/LocalTime.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "names/PoolNames.h"
#include "store/express/LayerTreasureExpressTickets.h"
#include "store/express/NodeTreasureExpressTicket.h"
#include "store/express/TreasureExpress.h"
#include "support/TableFixture.h"

namespace {

using TE = TreasureExpress;
constexpr int kExpress = 4;  // the express's place among a card's ticket counts

int expressTickets(NodeCard* card) {
    auto* tickets = card->attachment<TicketsAttachment>();
    return tickets ? tickets->counts[kExpress] : 0;
}

// Ten plain cards in a row, two wild cards and one card with coins on it, all free.
std::string tableOfCards() {
    std::string desk = "[";
    for (int i = 0; i < 13; ++i) {
        // Indexes 0 to 9 cycle through types 0 to 3, 10 and 11 get the wild type 5, and 12 is type
        // 0 again, so only its coins set it apart from a bare card.
        const int type = i < 10 ? i % 4 : (i < 12 ? 5 : 0);
        desk += std::string(i ? "," : "") + "{\"id\":" + std::to_string(i + 1) + ",\"t\":" + std::to_string(type) +
                (i == 12 ? ",\"g\":50" : "") + ",\"x\":" + std::to_string(-480 + 80 * i) + ",\"y\":100,\"z\":1}";
    }
    return desk + "]";
}

class TreasureExpressTicketsTest : public TableTest {
protected:
    void SetUp() override {
        TableTest::SetUp();
        engine::LocalTime::setLocal(2026, 6, 1, 12, 0, 0);
        engine::RandomSource::get().fixSeed(11);
        writeLevel(40, levelJson(tableOfCards(), 8));
        TE::setEndTime(getNowSecs() + 5000);
        engine::UserDefault::getInstance()->setStringForKey("treasure_express_config", "3*1*8*0*0*0*0*0*1");
        TE::loadConfig();
    }
    void TearDown() override {
        engine::LocalTime::useSystemClock();
        TableTest::TearDown();
    }
};

// Deals the fixture level and counts the cards carrying express tickets, checking each.
int dealtCarriers(LayerCardTable* t) {
    // Needs a table already dealt by start(). The checks are EXPECT because gtest's ASSERT macros
    // return without a value and don't compile in a function that returns int.
    int chosen = 0;
    for (NodeCard* card : tableNodes(t)) {
        const int n = expressTickets(card);
        EXPECT_GE(n, 0);
        EXPECT_LE(n, 6);
        if (n == 0) continue;
        ++chosen;
        EXPECT_LE(card->cardData.type, 3) << "only plain cards";
        // The card with coins has type 0 and passes the check above, so only this line would catch
        // tickets on it.
        EXPECT_EQ(card->cardData.coins, 0) << "only bare cards";
    }
    return chosen;
}

// A card carrying tickets, with the waste set so it plays; null without one.
NodeCard* playableCarrier(LayerCardTable* t) {
    NodeCard* carrier = nullptr;
    for (NodeCard* card : tableNodes(t))
        if (expressTickets(card) > 0) carrier = card;
    // Puts the waste one rank below the carrier, wrapping at the bottom: num 5 gives 17 % 13 = 4,
    // and num 0 gives 12. Adding 12 instead of subtracting 1 keeps the left side from going
    // negative.
    if (carrier != nullptr) wasteNodes(t).back()->setNumberAndSuit((carrier->cardData.num + 12) % 13, 0);
    return carrier;
}

TEST_F(TreasureExpressTicketsTest, TheDealPutsTicketsOnUpToFiveBarePlainCardsWhileTheExpressRuns) {
    LayerCardTable* t = start(40);
    ASSERT_NE(t, nullptr);
    const int chosen = dealtCarriers(t);
    EXPECT_GE(chosen, 1);
    EXPECT_LE(chosen, 5);
    auto* counter = NodeTreasureExpressTicket::current();
    ASSERT_NE(counter, nullptr);
    EXPECT_TRUE(counter->placeholder()->isVisible());
    EXPECT_EQ(counter->text()->getString(), "x0");
}

TEST_F(TreasureExpressTicketsTest, NoTicketsAndNoCounterWhenTheExpressIsOver) {
    // Must come before start(), because the deal depends on whether the express runs. The counter
    // node exists even then; only its placeholder is hidden.
    TE::setEndTime(getNowSecs() - 5);
    LayerCardTable* t = start(40);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(dealtCarriers(t), 0);
    ASSERT_NE(NodeTreasureExpressTicket::current(), nullptr);
    EXPECT_FALSE(NodeTreasureExpressTicket::current()->placeholder()->isVisible());
}

// A played card's tickets fly to the HUD; a try started again drops them, a quit would lose them.
TEST_F(TreasureExpressTicketsTest, PlayedTicketsCountOnTheHudUntilTheTryStartsAgain) {
    LayerCardTable* t = start(40);
    ASSERT_NE(t, nullptr);
    NodeCard* carrier = playableCarrier(t);
    ASSERT_NE(carrier, nullptr);
    const int n = expressTickets(carrier);
    t->onCardTapped(carrier);
    // The count moves at the tap, before the test runs any time, so a quit during the flight
    // already reports these tickets as a loss. The label is read only after the flight.
    EXPECT_EQ(NodeTreasureExpressTicket::count(), n);
    EXPECT_EQ(expressTickets(carrier), 0);
    EXPECT_EQ(cardgame::quitLossCount(cardgame::QuitLoss::TreasureExpressTickets), n);
    seconds(2.5f);
    EXPECT_EQ(NodeTreasureExpressTicket::current()->text()->getString(), "x" + std::to_string(n));
    t->hud->reset();
    EXPECT_EQ(NodeTreasureExpressTicket::count(), 0);
    EXPECT_EQ(NodeTreasureExpressTicket::current()->text()->getString(), "x0");
}

// Gold bits trail the flying ticket to the counter and go when it arrives.
TEST_F(TreasureExpressTicketsTest, AFlyingTicketTrailsGoldBitsThatGoWhenItArrives) {
    LayerCardTable* t = start(40);
    ASSERT_NE(t, nullptr);
    NodeCard* carrier = playableCarrier(t);
    ASSERT_NE(carrier, nullptr);
    engine::Node* place = NodeTreasureExpressTicket::current()->placeholder();
    ASSERT_NE(place, nullptr);
    auto trails = [place] {
        int n = 0;
        for (engine::Node* child : place->getChildren())
            if (auto* trail = dynamic_cast<engine::ParticleSystem*>(child); trail && trail->isLoaded()) ++n;
        return n;
    };
    t->onCardTapped(carrier);
    frames(5);
    EXPECT_EQ(trails(), 1) << "a trail flies with the ticket";
    seconds(2.0f);
    EXPECT_EQ(trails(), 0) << "the trail goes at the end of its path";
}

// The time is proportional to the distance, whatever its sign: 1.5 seconds per 1280, so 640 gives
// 640 / 1280 * 1.5 = 0.75. There is no minimum.
TEST_F(TreasureExpressTicketsTest, ATicketFliesLongerFromFurtherAway) {
    EXPECT_FLOAT_EQ(NodeTreasureExpressTicket::flightSeconds(-1280), 1.5f);
    EXPECT_FLOAT_EQ(NodeTreasureExpressTicket::flightSeconds(640), 0.75f);
    EXPECT_FLOAT_EQ(NodeTreasureExpressTicket::flightSeconds(0), 0.0f);
}

struct PanelCase {
    int held, won;
    const char* progressAtEnd;
    float barAtEnd;
    bool spinsShown;
    const char* spins;
};

// The won panel banks the level's tickets at once and fills its ten-ticket bar.
TEST_F(TreasureExpressTicketsTest, TheWonPanelBanksTheTicketsAndFillsItsBar) {
    // Every tenth ticket makes a spin and the bar keeps the rest: 7 + 5 = 12 leaves 2/10 and one
    // spin, 0 + 20 leaves an empty bar and two. 9 + 1 fills the bar exactly, which ends as 0/10
    // with a spin.
    const PanelCase cases[] = {
        {3, 0, "3/10", 30, false, "0"},  {3, 4, "7/10", 70, false, "0"}, {7, 5, "2/10", 20, true, "1"},
        {0, 20, "0/10", 0, true, "2"},  {9, 1, "0/10", 0, true, "1"},
    };
    engine::Scene* scene = engine::Scene::create();
    director()->runWithScene(scene);
    for (const auto& c : cases) {
        TE::setConfig(TE::kTickets, c.held);
        NodeTreasureExpressTicket::count() = c.won;
        auto* panel = LayerTreasureExpressTickets::create();
        ASSERT_NE(panel, nullptr);
        scene->addChild(panel);
        panel->bank(3);
        // The stored total is the plain sum and doesn't wrap at ten. It is read before any time
        // runs, so banking can't wait for the animation.
        EXPECT_EQ(TE::getTickets(), c.held + c.won) << c.held << "+" << c.won;
        EXPECT_EQ(NodeTreasureExpressTicket::count(), 0);
        seconds(2.5f);
        EXPECT_EQ(panel->progressText()->getString(), c.progressAtEnd) << c.held << "+" << c.won;
        EXPECT_FLOAT_EQ(panel->bar()->getPercent(), c.barAtEnd) << c.held << "+" << c.won;
        // The marker rides the end of the fill on a length of 222: 70 percent puts it at 0.7 * 222
        // = 155.4.
        EXPECT_FLOAT_EQ(panel->marker()->getPositionX(), c.barAtEnd / 100 * 222) << c.held << "+" << c.won;
        EXPECT_EQ(panel->spins()->isVisible(), c.spinsShown) << c.held << "+" << c.won;
        if (c.spinsShown) { EXPECT_EQ(panel->spinsText()->getString(), c.spins); }
        panel->removeFromParent();
    }
}

// The arguments are the start and end percentages and the step out of twenty: halfway from 30 to
// 70 is 50, shown as 5/10. A full bar reads 10/10 here, without wrapping to 0/10.
TEST_F(TreasureExpressTicketsTest, TheProgressTextCountsUpInTwentySteps) {
    EXPECT_EQ(LayerTreasureExpressTickets::stepText(30, 70, 10), "5/10");
    EXPECT_EQ(LayerTreasureExpressTickets::stepText(30, 70, 20), "7/10");
    EXPECT_EQ(LayerTreasureExpressTickets::stepText(70, 100, 20), "10/10");
    EXPECT_EQ(LayerTreasureExpressTickets::stepText(70, 100, 0), "7/10");
}

// Winning the level opens the won layer with the express panel, which banks the HUD's count.
TEST_F(TreasureExpressTicketsTest, AWonLevelShowsThePanelOnTheWonLayer) {
    // Below the piggy bank's first level, so nothing stands before the won layer.
    writeLevel(20, levelJson("[{\"id\":1,\"t\":0,\"x\":0,\"y\":100,\"z\":1}]", 3));
    LayerCardTable* t = start(20);
    ASSERT_NE(t, nullptr);
    ASSERT_EQ(tableNodes(t).size(), 1u);
    engine::Node* won = winWithTickets(t, kExpress, 6);
    ASSERT_NE(won, nullptr);
    frames(5);
    EXPECT_NE(won->getChildByName(getPoolString(pool::win_panel_treasure_express)), nullptr);
    // 9 is the 6 won here on top of 3 held before, so the panel has to add to the stored total,
    // not replace it.
    EXPECT_EQ(TE::getTickets(), 9);
}

}  // namespace
