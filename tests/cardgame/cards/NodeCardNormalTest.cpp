/*
 * Runs a plain card through its face pictures, its turning up and the attachments that hang on its
 * face panel. A test usually fills a CardData, lets make build the card from it, then either edits
 * card->cardData and calls refreshView or calls the attachment's own method. Those methods change
 * the data at once while the picture follows later, so the tests read the data first, step the
 * clock with seconds() and then look at the face again. The bomb test also writes to the shared
 * LevelSession and has to put it back.
 */
#include <string>

#include "cardgame/LevelSession.h"
#include "cardgame/cards/CardNodeKit.h"
#include "cardgame/cards/attachments/BombAttachment.h"
#include "cardgame/cards/attachments/DriftAttachment.h"
#include "cardgame/cards/attachments/FlowersAttachment.h"
#include "cardgame/cards/attachments/LockAttachment.h"
#include "cardgame/cards/attachments/MedusaAttachment.h"
#include "cardgame/cards/attachments/TicketsAttachment.h"
#include "cardgame/cards/attachments/WheatAttachment.h"
#include "cardgame/cards/attachments/WoodpeckerAttachment.h"
#include "cardgame/cards/CardSkeleton.h"
#include "cardgame/cards/NodeCardNormal.h"
#include "cardgame/cards/NodeMedusaCounter.h"
#include "cardgame/table/LayerCardTable.h"
#include "engine/base/NotificationCenter.h"
#include "engine/sprites/Sprite.h"
#include "names/PoolNames.h"
#include "support/CardFixture.h"
#include "support/GameNamespaces.h"

using engine::Node;

namespace {
// Both overloads look the child up anew, so nullptr after a step means the attachment has left the
// face. Prefer them to a pointer kept from before a removal, which may dangle.
Node* onFace(NodeCard* card, PoolSlot slot) { return cardkit::child(card->getFacePanel(), slot); }
Node* onFace(NodeCard* card, const std::string& name) { return card->getFacePanel()->getChildByName(name); }
}  // namespace

// canTake() is true here because a new card has no tickets counted; TicketsShowWhileCounted covers
// the other answer.
TEST_F(CardTest, PlainCardFindsItsParts) {
    auto* card = make<NodeCardNormal>(plain(3, 0));
    EXPECT_NE(card->facePanel, nullptr);
    EXPECT_NE(card->backPanel, nullptr);
    EXPECT_NE(card->numberSprite, nullptr);
    EXPECT_NE(card->miniNumberSprite, nullptr);
    EXPECT_NE(card->suitSprite, nullptr);
    EXPECT_NE(card->touchButton, nullptr);
    EXPECT_TRUE(card->attachment<TicketsAttachment>()->canTake());
}

// Numbers and suits count from 0 in the data and from 1 in the picture names, so number 6 of suit
// 2 is black_7 with type_3. Suits 0 and 1 take the red pictures, 2 and 3 the black ones.
TEST_F(CardTest, PlainCardDrawsNumberAndSuit) {
    struct Case { int num, t; const char* number; const char* mini; const char* suit; };
    const Case cases[] = {
        {0, 0, "costume/red_1.png", "costume/minired_1.png", "costume/type_1.png"},
        {12, 1, "costume/red_13.png", "costume/minired_13.png", "costume/type_2.png"},
        {6, 2, "costume/black_7.png", "costume/miniblack_7.png", "costume/type_3.png"},
        {9, 3, "costume/black_10.png", "costume/miniblack_10.png", "costume/type_4.png"},
    };
    for (const Case& c : cases) {
        auto* card = make<NodeCardNormal>(plain(c.num, c.t));
        EXPECT_TRUE(showsFrame(card->numberSprite, c.number)) << c.number;
        EXPECT_TRUE(showsFrame(card->miniNumberSprite, c.mini)) << c.mini;
        EXPECT_TRUE(showsFrame(card->suitSprite, c.suit)) << c.suit;
    }
}

// The number 100 lies outside 0 to 12 and swaps the picture of the whole face panel. The number,
// small number and suit sprites stay on the card and are merely hidden.
TEST_F(CardTest, AnyNumberCardShowsItsOwnFace) {
    auto* card = make<NodeCardNormal>(plain(100, 3));
    EXPECT_TRUE(showsFrame(card->facePanel, "costume/poker_front3.png"));
    EXPECT_FALSE(card->numberSprite->isVisible());
    EXPECT_FALSE(card->miniNumberSprite->isVisible());
    EXPECT_FALSE(card->suitSprite->isVisible());
}

