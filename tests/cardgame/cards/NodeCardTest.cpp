/*
 * Covers what cards share: copying level data, choosing pictures, overlays that follow their data
 * words, two faces, ticks, touch and timeline ranges. A card gets its CardData through make and
 * keeps its own copy, which the attachments then read and change. Attachment calls alter the
 * numbers immediately and leave the visible change to the clock, so checks come in pairs, before
 * and after seconds() or frames(). The touch tests add a table and a scene position, and recognise
 * a tap by the table's idle time going back to 0.
 */
#include <functional>
#include <string>
#include <vector>

#include "cardgame/LevelSession.h"
#include "cardgame/cards/CardNodeKit.h"
#include "cardgame/cards/attachments/CountdownAttachment.h"
#include "cardgame/cards/attachments/IceAttachment.h"
#include "cardgame/cards/attachments/LeavesAttachment.h"
#include "cardgame/cards/attachments/SandglassAttachment.h"
#include "cardgame/cards/attachments/SnowAttachment.h"
#include "cardgame/cards/attachments/TwoFacesAttachment.h"
#include "cardgame/cards/attachments/WildMakerAttachment.h"
#include "cardgame/cards/CardSkeleton.h"
#include "cardgame/cards/NodeCardNormal.h"
#include "cardgame/table/LayerCardTable.h"
#include "engine/events/EventDispatcher.h"
#include "engine/sprites/Sprite.h"
#include "names/PoolNames.h"
#include "support/CardFixture.h"
#include "support/GameNamespaces.h"

using engine::Node;

namespace {

// Searches from the face panel. The sandglass is looked up from the card itself instead, so it
// needs cardkit::child(card, ...).
Node* overlayOnFace(NodeCard* card, PoolSlot nameSlot) { return cardkit::child(card->getFacePanel(), nameSlot); }

// The falling-leaf layout among the card's children: the one holding the leaf pictures.
Node* fallingLeaf(NodeCard* card) {
    // The layout is recognised by its numbered pictures. The first match is returned, which is
    // enough while one leaf falls at a time, and nullptr tells the caller that the fall is over.
    for (Node* child : card->getChildren())
        if (cardkit::numbered(child, pool::marker_b, 0)) return child;
    return nullptr;
}

}  // namespace

// --- Copying the card ---

TEST_F(CardTest, SetCardDataCopiesWordsPositionAndCovers) {
    // The covers land in two places: cardData.coverIds as part of the copied data, and
    // card->coverIds, the list that later changes as the card is uncovered.
    CardData d = plain(5, 2);
    d.id = 17, d.rotation = -12, d.zOrder = 4, d.dealOrder = 3, d.bomb = 2, d.coins = 1, d.drift = 1, d.countdown = 4;
    d.x = 120.5f, d.y = -33.25f;
    d.coverIds = {3, 9};
    auto* card = make<NodeCardNormal>(d);
    const CardData& c = card->cardData;
    EXPECT_EQ(c.id, 17);
    EXPECT_EQ(c.num, 5);
    EXPECT_EQ(c.type, 2);
    EXPECT_EQ(c.rotation, -12);
    EXPECT_EQ(c.zOrder, 4);
    EXPECT_EQ(c.dealOrder, 3);
    EXPECT_EQ(c.bomb, 2);
    EXPECT_EQ(c.coins, 1);
    EXPECT_EQ(c.drift, 1);
    EXPECT_EQ(c.countdown, 4);
    EXPECT_FLOAT_EQ(c.x, 120.5f);
    EXPECT_FLOAT_EQ(c.y, -33.25f);
    EXPECT_EQ(c.coverIds, (std::vector<int>{3, 9}));
    EXPECT_EQ(card->coverIds, (std::vector<int>{3, 9}));
}

// Built by hand rather than with make, so that the null is the first data the card is given. It
// must leave the defaults standing: number -1 and id 0.
TEST_F(CardTest, SetCardDataIgnoresNull) {
    auto* card = NodeCardNormal::create();
    card->initComposition();
    card->setCardData(nullptr);
    EXPECT_EQ(card->cardData.num, -1);
    EXPECT_EQ(card->cardData.id, 0);
}

