#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "cardgame/table/ReplayedLayouts.h"
#include "core/StringPool.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Text.h"
#include "names/PoolNames.h"
#include "support/TableFixture.h"

namespace {

using ReplayedLayoutsTable = TableTest;

// The coin pops under the table, in drawing order, with the coins each shows.
std::vector<std::pair<engine::Node*, std::string>> popsUnder(engine::Node* table) {
    table->sortAllChildren();
    std::vector<std::pair<engine::Node*, std::string>> out;
    for (engine::Node* c : table->getChildren()) {
        if (c->getName() != "coins_pop") continue;
        engine::Node* holder = c->getChildByName(getPoolString(pool::container));
        auto* text = holder ? dynamic_cast<engine::ui::Text*>(holder->getChildByName("Text")) : nullptr;
        out.emplace_back(c, text ? text->getString() : "<no text>");
    }
    return out;
}

// A pop plays 1.5 s over the table, each new one above those still playing; one that has played
// has left the table and is the one shown next, with the new coins, on top again.
TEST_F(ReplayedLayoutsTable, ACoinPopPlaysOnTopForOneAndAHalfSecondsAndIsShownAgainOnceItHasPlayed) {
    LayerCardTable* t = start(130);
    ASSERT_NE(t, nullptr);
    ASSERT_GE(tableNodes(t).size(), 2u);
    NodeCard* a = tableNodes(t)[0];
    NodeCard* b = tableNodes(t)[1];
    t->showCardCoins(a, 10);
    seconds(0.5f);
    t->showCardCoins(b, 20);
    auto shown = popsUnder(t);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].second, "10");
    EXPECT_EQ(shown[1].second, "20") << "the newer pop is drawn above";
    EXPECT_EQ(shown[1].first->getPosition(), b->getPosition());
    EXPECT_EQ(shown[1].first->getLocalZOrder(), 101);
    engine::Node* first = shown[0].first;
    engine::Node* second = shown[1].first;

    seconds(1.05f);
    shown = popsUnder(t);
    ASSERT_EQ(shown.size(), 1u) << "the first has played its 1.5 s";
    EXPECT_EQ(shown[0].first, second);

    t->showCardCoins(b, 30);
    shown = popsUnder(t);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1].first, first) << "the played pop is shown again, above the one still playing";
    EXPECT_EQ(shown[1].second, "30");
    EXPECT_EQ(first->getPosition(), b->getPosition());
    seconds(1.6f);
    EXPECT_TRUE(popsUnder(t).empty());
}

// An effect whose parent left before it had played is free again, and its next show plays its
// whole time: the removal left over from the show cut short does not end it early.
TEST_F(ReplayedLayoutsTable, AnEffectCutShortByItsParentPlaysItsWholeTimeWhenShownAgain) {
    LayerCardTable* t = start(130);
    ASSERT_NE(t, nullptr);
    ReplayedLayouts replays;
    const std::string layout = getPoolString(pool::boosters_video_rewards_csb);
    engine::Node* holder = engine::Node::create();
    t->addChild(holder);
    engine::Node* cut = replays.show(holder, layout, 60, 0, {0, 0});
    ASSERT_NE(cut, nullptr);
    seconds(0.5f);
    // Gone without a cleanup: the pop keeps its waiting removal.
    holder->removeFromParentAndCleanup(false);
    engine::Node* again = replays.show(t, layout, 60, 0, {5, 5});
    EXPECT_EQ(again, cut);
    EXPECT_EQ(again->getParent(), t);
    seconds(0.9f);
    EXPECT_EQ(again->getParent(), t) << "still playing its 1 s";
    seconds(0.2f);
    EXPECT_EQ(again->getParent(), nullptr);
    EXPECT_EQ(replays.show(t, "absent.csb", 10, 0, {0, 0}), nullptr);
}

