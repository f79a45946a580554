// A bought piece and a completed room as a player meets them, by injected taps: the stars fly to
// the furniture button while the home takes no touch, and the last piece of a room opens the house
// selector, which unlocks the next room and moves the home to it.
#include <gtest/gtest.h>

#include <cmath>

#include "core/KeyValue.h"
#include "core/Language.h"
#include "core/PoolNodes.h"
#include "engine/director/Director.h"
#include "engine/ui/Text.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/sprites/Sprite.h"
#include "home/villa/GameVillaLayer.h"
#include "home/villa/GameVillaView.h"
#include "home/villa/VillaModel.h"
#include "home/widgets/VillaWidgets.h"
#include "names/KeyNames.h"
#include "names/PoolNames.h"
#include "support/HomeScreenshot.h"

namespace {

// Purchases are made through the real buttons, so these tests depend on timing: after a tap they
// let frames or seconds pass until the step under test is due.
class VillaUnlock : public HomeScreenshotTest {
protected:
    void SetUp() override {
        HomeScreenshotTest::SetUp();
        setBoolValue(keys::firstClearHouse, true);
    }
    // The home with the villa's first room, `placed` pieces standing and `stars` to spend.
    GameVillaLayer* openVilla(int placed, int stars) {
        // The pieces and stars are stored before the home opens, so the villa is built from them.
        // The result can be null and is checked by the callers.
        setIntValue(keys::furnitureIndex_(0), placed);
        setVillaStars(stars);
        openHome(kEnterAfterLeavingLevel, 12);
        seconds(0.6f);
        return home->villaLayer;
    }
    void buy(GameVillaLayer* villa) {
        tap(villa->furnitureButton);
        // A failed assertion here leaves this helper only; the calling test runs on and fails at
        // its own checks.
        ASSERT_TRUE(villa->panel->isVisible());
        tap(villa->buyButton);
    }
};

// A colour window for the lock's gold in a screenshot: (240, 180, 40) passes, while white fails on
// green and blue.
bool lockGold(engine::Color4B c) { return c.r > 215 && c.g > 150 && c.g < 205 && c.b < 90; }

TEST_F(VillaUnlock, TheStarsLandOnTheButtonBeforeTheHomeTakesTouchesAgain) {
    GameVillaLayer* villa = openVilla(0, 7);
    ASSERT_NE(villa, nullptr);
    engine::Node* holder = villa->furnitureButton->getParent();
    // The button sits deeper in the tree than the layer, so its place goes through world space
    // into the layer's own coordinates, where it can be compared with the stars' positions.
    const engine::Vec2 button = villa->convertToNodeSpace(holder->getParent()->convertToWorldSpace(holder->getPosition()));
    buy(villa);
    ASSERT_FALSE(home->isTouchable()) << "the get animation blocks the home";
    ASSERT_EQ(villa->flyingStars().size(), 15u);
    const int price = VillaModel::price(0);
    int flying = 0;
    // Fifteen sprites exist but just the paid ones show. Each visible star adds 1, so with a price
    // of 3 out of 7 stars the sum is 3.
    for (engine::Sprite* star : villa->flyingStars()) flying += star->isVisible();
    EXPECT_EQ(flying, price) << "one star a star paid, up to six";

    float blocked = 0;
    // The 5 s bound ends the loop if touches never come back. One frame counts as 1/60 s, so 1.6 s
    // is 96 frames and the tolerance of 0.05 s is three.
    while (!home->isTouchable() && blocked < 5) {
        frames(1);
        blocked += 1.0f / 60;
    }
    EXPECT_NEAR(blocked, 1.6f, 0.05f);
    for (int i = 0; i < price; ++i) {
        // The flying stars are the first `price` entries of the list. They are hidden on landing
        // but keep their last position and scale, so both can still be read here.
        engine::Sprite* star = villa->flyingStars()[i];
        EXPECT_FALSE(star->isVisible()) << "star " << i << " still on its way when touches came back";
        EXPECT_LT(star->getPosition().distance(button), 1.0f) << "star " << i << " ended on the button";
        EXPECT_NEAR(star->getScale(), 0.3f, 0.01f);
    }
    // The piece's own appearance takes longer than the block on touches, so the picture is checked
    // a second later.
    seconds(1.0f);
    EXPECT_TRUE(villa->roomNode->getChildByName("furniture_0")->isVisible());
    EXPECT_EQ(VillaModel::placedPieces(0), 1);
}

TEST_F(VillaUnlock, TheLastPieceUnlocksTheNextRoomAndTheHomeMovesThere) {
    // One piece short of full, with 3 stars, the price of one piece in room 0.
    GameVillaLayer* villa = openVilla(VillaModel::pieceCount(0) - 1, 3);
    ASSERT_NE(villa, nullptr);
    buy(villa);
    // The last piece of the first room waits 2 s before the room moves on and completes.
    seconds(4.0f);
    ASSERT_TRUE(VillaModel::isComplete(0));
    auto* selector = dynamic_cast<GameVillaView*>(home->getChildByName("GameVillaView"));
    ASSERT_NE(selector, nullptr) << "the completion opens the house selector";
    // The flag is up while the new room waits to be shown, and is down again once the home has
    // moved there.
    EXPECT_TRUE(ItemVillaBar::bShowVillaGift());
    EXPECT_EQ(selector->maxRoom, 1);

    seconds(0.3f);
    ASSERT_NE(selector->locks[1], nullptr);
    EXPECT_EQ(selector->locks[1]->getCurrentAnimationName(), "animation") << "the new room's lock opens";
    EXPECT_TRUE(poolChild(selector->cards[0], pool::completed_badge)->isVisible());
    EXPECT_TRUE(poolChild(selector->cards[1], pool::progress_group_b)->isVisible());
    // Both cards are tapped while the lock is still opening. A selector that took them would
    // change the scene, so the same home must still be running a second later.
    tap(selector->cards[0]);
    tap(selector->cards[1]);
    seconds(1.0f);
    EXPECT_EQ(engine::Director::getInstance()->getRunningScene(), home) << "taps wait for the unlock";

    // Past the lock's opening: the new room shows open, the next one still locked.
    shoot("villa_unlock");
    EXPECT_EQ(standInPixels(), 0);
    // Counts matching pixels in a box of 220 by 260 around a card's centre, with y turned over for
    // the picture. The clamps keep the box on the 1280 by 720 screen when a card lies near the
    // edge.
    const auto cardRect = [&](int room, auto test) {
        const engine::Vec2 c = selector->cards[room]->getParent()->convertToWorldSpace(selector->cards[room]->getPosition());
        const int x = static_cast<int>(c.x), y = 720 - static_cast<int>(c.y);
        return count(std::max(0, x - 110), std::max(0, y - 130), std::min(1280, x + 110), std::min(720, y + 130), test);
    };
    // The two limits lie far apart, so a few stray gold pixels do not matter. The locked card
    // after it is the control: it proves that lockGold does find a lock in this picture.
    EXPECT_LT(cardRect(1, lockGold), 30) << "the unlocked room's lock has gone";
    EXPECT_GT(cardRect(2, lockGold), 300) << "the room after it keeps its lock";

    seconds(GameVillaView::kUnlockSeconds);
    // The move replaces the running scene, so it is fetched anew. `home` still holds the former
    // scene's address and is compared but not followed from here on.
    auto* next = dynamic_cast<SceneHome*>(engine::Director::getInstance()->getRunningScene());
    ASSERT_NE(next, nullptr);
    EXPECT_NE(next, home);
    ASSERT_NE(next->villaLayer, nullptr);
    EXPECT_EQ(next->villaLayer->room, 1) << "the home moved to the new room";
    EXPECT_FALSE(ItemVillaBar::bShowVillaGift());
    // With a default of true, this passes only when false was really stored.
    EXPECT_FALSE(getBoolValue(keys::show_villa_red_dot, true));
}

// The first node of the tree under `node` named by the slot.
engine::Node* named(engine::Node* node, PoolSlot slot) {
    if (node == nullptr) return nullptr;
    // Looks at the node itself before its children, depth first, so the outermost match on a
    // branch wins. A null start gives null, which lets a lookup that found nothing flow on to the
    // caller's check.
    if (node->getName() == getPoolString(slot)) return node;
    for (engine::Node* child : node->getChildren())
        if (engine::Node* found = named(child, slot)) return found;
    return nullptr;
}

TEST_F(VillaUnlock, TheVillaBarOpensTheSelectorTitledInThePlayersLanguage) {
    const struct {
        const char* code;
        int language;
    } kCases[] = {{"en", 0}, {"ja", 4}, {"ru", 12}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.code);
        // The language is set before the home opens, so that the whole home, and the selector
        // opened from it, is built in that language.
        setLanguage(c.language);
        openHome(kEnterAfterLeavingLevel, 12);
        seconds(0.6f);
        tap(poolChild(home->iconPlace(HomeIcon::VillaBar), pool::widget_button));
        seconds(0.5f);
        auto* selector = dynamic_cast<GameVillaView*>(home->getChildByName("GameVillaView"));
        ASSERT_NE(selector, nullptr) << "the bar opens the house selector";
        engine::ui::Text* title = textChild(named(selector, pool::title_picture));
        ASSERT_NE(title, nullptr);
        EXPECT_FALSE(title->getString().empty());
        EXPECT_EQ(title->getString(), getStringById(596, c.language));
        // A missing translation could fall back to English and still be non-empty, so the other
        // languages must also differ from row 596 in language 0.
        if (c.language != 0) { EXPECT_NE(title->getString(), getStringById(596, 0)) << "not left in English"; }
        EXPECT_TRUE(title->isVisible());
    }
    // Puts back language 0, so that the last case's Russian does not stay set.
    setLanguage(0);
}

}  // namespace
