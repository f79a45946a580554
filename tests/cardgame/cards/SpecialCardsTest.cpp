/*
 * Builds cards of the plain and special kinds, feeds them level data and checks the type, sprites,
 * attachments and timeline they end up with. The usual path is create, then initComposition, which
 * loads the layout, then setCardData, which applies the data and may replace its type. The first
 * two tests walk one shared table of kinds, once with layouts and once without; the later ones
 * look at the behaviour of single kinds. Cards added to the fixture's scene are then run for some
 * frames where a test depends on time.
 */
#include <algorithm>
#include <functional>
#include <iterator>
#include <string>

#include "cardgame/cards/CardNodeKit.h"
#include "cardgame/cards/attachments/CountdownAttachment.h"
#include "cardgame/cards/attachments/IceAttachment.h"
#include "cardgame/cards/attachments/LeavesAttachment.h"
#include "cardgame/cards/attachments/SandglassAttachment.h"
#include "cardgame/cards/attachments/SnowAttachment.h"
#include "cardgame/cards/attachments/TwoFacesAttachment.h"
#include "cardgame/cards/CardSkeleton.h"
#include "cardgame/cards/NodeCardCounter.h"
#include "cardgame/cards/NodeCardNormal.h"
#include "cardgame/cards/NodeCardSpecial.h"
#include "engine/sprites/Sprite.h"
#include "names/PoolNames.h"
#include "support/CardFixture.h"
#include "support/GameNamespaces.h"

namespace {

// One expected row per kind. The name is also the key used to find the matching row in the
// factory's table, so both spellings must agree exactly.
struct Kind {
    const char* name;
    std::function<NodeCard*()> create;
    // Differs from shownType where the kind sets its own type: Wild goes in as 0 and comes out as
    // CardType::Wild.
    int dataType;   // type in the card's data
    // Compared with the index of the layout slot in the factory's row, so a changed slot there
    // must be changed here too.
    int layoutSlot;
    int shownType;  // type after setCardData
};

// A kind added to the factory needs a row here, or the size check fails. Normal is made by its own
// class and is not in the factory's table, which is why that check adds 1: 16 special kinds and
// Normal make 17 rows. Add3 goes in as Add3D and comes out as Add3, and both tumblers go in as 3
// but come out with types of their own.
const Kind kKinds[] = {
    {"Normal", [] { return static_cast<NodeCard*>(NodeCardNormal::create()); }, 2, 2256, 2},
    {"Wild", [] { return createCardKind("Wild"); }, 0, 2326, CardType::Wild},
    {"AddNum", [] { return createCardKind("AddNum"); }, CardType::AddNum, 2214, CardType::AddNum},
    {"AddRand", [] { return createCardKind("AddRand"); }, CardType::AddRand, 2337, CardType::AddRand},
    {"Volcano", [] { return createCardKind("Volcano"); }, 0, 2329, CardType::Volcano},
    {"MagnetRed", [] { return createCardKind("MagnetRed"); }, CardType::Magnet, 2347, CardType::Magnet},
    {"MagnetBlack", [] { return createCardKind("MagnetBlack"); }, CardType::Magnet, 3012, CardType::Magnet},
    {"Add3", [] { return createCardKind("Add3"); }, CardType::Add3D, 467, CardType::Add3},
    {"MoleRemove", [] { return createCardKind("MoleRemove"); }, CardType::MoleRemove, 3019, CardType::MoleRemove},
    {"Mole", [] { return createCardKind("Mole"); }, CardType::Mole, 2935, CardType::Mole},
    {"Windmill", [] { return createCardKind("Windmill"); }, CardType::Windmill, 2242, CardType::Windmill},
    {"WildRed", [] { return createCardKind("WildRed"); }, 0, 2963, CardType::WildRed},
    {"WildBlack", [] { return createCardKind("WildBlack"); }, 0, 2334, CardType::WildBlack},
    {"Sunny", [] { return createCardKind("Sunny"); }, CardType::Sunny, 2419, CardType::Sunny},
    {"Bottle", [] { return createCardKind("Bottle"); }, CardType::Bottle, 2441, CardType::Bottle},
    {"TumblerBlack", [] { return createCardKind("TumblerBlack"); }, 3, 2427, kTumblerBlackType},
    {"TumblerRed", [] { return createCardKind("TumblerRed"); }, 3, 2434, kTumblerRedType},
};

}  // namespace

