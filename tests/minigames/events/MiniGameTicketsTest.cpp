#include <gtest/gtest.h>

#include "core/GameClock.h"
#include "core/KeyValue.h"
#include "engine/ui/Text.h"
#include "minigames/events/MiniGameEvent.h"
#include "minigames/events/MiniGameTickets.h"
#include "names/KeyNames.h"
#include "support/SceneFixture.h"

namespace {

using namespace peaks::minigames;

struct BankCase {
    const char* name;
    int stored, taken;
    int banked;
    bool badge;  // a stage is payable after banking
};

// The won panel banks the level's tickets into the event, negative stored counts as none, and
// its badge shows the payable stages once a cost is crossed.
class MiniGameTicketsTest : public SceneTest {};

TEST_F(MiniGameTicketsTest, TheWonPanelBanksTheLevelsTicketsIntoItsEvent) {
    const BankCase cases[] = {
        {"no ticket cards", 10, 0, 10, false},
        {"across the first stage's cost", 25, 12, 37, true},
        {"exactly at the cost", 20, 10, 30, true},
        {"negative stored", -50, 6, 6, false},
    };
    for (const auto& c : cases) {
        scene->removeAllChildren();
        setIntValue(keys::magicpair_level, 1);
        setIntValue(keys::magicpair_run_ticket, c.stored);
        magicPair().reload();
        NodeMagicPairTicket::count() = c.taken;
        auto* panel = LayerMagicPairTickets::create();
        ASSERT_NE(panel, nullptr) << c.name;
        scene->addChild(panel);
        panel->bank(3);
        EXPECT_EQ(magicPair().getTickets(), c.banked) << c.name;
        EXPECT_EQ(NodeMagicPairTicket::count(), 0) << c.name;
        EXPECT_EQ(NodeMonkeyRunTicket::count(), 0) << c.name;
        seconds(3.5f);
        EXPECT_EQ(panel->spins()->isVisible(), c.badge) << c.name;
        if (c.badge) { EXPECT_EQ(panel->spinsText()->getString(), "1") << c.name; }
    }
}

}  // namespace
