#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "core/HomeHooks.h"
#include "core/KeyValue.h"
#include "core/LayerNoticePopup.h"
#include "core/ItemCoinsCount.h"
#include "home/rewards/RewardPopups.h"
#include "core/PoolNodes.h"
#include "home/villa/GameVillaLayer.h"
#include "home/villa/GameVillaView.h"
#include "names/PoolNames.h"
#include "home/villa/VillaModel.h"
#include "names/KeyNames.h"
#include "engine/events/EventDispatcher.h"
#include "engine/sprites/Sprite.h"
#include "engine/sprites/SpriteFrame.h"
#include "core/Language.h"
#include "core/LanguageIndex.h"
#include "engine/ui/Text.h"
#include "support/HomeScreenshot.h"

namespace {

// The villa guide was seen already, so its overlay does not take the taps.
class VillaOnHome : public HomeScreenshotTest {
protected:
    void SetUp() override {
        HomeScreenshotTest::SetUp();
        setBoolValue(keys::firstClearHouse, true);
    }
};

TEST_F(VillaOnHome, TheFurnitureButtonSellsTheNextPieceForStars) {
    setVillaStars(7);
    openHome(kEnterAfterLeavingLevel, 12);
    seconds(0.6f);
    GameVillaLayer* villa = home->villaLayer;
    ASSERT_NE(villa, nullptr);
    EXPECT_EQ(villa->room, 0);
    tap(villa->furnitureButton);
    ASSERT_TRUE(villa->panel->isVisible());
    ASSERT_NE(villa->buyButton, nullptr);
    tap(villa->buyButton);
    seconds(3.0f);
    EXPECT_EQ(VillaModel::placedPieces(0), 1);
    EXPECT_EQ(getVillaStars(), 4);
    EXPECT_TRUE(villa->roomNode->getChildByName("furniture_0")->isVisible());
    EXPECT_FALSE(villa->roomNode->getChildByName("furniture_old_0")->isVisible());
}

// The names of the furniture button's icons on show: the next piece's only.
std::vector<std::string> shownIcons(GameVillaLayer* villa) {
    std::vector<std::string> shown;
    engine::Node* set = villa->furnitureButton->getChildByName("node_guide_" + std::to_string(villa->room + 1));
    if (set == nullptr) return shown;
    for (engine::Node* icon : set->getChildren())
        if (icon->isVisible()) shown.push_back(icon->getName());
    return shown;
}

TEST_F(VillaOnHome, TheFurnitureButtonShowsTheNextPiecesIcon) {
    for (int placed : {0, 7, 22}) {
        SCOPED_TRACE(placed);
        setIntValue(keys::furnitureIndex_(0), placed);
        setVillaStars(40);
        openHome(kEnterAfterLeavingLevel, 12);
        seconds(0.6f);
        GameVillaLayer* villa = home->villaLayer;
        ASSERT_NE(villa, nullptr);
        EXPECT_EQ(shownIcons(villa), std::vector<std::string>{"guide_" + std::to_string(placed)});
        engine::Node* set = villa->furnitureButton->getChildByName("node_guide_1");
        ASSERT_NE(set, nullptr) << "the first room's icon set";
        auto* icon = dynamic_cast<engine::Sprite*>(set->getChildByName("guide_" + std::to_string(placed)));
        auto* piece = dynamic_cast<engine::Sprite*>(villa->roomNode->getChildByName("furniture_" + std::to_string(placed)));
        ASSERT_NE(icon, nullptr);
        ASSERT_NE(piece, nullptr);
        EXPECT_EQ(icon->getSpriteFrame(), piece->getSpriteFrame()) << "the icon pictures the piece sold next";
        tap(villa->furnitureButton);
        tap(villa->buyButton);
        seconds(4.5f);  // past the longer wait some pieces take before the button moves on
        EXPECT_EQ(shownIcons(villa), std::vector<std::string>{"guide_" + std::to_string(placed + 1)}) << "the bought piece's icon gives way";
    }
}

// The last piece completes the room, unlocks the next and, a little later, the bar opens its gift.
TEST_F(VillaOnHome, TheLastPieceCompletesTheRoomAndOpensTheGift) {
    setIntValue(keys::furnitureIndex_(0), VillaModel::pieceCount(0) - 1);
    setVillaStars(3);
    openHome(kEnterAfterLeavingLevel, 12);
    seconds(0.6f);
    GameVillaLayer* villa = home->villaLayer;
    ASSERT_NE(villa, nullptr);
    tap(villa->furnitureButton);
    tap(villa->buyButton);
    seconds(4.0f);
    EXPECT_TRUE(VillaModel::isComplete(0));
    EXPECT_TRUE(VillaModel::isUnlocked(1));
    EXPECT_FALSE(villa->furnitureButton->getParent()->isVisible()) << "nothing more to buy here";
    const int coins = ItemCoinsCount::count();
    seconds(4.0f);
    bool gift = false;
    for (engine::Node* n : home->getChildren()) gift = gift || dynamic_cast<LayerReward3*>(n) != nullptr;
    EXPECT_TRUE(gift);
    EXPECT_GE(ItemCoinsCount::count(), coins + 5000);
}

// The hand points at the furniture button for a player who met the guide and has stars for two pieces.
TEST_F(VillaOnHome, TheHintHandShowsWithStarsToSpendUntilThePanelOpens) {
    const struct {
        bool guideSeen;
        int stars;
        bool shown;
    } cases[] = {{true, 6, false}, {true, 7, true}, {false, 9, false}};
    for (const auto& c : cases) {
        setBoolValue(keys::firstClearHouse, c.guideSeen);
        setVillaStars(c.stars);
        openHome(kEnterAfterLeavingLevel, 12);
        ASSERT_NE(home->villaLayer->hintHand, nullptr);
        EXPECT_EQ(home->villaLayer->hintHand->isVisible(), c.shown) << c.stars << " stars";
    }
    setBoolValue(keys::firstClearHouse, true);
    openHome(kEnterAfterLeavingLevel, 12);
    seconds(0.6f);
    tap(home->villaLayer->furnitureButton);
    EXPECT_FALSE(home->villaLayer->hintHand->isVisible());
}

// A drag far each way stops with the room's edge on the screen's edge, across and up and down.
TEST_F(VillaOnHome, ThePlayerPansTheRoomBothWaysWithinItsWalls) {
    const struct {
        engine::Vec2 by;
        engine::Vec2 corner;  // a corner of the room, in room pixels
        engine::Vec2 seen;    // where it stops on the screen
    } cases[] = {{{2000, 0}, {0, 0}, {0, -1}},          {{-2000, 0}, {2000, 0}, {1280, -1}},
                 {{0, 2000}, {0, 0}, {-1, 0}},          {{0, -2000}, {0, 1300}, {-1, 720}}};
    for (const auto& c : cases) {
        openHome(kEnterAfterLeavingLevel, 12);
        seconds(0.6f);
        GameVillaLayer* villa = home->villaLayer;
        ASSERT_NE(villa, nullptr);
        // From a spot of bare floor, away from the pet and the buttons.
        const engine::Vec2 from(1000, 160);
        for (int i = 0; i < 4; ++i) testdriver::drag(from, from + c.by * 0.25f);
        const engine::Vec2 at = villa->roomNode->convertToWorldSpace(c.corner);
        if (c.seen.x >= 0) { EXPECT_NEAR(at.x, c.seen.x, 0.5f) << c.by.x << "," << c.by.y; }
        if (c.seen.y >= 0) { EXPECT_NEAR(at.y, c.seen.y, 0.5f) << c.by.x << "," << c.by.y; }
    }
}

// For every count of pieces, the home opens on the next piece's button with the pet beside it:
// both on the screen, clear of each other, and the button clear of the home's top and bottom bars.
TEST_F(VillaOnHome, EachCountOfPiecesOpensOnTheNextPieceWithThePetBesideIt) {
    for (int room = 0; room < VillaModel::kRooms; ++room) {
        for (int placed = 0; placed < VillaModel::pieceCount(room); ++placed) {
            SCOPED_TRACE(testing::Message() << "room " << room << ", " << placed << " placed");
            setIntValue(keys::villa2InIndex, room);
            setIntValue(keys::furnitureIndex_(room), placed);
            openHome(kEnterAfterLeavingLevel, 12);
            GameVillaLayer* villa = home->villaLayer;
            ASSERT_NE(villa, nullptr);
            ASSERT_EQ(villa->room, room);
            const engine::Vec2 button = testdriver::centreOf(villa->furnitureButton);
            const engine::Vec2 pet = villa->pet->getParent()->convertToWorldSpace(villa->pet->getPosition());
            EXPECT_TRUE(button.x > 60 && button.x < 1220 && button.y > 110 && button.y < 600) << button.x << "," << button.y;
            EXPECT_TRUE(pet.x > 65 && pet.x < 1215 && pet.y > 60 && pet.y < 620) << pet.x << "," << pet.y;
            EXPECT_FALSE(std::abs(pet.x - button.x) < 65 + 42 && std::abs(pet.y - button.y) < 100 + 42)
                << "the pet covers the button";
        }
        setIntValue(keys::furnitureIndex_(room), 0);
    }
}

TEST_F(VillaOnHome, ItsScreenShowsAFurnishedRoomAndItsPet) {
    setIntValue(keys::furnitureIndex_(0), 20);
    openHome(kEnterAfterLeavingLevel, 12);
    seconds(1.0f);
    ASSERT_NE(home->villaLayer, nullptr);
    shoot("villa");
    EXPECT_EQ(standInPixels(), 0);
    // The panda's white and black fur, drawn from its parts, where the pet stands.
    engine::Node* pet = home->villaLayer->pet;
    const engine::Vec2 at = pet->getParent()->convertToWorldSpace(pet->getPosition());
    const int x = static_cast<int>(at.x), y = 720 - static_cast<int>(at.y);
    EXPECT_GT(count(x - 100, y - 120, x + 100, y + 100, [](engine::Color4B c) { return c.r > 225 && c.g > 225 && c.b > 225; }), 4000);
    EXPECT_GT(count(x - 100, y - 120, x + 100, y + 100, [](engine::Color4B c) { return c.r < 90 && c.g < 90 && c.b < 100; }), 1500);
}

// Each room furnished in full, and bare with its old pieces: the pieces are drawn in colour (not
// one flat grey) and none is missing.
TEST_F(VillaOnHome, EveryRoomShowsItsPiecesInColourFullAndBare) {
    for (int room = 0; room < VillaModel::kRooms; ++room) {
        for (bool full : {true, false}) {
            SCOPED_TRACE(testing::Message() << "room " << room << (full ? " full" : " bare"));
            setIntValue(keys::villa2InIndex, room);
            setIntValue(keys::furnitureIndex_(room), full ? VillaModel::pieceCount(room) : 0);
            openHome(kEnterAfterLeavingLevel, 12);
            seconds(0.3f);
            GameVillaLayer* villa = home->villaLayer;
            ASSERT_NE(villa, nullptr);
            // Bring the room's middle into sight, where pieces of every kind stand.
            villa->roomNode->setPosition(640, 520);
            shoot("villa_room_" + std::to_string(room) + (full ? "_full" : "_bare"));
            EXPECT_EQ(standInPixels(), 0);
            std::set<int> hues;
            for (int y = 120; y < 600; y += 4)
                for (int x = 0; x < 1280; x += 4) {
                    const engine::Color4B c = canvas_->getPixel(x, y);
                    const int hi = std::max({c.r, c.g, c.b}), lo = std::min({c.r, c.g, c.b});
                    if (hi - lo < 70) continue;  // greys, browns of the floor and the walls' pale tints
                    hues.insert((c.r > c.g) * 4 + (c.g > c.b) * 2 + (c.b > c.r));
                }
            EXPECT_GE(hues.size(), full ? 5u : 2u) << "pieces in several colours";
        }
        setIntValue(keys::furnitureIndex_(room), 0);
    }
}

}  // namespace