TEST_F(CardTest, EveryCardKindBuildsItsLayout) {
    // Every row of the factory's table is listed above, with the layout it names there.
    EXPECT_EQ(specialCardKinds().size() + 1, std::size(kKinds));
    for (const CardKind& row : specialCardKinds()) {
        const auto it = std::find_if(std::begin(kKinds), std::end(kKinds),
                                     [&](const Kind& k) { return std::string(k.name) == row.name; });
        // Stops the test here, since the next two lines dereference the iterator and the end of
        // the array holds no row.
        ASSERT_NE(it, std::end(kKinds)) << row.name;
        EXPECT_EQ(row.layoutSlot.index, it->layoutSlot) << row.name;
        EXPECT_EQ(row.shownType, it->shownType) << row.name;
    }
    for (const Kind& k : kKinds) {
        NodeCard* card = k.create();
        ASSERT_NE(card, nullptr) << k.name;
        // These four checks read the state straight after creation, before the layout or any data
        // could change it.
        EXPECT_EQ(card->cardData.id, 0) << k.name;
        EXPECT_FALSE(card->isMoving) << k.name;
        EXPECT_TRUE(card->inPlace) << k.name;
        EXPECT_FALSE(card->hasKey) << k.name;
        card->initComposition();
        // An assertion, not an expectation, because the next line calls through layoutRoot.
        ASSERT_NE(card->layoutRoot, nullptr) << k.name;
        EXPECT_EQ(card->layoutRoot->getParent(), card) << k.name;
        EXPECT_NE(card->timeline, nullptr) << k.name;
        EXPECT_NE(card->touchButton, nullptr) << k.name;
        CardData d = plain(4, k.dataType);
        d.tumbler = 3;
        card->setCardData(&d);
        EXPECT_EQ(card->cardData.type, k.shownType) << k.name;
        scene->addChild(card);
    }
    frames(3);
}

TEST_F(CardTest, CardKindsWithoutTheirLayoutStillWork) {
    // Must come before initComposition, which then finds no layout file and leaves layoutRoot
    // null.
    engine::FileUtils::getInstance()->setAssetRoot(dir_.string());  // no layouts here
    for (const Kind& k : kKinds) {
        NodeCard* card = k.create();
        card->initComposition();
        EXPECT_EQ(card->layoutRoot, nullptr) << k.name;
        CardData d = plain(4, k.dataType);
        // Sets a count for many attachments at once, on every kind, so that their code runs while
        // the nodes they would draw on are absent.
        d.sandglass = 2, d.snow = 2, d.ice = 1, d.leaves = 2, d.countdown = 3, d.bomb = 1, d.tumbler = 1;
        d.faceCodes = {3, 30};
        card->setCardData(&d);
        card->turnFront();
        card->playAnimation(kCardTurnUp);
        card->show(kShowFaceUp);
        // The attachment pointers are used unchecked from here on, so each kind must carry these
        // five types even when it shows none of them. A kind lacking one would crash here.
        card->attachment<SnowAttachment>()->tick();
        card->attachment<SandglassAttachment>()->tick();
        card->attachment<CountdownAttachment>()->tick();
        card->attachment<TwoFacesAttachment>()->flip();
        card->attachment<LeavesAttachment>()->removeOne();
        card->attachment<IceAttachment>()->clear();
        card->attachment<CountdownAttachment>()->clear();
        scene->addChild(card);
    }
    // Nothing is expected afterwards: the test passes if the actions started above run for 120
    // frames on cards without a layout and nothing crashes.
    frames(120);
}