// A pop cut off mid-play by its scene going rests off any parent with no action left on it, and the
// next scene shows it afresh: at the new card, in its built pose, from its first frame, for its
// whole 1.5 s. One under a parent that outlived the scene is taken off it to be shown again.
TEST_F(ReplayedLayoutsTable, APopCutOffByItsSceneIsShownAgainFromItsFirstFrameAtTheNewPlace) {
    LayerCardTable* t = start(130);
    ASSERT_NE(t, nullptr);
    t->showCardCoins(tableNodes(t)[0], 10);
    auto shown = popsUnder(t);
    ASSERT_EQ(shown.size(), 1u);
    engine::Node* pop = shown[0].first;
    const engine::RefPtr<engine::Node> held(engine::Node::create());
    t->addChild(held.get());
    engine::Node* effect = ReplayedLayouts::get().show(held.get(), getPoolString(pool::magnet_catch_csb), 60, 0, {0, 0});
    ASSERT_NE(effect, nullptr);
    seconds(0.6f);
    engine::Node* holder = pop->getChildByName(getPoolString(pool::container));
    ASSERT_NE(holder, nullptr);
    ASSERT_NE(holder->getPositionY(), 20.0f) << "mid-play";
    pop->setScale(2.0f);
    pop->setOpacity(40);
    pop->setRotation(30.0f);

    t = start(130);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(pop->getParent(), nullptr);
    EXPECT_EQ(pop->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(effect->getParent(), held.get()) << "its parent outlived the scene";

    NodeCard* card = tableNodes(t)[3];
    t->showCardCoins(card, 20);
    shown = popsUnder(t);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].first, pop) << "kept";
    EXPECT_EQ(shown[0].second, "20");
    EXPECT_EQ(pop->getPosition(), card->getPosition());
    EXPECT_EQ(pop->getScaleX(), 1.0f);
    EXPECT_EQ(pop->getOpacity(), 255);
    EXPECT_EQ(pop->getRotation(), 0.0f);
    EXPECT_EQ(holder->getPosition(), engine::Vec2(0, 20)) << "frame 0";
    EXPECT_FLOAT_EQ(holder->getScaleX(), 0.4f) << "frame 0";
    EXPECT_EQ(ReplayedLayouts::get().show(t, getPoolString(pool::magnet_catch_csb), 60, 0, {1, 2}), effect);
    EXPECT_EQ(held->getChildrenCount(), 0u);
    EXPECT_EQ(effect->getParent(), t);
    seconds(1.45f);
    EXPECT_EQ(popsUnder(t).size(), 1u) << "plays its whole time";
    seconds(0.1f);
    EXPECT_TRUE(popsUnder(t).empty());
}

// The store is bounded: with all it keeps still playing, a further pop is built for its one show and
// goes when it has played; the store keeps no more.
TEST_F(ReplayedLayoutsTable, BeyondWhatTheStoreKeepsAPopIsBuiltForItsOneShow) {
    LayerCardTable* t = start(130);
    ASSERT_NE(t, nullptr);
    NodeCard* card = tableNodes(t)[0];
    for (size_t i = 0; i < ReplayedLayouts::kMaxKept; ++i) t->showCardCoins(card, 1);
    EXPECT_EQ(ReplayedLayouts::get().keptCount(), ReplayedLayouts::kMaxKept);
    t->showCardCoins(card, 2);
    EXPECT_EQ(ReplayedLayouts::get().keptCount(), ReplayedLayouts::kMaxKept);
    auto shown = popsUnder(t);
    ASSERT_EQ(shown.size(), ReplayedLayouts::kMaxKept + 1);
    EXPECT_EQ(shown.back().second, "2");
    seconds(1.6f);
    EXPECT_TRUE(popsUnder(t).empty());
    t->showCardCoins(card, 3);
    EXPECT_EQ(ReplayedLayouts::get().keptCount(), ReplayedLayouts::kMaxKept);
}

// A layout holding an emitter is not kept: taken off, its emitter's updates end for good, so each
// show builds it again and it emits.
TEST_F(ReplayedLayoutsTable, ALayoutWithAnEmitterIsBuiltForEachShowAndEmits) {
    LayerCardTable* t = start(130);
    ASSERT_NE(t, nullptr);
    std::ofstream(dir_ / "burst_test.csb")
        << R"({"node": {"name": "burst", "children": [{"kind": "particle", "name": "sparks", "file": "zero/host_beef.plist"}]}})";
    const size_t kept = ReplayedLayouts::get().keptCount();
    const engine::RefPtr<engine::Node> first(t->showEffect(t, "burst_test.csb", 30, 0, 0.0f, 0.0f));
    ASSERT_NE(first.get(), nullptr);
    seconds(0.6f);
    ASSERT_EQ(first->getParent(), nullptr) << "played";
    engine::Node* again = t->showEffect(t, "burst_test.csb", 30, 0, 0.0f, 0.0f);
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again, first.get());
    EXPECT_EQ(ReplayedLayouts::get().keptCount(), kept);
    auto* sparks = dynamic_cast<engine::ParticleSystem*>(again->getChildByName("sparks"));
    ASSERT_NE(sparks, nullptr);
    seconds(0.2f);
    EXPECT_GT(sparks->getParticleCount(), 0u);
}

}  // namespace