// Drift 1 adds one and drift 2 takes one away, round a ring of 13: 12 goes up to 0, and 0 goes
// down to 12. Drift 0 leaves 7 as it is, and -1 also steps down, from 0 to 12.
TEST_F(CardTest, ShiftNumberDrifts) {
    struct Case { int var, num, want; };
    const Case cases[] = {{2, 0, 12}, {2, 5, 4}, {1, 12, 0}, {1, 3, 4}, {0, 7, 7}, {-1, 0, 12}};
    for (const Case& c : cases) {
        CardData d = plain(c.num, 1);
        d.drift = c.var;
        auto* card = make<NodeCardNormal>(d);
        card->attachment<DriftAttachment>()->shift();
        EXPECT_EQ(card->cardData.num, c.want) << "var " << c.var << " num " << c.num;
    }
}

// The arrow is turned by half a circle for the drift that counts down. Once the word is 0,
// refreshView takes the arrow off the face.
TEST_F(CardTest, ShiftArrowPointsDownForVar2) {
    CardData d = plain(4, 3);
    d.drift = 2;
    auto* card = make<NodeCardNormal>(d);
    Node* arrow = onFace(card, pool::shift_arrow);
    ASSERT_NE(arrow, nullptr);
    EXPECT_FLOAT_EQ(arrow->getRotation(), 180.0f);
    card->cardData.drift = 0;
    card->refreshView();
    EXPECT_EQ(onFace(card, pool::shift_arrow), nullptr);
}

TEST_F(CardTest, BombCountsDownAndLosesTheLevel) {
    int posted = 0;
    // The observer writes to a local through a reference, so it has to be removed before this test
    // returns.
    engine::NotificationCenter::getInstance()->addObserver(this, "show_lose", [&posted] { ++posted; });
    CardData d = plain(4, 0);
    d.bomb = 2;
    auto* card = make<NodeCardNormal>(d);
    Node* text = cardkit::path(onFace(card, "bomb"), {pool::container, pool::bomb_body, pool::bitmap_amount});
    EXPECT_EQ(cardkit::getText(text), "02");

    card->attachment<BombAttachment>()->tick();
    EXPECT_EQ(cardkit::getText(text), "01");
    // Longer than the delay before a lost level is announced, so a tick that leaves the bomb at 1
    // is shown to announce nothing.
    seconds(1.2f);
    EXPECT_EQ(posted, 0);

    // Cleared first, so that the 1 read after the tick can come from nowhere but the bomb.
    LevelSession::get().isForbid = 0;
    card->attachment<BombAttachment>()->tick();
    EXPECT_EQ(card->cardData.bomb, 0);
    EXPECT_EQ(onFace(card, "bomb"), nullptr);
    EXPECT_EQ(LevelSession::get().isForbid, 1) << "no tap may win a level whose bomb went off";
    // The forbid flag is set in the tick itself, but the notification waits: nothing after 0.9
    // seconds, one post by 1.1.
    seconds(0.9f);
    EXPECT_EQ(posted, 0);
    seconds(0.2f);
    EXPECT_EQ(posted, 1);
    // The bomb is already at 0, so another tick must not announce the loss a second time.
    card->attachment<BombAttachment>()->tick();
    seconds(1.2f);
    EXPECT_EQ(posted, 1);
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
    LevelSession::get().isForbid = 0;
}

// The last medusa tick sets stone to 2 in the same call and moves the badge's timeline on. Each
// tickStone then wears one away, and the badge leaves the face shortly after stone reaches 0.
TEST_F(CardTest, MedusaTurnsToStoneAndWearsAway) {
    CardData d = plain(4, 0);
    d.medusa = 1;
    auto* card = make<NodeCardNormal>(d);
    auto* counter = dynamic_cast<NodeMedusaCounter*>(onFace(card, pool::medusa_badge));
    ASSERT_NE(counter, nullptr);
    EXPECT_TRUE(counter->ticksPanel->isVisible());
    EXPECT_EQ(cardkit::getText(counter->ticksText), "1");

    card->attachment<MedusaAttachment>()->tick();
    EXPECT_EQ(card->cardData.medusa, 0);
    EXPECT_EQ(card->cardData.stone, 2);
    EXPECT_EQ(counter->timeline->getStartFrame(), 245);

    card->attachment<MedusaAttachment>()->tickStone();
    EXPECT_EQ(card->cardData.stone, 1);
    // The data already says 1, but the marks are read after a wait because the badge changes its
    // look later than the word.
    seconds(0.4f);
    EXPECT_FALSE(counter->ticksPanel->isVisible());
    EXPECT_TRUE(counter->stoneMark1->isVisible());
    EXPECT_FALSE(counter->stoneMark2->isVisible());

    card->attachment<MedusaAttachment>()->tickStone();
    EXPECT_EQ(card->cardData.stone, 0);
    seconds(0.4f);
    EXPECT_EQ(onFace(card, pool::medusa_badge), nullptr);
}