// A code is suit times 13 plus number, so 51 is suit 3, number 12. With two codes the first one
// overrides the number and suit in the data, and the second waits for a flip.
TEST_F(CardTest, FaceCodesGiveNumberAndSuit) {
    struct Case { std::vector<int> codes; int num, t; };
    const Case cases[] = {
        {{27, 3}, 1, 2},   // 27 = suit 2, number 1
        {{0, 51}, 0, 0},
        {{51, 0}, 12, 3},
        {{12}, 4, 1},      // one code alone is no two-faced card
    };
    for (const Case& c : cases) {
        // 4 of suit 1 differs from what any of the first codes would give, so the last case shows
        // its lone code ignored: 12 would have meant number 12 of suit 0.
        CardData d = plain(4, 1);
        d.faceCodes = c.codes;
        auto* card = make<NodeCardNormal>(d);
        EXPECT_EQ(card->cardData.num, c.num) << c.codes[0];
        EXPECT_EQ(card->cardData.type, c.t) << c.codes[0];
        // The codes are kept as given, even where they did not set the number.
        EXPECT_EQ(card->cardData.faceCodes, c.codes);
    }
}

// Legal codes run from 0 to 51, so both of these have to be replaced.
TEST_F(CardTest, DamagedFaceCodesAreReplacedBeforeTheyGiveTheNumber) {
    CardData d = plain(4, 1);
    d.faceCodes = {-3, 77};
    auto* card = make<NodeCardNormal>(d);
    const auto& codes = card->cardData.faceCodes;
    ASSERT_EQ(codes.size(), 2u);
    for (int code : codes) {
        EXPECT_GE(code, 0);
        EXPECT_LE(code, 51);
    }
    // The replacement values are not known in advance, so the number is compared with the code the
    // card ended up with. Reading the number before the repair would show here: -3 % 13 is -3 in
    // C++, and 77 / 13 is 5, which is no suit.
    EXPECT_EQ(card->cardData.num, codes[0] % 13);
    EXPECT_EQ(card->cardData.type, codes[0] / 13);
}

// The number is taken in each case, but a card with drift 1 or 2 holds on to its own suit: drift 2
// on suit 3, given number 7 of suit 1, becomes 7 of suit 3. Without drift both arguments are
// taken.
TEST_F(CardTest, SetNumberAndSuitKeepsTheSuitOfADriftingCard) {
    struct Case { int var, t, number, suit, wantNum, wantT; };
    const Case cases[] = {
        {1, 0, 4, 2, 4, 0},
        {2, 3, 7, 1, 7, 3},
        {0, 0, 4, 2, 4, 2},
        {0, 1, 12, 3, 12, 3},
    };
    for (const Case& c : cases) {
        CardData d = plain(-1, c.t);
        d.drift = c.var;
        auto* card = make<NodeCardNormal>(d);
        card->setNumberAndSuit(c.number, c.suit);
        EXPECT_EQ(card->cardData.num, c.wantNum) << "var " << c.var;
        EXPECT_EQ(card->cardData.type, c.wantT) << "var " << c.var;
    }
}

// --- Pictures ---

TEST_F(CardTest, SuitAndNumberFrames) {
    // Each picture is checked twice, through the function that builds its name and through the one
    // that sets it on a sprite, so the two can't drift apart. Suit comes before number in these
    // calls.
    struct Case { int suit, number; const char* suitFrame; const char* numberFrame; };
    const Case cases[] = {
        {0, 0, "costume/type_1.png", "costume/red_1.png"},
        {1, 12, "costume/type_2.png", "costume/red_13.png"},
        {2, 9, "costume/type_3.png", "costume/black_10.png"},
        {3, 10, "costume/type_4.png", "costume/black_11.png"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NodeCard::suitFrameName(c.suit), c.suitFrame);
        EXPECT_EQ(NodeCard::numberFrameName(c.suit, c.number), c.numberFrame);
        auto* suit = engine::Sprite::create();
        auto* number = engine::Sprite::create();
        NodeCard::setSuitSprite(suit, c.suit);
        NodeCard::setNumberSprite(number, c.suit, c.number);
        EXPECT_TRUE(showsFrame(suit, c.suitFrame)) << c.suitFrame;
        EXPECT_TRUE(showsFrame(number, c.numberFrame)) << c.numberFrame;
    }
    NodeCard::setSuitSprite(nullptr, 1);  // no sprite, nothing to do
}