namespace {

// The villa button opens the selector; an unlocked room shows on a new home scene, a locked one not.
TEST_F(VillaOnHome, TheSelectorShowsAnUnlockedRoomOnANewHome) {
    setIntValue(keys::maxPetIndex, 1);
    setBoolValue(keys::unlock_pet_(1), true);
    // No popup over the home: its dim layer would take the taps on the villa.
    homeHooks().popups = {};
    openHome(kEnterAfterLeavingLevel, 12);
    seconds(0.6f);
    tap(poolChild(home->iconPlace(HomeIcon::VillaIcon), pool::widget_button));
    seconds(0.5f);
    auto* selector = dynamic_cast<GameVillaView*>(home->getChildByName("GameVillaView"));
    ASSERT_NE(selector, nullptr);
    tap(selector->cards[3]);  // locked
    seconds(1.0f);
    EXPECT_EQ(engine::Director::getInstance()->getRunningScene(), home);
    // The locked room says what opens it, in a notice that holds the touches until it goes.
    LayerNoticePopup* notice = nullptr;
    for (engine::Node* c : selector->getChildren())
        if (auto* n = dynamic_cast<LayerNoticePopup*>(c)) notice = n;
    ASSERT_NE(notice, nullptr);
    ASSERT_NE(notice->getButtonLabel(), nullptr);
    tap(notice->getButtonLabel()->getParent());
    seconds(1.0f);
    tap(selector->cards[0]);
    seconds(1.0f);
    auto* next = dynamic_cast<SceneHome*>(engine::Director::getInstance()->getRunningScene());
    ASSERT_NE(next, nullptr);
    EXPECT_NE(next, home);
    ASSERT_NE(next->villaLayer, nullptr);
    EXPECT_EQ(next->villaLayer->room, 0);
}

}  // namespace