// Ticks above 0 show the ticks panel; with no ticks the stone panel shows, even when stone is 0
// and neither mark is lit. Mark 1 stands for one stone left and mark 2 for two, not both together.
TEST_F(CardTest, MedusaCounterShowsTicksOrStone) {
    struct Case { int ticks, stone; bool ticksShown, mark1, mark2; };
    const Case cases[] = {{3, 0, true, false, false}, {0, 2, false, false, true}, {0, 1, false, true, false},
                          {0, 0, false, false, false}};
    auto* counter = NodeMedusaCounter::create();
    for (const Case& c : cases) {
        counter->refreshView(c.ticks, c.stone);
        EXPECT_EQ(counter->ticksPanel->isVisible(), c.ticksShown);
        EXPECT_EQ(counter->stonePanel->isVisible(), !c.ticksShown);
        // With the ticks panel up the marks are not compared, so their expected values in the
        // first case have no effect.
        if (!c.ticksShown) {
            EXPECT_EQ(counter->stoneMark1->isVisible(), c.mark1);
            EXPECT_EQ(counter->stoneMark2->isVisible(), c.mark2);
        }
    }
}

// A number of -1 is one not yet given. While a cover remains, turnFront neither gives a number nor
// starts the turn; once uncovered, the same call does both.
TEST_F(CardTest, TurnFrontGivesAnUnsetNumberOnlyWhenUncovered) {
    CardData d = plain(-1, 2);
    d.coverIds = {4};
    auto* covered = make<NodeCardNormal>(d);
    covered->turnFront();
    EXPECT_EQ(covered->cardData.num, -1);
    EXPECT_EQ(covered->timeline->getEndFrame(), 0);

    // This empties the card's own list and leaves cardData.coverIds alone, so it is the card's
    // list that turnFront goes by.
    covered->coverIds.clear();
    covered->turnFront();
    // The drawn card is not fixed by the data, so the test holds it to the legal ranges: number 0
    // to 12, suit 0 to 3.
    EXPECT_GE(covered->cardData.num, 0);
    EXPECT_LE(covered->cardData.num, 12);
    EXPECT_GE(covered->cardData.type, 0);
    EXPECT_LE(covered->cardData.type, 3);
    EXPECT_EQ(covered->timeline->getStartFrame(), 0);
    EXPECT_EQ(covered->timeline->getEndFrame(), 20);
}

// A word of 1 puts the attachment on the face, and a word of 0 takes it off within the refreshView
// call, with no time passing.
TEST_F(CardTest, AttachmentsFollowTheirWords) {
    struct Case {
        const char* what;
        void (*set)(CardData&, int);
        PoolSlot nameSlot;
        const char* name;
    };
    // A case with a name is looked up by that name and its slot of 0 is ignored; one with a null
    // name goes by its slot. The setters are plain function pointers, so these lambdas can't
    // capture anything.
    const Case cases[] = {
        {"coins", [](CardData& d, int v) { d.coins = v; }, 2275, nullptr},
        {"flowers", [](CardData& d, int v) { d.flowers = v; }, 2279, nullptr},
        {"bomb", [](CardData& d, int v) { d.bomb = v; }, 0, "bomb"},
        {"wheat", [](CardData& d, int v) { d.wheat = v; }, 0, "wheat"},
        {"woodpecker", [](CardData& d, int v) { d.woodpecker = v; }, 2265, nullptr},
        {"lock", [](CardData& d, int v) { d.lock = v; }, 2296, nullptr},
    };
    for (const Case& c : cases) {
        CardData d = plain(4, 1);
        c.set(d, 1);
        auto* card = make<NodeCardNormal>(d);
        auto find = [&] { return c.name ? onFace(card, c.name) : onFace(card, c.nameSlot); };
        EXPECT_NE(find(), nullptr) << c.what;
        // The card works from its own copy, so the change goes into card->cardData; editing d here
        // would do nothing.
        c.set(card->cardData, 0);
        card->refreshView();
        EXPECT_EQ(find(), nullptr) << c.what;
    }
}