// --- Overlays ---

struct OverlayCase {
    // Labels the failures and also picks out the sandglass, whose rule at 0 differs, so renaming
    // that case would change what is expected of it.
    const char* word;
    std::function<void(CardData&, int)> set;
    // Asked again after each change. For most cases it reads the attachment's own node pointer,
    // for the sandglass the card's children.
    std::function<Node*(NodeCard*)> find;
};

// Three values in turn: 2 builds the overlay, -1 must leave that very node in place, and 0 removes
// it during refreshView. The sandglass is the exception and stays.
TEST_F(CardTest, OverlaysFollowTheirWords) {
    const OverlayCase cases[] = {
        {"sandglass", [](CardData& d, int v) { d.sandglass = v; }, [](NodeCard* c) { return cardkit::child(c, pool::sandglass); }},
        {"snow", [](CardData& d, int v) { d.snow = v; }, [](NodeCard* c) { return c->attachment<SnowAttachment>()->node; }},
        {"ice", [](CardData& d, int v) { d.ice = v; }, [](NodeCard* c) { return c->attachment<IceAttachment>()->node; }},
        {"wildMaker", [](CardData& d, int v) { d.wildMaker = v; }, [](NodeCard* c) { return c->attachment<WildMakerAttachment>()->node; }},
        {"leaves", [](CardData& d, int v) { d.leaves = v; }, [](NodeCard* c) { return c->attachment<LeavesAttachment>()->node; }},
        {"countdown", [](CardData& d, int v) { d.countdown = v; }, [](NodeCard* c) { return c->attachment<CountdownAttachment>()->node; }},
    };
    for (const OverlayCase& c : cases) {
        CardData d = plain(3, 0);
        c.set(d, 2);
        auto* card = make<NodeCardNormal>(d);
        Node* overlay = c.find(card);
        ASSERT_NE(overlay, nullptr) << c.word;
        // A node pointer alone would not prove the overlay is on the card; it must also hang from
        // a parent.
        EXPECT_NE(overlay->getParent(), nullptr) << c.word;

        c.set(card->cardData, -1);  // negative words change nothing
        card->refreshView();
        EXPECT_EQ(c.find(card), overlay) << c.word;

        c.set(card->cardData, 0);
        card->refreshView();
        if (std::string(c.word) == "sandglass") {
            EXPECT_EQ(c.find(card), overlay) << "the sandglass goes by its own tick";
        } else {
            EXPECT_EQ(c.find(card), nullptr) << c.word;
        }
    }
}

TEST_F(CardTest, OverlaysSitOnTheFacePanelUnderTheirNames) {
    CardData d = plain(3, 0);
    // wildMaker runs down with time, so it gets a long 30 here to keep the timer from ending
    // during the test.
    d.snow = 1, d.ice = 1, d.wildMaker = 30, d.leaves = 1, d.countdown = 2;
    auto* card = make<NodeCardNormal>(d);
    EXPECT_EQ(overlayOnFace(card, pool::snow), card->attachment<SnowAttachment>()->node);
    EXPECT_EQ(overlayOnFace(card, pool::ice), card->attachment<IceAttachment>()->node);
    EXPECT_EQ(overlayOnFace(card, pool::timer), card->attachment<WildMakerAttachment>()->node);
    EXPECT_EQ(card->attachment<LeavesAttachment>()->node->getParent(), card->getFacePanel());
    EXPECT_EQ(card->attachment<CountdownAttachment>()->node->getParent(), card->getFacePanel());
    EXPECT_EQ(card->attachment<LeavesAttachment>()->node->getName(), getPoolString(pool::card_overlay));
    EXPECT_FLOAT_EQ(card->attachment<SnowAttachment>()->node->getPositionX(), 44.5f);
    EXPECT_FLOAT_EQ(card->attachment<SnowAttachment>()->node->getPositionY(), 67.5f);
}

