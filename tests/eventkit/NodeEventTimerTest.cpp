/*
 * Checks the countdown clock that event screens show: its text, its two turning hands and its
 * binding to a screen. The fixture builds a small node tree with the names the clock looks for,
 * and bindIconNode connects a clock to that tree and makes it a child of the owner. The clock
 * keeps no end time in these tests: its text follows the seconds passed to refreshView, while the
 * hands turn with the frames.
 */
#include <gtest/gtest.h>

#include "core/StringPool.h"
#include "engine/ui/Text.h"
#include "eventkit/NodeEventTimer.h"
#include "names/PoolNames.h"
#include "support/SceneFixture.h"

namespace {

using peaks::eventkit::NodeEventTimer;

class NodeEventTimerTest : public SceneTest {
protected:
    // A screen's clock node as a layout lays it: the face with its text and the hands' holder.
    engine::Node* clockNode(engine::Node* owner) {
        auto* root = engine::Node::create();
        auto* face = engine::Node::create();
        face->setName(getPoolString(pool::face));
        root->addChild(face);
        auto* text = engine::ui::Text::create("", "", 20);
        text->setName("Text");
        face->addChild(text);
        auto* holder = engine::Node::create();
        holder->setName(getPoolString(pool::node_2491x));
        face->addChild(holder);
        for (PoolSlot hand : {pool::holder_fast_hand, pool::slow_hand}) {
            auto* h = engine::Node::create();
            h->setName(getPoolString(hand));
            holder->addChild(h);
        }
        owner->addChild(root);
        return root;
    }
    // Gives each owner its own node tree and clock, so two clocks in one scene share no nodes.
    NodeEventTimer* clockOn(engine::Node* owner) {
        auto* clock = NodeEventTimer::create();
        clock->bindIconNode(clockNode(owner), owner);
        return clock;
    }
};

TEST_F(NodeEventTimerTest, ItShowsDaysAndAClockOfWhatItsOwnerPasses) {
    auto* owner = engine::Node::create();
    scene->addChild(owner);
    NodeEventTimer* clock = clockOn(owner);
    ASSERT_NE(clock->text(), nullptr);
    EXPECT_EQ(owner->getChildByName(getPoolString(pool::timer_spot)), clock);
    // 90061 is 86400 + 3600 + 60 + 1, hence "1d 01:01:01". The day part appears from 86400 on, and
    // a negative time shows as zero.
    const std::pair<int, const char*> cases[] = {
        {90061, "1d 01:01:01"}, {86400, "1d 00:00:00"}, {86399, "23:59:59"}, {59, "00:00:59"}, {0, "00:00:00"},
        {-1, "00:00:00"},  // over while the screen is open
    };
    for (const auto& [secs, shown] : cases) {
        clock->refreshView(secs);
        EXPECT_EQ(clock->text()->getString(), shown) << secs;
    }
}

TEST_F(NodeEventTimerTest, TwoClocksCountApartAndTheirHandsTurnForEver) {
    auto* a = engine::Node::create();
    auto* b = engine::Node::create();
    scene->addChild(a);
    scene->addChild(b);
    NodeEventTimer* first = clockOn(a);
    NodeEventTimer* second = clockOn(b);
    first->refreshView(100);
    // Over from the start, yet its hands are expected to turn like those of the first clock.
    second->refreshView(-1);
    EXPECT_EQ(first->text()->getString(), "00:01:40");
    EXPECT_EQ(second->text()->getString(), "00:00:00");
    ASSERT_NE(first->slowHand(), nullptr);
    ASSERT_NE(first->fastHand(), nullptr);
    // A quarter of the slow hand's turn, half of the fast hand's, and on after the event is over.
    seconds(5);
    // The slow hand turns 18 degrees a second and the fast one 72, so 5 s give 90 and 360.
    EXPECT_NEAR(first->slowHand()->getRotation(), 90, 1);
    EXPECT_NEAR(first->fastHand()->getRotation(), 360, 2);
    seconds(30);
    // 35 s at 18 degrees is 630: the angle keeps growing and is not brought back below 360.
    EXPECT_NEAR(second->slowHand()->getRotation(), 630, 2);
}

TEST_F(NodeEventTimerTest, AScreenWithoutTheClocksNodeStillKeepsIt) {
    auto* owner = engine::Node::create();
    scene->addChild(owner);
    auto* clock = NodeEventTimer::create();
    // With no node to bind, the clock must still join its owner and accept refreshes.
    clock->bindIconNode(nullptr, owner);
    EXPECT_EQ(clock->getParent(), owner);
    clock->refreshView(10);  // nothing to draw on, nothing breaks
    frames(2);
}

}  // namespace
