/*
 * Checks that the creatures drawn on cards load, carry the animations listed in kPlayed, and reach
 * the screen. One test builds each skeleton on its own and measures its animations; the other two
 * deal a level, gather the CardSkeleton nodes from the node tree and count coloured pixels in a
 * software-drawn frame. Time must be run on the table before capture(), because a picture shows
 * only the frame drawn at that moment.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ScreenCapture.h"
#include "cardgame/cards/CardSkeleton.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/sprites/SpriteFrameCache.h"
#include "support/GameNamespaces.h"
#include "support/SpecialTableFixture.h"
#include "support/TableFixture.h"

namespace {

// Every animation the card code plays, with the most time the code leaves it before the next
// starts or the node goes (a looping one: its loop).
struct Played {
    const char* skeleton;
    const char* animation;
    // Seconds. The length check adds 0.001, so a limit cut short such as 0.83333 still accepts an
    // animation of exactly five sixths of a second.
    float fits;
};
const Played kPlayed[] = {
    {"the_second/the_fossil/mole", "mole_1", 3.0f},
    {"the_second/the_fossil/mole", "mole_2", 1.2f},
    {"the_second/the_melbourne/wheat", "idle", 3.0f},
    {"the_second/the_melbourne/wheat", "blast", 1.6667f},
    {"the_second/the_subscript/woodpecker", "fly_start", 0.83333f},
    {"the_second/the_subscript/woodpecker", "fly_stop", 3.0f},
    {"the_second/the_subscript/woodpecker", "fly_up", 0.2666667f},
    {"the_second/the_subscript/woodpecker", "fly_up_go", 0.8f},
    {"the_second/the_subscript/woodpecker", "fly_peck", 0.53333f},
    {"the_second/the_airconditioner/sandglass", "idle", 3.0f},
    {"the_second/the_airconditioner/sandglass", "rotate", 0.43333f},
};

// A mole card, and plain cards carrying wheat, a woodpecker and a sandglass, all free.
const char* kSkeletonCards =
    "[{\"id\":1,\"t\":22,\"x\":-330,\"y\":60,\"z\":1},"
    "{\"id\":2,\"t\":0,\"special\":{\"num\":4},\"l\":1,\"x\":-110,\"y\":60,\"z\":1},"
    "{\"id\":3,\"t\":1,\"special\":{\"num\":6},\"w\":1,\"x\":110,\"y\":60,\"z\":1},"
    "{\"id\":4,\"t\":3,\"special\":{\"num\":8},\"s\":3,\"x\":330,\"y\":60,\"z\":1}]";

// Goes depth first, a parent before its children, and appends to out without clearing it. The
// pointers are borrowed and hold only while the nodes live.
void collect(engine::Node* node, std::vector<CardSkeleton*>& out) {
    if (auto* s = dynamic_cast<CardSkeleton*>(node)) out.push_back(s);
    for (engine::Node* child : node->getChildren()) collect(child, out);
}

class CardSkeletons : public SpecialTable {
protected:
    // Draws the next frame in software and leaves it in the screens folder under `name`.
    ScreenCapture& capture(const std::string& name) {
        auto canvas = std::make_unique<ScreenCapture>();
        // Taken before the move, which leaves canvas null. The returned reference is usable only
        // while the director keeps this renderer, so callers read their pixels before setting
        // another.
        ScreenCapture& shot = *canvas;
        director()->setRenderer(std::move(canvas));
        // A frame has to run before the save, since flush is what records the placeholders and
        // draws the pixels.
        frames(1);
        const auto dir = std::filesystem::path(PEAKS_BINARY_DIR) / "screens";
        std::filesystem::create_directories(dir);
        shot.savePNG((dir / name).string());
        return shot;
    }
};

TEST_F(CardSkeletons, EachHasPartsAndEveryAnimationTheCardsPlay) {
    for (const Played& p : kPlayed) {
        const std::string file(p.skeleton);
        // The card is never added to a parent, so the RefPtr is what holds it for this pass of the
        // loop.
        engine::RefPtr<CardSkeleton> card(CardSkeleton::create(file + ".skel", file + ".atlas", 1.0f));
        engine::SkeletonAnimation* skeleton = card->getSkeleton();
        // An ASSERT, because the next lines dereference the skeleton; a null one ends the test and
        // leaves the later rows unchecked.
        ASSERT_NE(skeleton, nullptr) << file;
        EXPECT_TRUE(skeleton->hasParts()) << file;
        EXPECT_TRUE(skeleton->hasAnimation(p.animation)) << file << " " << p.animation;
        const float length = skeleton->getAnimationDuration(p.animation);
        EXPECT_GT(length, 0.1f) << file << " " << p.animation;
        EXPECT_LE(length, p.fits + 0.001f) << file << " " << p.animation;
        card->setAnimation(p.animation, true);
        EXPECT_EQ(card->getAnimation(), p.animation);
        EXPECT_TRUE(card->isLooping());
    }
}

TEST_F(CardSkeletons, TableDrawsTheCreaturesOnTheirCards) {
    // The sheets the game loads at start-up, so only a skeleton could draw a placeholder.
    for (const char* sheet : {"browser_accessiblequickly_som_piano.plist", "home_pictures.plist", "villa_pictures.plist", "villa_furniture.plist",
                              "offer_pictures.plist"})
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet);
    writeLevel(30, levelJson(kSkeletonCards, 3));
    LayerCardTable* t = start(30);
    ASSERT_NE(t, nullptr);
    seconds(1.0f);
    ScreenCapture& shot = capture("CardSkeletonsOnTheTable.png");

    // The message is evaluated only when the check fails, so begin() is dereferenced only when the
    // set has an entry.
    EXPECT_TRUE(shot.placeholders.empty()) << *shot.placeholders.begin();
    std::vector<CardSkeleton*> skeletons;
    collect(t, skeletons);
    // One skeleton for each card in kSkeletonCards, the mole card included.
    ASSERT_EQ(skeletons.size(), 4u);
    for (CardSkeleton* s : skeletons) {
        ASSERT_NE(s->getSkeleton(), nullptr) << s->getFile();
        EXPECT_TRUE(s->getSkeleton()->hasParts()) << s->getFile();
    }
    // Each creature's colours show where its card puts it (screen offsets from the card's centre).
    auto brown = [](const Rgb& c) { return c.r > 110 && c.r < 230 && c.g > 50 && c.g < 150 && c.b < 90 && c.r > c.g + 30; };
    // The limit on blue keeps a white card face out: 255, 255, 255 passes the red and green limits
    // but fails this one.
    auto gold = [](const Rgb& c) { return c.r > 220 && c.g > 140 && c.b < 130; };
    // Blue must lead red by more than 60, so white and grey fail however bright they are.
    auto blue = [](const Rgb& c) { return c.b > 150 && c.b > c.r + 60; };
    struct Look {
        // Pixels from the card's position, with y growing downwards, so a negative dy lies above
        // it. The mole's box is 50 by 45, or 2250 pixels, and more than 450 of them must be brown.
        int id, dx0, dy0, dx1, dy1;
        std::function<bool(const Rgb&)> test;
        double least;
        const char* what;
    };
    const Look looks[] = {{1, -25, -40, 25, 5, brown, 0.2, "the mole"},
                          {2, -22, -25, 22, 35, gold, 0.1, "the wheat"},
                          {3, 0, 10, 45, 50, blue, 0.15, "the woodpecker"},
                          {4, -15, -40, 15, 0, gold, 0.05, "the sand"}};
    for (const Look& l : looks) {
        const engine::Vec2 at = cardById(t, l.id)->convertToWorldSpace(engine::Vec2::ZERO);
        // World y grows upwards and picture rows grow downwards over a height of 720, so a card at
        // y 420 is looked for at row 300.
        const int x = static_cast<int>(at.x), y = 720 - static_cast<int>(at.y);
        EXPECT_GT(share(shot, x + l.dx0, y + l.dy0, x + l.dx1, y + l.dy1, l.test), l.least) << l.what;
    }
}

// A woodpecker dealt under another card waits hidden until the play that frees its card, then
// its blue shows on the white face.
TEST_F(CardSkeletons, ACoveredWoodpeckerIsDrawnOnceItsCardTurnsUp) {
    for (const char* sheet : {"browser_accessiblequickly_som_piano.plist", "home_pictures.plist"})
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet);
    // A 5 on the 7 that carries the bird and a free 10 beside them.
    using specialtable::card;
    // Numbers are one below the printed rank: 4 is the 5, 6 the 7 and 9 the 10. The "o":[1] on
    // card 2 names card 1 as the one lying on it.
    LayerCardTable* t = play(specialtable::desk(
        {card(1, 0, 4, 0, 120), card(2, 1, 6, 0, 0, ",\"w\":1,\"o\":[1]"), card(3, 2, 9, 330, 60)}));
    ASSERT_NE(t, nullptr);
    // Read once, before the tap, and reused by birdShare, which relies on card 2 staying where it
    // was dealt.
    const engine::Vec2 at = cardById(t, 2)->convertToWorldSpace(engine::Vec2::ZERO);
    auto blue = [](const Rgb& c) { return c.b > 150 && c.b > c.r + 60; };
    const auto birdShare = [&](const char* name) {
        ScreenCapture& shot = capture(name);
        EXPECT_TRUE(shot.placeholders.empty());
        const int x = static_cast<int>(at.x), y = 720 - static_cast<int>(at.y);
        const double s = share(shot, x, y + 10, x + 45, y + 50, blue);
        // The share is already worked out here, since shot must not be used once the director has
        // let go of its renderer.
        director()->setRenderer(nullptr);
        return s;
    };
    std::vector<CardSkeleton*> birds;
    collect(cardById(t, 2), birds);
    // Stops the test before birds[0] is read from an empty list.
    ASSERT_EQ(birds.size(), 1u);
    EXPECT_FALSE(birds[0]->isVisible()) << "hidden while its card lies face down";
    tap(cardById(t, 1)->touchButton);
    // The play has to finish before the card counts as free, and the extra second lets the bird
    // appear before it is drawn.
    settle(t);
    seconds(1.0f);
    EXPECT_GT(birdShare("WoodpeckerUncovered.png"), 0.15) << "drawn on its card once free";
}

}  // namespace