// Each counter keeps its text at a different place, so each needs its own path. The countdown also
// stores its first value in start, because it goes back to that value when it runs out.
TEST_F(CardTest, OverlayTextsShowTheirWords) {
    CardData d = plain(3, 0);
    d.sandglass = 4, d.snow = 3, d.countdown = 5;
    auto* card = make<NodeCardNormal>(d);
    EXPECT_EQ(cardkit::getText(cardkit::path(card->attachment<SnowAttachment>()->node, {pool::container, pool::bitmap_amount})), "3");
    EXPECT_EQ(cardkit::getText(card->attachment<CountdownAttachment>()->text), "5");
    EXPECT_EQ(card->attachment<CountdownAttachment>()->start, 5);
    Node* sandglass = cardkit::child(card, pool::sandglass);
    EXPECT_EQ(cardkit::getText(cardkit::path(sandglass, {pool::container, pool::level_label})), "4");
    auto* sa = dynamic_cast<CardSkeleton*>(
        cardkit::path(sandglass, {pool::container, pool::sandglass_holder})->getChildByName("sa"));
    ASSERT_NE(sa, nullptr);
    EXPECT_EQ(sa->getAnimation(), "idle");
    EXPECT_TRUE(sa->isLooping());
}

// Pictures are lit from index 0 upwards: with two leaves, 0 and 1 show and 2 is hidden. All three
// exist whatever the count.
TEST_F(CardTest, LeavesShowOnePictureALeaf) {
    for (int cl : {1, 2, 3}) {
        CardData d = plain(3, 0);
        d.leaves = cl;
        auto* card = make<NodeCardNormal>(d);
        Node* holder = cardkit::child(card->attachment<LeavesAttachment>()->node, pool::container);
        for (int i = 0; i < 3; ++i) {
            Node* leaf = cardkit::numbered(holder, pool::slot_, i);
            ASSERT_NE(leaf, nullptr);
            EXPECT_EQ(leaf->isVisible(), i < cl) << "cl " << cl << " leaf " << i;
        }
    }
}

TEST_F(CardTest, RemoveOneLeafDropsTheLastLeafAfterAMoment) {
    CardData d = plain(3, 0);
    d.leaves = 2;
    auto* card = make<NodeCardNormal>(d);
    // The count falls from 2 to 1 in this call, but picture 1 is still visible until the leaf
    // comes loose a moment later.
    card->attachment<LeavesAttachment>()->removeOne();
    EXPECT_EQ(card->cardData.leaves, 1);
    Node* holder = cardkit::child(card->attachment<LeavesAttachment>()->node, pool::container);
    EXPECT_TRUE(cardkit::numbered(holder, pool::slot_, 1)->isVisible());
    seconds(0.4f);
    EXPECT_FALSE(cardkit::numbered(holder, pool::slot_, 1)->isVisible());
    EXPECT_TRUE(cardkit::numbered(holder, pool::slot_, 0)->isVisible());
    // The falling copy shows picture 1, the same one that has just gone dark on the card, so the
    // leaf seems to come off. It is a child of the card, not of the face panel, and removes itself
    // by 2.2 seconds.
    Node* falling = fallingLeaf(card);
    ASSERT_NE(falling, nullptr);
    EXPECT_TRUE(cardkit::numbered(falling, pool::marker_b, 1)->isVisible());
    EXPECT_FALSE(cardkit::numbered(falling, pool::marker_b, 0)->isVisible());
    seconds(1.8f);
    EXPECT_EQ(fallingLeaf(card), nullptr);

    // With no leaves left, another removal must not push the count below 0.
    card->cardData.leaves = 0;
    card->attachment<LeavesAttachment>()->removeOne();
    EXPECT_EQ(card->cardData.leaves, 0);
}

// The word counts seconds and is spent by the clock, with no tick call: a value of 1 still stands
// after 0.5 seconds and is 0 by 1.1, when the timer has also left the face.
TEST_F(CardTest, TimedBonusEndsWhenItsTimeRunsOut) {
    CardData d = plain(3, 0);
    d.wildMaker = 1;
    auto* card = make<NodeCardNormal>(d);
    ASSERT_NE(card->attachment<WildMakerAttachment>()->node, nullptr);
    seconds(0.5f);
    EXPECT_EQ(card->cardData.wildMaker, 1);
    seconds(0.6f);
    EXPECT_EQ(card->cardData.wildMaker, 0);
    EXPECT_EQ(card->attachment<WildMakerAttachment>()->node, nullptr);
    EXPECT_EQ(overlayOnFace(card, pool::timer), nullptr);
}