namespace {

// Companions follow their pieces (in the first room they always show), and the first room's sofa
// and lamp carry their small things from the eighth piece on.
TEST_F(VillaOnHome, CompanionsShowWithTheirPieces) {
    const struct {
        int room, placed;
        PoolSlot slot;
        bool shown;
    } cases[] = {{0, 0, pool::node_823x, true},  {1, 3, pool::node_823x, false}, {1, 4, pool::node_823x, true},
                 {1, 12, pool::node_835x, false}, {1, 13, pool::node_835x, true}, {4, 20, pool::node_863x, true}};
    for (const auto& c : cases) {
        setIntValue(keys::furnitureIndex_(c.room), c.placed);
        auto* villa = GameVillaLayer::create(c.room);
        ASSERT_NE(villa, nullptr);
        scene->addChild(villa);
        engine::Node* companion = poolChild(villa->roomNode, c.slot);
        ASSERT_NE(companion, nullptr) << "room " << c.room;
        EXPECT_EQ(companion->isVisible(), c.shown) << "room " << c.room << " with " << c.placed;
        villa->removeFromParent();
    }
    for (int placed : {7, 8}) {
        setIntValue(keys::furnitureIndex_(0), placed);
        auto* villa = GameVillaLayer::create(0);
        scene->addChild(villa);
        engine::Node* sofa = villa->roomNode->getChildByName("furniture_7");
        EXPECT_EQ(poolChild(sofa, pool::node_825x)->isVisible(), placed >= 8);
        villa->removeFromParent();
    }
}

TEST_F(VillaOnHome, ATouchOnACompanionHopsItsPieceAndGreysItWhilePressed) {
    setIntValue(keys::furnitureIndex_(0), 20);
    openHome(kEnterAfterLeavingLevel, 12);
    seconds(0.6f);
    GameVillaLayer* villa = home->villaLayer;
    engine::Node* companion = poolChild(villa->roomNode, pool::node_829x);  // on the table, piece 22
    engine::Node* table = villa->roomNode->getChildByName("furniture_22");
    ASSERT_NE(companion, nullptr);
    const engine::Color3B own = table->getColor();
    const engine::Vec2 at = testdriver::centreOf(companion);
    auto* events = engine::Director::getInstance()->getEventDispatcher();
    events->injectTouchBegan(0, at);
    frames(1);
    EXPECT_GT(table->getNumberOfRunningActions(), 0u);
    EXPECT_GT(companion->getNumberOfRunningActions(), 0u);
    EXPECT_LT(table->getColor().r + table->getColor().g + table->getColor().b, own.r + own.g + own.b) << "a tinted piece";
    events->injectTouchEnded(0, at);
    frames(1);
    EXPECT_EQ(table->getColor(), own) << "its own colour back";
    seconds(0.6f);
    EXPECT_EQ(table->getNumberOfRunningActions(), 0u);
    EXPECT_FLOAT_EQ(table->getScaleX(), 1.0f);
}

}  // namespace

