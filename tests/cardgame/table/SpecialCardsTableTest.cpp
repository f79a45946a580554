// Each special card on a small fixture table, played by taps on the cards' buttons, until the
// end state its rules give; the ones that can take the last cards also end the level.
#include <algorithm>
#include <string>

#include "cardgame/LevelSession.h"
#include "cardgame/cards/NodeCard.h"
#include "cardgame/cards/CardSkeleton.h"
#include "cardgame/cards/NodeCardCounter.h"
#include "core/StringPool.h"
#include "names/PoolNames.h"
#include "core/ItemCoinsCount.h"
#include "support/GameNamespaces.h"
#include "support/SpecialTableFixture.h"

namespace {

using specialtable::card;
using specialtable::desk;

// Six free cards: the volcano takes the first four in table order and plays each onto the waste.
TEST_F(SpecialTable, VolcanoPlaysTheFirstFourFreeCards) {
    LayerCardTable* t = play(desk({card(1, 8, -1, -450, 150), card(2, 0, 1, -300, 150), card(3, 1, 5, -150, 150),
                                   card(4, 2, 9, 0, 150), card(5, 3, 11, 150, 150), card(6, 0, 7, 300, 150),
                                   card(7, 1, 2, 450, 150)}));
    ASSERT_NE(t, nullptr);
    const size_t wasteBefore = t->model().waste().size();
    press(t, cardById(t, 1));
    EXPECT_FALSE(onTable(t, 1));
    const auto waste = wasteIds(t);
    ASSERT_EQ(waste.size(), wasteBefore + 4);
    EXPECT_EQ(std::vector<int>(waste.end() - 4, waste.end()), (std::vector<int>{2, 3, 4, 5}));
    EXPECT_TRUE(onTable(t, 6) && onTable(t, 7));
    EXPECT_EQ(t->model().combo, 4) << "each card played pays the growing combo";
    EXPECT_FALSE(t->isShaking());
}

// Two free cards and three covered by one card each: the two, then the first two covered ones.
TEST_F(SpecialTable, VolcanoTakesCardsCoveredByOneAfterTheFreeOnes) {
    LayerCardTable* t = play(desk({card(1, 8, -1, -450, 150), card(2, 0, 1, -300, 150), card(3, 2, 9, 0, 150),
                                   card(4, 1, 5, -300, 0, ",\"o\":[2]"), card(5, 3, 11, 0, 0, ",\"o\":[3]"),
                                   card(6, 0, 7, 300, 0, ",\"o\":[7]"), card(7, 1, 2, 300, 150)}));
    ASSERT_NE(t, nullptr);
    press(t, cardById(t, 1));
    const auto waste = wasteIds(t);
    EXPECT_EQ(std::vector<int>(waste.end() - 4, waste.end()), (std::vector<int>{2, 3, 7, 4}));
    EXPECT_TRUE(onTable(t, 5) && onTable(t, 6));
}

// Each of these special cards takes the last cards of the table, and the level still ends.
struct EmptyingCase {
    const char* name;
    std::string desk;
    int tapped;  // the card tapped
};

class TableEmptiedBy : public SpecialTable, public ::testing::WithParamInterface<EmptyingCase> {};

TEST_P(TableEmptiedBy, EndsTheLevel) {
    const EmptyingCase& c = GetParam();
    LayerCardTable* t = play(c.desk);
    ASSERT_NE(t, nullptr);
    press(t, cardById(t, c.tapped));
    EXPECT_TRUE(t->model().isCleared()) << c.name;
    EXPECT_TRUE(t->winReached) << c.name << ": the cleared check ran";
}

INSTANTIATE_TEST_SUITE_P(
    Specials, TableEmptiedBy,
    ::testing::Values(
        EmptyingCase{"volcano", desk({card(1, 8, -1, -300, 100), card(2, 0, 6, 0, 100), card(3, 2, 9, 300, 100)}), 1},
        EmptyingCase{"red_magnet", desk({card(1, 9, 1, -300, 100), card(2, 0, 6, 0, 100), card(3, 1, 9, 300, 100)}), 1},
        EmptyingCase{"black_magnet", desk({card(1, 9, 2, -300, 100), card(2, 3, 6, 0, 100), card(3, 2, 9, 300, 100)}), 1},
        EmptyingCase{"windmill", desk({card(1, 23, -1, 0, 100)}), 1},
        EmptyingCase{"mole_remover", desk({card(1, 21, -1, -200, 100), card(2, 22, -1, 200, 100)}), 1},
        EmptyingCase{"mole_remover_with_no_mole_left", desk({card(1, 21, -1, 0, 100)}), 1},
        EmptyingCase{"lone_volcano", desk({card(1, 8, -1, 0, 100)}), 1},
        EmptyingCase{"lone_magnet", desk({card(1, 9, 1, 0, 100)}), 1},
        EmptyingCase{"sun", desk({card(1, 26, -1, -300, 100, ",\"sn\":1"), card(2, 0, 4, 0, 100), card(3, 2, 9, 300, 100)}), 2},
        EmptyingCase{"sun_dealt_without_count", desk({card(1, 26, -1, -300, 100), card(2, 0, 4, 0, 100), card(3, 2, 9, 300, 100)}), 2},
        EmptyingCase{"woodpecker", desk({card(1, 0, 4, -300, 100, ",\"w\":1"), card(2, 2, 9, 300, 100)}), 1}),
    [](const auto& info) { return std::string(info.param.name); });

// A red magnet pulls the free red cards only; they never reach the waste and pay nothing.
TEST_F(SpecialTable, RedMagnetPullsFreeRedCardsOnly) {
    LayerCardTable* t = play(desk({card(1, 9, 1, -450, 150), card(2, 0, 1, -300, 150), card(3, 2, 5, -150, 150),
                                   card(4, 1, 9, 0, 150), card(5, 0, 11, 150, 0, ",\"o\":[6]"),
                                   card(6, 3, 7, 150, 150)}));
    ASSERT_NE(t, nullptr);
    const size_t wasteBefore = t->model().waste().size();
    const int coinsBefore = ItemCoinsCount::count();
    press(t, cardById(t, 1));
    EXPECT_FALSE(onTable(t, 1));
    EXPECT_FALSE(onTable(t, 2));
    EXPECT_FALSE(onTable(t, 4));
    EXPECT_TRUE(onTable(t, 3) && onTable(t, 5) && onTable(t, 6)) << "black and covered cards stay";
    EXPECT_EQ(t->model().waste().size(), wasteBefore);
    EXPECT_EQ(ItemCoinsCount::count(), coinsBefore);
    EXPECT_FALSE(t->isShaking());
}

// With nothing of its colour free, the magnet leaves at once and uncovers its cards.
TEST_F(SpecialTable, MagnetWithNothingToPullLeavesAndUncovers) {
    LayerCardTable* t = play(desk({card(1, 9, 1, 0, 150), card(2, 0, 3, 0, 0, ",\"o\":[1]"), card(3, 2, 8, 300, 150)}));
    ASSERT_NE(t, nullptr);
    ASSERT_FALSE(cardById(t, 2)->state()->isUncovered());
    press(t, cardById(t, 1));
    EXPECT_FALSE(onTable(t, 1));
    ASSERT_TRUE(onTable(t, 2)) << "the red card it covered was not free when it acted";
    EXPECT_TRUE(cardById(t, 2)->state()->isUncovered());
}

// The windmill blows the flowers off free cards only, which then play.
TEST_F(SpecialTable, WindmillClearsFlowersOfFreeCardsOnly) {
    LayerCardTable* t = play(desk({card(1, 23, -1, -300, 150), card(2, 0, 4, 0, 150, ",\"fl\":1"),
                                   card(3, 1, 5, 300, 0, ",\"fl\":1,\"o\":[4]"), card(4, 2, 8, 300, 150)}));
    ASSERT_NE(t, nullptr);
    press(t, cardById(t, 1));
    EXPECT_FALSE(onTable(t, 1));
    EXPECT_EQ(cardById(t, 2)->cardData.flowers, 0);
    EXPECT_EQ(cardById(t, 3)->cardData.flowers, 1);
    press(t, cardById(t, 2));
    EXPECT_FALSE(onTable(t, 2)) << "the 5 without its flowers plays on the 4";
}

// A mole remover hits a free mole; while every mole is covered it is refused.
TEST_F(SpecialTable, MoleRemoverNeedsAFreeMole) {
    LayerCardTable* t = play(desk({card(1, 21, -1, -300, 150), card(2, 22, -1, 0, 0, ",\"o\":[3]"), card(3, 2, 9, 0, 150)}));
    ASSERT_NE(t, nullptr);
    press(t, cardById(t, 1));
    EXPECT_TRUE(onTable(t, 1) && onTable(t, 2)) << "refused: the mole is covered";
    t->model().waste().back()->setNumberAndSuit(8, 0);
    press(t, cardById(t, 3));
    press(t, cardById(t, 1));
    EXPECT_FALSE(onTable(t, 1));
    EXPECT_FALSE(onTable(t, 2));
}

// A sun card that runs out takes up to four cards, the free ones first; they pay nothing.
TEST_F(SpecialTable, SunCardClearsCardsWhenItsCountRunsOut) {
    LayerCardTable* t = play(desk({card(1, 26, -1, -450, 150, ",\"sn\":1"), card(2, 0, 4, -300, 150),
                                   card(3, 1, 9, -150, 150), card(4, 2, 11, 0, 0, ",\"o\":[5]"),
                                   card(5, 3, 1, 0, 150), card(6, 0, 8, 300, 150), card(7, 1, 6, 450, 150)}));
    ASSERT_NE(t, nullptr);
    press(t, cardById(t, 2));  // the 5 plays on the 4; the sun's count reaches 0
    EXPECT_FALSE(onTable(t, 1));
    EXPECT_FALSE(onTable(t, 3));
    EXPECT_FALSE(onTable(t, 5));
    EXPECT_FALSE(onTable(t, 6));
    EXPECT_FALSE(onTable(t, 7));
    EXPECT_TRUE(onTable(t, 4)) << "the fifth choice is left";
    EXPECT_EQ(wasteIds(t).back(), 2) << "cleared cards never reach the waste";
}

// A tumbler's last catch takes it off the table; the card after it in table order keeps its node.
TEST_F(SpecialTable, ATumblerLeavingKeepsTheNextCardPlayable) {
    LayerCardTable* t = play(desk({card(1, 3, 4, -300, 150), card(2, 2, 9, 0, 150, ",\"tu\":1"), card(3, 0, 5, 300, 150)}));
    ASSERT_NE(t, nullptr);
    press(t, cardById(t, 1));
    EXPECT_FALSE(onTable(t, 2)) << "the black tumbler caught its last card";
    ASSERT_EQ(t->model().table.size(), 1u);
    NodeCard* next = t->nodeOf(t->model().table.front());
    ASSERT_NE(next, nullptr);
    press(t, next);
    EXPECT_TRUE(t->winReached);
}

// A draw that passes over a playable card makes it wobble, and it comes back to rest.
TEST_F(SpecialTable, ADrawWobblesTheCardItPassedOver) {
    LayerCardTable* t = play(desk({card(1, 0, 4, -300, 150), card(2, 2, 9, 300, 150)}));
    ASSERT_NE(t, nullptr);
    NodeCard* playable = cardById(t, 1);
    tap(stockNodes(t).front()->touchButton);
    seconds(0.1f);
    EXPECT_NE(playable->getRotation(), 0.0f) << "wobbling";
    EXPECT_EQ(cardById(t, 2)->getRotation(), 0.0f) << "a card that does not play keeps still";
    settle(t);
    seconds(0.6f);
    EXPECT_NEAR(playable->getRotation(), 0.0f, 0.01f);
    EXPECT_NEAR(playable->getScale(), 1.0f, 0.01f);
}

// A card on its way off the table takes no taps meant for the cards it lies over.
TEST_F(SpecialTable, ALeavingSunTakesNoTaps) {
    LayerCardTable* t = play(desk({card(1, 26, -1, 0, 150, ",\"sn\":1"), card(2, 0, 4, -300, 150), card(3, 2, 9, 300, 150)}));
    ASSERT_NE(t, nullptr);
    NodeCard* sun = cardById(t, 1);
    sun->retain();  // it removes itself once faded
    tap(cardById(t, 2)->touchButton);
    seconds(0.6f);
    ASSERT_FALSE(onTable(t, 1));
    EXPECT_NE(sun->getParent(), nullptr) << "still fading";
    EXPECT_FALSE(sun->touchButton->isEnabled()) << "the sun fades out with its button off";
    sun->release();
}

// Three played cards of the suits the bottle asks for fill it; it throws at the last cards.
TEST_F(SpecialTable, FullBottleThrowsAtTheLastCardsAndTheLevelEnds) {
    LayerCardTable* t = play(desk({card(1, 29, -1, -450, 150), card(2, 0, 4, -300, 150), card(3, 0, 5, -150, 150),
                                   card(4, 0, 6, 0, 150), card(5, 2, 10, 300, 150), card(6, 3, 12, 450, 150)}));
    ASSERT_NE(t, nullptr);
    auto* bottle = dynamic_cast<NodeCardBottle*>(cardById(t, 1));
    ASSERT_NE(bottle, nullptr);
    for (int id : {2, 3, 4}) {
        NodeCard* next = cardById(t, id);
        ASSERT_NE(next, nullptr);
        next->setNumberAndSuit(next->cardData.num, bottle->wantedSuit);
        press(t, next);
        EXPECT_FALSE(onTable(t, id));
    }
    EXPECT_TRUE(t->model().isCleared()) << "the bottle threw at both cards and left";
    EXPECT_TRUE(t->winReached);
    EXPECT_EQ(wasteIds(t).back(), 4) << "thrown-at cards pay nothing";
}

// A played woodpecker pecks away the first free plain card; it pays nothing.
TEST_F(SpecialTable, WoodpeckerPecksAwayTheFirstFreePlainCard) {
    LayerCardTable* t = play(desk({card(1, 0, 4, -300, 150, ",\"w\":1"), card(2, 1, 9, 0, 150, ",\"b\":9"),
                                   card(3, 2, 11, 300, 150)}));
    ASSERT_NE(t, nullptr);
    press(t, cardById(t, 1));
    EXPECT_TRUE(onTable(t, 2)) << "a bomb card is not plain";
    EXPECT_FALSE(onTable(t, 3));
    EXPECT_EQ(wasteIds(t).back(), 1);
}

// A woodpecker dealt under another card waits hidden; the play that uncovers its card shows it,
// and once its card is played it leaves the card and pecks a free card away.
TEST_F(SpecialTable, AWoodpeckerShowsWhenItsCardTurnsUpAndLeavesWhenItPecks) {
    LayerCardTable* t = play(desk({card(1, 0, 4, -300, 150), card(2, 1, 5, -300, 0, ",\"w\":1,\"o\":[1]"),
                                   card(3, 2, 11, 300, 150)}));
    ASSERT_NE(t, nullptr);
    NodeCard* carrier = cardById(t, 2);
    ASSERT_NE(carrier, nullptr);
    const auto bird = [&] {
        return dynamic_cast<CardSkeleton*>(carrier->getFacePanel()->getChildByName(getPoolString(pool::woodpecker)));
    };
    ASSERT_NE(bird(), nullptr);
    EXPECT_FALSE(bird()->isVisible()) << "hidden while its card is covered";

    tap(cardById(t, 1)->touchButton);
    ASSERT_TRUE(bird()->isVisible()) << "the uncovering play shows it";
    EXPECT_EQ(bird()->getAnimation(), "fly_start");
    settle(t);
    seconds(1.0f);
    EXPECT_EQ(bird()->getAnimation(), "fly_stop");
    EXPECT_TRUE(bird()->isLooping());

    press(t, carrier);
    EXPECT_EQ(bird(), nullptr) << "it left the played card";
    EXPECT_FALSE(onTable(t, 3)) << "and pecked the free card away";
}

// A played wild maker turns a free numbered card wild.
TEST_F(SpecialTable, WildMakerTurnsAFreeCardWild) {
    LayerCardTable* u = play(desk({card(1, 0, 4, -300, 150, ",\"ti\":30"), card(2, 1, 9, 300, 150)}));
    ASSERT_NE(u, nullptr);
    press(u, cardById(u, 1));
    ASSERT_NE(cardById(u, 2), nullptr);
    EXPECT_EQ(cardById(u, 2)->cardData.type, CardType::Wild);
    press(u, cardById(u, 2));
    EXPECT_TRUE(u->winReached) << "the new wild card plays on anything";
}

// A coin card's hundred coins fly onto the coin counter's icon, where every coin flight lands.
TEST_F(SpecialTable, ACoinCardsCoinsLandOnTheCounter) {
    LayerCardTable* t = play(desk({card(1, 0, 4, -300, 150, ",\"g\":1"), card(2, 1, 9, 300, 150)}));
    ASSERT_NE(t, nullptr);
    engine::Node* parent = t->getParent();
    const engine::Vec2 icon = parent->convertToNodeSpace(ItemCoinsCount::state().endPos);
    tap(cardById(t, 1)->touchButton);
    float nearest = 1e9f, nearestLeft = 1e9f;
    for (int i = 0; i < 150; ++i) {
        frames(1);
        for (engine::Node* c : parent->getChildren()) {
            if (c->getLocalZOrder() != 11 || !c->isVisible()) continue;  // the flying coins
            nearest = std::min(nearest, c->getPosition().distance(icon));
            nearestLeft = std::min(nearestLeft, c->getPosition().distance(icon - engine::Vec2(84, 0)));
        }
    }
    EXPECT_LT(nearest, 30.0f) << "the coins reach the icon";
    EXPECT_GT(nearestLeft, 50.0f) << "not a spot left of it";
}

// A coin card pays 100 coins whatever its word holds.
TEST_F(SpecialTable, CoinCardPaysAHundred) {
    LayerCardTable* t = play(desk({card(1, 0, 4, -300, 150, ",\"g\":5"), card(2, 1, 9, 300, 150)}));
    ASSERT_NE(t, nullptr);
    const int before = ItemCoinsCount::count();
    press(t, cardById(t, 1));
    EXPECT_EQ(ItemCoinsCount::count() - before, 100 + LevelData::get().continuousCoinsAt(0));
}

}  // namespace