TEST_F(CardTest, ClearIceBreaksTheIceAndLetsItGo) {
    CardData d = plain(3, 0);
    d.ice = 1;
    auto* card = make<NodeCardNormal>(d);
    // Kept before clear(), which sets the attachment's pointer to null while the node itself plays
    // on.
    Node* ice = card->attachment<IceAttachment>()->node;
    card->attachment<IceAttachment>()->clear();
    EXPECT_EQ(card->cardData.ice, 0);
    // The attachment lets go at once so that it counts as having no ice, although the pieces are
    // still on the face.
    EXPECT_EQ(card->attachment<IceAttachment>()->node, nullptr);
    EXPECT_EQ(card->attachment<IceAttachment>()->timeline, nullptr);
    EXPECT_EQ(overlayOnFace(card, pool::ice), ice);  // still breaking
    seconds(0.4f);
    // The node is still on the face at this point, so the kept pointer is valid; by 0.9 seconds it
    // is gone and must not be used.
    EXPECT_EQ(cardkit::timelineOf(ice)->getStartFrame(), 250);
    seconds(0.5f);
    EXPECT_EQ(overlayOnFace(card, pool::ice), nullptr);
}

// Unlike the ice, the countdown holds its node while the ending plays. Node, timeline, text, word
// and start are all reset by 0.6 seconds.
TEST_F(CardTest, ClearCountdownRemovesItAfterHalfASecond) {
    CardData d = plain(3, 0);
    d.countdown = 2;
    auto* card = make<NodeCardNormal>(d);
    card->attachment<CountdownAttachment>()->clear();
    EXPECT_EQ(card->attachment<CountdownAttachment>()->timeline->getStartFrame(), 120);
    seconds(0.6f);
    EXPECT_EQ(card->attachment<CountdownAttachment>()->node, nullptr);
    EXPECT_EQ(card->attachment<CountdownAttachment>()->timeline, nullptr);
    EXPECT_EQ(card->attachment<CountdownAttachment>()->text, nullptr);
    EXPECT_EQ(card->cardData.countdown, 0);
    EXPECT_EQ(card->attachment<CountdownAttachment>()->start, 0);
    card->attachment<CountdownAttachment>()->clear();  // nothing left to clear
}

// --- Two faces ---

TEST_F(CardTest, TwoFacedCardFlipsBetweenItsCodes) {
    // The TwoFaced type is a marker in the level data. Once the codes are read it is replaced by
    // the suit of the face that is up: 14 gives suit 1 and number 1.
    CardData d = plain(0, CardType::TwoFaced);
    d.faceCodes = {14, 45};  // 2 of suit 1, 7 of suit 3
    auto* card = make<NodeCardNormal>(d);
    ASSERT_NE(card->attachment<TwoFacesAttachment>()->node, nullptr);
    Node* faces = cardkit::path(card->attachment<TwoFacesAttachment>()->node, {pool::container, pool::scroll_view, pool::face_panel});
    EXPECT_TRUE(showsFrame(cardkit::asSprite(cardkit::child(faces, pool::first_face_number)), "costume/red_2.png"));
    EXPECT_TRUE(showsFrame(cardkit::asSprite(cardkit::child(faces, pool::first_face_suit)), "costume/type_2.png"));
    EXPECT_TRUE(showsFrame(cardkit::asSprite(cardkit::child(faces, pool::second_face_number)), "costume/black_7.png"));
    EXPECT_TRUE(showsFrame(cardkit::asSprite(cardkit::child(faces, pool::second_face_suit)), "costume/type_4.png"));

    struct Step { int num, t; bool second; int from, to; };
    // Flipping to the second face plays frames 0 to 28 and flipping back plays 28 to 56, so the
    // third flip repeats the first. 45 is 3 * 13 + 6, hence number 6 of suit 3.
    const Step steps[] = {{6, 3, true, 0, 28}, {1, 1, false, 28, 56}, {6, 3, true, 0, 28}};
    EXPECT_EQ(card->cardData.num, 1);
    EXPECT_EQ(card->cardData.type, 1);
    for (const Step& s : steps) {
        card->attachment<TwoFacesAttachment>()->flip();
        EXPECT_EQ(card->cardData.num, s.num);
        EXPECT_EQ(card->cardData.type, s.t);
        EXPECT_EQ(card->attachment<TwoFacesAttachment>()->secondFaceUp, s.second);
        EXPECT_EQ(card->attachment<TwoFacesAttachment>()->timeline->getStartFrame(), s.from);
        EXPECT_EQ(card->attachment<TwoFacesAttachment>()->timeline->getEndFrame(), s.to);
    }
}