namespace {

// In rooms 0, 1 and 3 a second tap on the furniture button buys the piece; in rooms 2 and 4 it
// opens the panel again and only the panel's button buys.
TEST_F(VillaOnHome, ASecondTapOnTheFurnitureButtonBuysInSomeRooms) {
    for (int room = 0; room < VillaModel::kRooms; ++room) {
        setIntValue(keys::furnitureIndex_(room), 0);
        setVillaStars(50);
        auto* villa = GameVillaLayer::create(room);
        ASSERT_NE(villa, nullptr);
        scene->addChild(villa);
        frames(1);
        tap(villa->furnitureButton);
        ASSERT_TRUE(villa->isPanelOpen()) << "room " << room;
        tap(villa->furnitureButton);
        const bool buys = room == 0 || room == 1 || room == 3;
        EXPECT_EQ(VillaModel::placedPieces(room), buys ? 1 : 0) << "room " << room;
        EXPECT_EQ(villa->isPanelOpen(), !buys) << "room " << room;
        villa->removeFromParent();
    }
}

// The panel opens with a pop, stays up, bobbing, for as long as it is open, and shrinks away when
// closed; a closed panel shows nothing.
TEST_F(VillaOnHome, ThePanelOpensStaysOpenAndShrinksAwayWhenClosed) {
    openHome(kEnterAfterLeavingLevel, 12);
    seconds(0.6f);
    GameVillaLayer* villa = home->villaLayer;
    ASSERT_NE(villa, nullptr);
    EXPECT_FALSE(villa->panel->isVisible()) << "closed at rest";
    tap(villa->furnitureButton);
    EXPECT_TRUE(villa->panel->isVisible());
    EXPECT_LT(villa->panel->getScale(), 0.6f) << "it opens from small";
    seconds(0.5f);
    EXPECT_NEAR(villa->panel->getScale(), 1.0f, 0.01f);
    engine::Node* inner = poolChild(villa->panel, pool::node_816x);
    ASSERT_NE(inner, nullptr);
    float lowest = 1e9f, highest = -1e9f;
    for (int i = 0; i < 8 * 60; ++i) {  // several turns of its loop
        frames(1);
        ASSERT_TRUE(villa->panel->isVisible()) << "frame " << i;
        lowest = std::min(lowest, inner->getPositionY());
        highest = std::max(highest, inner->getPositionY());
    }
    EXPECT_GT(highest - lowest, 3.0f) << "it bobs while open";
    auto* events = engine::Director::getInstance()->getEventDispatcher();
    events->injectTouchBegan(0, {640, 420});
    events->injectTouchEnded(0, {640, 420});
    seconds(0.25f);
    EXPECT_TRUE(villa->panel->isVisible());
    EXPECT_LT(villa->panel->getScale(), 0.95f) << "shrinking";
    seconds(0.2f);
    EXPECT_FALSE(villa->panel->isVisible());
}

// The furniture button pulses to draw the eye while nothing is open, and keeps still once the
// panel opens.
TEST_F(VillaOnHome, TheFurnitureButtonPulsesUntilThePanelOpens) {
    openHome(kEnterAfterLeavingLevel, 12);
    seconds(0.6f);
    GameVillaLayer* villa = home->villaLayer;
    ASSERT_NE(villa, nullptr);
    const auto scales = [&](int n) {
        float lo = 1e9f, hi = -1e9f;
        for (int i = 0; i < n; ++i) {
            frames(1);
            lo = std::min(lo, villa->furnitureButton->getScale());
            hi = std::max(hi, villa->furnitureButton->getScale());
        }
        return std::make_pair(lo, hi);
    };
    const auto [restLow, restHigh] = scales(130);
    EXPECT_NEAR(restLow, 1.0f, 0.01f);
    EXPECT_GT(restHigh, 1.08f) << "it pulses at rest";
    tap(villa->furnitureButton);
    const auto [openLow, openHigh] = scales(130);
    EXPECT_FLOAT_EQ(openLow, 1.0f);
    EXPECT_FLOAT_EQ(openHigh, 1.0f) << "still while the panel is open";
}

// The open panel names the piece in the player's language, inside its picture and on the screen.
TEST_F(VillaOnHome, ThePanelNamesThePieceInsideItsPictureInEachLanguage) {
    for (const char* code : {"en", "ja", "th"}) {
        SCOPED_TRACE(code);
        setLanguage(languageIndexForCode(code));
        setIntValue(keys::villa2InIndex, 1);
        setIntValue(keys::furnitureIndex_(1), 27);  // the kitchen table, the longest name of its room
        openHome(kEnterAfterLeavingLevel, 12);
        seconds(0.6f);
        GameVillaLayer* villa = home->villaLayer;
        ASSERT_NE(villa, nullptr);
        tap(villa->furnitureButton);
        seconds(0.9f);
        shoot(std::string("villa_panel_") + code);
        engine::ui::Text* name = villa->pieceNameLabel();
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->getString(), getStringById(VillaModel::pieceNameRow(1, 27)));
        engine::Node* back = villa->panel->getChildByName("back");
        ASSERT_NE(back, nullptr);
        const engine::Rect panelBox = back->getBoundingBox();
        const engine::Rect nameBox = name->getBoundingBox();
        const engine::Vec2 lo = back->getParent()->convertToNodeSpace(name->getParent()->convertToWorldSpace(nameBox.origin));
        const engine::Vec2 hi = back->getParent()->convertToNodeSpace(
            name->getParent()->convertToWorldSpace(nameBox.origin + engine::Vec2(nameBox.size.width, nameBox.size.height)));
        EXPECT_TRUE(panelBox.containsPoint(lo) && panelBox.containsPoint(hi)) << "the name stays on the panel";
        const engine::Vec2 world = back->getParent()->convertToWorldSpace(panelBox.origin);
        EXPECT_GE(world.x, 0);
        EXPECT_LE(world.x + panelBox.size.width, 1280);
        EXPECT_GE(world.y, 0);
        EXPECT_LE(world.y + panelBox.size.height, 720);
        setIntValue(keys::furnitureIndex_(1), 0);
    }
    setLanguage(0);
}

