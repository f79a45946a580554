/*
 * Plays touches on the villa's pet in a running home and checks where it stands, what is stored
 * and what it shows. Each test opens a home, takes the pet from its villa layer, injects touches
 * and lets frames pass before looking at the result. Touches are given in world coordinates while
 * the pet's position is in its parent's, so the helpers convert between them. The pet's position
 * is also kept in the key-value store, and the villa's requested room is chosen there before the
 * home opens.
 */
#include <gtest/gtest.h>

#include <set>

#include "core/KeyValue.h"
#include "core/Language.h"
#include "core/PoolNodes.h"
#include "engine/events/EventDispatcher.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/Text.h"
#include "home/villa/GameVillaLayer.h"
#include "home/villa/VillaPet.h"
#include "names/KeyNames.h"
#include "names/PoolNames.h"
#include "support/HomeScreenshot.h"

namespace {

class VillaPetOnHome : public HomeScreenshotTest {
protected:
    // Waits 0.6 s after opening so that the home has run some frames before it is touched. The
    // result is null when the home has no villa layer, so callers assert on it; it belongs to the
    // home just opened and must be fetched again after another openHome.
    VillaPet* openPet() {
        openHome(kEnterAfterLeavingLevel, 12);
        seconds(0.6f);
        return home->villaLayer != nullptr ? home->villaLayer->villaPet() : nullptr;
    }
    // A node's position is relative to its parent, so the conversion has to go through the parent
    // and not the node itself.
    static engine::Vec2 worldOf(engine::Node* n) { return n->getParent()->convertToWorldSpace(n->getPosition()); }
    // A finger pressed at `from`, moved in steps to `to`, and lifted there.
    void drag(engine::Vec2 from, engine::Vec2 to) {
        auto* events = engine::Director::getInstance()->getEventDispatcher();
        events->injectTouchBegan(0, from);
        frames(1);
        // Moves in quarters with a frame after each, as a real finger would: a drag by (200, 60)
        // first reaches (50, 15). One jump would not exercise the moves in between.
        for (int i = 1; i <= 4; ++i) {
            events->injectTouchMoved(0, from + (to - from) * (i / 4.0f));
            frames(1);
        }
        events->injectTouchEnded(0, to);
        frames(1);
    }
    engine::Vec2 stored() const {
        // The default of -1 marks a coordinate that was never stored, which keeps a missing key
        // from passing as a real position.
        return {static_cast<float>(getIntValue(keys::villa_game_cat_pos_x_(0), -1)),
                static_cast<float>(getIntValue(keys::villa_game_cat_pos_y_(0), -1))};
    }
};

// The pet starts on its spot; a drag moves it and is stored; the next home puts it back.
TEST_F(VillaPetOnHome, ADragMovesAndStoresThePetUntilTheNextHome) {
    VillaPet* pet = openPet();
    ASSERT_NE(pet, nullptr);
    const engine::Vec2 spot = pet->node()->getPosition();
    EXPECT_EQ(spot, engine::Vec2(550, 380)) << "the first room's spot with no piece placed";
    // Opening the home already stores the starting spot, before any touch.
    EXPECT_EQ(stored(), spot);
    const engine::Vec2 room = home->villaLayer->roomNode->getPosition();
    const engine::Vec2 from = worldOf(pet->node());
    drag(from, from + engine::Vec2(200, 60));
    // The pet follows the finger one to one, from (550, 380) to (750, 440).
    EXPECT_EQ(pet->node()->getPosition(), spot + engine::Vec2(200, 60));
    EXPECT_EQ(stored(), spot + engine::Vec2(200, 60));
    EXPECT_EQ(home->villaLayer->roomNode->getPosition(), room) << "the room does not pan under a drag";
    openHome(kEnterAfterLeavingLevel, 12);
    ASSERT_NE(home->villaLayer->villaPet(), nullptr);
    EXPECT_EQ(home->villaLayer->villaPet()->node()->getPosition(), spot);
    EXPECT_EQ(stored(), spot);
}

TEST_F(VillaPetOnHome, ThePetStaysInsideTheRoom) {
    // Each drag overshoots a limit. An expected 0 means that axis must keep its starting value. In
    // room 0 a push of 1200 up from y 380 would reach 1580 and stops at 1200; x stays between 65
    // and 1700.
    const struct {
        int room;
        engine::Vec2 by, expected;
    } cases[] = {{0, {3000, 0}, {1700, 0}}, {0, {-3000, 1200}, {65, 1200}}, {0, {0, -900}, {0, 100}},
                 {1, {3000, 0}, {1940, 0}}, {1, {0, -900}, {0, 150}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "room " << c.room << " by " << c.by.x << "," << c.by.y);
        // The requested room must be stored before the home opens, because loading the villa picks
        // the room from it.
        setIntValue(keys::villa2InIndex, c.room);
        VillaPet* pet = openPet();
        ASSERT_NE(pet, nullptr);
        const engine::Vec2 start = pet->node()->getPosition();
        drag(worldOf(pet->node()), worldOf(pet->node()) + c.by);
        const engine::Vec2 at = pet->node()->getPosition();
        if (c.expected.x != 0) EXPECT_FLOAT_EQ(at.x, c.expected.x);
        else EXPECT_FLOAT_EQ(at.x, start.x);
        if (c.expected.y != 0) EXPECT_FLOAT_EQ(at.y, c.expected.y);
        else EXPECT_FLOAT_EQ(at.y, start.y);
    }
}

TEST_F(VillaPetOnHome, ATapMakesItDanceOrSmileAndSayALine) {
    VillaPet* pet = openPet();
    ASSERT_NE(pet, nullptr);
    ASSERT_NE(pet->skeleton(), nullptr);
    EXPECT_TRUE(pet->skeleton()->hasParts());
    ASSERT_NE(pet->bubble(), nullptr);
    EXPECT_FALSE(pet->bubble()->isVisible());
    tap(pet->node());
    const std::string played = pet->skeleton()->getCurrentAnimationName();
    EXPECT_TRUE(played == "dance" || played == "smile") << played;
    EXPECT_TRUE(pet->busy());
    EXPECT_TRUE(pet->speaking());
    seconds(0.5f);
    EXPECT_TRUE(pet->bubble()->isVisible());
    auto* line = dynamic_cast<engine::ui::Text*>(poolChild(pet->bubble()->getChildByName("guide"), pool::title_b));
    ASSERT_NE(line, nullptr);
    // One of its lines, broken into two where it is long.
    auto squeezed = [](std::string s) {
        // The bubble breaks long lines itself, so line breaks and spaces are dropped on both sides
        // before comparing.
        std::erase_if(s, [](char c) { return c == '\n' || c == ' '; });
        return s;
    };
    bool known = false;
    // The spoken line is picked from a block of kSpeechRows rows, so any row of that block is
    // accepted.
    for (int row = VillaPet::kFirstSpeechRow; row < VillaPet::kFirstSpeechRow + VillaPet::kSpeechRows; ++row)
        known = known || squeezed(line->getString()) == squeezed(getStringById(row));
    EXPECT_TRUE(known) << line->getString();
    // A second tap while it talks starts no second speech; the first one ends on time.
    const std::string first = line->getString();
    tap(pet->node());
    EXPECT_EQ(line->getString(), first);
    seconds(VillaPet::kSpeechSeconds);
    EXPECT_FALSE(pet->speaking());
    EXPECT_FALSE(pet->busy());
    // A match at position 0 means the name starts with "idle", so whichever of the idle animations
    // is running passes.
    EXPECT_EQ(pet->skeleton()->getCurrentAnimationName().rfind("idle", 0), 0u) << "back to its idle cycle";
    EXPECT_FALSE(pet->bubble()->isVisible());
}

TEST_F(VillaPetOnHome, ItsBubbleOpensTowardsTheMiddleOfTheScreen) {
    VillaPet* pet = openPet();
    ASSERT_NE(pet, nullptr);
    tap(pet->node());
    seconds(0.5f);
    shoot("villa_pet_speech");
    EXPECT_EQ(standInPixels(), 0);
    // The white bubble beside the pet, inside the screen, with its brown words.
    const engine::Vec2 at = pet->bubble()->convertToWorldSpace({0, 0});
    // World y grows upwards from the bottom and picture rows grow downwards from the top, hence
    // 720 minus y: a world y of 400 is row 320.
    const int x = static_cast<int>(at.x), y = 720 - static_cast<int>(at.y);
    // The box is about 300 by 80, or 24000 pixels, so near-white has to fill at least a third of
    // it. The next check wants a much smaller amount of brown, since letters cover little.
    EXPECT_GT(count(x - 150, y - 40, x + 150, y + 40, [](engine::Color4B c) { return c.r > 245 && c.g > 245 && c.b > 245; }), 8000);
    EXPECT_GT(count(x - 150, y - 30, x + 150, y + 30, [](engine::Color4B c) { return c.r < 170 && c.g < 120 && c.b < 90; }), 150);
    EXPECT_GT(x - 150, 0);
    EXPECT_LT(x + 150, 1280);
}

TEST_F(VillaPetOnHome, LeftAloneItRunsItsIdleCycle) {
    VillaPet* pet = openPet();
    ASSERT_NE(pet, nullptr);
    std::set<std::string> seen;
    // Twelve seconds at 60 frames a second, sampled after each frame so that a short animation is
    // not missed.
    for (int i = 0; i < 12 * 60; ++i) {
        frames(1);
        seen.insert(pet->skeleton()->getCurrentAnimationName());
    }
    // Equality checks both ways: all three idle animations must appear, and a dance or smile
    // without a tap would fail.
    EXPECT_EQ(seen, (std::set<std::string>{"idle1", "idle2", "idle3"}));
}

}  // namespace