// A card without two codes has no overlay to turn, so flip() must return without touching the
// number or the side that is up.
TEST_F(CardTest, FlipFacesNeedsTheFacesOverlay) {
    auto* card = make<NodeCardNormal>(plain(3, 0));
    card->attachment<TwoFacesAttachment>()->flip();
    EXPECT_EQ(card->cardData.num, 3);
    EXPECT_FALSE(card->attachment<TwoFacesAttachment>()->secondFaceUp);
}

// --- Ticks ---

TEST_F(CardTest, CountdownRunsOutAndStartsAgain) {
    CardData d = plain(3, 0);
    d.countdown = 3;
    auto* card = make<NodeCardNormal>(d);
    EXPECT_FALSE(card->attachment<CountdownAttachment>()->tick());
    EXPECT_EQ(cardkit::getText(card->attachment<CountdownAttachment>()->text), "2");
    EXPECT_FALSE(card->attachment<CountdownAttachment>()->tick());
    // tick() answers true on the tick that runs out: 3 to 2, 2 to 1, then the end. The word is
    // back at 3 within that same call, while the text and the looping timeline catch up about a
    // second later.
    EXPECT_TRUE(card->attachment<CountdownAttachment>()->tick());
    EXPECT_EQ(card->cardData.countdown, 3);
    EXPECT_EQ(card->attachment<CountdownAttachment>()->timeline->getStartFrame(), 60);
    seconds(1.1f);
    EXPECT_EQ(cardkit::getText(card->attachment<CountdownAttachment>()->text), "3");
    EXPECT_EQ(card->attachment<CountdownAttachment>()->timeline->getStartFrame(), 0);
    frames(70);  // the badge pulses on round its loop
    EXPECT_TRUE(card->attachment<CountdownAttachment>()->timeline->isPlaying());
    // 70 frames is more than the 60 of the loop, so a current frame below 60 shows that it has
    // wrapped round and not run on.
    EXPECT_LT(card->attachment<CountdownAttachment>()->timeline->getCurrentFrame(), 60);

    // A countdown of 0 is off: tick() answers false and does not start it again from start.
    card->cardData.countdown = 0;
    EXPECT_FALSE(card->attachment<CountdownAttachment>()->tick());
    EXPECT_EQ(card->cardData.countdown, 0);
}

// tick() answers true for the step that takes the snow to 0, and false both before it and once
// nothing is left.
TEST_F(CardTest, SnowMeltsOneStepATick) {
    CardData d = plain(3, 0);
    d.snow = 2;
    auto* card = make<NodeCardNormal>(d);
    Node* snow = card->attachment<SnowAttachment>()->node;
    EXPECT_FALSE(card->attachment<SnowAttachment>()->tick());
    EXPECT_EQ(card->cardData.snow, 1);
    seconds(1.1f);
    EXPECT_EQ(cardkit::getText(cardkit::path(snow, {pool::container, pool::bitmap_amount})), "1");
    // One step down changes the text on the same node; the overlay is not rebuilt.
    EXPECT_EQ(card->attachment<SnowAttachment>()->node, snow);

    EXPECT_TRUE(card->attachment<SnowAttachment>()->tick());
    EXPECT_EQ(card->cardData.snow, 0);
    // The word is 0 already, but the node stays for the melting and is let go by 1.3 seconds.
    seconds(1.3f);
    EXPECT_EQ(card->attachment<SnowAttachment>()->node, nullptr);
    EXPECT_EQ(overlayOnFace(card, pool::snow), nullptr);
    EXPECT_FALSE(card->attachment<SnowAttachment>()->tick());
}