// Every piece is drawn as what its name says: the picture a piece shows is named after the
// English name its panel gives it, in every room.
TEST_F(VillaOnHome, EachPieceLooksLikeTheNameItIsSoldUnder) {
    const auto slug = [](std::string name) {
        for (char& c : name) c = c == ' ' ? '_' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return name;
    };
    for (int room = 0; room < VillaModel::kRooms; ++room) {
        setIntValue(keys::villa2InIndex, room);
        openHome(kEnterAfterLeavingLevel, 12);
        GameVillaLayer* villa = home->villaLayer;
        ASSERT_NE(villa, nullptr);
        for (int i = 0; i < VillaModel::pieceCount(room); ++i) {
            auto* piece = dynamic_cast<engine::Sprite*>(villa->roomNode->getChildByName("furniture_" + std::to_string(i)));
            ASSERT_NE(piece, nullptr);
            ASSERT_NE(piece->getSpriteFrame(), nullptr);
            const std::string frame = piece->getSpriteFrame()->getName();
            const std::string name = slug(getStringById(VillaModel::pieceNameRow(room, i)));
            EXPECT_EQ(frame.rfind("searching/villa/furniture/" + name, 0), 0u) << "room " << room << " piece " << i << ": " << frame;
        }
    }
}

// A tap elsewhere on the home closes the open panel; the villa bar opens the house selector.
TEST_F(VillaOnHome, ATapElsewhereClosesThePanelAndTheBarOpensTheSelector) {
    openHome(kEnterAfterLeavingLevel, 12);
    seconds(0.6f);
    GameVillaLayer* villa = home->villaLayer;
    ASSERT_NE(villa, nullptr);
    tap(villa->furnitureButton);
    ASSERT_TRUE(villa->isPanelOpen());
    auto* events = engine::Director::getInstance()->getEventDispatcher();
    events->injectTouchBegan(0, {640, 420});
    events->injectTouchEnded(0, {640, 420});
    frames(1);
    EXPECT_FALSE(villa->isPanelOpen());
    seconds(0.4f);  // its closing
    EXPECT_FALSE(villa->panel->isVisible());

    tap(poolChild(home->iconPlace(HomeIcon::VillaBar), pool::widget_button));
    seconds(0.5f);
    EXPECT_NE(home->getChildByName("GameVillaView"), nullptr);
}

}  // namespace