// These kinds fix their type twice: once when composed, before any data arrives, and again when
// data of type 0 would otherwise overwrite it.
TEST_F(CardTest, SpecialKindsForceTheirType) {
    struct Case { const char* name; std::function<NodeCard*()> create; int t; };
    const Case cases[] = {
        {"Wild", [] { return createCardKind("Wild"); }, CardType::Wild},
        {"WildRed", [] { return createCardKind("WildRed"); }, CardType::WildRed},
        {"WildBlack", [] { return createCardKind("WildBlack"); }, CardType::WildBlack},
        {"Volcano", [] { return createCardKind("Volcano"); }, CardType::Volcano},
    };
    for (const Case& c : cases) {
        NodeCard* card = c.create();
        card->initComposition();
        EXPECT_EQ(card->cardData.type, c.t) << c.name << " after initComposition";
        CardData d = plain(3, 0);
        card->setCardData(&d);
        EXPECT_EQ(card->cardData.type, c.t) << c.name;
        scene->addChild(card);
    }
}

// Tells an attachment from its node: each card here has the snow attachment, but the node exists
// only where snow is drawn. All five get snow 2, and only the red and black wilds are expected to
// have a node.
TEST_F(CardTest, OnlyColourWildsShowBaseOverlays) {
    struct Case { const char* name; std::function<NodeCard*()> create; bool snow; };
    const Case cases[] = {
        {"Wild", [] { return createCardKind("Wild"); }, false},
        {"Windmill", [] { return createCardKind("Windmill"); }, false},
        {"Volcano", [] { return createCardKind("Volcano"); }, false},
        {"WildRed", [] { return createCardKind("WildRed"); }, true},
        {"WildBlack", [] { return createCardKind("WildBlack"); }, true},
    };
    for (const Case& c : cases) {
        NodeCard* card = c.create();
        card->initComposition();
        CardData d = plain(3, 0);
        d.snow = 2;
        card->setCardData(&d);
        EXPECT_EQ(card->attachment<SnowAttachment>()->node != nullptr, c.snow) << c.name;
        scene->addChild(card);
    }
}

// The data says 0, yet the card's num must equal the number thrown, from 1 to 6. The throw isn't
// known beforehand, so both sprites are checked against diceValue: a throw of 4 needs redice4 and
// num4.
TEST_F(CardTest, DiceCardThrowsItsOwnNumber) {
    CardData d = plain(0, CardType::AddRand);
    for (int i = 0; i < 6; ++i) {
        auto* dice = makeKind<NodeCardAddRand>("AddRand", d);
        EXPECT_GE(dice->diceValue, 1);
        EXPECT_LE(dice->diceValue, 6);
        EXPECT_EQ(dice->cardData.num, dice->diceValue);
        const std::string n = std::to_string(dice->diceValue);
        EXPECT_TRUE(showsFrame(dice->diceSprite, "costume/redice" + n + ".png"));
        EXPECT_TRUE(showsFrame(dice->numberSprite, "costume/num" + n + ".png"));
    }
}

// Zero and negative numbers hide the sprite. For 12 the frame is the single picture num12, not two
// digits.
TEST_F(CardTest, AddNumberCardShowsItsNumber) {
    struct Case { int num; bool shown; };
    for (const Case& c : {Case{0, false}, Case{-1, false}, Case{3, true}, Case{12, true}}) {
        auto* card = makeKind<NodeCardAddNum>("AddNum", plain(c.num, CardType::AddNum));
        EXPECT_EQ(card->numberSprite->isVisible(), c.shown) << c.num;
        if (c.shown) {
            EXPECT_TRUE(showsFrame(card->numberSprite, "costume/num" + std::to_string(c.num) + ".png"));
        }
    }
}

TEST_F(CardTest, TappableKindsTurnUpOnlyWhenUncovered) {
    struct Case { const char* name; std::function<NodeCard*()> create; };
    const Case cases[] = {
        {"Volcano", [] { return createCardKind("Volcano"); }},
        {"MagnetRed", [] { return createCardKind("MagnetRed"); }},
        {"MagnetBlack", [] { return createCardKind("MagnetBlack"); }},
        {"Mole", [] { return createCardKind("Mole"); }},
        {"MoleRemove", [] { return createCardKind("MoleRemove"); }},
        {"Windmill", [] { return createCardKind("Windmill"); }},
    };
    for (const Case& c : cases) {
        NodeCard* card = c.create();
        card->initComposition();
        CardData d = plain(1, 0);
        // One id in the cover list is enough to make turnFront do nothing.
        d.coverIds = {5};
        card->setCardData(&d);
        scene->addChild(card);
        card->turnFront();
        // Longer than the turn, which ends at frame 20, so a card that wrongly began to turn would
        // have left frame 0 by now.
        frames(25);
        EXPECT_EQ(card->timeline->getCurrentFrame(), 0) << c.name << " stays face down";
        // Emptied on the card itself, as d has already been handed over. The turn has to be asked
        // for again afterwards, because the refused call is not expected to be remembered.
        card->coverIds.clear();
        card->turnFront();
        frames(25);
        // Reading 20 after 25 frames also shows that the timeline halts there and does not run on.
        EXPECT_EQ(card->timeline->getCurrentFrame(), 20) << c.name;
    }
}