// Each tick lowers the word at once and plays a turn, and the text follows when the turn is over.
// At 0 the whole node leaves the card after its last turn, and a further tick keeps the word at 0.
TEST_F(CardTest, SandglassTurnsAndEmpties) {
    CardData d = plain(3, 0);
    d.sandglass = 2;
    auto* card = make<NodeCardNormal>(d);
    Node* sandglass = cardkit::child(card, pool::sandglass);
    auto* sa = dynamic_cast<CardSkeleton*>(
        cardkit::path(sandglass, {pool::container, pool::sandglass_holder})->getChildByName("sa"));
    ASSERT_NE(sa, nullptr);

    card->attachment<SandglassAttachment>()->tick();
    EXPECT_EQ(card->cardData.sandglass, 1);
    EXPECT_EQ(sa->getAnimation(), "rotate");
    seconds(0.9f);
    EXPECT_EQ(sa->getAnimation(), "idle");
    EXPECT_EQ(cardkit::getText(cardkit::path(sandglass, {pool::container, pool::level_label})), "1");
    EXPECT_EQ(cardkit::child(card, pool::sandglass), sandglass);

    card->attachment<SandglassAttachment>()->tick();
    EXPECT_EQ(card->cardData.sandglass, 0);
    seconds(1.3f);
    EXPECT_EQ(cardkit::child(card, pool::sandglass), nullptr);
    card->attachment<SandglassAttachment>()->tick();
    EXPECT_EQ(card->cardData.sandglass, 0);
}

// --- Touch ---

class CardTouchTest : public CardTest {
protected:
    void SetUp() override {
        CardTest::SetUp();
        table = new LayerCardTable();
        // Named with its class, this call runs the plain layer's init and bypasses any override in
        // the table, so the table is no more than a layer with its model.
        table->engine::Layer::init();
        table->autorelease();
        scene->addChild(table);
        // The session is shared between tests, and a flag left set by an earlier one could change
        // how taps are taken.
        LevelSession::get().isForbid = 0;
        card = make<NodeCardNormal>(plain(3, 0), table);
        card->setPosition(400, 300);
        frames(1);
        // Any value other than 0 would do: a tap sets it to 0, which is how tapped() tells that
        // the table was reached.
        table->model().idleTime = 3.0f;
    }
    // The flag goes back to 0 before the base class tears down, so that a tap's effect on the
    // session does not reach the next test.
    void TearDown() override {
        LevelSession::get().isForbid = 0;
        CardTest::TearDown();
    }
    // A full press and release at one point. Both halves are sent so that no touch is left open
    // for the next call.
    void touch(const engine::Vec2& at) {
        auto* events = director()->getEventDispatcher();
        events->injectTouchBegan(0, at);
        events->injectTouchEnded(0, at);
        frames(1);
    }
    // The table resets its idle time on every tap it is given.
    bool tapped() { return table->model().idleTime == 0.0f; }

    LayerCardTable* table = nullptr;
    NodeCardNormal* card = nullptr;
};

// The table given to make is the one that getTable() returns and that the tap is passed on to.
TEST_F(CardTouchTest, BeganTouchOnAnUncoveredCardReachesTheTable) {
    EXPECT_EQ(card->getTable(), table);
    touch({400, 300});
    EXPECT_TRUE(tapped());
}

TEST_F(CardTouchTest, CoveredCardIgnoresTouches) {
    // Set on the card's own list after it was made, which shows that the covers are read at the
    // time of the touch.
    card->coverIds = {8};
    touch({400, 300});
    EXPECT_FALSE(tapped());
}

TEST_F(CardTouchTest, TouchBesideTheCardIsNoTap) {
    // 120 to the right of the card's middle and at the same height, so the miss is by width alone.
    touch({520, 300});
    EXPECT_FALSE(tapped());
}

TEST_F(CardTouchTest, OnlyTheBeganPhaseCounts) {
    using Type = engine::ui::Widget::TouchEventType;
    // The handler is called directly, since the dispatcher would not send one of these phases by
    // itself.
    for (Type type : {Type::MOVED, Type::ENDED, Type::CANCELED}) {
        card->onButtonTouch(card->touchButton, type);
        EXPECT_FALSE(tapped());
    }
    // Sent last as a cross-check: the same handler on the same card does reach the table, so the
    // silence before was due to the phase.
    card->onButtonTouch(card->touchButton, Type::BEGAN);
    EXPECT_TRUE(tapped());
}