// The order of names must match the indexes of counts, and there must be an entry for each of
// kKinds, since both loops index by kind. Any one kind counted is enough to make canTake() false.
TEST_F(CardTest, TicketsShowWhileCounted) {
    const PoolSlot names[] = {pool::ticket_merge, pool::ticket_magic_pair, pool::ticket_monkey_run,
                              pool::ticket_wish_wheel, pool::ticket_treasure_express};
    auto* card = make<NodeCardNormal>(plain(4, 1));
    auto* tickets = card->attachment<TicketsAttachment>();
    ASSERT_NE(tickets, nullptr);
    for (int k = 0; k < TicketsAttachment::kKinds; ++k) {
        // Cleared each round so that the kind counted before must vanish when the next one
        // appears.
        tickets->counts.fill(0);
        tickets->counts[k] = 3;
        card->refreshView();
        EXPECT_FALSE(card->attachment<TicketsAttachment>()->canTake());
        for (int j = 0; j < TicketsAttachment::kKinds; ++j)
            EXPECT_EQ(onFace(card, names[j]) != nullptr, j == k) << k << " " << j;
    }
}

// The bird is made along with the card but stays hidden under a cover. show() brings it out
// although coverIds still holds 2, so checking the covers is left to the caller. It flies in once,
// then goes over to a looping animation.
TEST_F(CardTest, WoodpeckerWaitsHiddenOnACoveredCard) {
    CardData d = plain(4, 1);
    d.woodpecker = 1;
    d.coverIds = {2};
    auto* card = make<NodeCardNormal>(d);
    auto* bird = dynamic_cast<CardSkeleton*>(onFace(card, pool::woodpecker));
    ASSERT_NE(bird, nullptr);
    EXPECT_FALSE(bird->isVisible());
    card->attachment<WoodpeckerAttachment>()->show();
    EXPECT_TRUE(bird->isVisible());
    EXPECT_EQ(bird->getAnimation(), "fly_start");
    seconds(0.9f);
    EXPECT_EQ(bird->getAnimation(), "fly_stop");
    EXPECT_TRUE(bird->isLooping());
}

TEST_F(CardTest, ClearWheatBlastsIt) {
    CardData d = plain(4, 1);
    d.wheat = 1;
    auto* card = make<NodeCardNormal>(d);
    auto* wheat = dynamic_cast<CardSkeleton*>(onFace(card, "wheat"));
    ASSERT_NE(wheat, nullptr);
    card->attachment<WheatAttachment>()->clear();
    EXPECT_EQ(card->cardData.wheat, 0);
    seconds(0.4f);
    EXPECT_EQ(wheat->getAnimation(), "blast");
    seconds(1.8f);
    EXPECT_EQ(onFace(card, "wheat"), nullptr);
}

TEST_F(CardTest, FlowersWiltAway) {
    CardData d = plain(4, 1);
    d.flowers = 1;
    auto* card = make<NodeCardNormal>(d);
    Node* flowers = onFace(card, pool::flowers_badge);
    ASSERT_NE(flowers, nullptr);
    EXPECT_EQ(cardkit::timelineOf(flowers)->getStartFrame(), 50);
    card->attachment<FlowersAttachment>()->wilt();
    EXPECT_EQ(card->cardData.flowers, 0);
    seconds(2.25f);
    EXPECT_NE(onFace(card, "NodeEffectFlower"), nullptr);
    EXPECT_EQ(cardkit::timelineOf(flowers)->getStartFrame(), 240);
    seconds(1.2f);
    EXPECT_EQ(onFace(card, pool::flowers_badge), nullptr);
}

TEST_F(CardTest, LockedCardShowsItsLockAndOpens) {
    CardData d = plain(-1, CardType::Locked);
    d.lock = 1;
    auto* card = make<NodeCardNormal>(d);
    ASSERT_NE(card->attachment<LockAttachment>()->node, nullptr);
    EXPECT_EQ(onFace(card, pool::lock_badge), card->attachment<LockAttachment>()->node);
    // unlock takes the suit first and the number second, the reverse of setNumberAndSuit: suit 2
    // and number 6 give black_7. Data changes at once, while the lock stays to play its opening
    // and is then dropped from both the attachment and the face.
    card->attachment<LockAttachment>()->unlock(2, 6);
    EXPECT_EQ(card->cardData.type, 2);
    EXPECT_EQ(card->cardData.num, 6);
    EXPECT_EQ(card->cardData.lock, 0);
    EXPECT_EQ(card->attachment<LockAttachment>()->timeline->getStartFrame(), 26);
    seconds(0.4f);
    EXPECT_EQ(card->attachment<LockAttachment>()->node, nullptr);
    EXPECT_EQ(onFace(card, pool::lock_badge), nullptr);
    EXPECT_TRUE(showsFrame(card->numberSprite, "costume/black_7.png"));
}
