#include <gtest/gtest.h>

#include <string>

#include "cardgame/cards/attachments/TicketsAttachment.h"
#include "core/LevelWonHooks.h"
#include "cardgame/layers/LayerGuide.h"
#include "core/KeyValue.h"
#include "core/GameClock.h"
#include "core/StringPool.h"
#include "names/KeyNames.h"
#include "core/ui/PopupArbiter.h"
#include "engine/base/RandomSource.h"
#include "engine/director/GLView.h"
#include "engine/platform/LocalTime.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "merge/ItemMergeIcon.h"
#include "merge/MergeChests.h"
#include "merge/MergeSeason.h"
#include "merge/MergeSetUp.h"
#include "merge/MergeTickets.h"
#include "merge/LayerMergeHelp.h"
#include "merge/SceneMerge.h"
#include "names/PoolNames.h"
#include "support/CalendarFixture.h"
#include "support/HomeFixture.h"
#include "support/TableFixture.h"

namespace {

using namespace peaks::merge;

class MergeHomeTest : public HomeTest {
protected:
    void SetUp() override {
        HomeTest::SetUp();
        engine::LocalTime::setLocal(2027, 1, 10, 12, 0, 0);
        setIntValue(keys::daily_time_day, peaks::getDayOfYear());  // today's reward claimed
        // A window, so a guide's tap can be handed on as the engine's own.
        auto* view = engine::GLView::createWithFrameSize("test", engine::Size(1280, 720));
        view->setDesignResolutionSize(1280, 720, engine::ResolutionPolicy::EXACT_FIT);
        engine::Director::getInstance()->setOpenGLView(view);
        installMerge();
        holdOtherEvents({});
    }
};

// The home icon shows while a season runs, counts its days and opens the merge scene.
TEST_F(MergeHomeTest, TheIconShowsWhileASeasonRunsAndOpensTheScene) {
    SceneHome* home = openHome(kEnterFromOtherScene, 30);
    ASSERT_NE(home, nullptr);
    auto* icon = dynamic_cast<ItemMergeIcon*>(home->getChildByName("ItemMergeIcon"));
    ASSERT_NE(icon, nullptr);
    EXPECT_TRUE(home->iconPlace(HomeIcon::Merge)->isVisible());
    EXPECT_EQ(icon->countdown()->getString(), "61 " + getStringById(438));
    // Whatever the queue opened first goes, so the icon takes the touch.
    for (int i = 0; i < 3; ++i) {
        if (engine::Node* shown = peaks::ui::PopupArbiter::of(home)->showing()) shown->removeFromParent();
        seconds(0.5f);
    }
    tap(icon->button());
    frames(2);
    EXPECT_NE(dynamic_cast<SceneMerge*>(home->getChildByName(getPoolString(pool::scene_merge))), nullptr);
}

// The icon's guide shows once a season runs; its tap opens the scene, whose first visit shows the
// rules and then lights the board's two starting flowers.
TEST_F(MergeHomeTest, TheGuidesLeadFromTheIconToTheBoard) {
    setIntValue(keys::merge_guide, 0);
    SceneHome* home = openHome(kEnterFromOtherScene, 30);
    ASSERT_NE(home, nullptr);
    seconds(1.0f);
    cardgame::LayerGuide* guide = cardgame::LayerGuide::instance();
    ASSERT_NE(guide, nullptr);
    EXPECT_EQ(getIntValue(keys::merge_guide, 0), 1);
    EXPECT_TRUE(guide->touchZone->isVisible());
    std::string shown = guide->textLabel->getString();
    std::erase(shown, '\n');
    EXPECT_EQ(shown, getStringById(396));
    tap(guide->touchZone);
    seconds(1.0f);
    auto* merge = dynamic_cast<SceneMerge*>(home->getChildByName(getPoolString(pool::scene_merge)));
    ASSERT_NE(merge, nullptr);
    seconds(1.0f);
    // The rules come first; their closing hands over to the board's guide.
    auto* help = dynamic_cast<LayerMergeHelp*>(merge->getChildByName("LayerMergeHelp"));
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(getIntValue(keys::merge_guide, 0), 2);
    tap(help->closeButton());
    seconds(0.5f);
    EXPECT_EQ(getIntValue(keys::merge_guide, 0), 3);
    EXPECT_TRUE(guide->touchZone->isVisible());
    EXPECT_EQ(guide->touchZone->getTag(), cardgame::LayerGuide::kDone);
}

TEST_F(MergeHomeTest, BelowItsLevelTheIconStaysHidden) {
    SceneHome* home = openHome(kEnterFromOtherScene, 22);
    ASSERT_NE(home, nullptr);
    EXPECT_FALSE(home->iconPlace(HomeIcon::Merge)->isVisible());
    EXPECT_EQ(MergeSeason::getLeftTime(), -1);
}

class MergeTableTest : public TableTest {
protected:
    void SetUp() override {
        TableTest::SetUp();
        engine::LocalTime::setLocal(2027, 1, 10, 12, 0, 0);
        engine::RandomSource::get().fixSeed(11);
        peaks::setCurrentLevel(30);
        installMerge();
        // Nothing stands before the won layer (the piggy bank's collect, kept from other tests).
        peaks::levelWonHooks().beforeWinLayer = {};
        ASSERT_GT(MergeSeason::getLeftTime(), 0);
    }
    void TearDown() override {
        engine::LocalTime::useSystemClock();
        TableTest::TearDown();
    }
};

std::string rowOfCards(int n) {
    std::string desk = "[";
    for (int i = 0; i < n; ++i)
        desk += std::string(i ? "," : "") + "{\"id\":" + std::to_string(i + 1) + ",\"t\":" + std::to_string(i % 4) +
                ",\"x\":" + std::to_string(-480 + 80 * i) + ",\"y\":100,\"z\":1}";
    return desk + "]";
}

// While the season runs merge tickets ride on cards and the HUD counts them.
TEST_F(MergeTableTest, TicketsRideOnCardsIntoTheHudCounter) {
    writeLevel(40, levelJson(rowOfCards(10), 8));
    LayerCardTable* t = start(40);
    ASSERT_NE(t, nullptr);
    int carriers = 0;
    for (NodeCard* card : tableNodes(t))
        if (auto* tickets = card->attachment<TicketsAttachment>()) carriers += tickets->counts[kMergeTicketKind] > 0;
    EXPECT_GE(carriers, 1);
    auto* counter = eventkit::NodeEventTickets::current(kMergeTicketKind);
    ASSERT_NE(counter, nullptr);
    EXPECT_NE(dynamic_cast<NodeMergeTicket*>(counter), nullptr);
    EXPECT_EQ(counter->text()->getString(), "x0");
}

// A won level banks the level's tickets towards the next chest.
TEST_F(MergeTableTest, AWonLevelBanksTheTicketsTowardsAChest) {
    MergeChests::addTicket(10);
    writeLevel(30, levelJson(rowOfCards(1), 3));
    LayerCardTable* t = start(30);
    ASSERT_NE(t, nullptr);
    engine::Node* won = winWithTickets(t, kMergeTicketKind, 7);
    ASSERT_NE(won, nullptr);
    frames(5);
    auto* panel = dynamic_cast<LayerMergeTickets*>(won->getChildByName(getPoolString(pool::win_panel_merge)));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(MergeChests::ticket(), 17);
    EXPECT_EQ(NodeMergeTicket::count(), 0);
    seconds(2.5f);
    EXPECT_EQ(panel->progressText()->getString(), "2/15");
}

}  // namespace