// The scale is read while the finger is still down, when a pressed button might change size. The
// release afterwards closes the touch.
TEST_F(CardTouchTest, CardShowsNoPressLook) {
    auto* events = director()->getEventDispatcher();
    events->injectTouchBegan(0, {400, 300});
    frames(1);
    EXPECT_FLOAT_EQ(card->touchButton->getScale(), 1.0f);
    events->injectTouchEnded(0, {400, 300});
}

// --- Timeline ranges ---

TEST_F(CardTest, AnimationsPlayTheirRangesOnce) {
    // Each case takes a new card, so no range starts from where another one stopped.
    struct Case { CardAnimation animation; int from, to; };
    const Case cases[] = {
        {kCardTurnUp, 0, 20}, {kCardTurnDown, 30, 50}, {kCardStockDraw, 51, 70},
        {kCardBackToStock, 74, 93}, {kCardStockArrive, 145, 170}, {kCardCascadeTurn, 200, 230},
    };
    for (const Case& c : cases) {
        auto* card = make<NodeCardNormal>(plain(3, 0));
        card->playAnimation(c.animation);
        EXPECT_EQ(card->timeline->getStartFrame(), c.from);
        EXPECT_EQ(card->timeline->getEndFrame(), c.to);
        frames(5);
        // The timeline moves one frame for each frame stepped: kCardBackToStock starts at 74 and
        // stands at 79 after five.
        EXPECT_EQ(card->timeline->getCurrentFrame(), c.from + 5);
        // Together with the first five this steps five frames past the end, so the timeline must
        // have stopped at the last frame rather than looped or run on.
        frames(c.to - c.from);
        EXPECT_EQ(card->timeline->getCurrentFrame(), c.to);
        EXPECT_FALSE(card->timeline->isPlaying());
    }
}

// Values outside the known animations and poses are forced in by casts. The timeline must stay at
// frame 0 and not pick up some other range.
TEST_F(CardTest, UnknownAnimationsAndPosesDoNothing) {
    auto* card = make<NodeCardNormal>(plain(3, 0));
    card->playAnimation(static_cast<CardAnimation>(6));
    card->show(static_cast<ShowType>(-1));
    frames(2);
    EXPECT_EQ(card->timeline->getCurrentFrame(), 0);
}

TEST_F(CardTest, PosesStandOnTheirFrames) {
    struct Case { ShowType type; int frame; bool faceShown; };
    // The poses borrow frames from the ranges above: 20 is the end of kCardTurnUp, 0 its start,
    // and 145 the start of kCardStockArrive.
    const Case cases[] = {{kShowFaceUp, 20, true}, {kShowFaceDown, 0, false}, {kShowNewStock, 145, false}};
    for (const Case& c : cases) {
        auto* card = make<NodeCardNormal>(plain(3, 0));
        card->show(c.type);
        // Two frames pass before the check, so a pose that began to play instead of standing still
        // would be caught.
        frames(2);
        EXPECT_EQ(card->timeline->getCurrentFrame(), c.frame);
        EXPECT_EQ(card->facePanel->isVisible(), c.faceShown);
        EXPECT_EQ(card->backPanel->isVisible(), !c.faceShown);
    }
}

// The turn is a narrowing of the box, with back and face swapped on the way. At frame 5 it is
// already narrower with the face still hidden, at 15 the face shows, and after 25 steps, past the
// end at 20, the full width is back.
TEST_F(CardTest, TurnUpShowsTheFaceHalfWay) {
    auto* card = make<NodeCardNormal>(plain(3, 0));
    card->playAnimation(kCardTurnUp);
    frames(5);
    Node* box = cardkit::child(card->layoutRoot, pool::container);
    EXPECT_FALSE(card->facePanel->isVisible());
    EXPECT_LT(box->getScaleX(), 1.0f);
    frames(10);
    EXPECT_TRUE(card->facePanel->isVisible());
    frames(10);
    EXPECT_FLOAT_EQ(box->getScaleX(), 1.0f);
}