TEST_F(CardTest, MagnetGlowWaitsHidden) {
    auto* magnet = makeKind<NodeCardMagnet>("MagnetRed", plain(1, CardType::Magnet));
    ASSERT_NE(magnet->magnetPicture, nullptr);
    ASSERT_NE(magnet->magnetGlow, nullptr);
    EXPECT_FALSE(magnet->magnetGlow->isVisible());
}

TEST_F(CardTest, MoleDigsOnItsFace) {
    auto* mole = makeKind<NodeCardMole>("Mole", plain(1, CardType::Mole));
    // The cast gives null both for a missing skeleton and for a node of another class, so the
    // assertion below covers the two cases.
    auto* skeleton = dynamic_cast<CardSkeleton*>(mole->moleSkeleton);
    ASSERT_NE(skeleton, nullptr);
    EXPECT_EQ(skeleton->getParent(), mole->facePanel);
    EXPECT_EQ(skeleton->getName(), "mole");
    EXPECT_EQ(skeleton->getAnimation(), "mole_1");
    EXPECT_TRUE(skeleton->isLooping());
}

TEST_F(CardTest, Add3IdlesInItsLoop) {
    auto* card = makeKind<NodeCardAdd3>("Add3", plain(1, CardType::Add3));
    EXPECT_EQ(card->timeline->getStartFrame(), 430);
    EXPECT_EQ(card->timeline->getEndFrame(), 550);
    // The loop spans 550 - 430 = 120 frames, so 130 carry it past its end; a timeline that played
    // only once would have stopped.
    frames(130);
    EXPECT_TRUE(card->timeline->isPlaying());
}

TEST_F(CardTest, TumblerShowsItsCatchesOnly) {
    CardData d = plain(3, 1);
    d.tumbler = 4;
    d.snow = 2;
    auto* tumbler = makeKind<NodeCardTumbler>("TumblerBlack", d);
    // The text is the tumbler count, 4, and not the card's number, 3.
    EXPECT_EQ(cardkit::getText(tumbler->countText), "4");
    EXPECT_EQ(tumbler->attachment<SnowAttachment>()->node, nullptr);
}

TEST_F(CardTest, BottleWantsOneOfThreeSuits) {
    // The suit can differ from card to card, so twelve are made and each must stay within 0 to 2;
    // the picture is then checked against whichever suit that card picked.
    for (int i = 0; i < 12; ++i) {
        auto* bottle = makeKind<NodeCardBottle>("Bottle", plain(0, CardType::Bottle));
        EXPECT_GE(bottle->wantedSuit, 0);
        EXPECT_LE(bottle->wantedSuit, 2);
        EXPECT_EQ(bottle->fillCount, 0);
        EXPECT_TRUE(showsFrame(bottle->suitSprite, NodeCard::suitFrameName(bottle->wantedSuit)));
        EXPECT_NE(bottle->liquidTimeline, nullptr);
    }
}

TEST_F(CardTest, SunCardShowsItsCountAndNoSandglass) {
    CardData d = plain(0, CardType::Sunny);
    // Given on purpose: the card must reset its own sandglass value to 0 and build no sandglass
    // node, while the sun count of 5 still reaches the text.
    d.sandglass = 3;
    d.sun = 5;
    auto* sun = makeKind<NodeCardSunny>("Sunny", d);
    EXPECT_EQ(sun->cardData.sandglass, 0);
    EXPECT_EQ(cardkit::child(sun, pool::sandglass), nullptr);
    EXPECT_EQ(cardkit::getText(sun->countText), "5");
    EXPECT_NE(sun->getChildByName("top"), nullptr);
}
