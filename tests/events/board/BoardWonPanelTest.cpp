/*
 * Wins a level while both board events run and checks that the win layer carries a panel for each.
 * It then swaps them for panels of its own and banks three stars on each, so the ticket counts,
 * texts and bar can be compared with known numbers. Finally it draws a frame in software and
 * counts pixels by colour where the panels are shown.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "cardgame/layers/LayerWin.h"
#include "core/GameClock.h"
#include "core/StringPool.h"
#include "engine/base/RandomSource.h"
#include "engine/platform/LocalTime.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "events/board/asiajourney/AsiaJourney.h"
#include "events/board/asiajourney/LayerAsiaJourneyTickets.h"
#include "events/board/monopoly/LayerMonopolyTickets.h"
#include "events/board/monopoly/Monopoly.h"
#include "names/PoolNames.h"
#include "support/DrawnTableFixture.h"

namespace {

class BoardWonPanelTest : public DrawnTableTest {
protected:
    void SetUp() override {
        DrawnTableTest::SetUp();
        engine::LocalTime::setLocal(2026, 6, 1, 12, 0, 0);
        engine::RandomSource::get().fixSeed(11);
        // Both events need an end in the future to be running. It is computed from the clock set
        // above, so the clock has to come first.
        AsiaJourney::setEndTime(getNowSecs() + 5000);
        Monopoly::setEndTime(getNowSecs() + 5000);
    }
    void TearDown() override {
        // Gives the real clock back so that the set time does not carry over into other tests.
        engine::LocalTime::useSystemClock();
        DrawnTableTest::TearDown();
    }
};

TEST_F(BoardWonPanelTest, AWonLevelShowsBothBoardPanelsAndEachPanelBanksItsStarsWithADiceBadge) {
    AsiaJourney::reset();
    AsiaJourney::addTicket(10);
    Monopoly::addTickets(11);
    // A score of a card or two earns the stars.
    std::string level = levelJson("[{\"id\":1,\"t\":0,\"x\":0,\"y\":100,\"z\":1}]", 3);
    // The 13 is the length of "[100,200,300]". The search text must match the level's JSON
    // exactly, since replace throws when find comes back without a position.
    level.replace(level.find("[100,200,300]"), 13, "[1,2,3]");
    writeLevel(20, level);
    LayerCardTable* t = start(20);
    ASSERT_NE(t, nullptr);
    engine::Node* won = winWithTickets(t, 0, 0);
    ASSERT_NE(won, nullptr);
    frames(5);
    auto* monopoly = dynamic_cast<LayerMonopolyTickets*>(won->getChildByName(getPoolString(pool::win_panel_monopoly)));
    ASSERT_NE(monopoly, nullptr);
    // The journey's panel shows beside it, first in the column.
    engine::Node* journey = won->getChildByName(getPoolString(pool::win_panel_asia_journey));
    ASSERT_NE(dynamic_cast<LayerAsiaJourneyTickets*>(journey), nullptr);
    EXPECT_GT(journey->getPositionY(), monopoly->getPositionY());
    // The win's own panels go first, so that the only stars banked are the three given below.
    monopoly->removeFromParent();
    journey->removeFromParent();
    // A three-star win: 10 journey tickets make 13 and 11 monopoly tickets make 14, each past a fill.
    auto* aj = LayerAsiaJourneyTickets::create();
    auto* mo = LayerMonopolyTickets::create();
    ASSERT_NE(aj, nullptr);
    ASSERT_NE(mo, nullptr);
    EXPECT_EQ(AsiaJourney::ticket(), 10) << "built, not banked";
    aj->bank(3);
    mo->bank(3);
    aj->setPosition({652, 545});
    mo->setPosition({652, 655});
    won->addChild(aj, 10);
    won->addChild(mo, 10);
    EXPECT_EQ(AsiaJourney::ticket(), 13);
    EXPECT_EQ(Monopoly::tickets(), 14);
    seconds(3.0f);
    // 13 tickets fill the bar of 12 once and leave 1; 14 leave 2. The full bar adds three dice to
    // the badge: 2 + 3 is 5 for the journey and 3 + 3 is 6 for monopoly. The wait before lets the
    // filling finish.
    EXPECT_EQ(aj->progressText()->getString(), "1/12");
    EXPECT_EQ(aj->spinsText()->getString(), "5");
    EXPECT_EQ(mo->progressText()->getString(), "2/12");
    EXPECT_EQ(mo->spinsText()->getString(), "6");
    EXPECT_FLOAT_EQ(mo->bar()->getPercent(), 2.0f / 12 * 100);
    // Tickets stay tickets until the board opens.
    EXPECT_EQ(AsiaJourney::dice(), 2);
    EXPECT_EQ(Monopoly::getDiceCount(), 3);

    auto renderer = std::make_unique<engine::SoftwareRenderer>(1280, 720);
    // The director takes over ownership, so the plain pointer is fetched before the move.
    engine::SoftwareRenderer* canvas = renderer.get();
    engine::Director::getInstance()->setRenderer(std::move(renderer));
    frames(1);
    if (const char* dir = std::getenv("PEAKS_SHOT_DIR")) canvas->savePNG(std::string(dir) + "/board_won_panels.png");
    int standIns = 0, purple = 0;
    // The two panels in the column.
    for (int y = 60; y < 270; ++y)
        for (int x = 940; x < 1260; ++x) {
            const engine::Color4B c = canvas->getPixel(x, y);
            standIns += c.r > 120 && c.b > 120 && c.g * 2 < c.r && c.g * 2 < c.b;
            purple += c.b > 180 && c.r > 110 && c.r < 200 && c.g < 120;
        }
    EXPECT_EQ(standIns, 0);
    EXPECT_GT(purple, 200) << "the journey's die on its panel";
    EXPECT_EQ(mo->getChildren().empty(), false);
}

}  // namespace
