// The table model's choices for the special cards and its bookkeeping of the cards they take.
#include <gtest/gtest.h>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "cardgame/model/SpecialTargets.h"
#include "cardgame/model/TableModel.h"
#include "engine/base/Engine.h"
#include "engine/base/RandomSource.h"
#include "support/GameNamespaces.h"

namespace {

using Card = TableModel::Card;

Card card(int id, int type, std::vector<int> covers = {}) {
    auto c = std::make_shared<TableCard>();
    c->data.id = id;
    c->data.num = id % 13;
    c->data.type = type;
    c->data.coverIds = covers;
    c->covers = covers;
    return c;
}

std::vector<int> ids(const targets::Cards& cards) {
    std::vector<int> out;
    for (const auto& c : cards) out.push_back(c->data.id);
    return out;
}

class Targets : public ::testing::Test {
protected:
    void SetUp() override {
        engine::resetEngine();
        engine::RandomSource::get().fixSeed(5);
    }
    void TearDown() override { engine::resetEngine(); }
    void deal(std::vector<Card> desk) {
        std::set<int> covering;
        for (const auto& c : desk) covering.insert(c->covers.begin(), c->covers.end());
        model.dealDesk(std::move(desk), covering, false);
    }
    TableModel model;
};

struct ClearCase {
    const char* name;
    std::vector<Card> desk;
    std::vector<int> taken;
};

class ClearTargets : public Targets, public ::testing::WithParamInterface<ClearCase> {};

// Free cards first in table order, then cards under a single card, never more than four.
TEST_P(ClearTargets, TakeFreeCardsThenCardsUnderOne) {
    deal(GetParam().desk);
    EXPECT_EQ(ids(targets::clearTargets(model)), GetParam().taken) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(
    Desks, ClearTargets,
    ::testing::Values(
        ClearCase{"six_free", {card(1, 0), card(2, 1), card(3, 2), card(4, 3), card(5, 0), card(6, 1)}, {1, 2, 3, 4}},
        ClearCase{"two_free_three_under_one",
                  {card(1, 0, {2}), card(2, 1), card(3, 2, {5}), card(4, 3, {2, 5}), card(5, 0), card(6, 1, {5})},
                  {2, 5, 1, 3}},
        ClearCase{"only_deep_cards", {card(1, 0, {2, 3}), card(2, 1), card(3, 2)}, {2, 3}},
        ClearCase{"empty", {}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// A magnet's colour follows its face: number 1 red, any other number black; only free suit cards.
TEST_F(Targets, MagnetsPullFreeSuitCardsOfTheirColour) {
    deal({card(1, 0), card(2, 1, {3}), card(3, 2), card(4, 3), card(5, CardType::Wild), card(6, 1)});
    CardData red, black, zero;
    red.num = 1;
    black.num = 2;
    zero.num = 0;
    EXPECT_EQ(ids(targets::magnetTargets(model, red)), (std::vector<int>{1, 6}));
    EXPECT_EQ(ids(targets::magnetTargets(model, black)), (std::vector<int>{3, 4}));
    EXPECT_EQ(ids(targets::magnetTargets(model, zero)), (std::vector<int>{3, 4})) << "a number-0 magnet is black";
}

// A woodpecker only pecks a free card without any mark; a card with a mark is passed over.
TEST_F(Targets, WoodpeckerSkipsMarkedCards) {
    deal({card(1, 0), card(2, 1), card(3, 2)});
    model.table[0]->data.bomb = 3;
    EXPECT_EQ(targets::woodpeckerTarget(model)->data.id, 2);
    model.table[1]->data.num = 100;
    EXPECT_EQ(targets::woodpeckerTarget(model)->data.id, 3);
}

// The wild maker takes a free numbered suit card without a mark that holds it back; a locked card
// is passed over, as the wild it became could never open its lock.
TEST_F(Targets, WildMakerPassesOverHeldAndLockedCards) {
    deal({card(1, 0), card(2, 1), card(3, 2), card(4, 3), card(5, 0), card(6, 1, {7}), card(7, 2)});
    model.table[0]->data.sandglass = 2;
    model.table[1]->data.ice = 1;
    model.table[2]->data.wheat = 1;
    model.table[3]->data.lock = 1;
    model.table[6]->data.num = -1;
    EXPECT_EQ(ids(targets::wildMakerTargets(model)), std::vector<int>{5});
}

// A taken card is off the table at once but the table is not cleared until it is gone; what it
// covered is uncovered only then, and an undo of an earlier play still finds the covers right.
TEST_F(Targets, ReservedCardsKeepTheTableAndTheirCoversTrue) {
    deal({card(1, 0), card(2, 1, {1}), card(3, 2, {1})});
    const Card first = model.table[0], under = model.table[2];
    model.reserve(model.table[1]);
    model.reserve(first);
    EXPECT_EQ(model.table.size(), 1u);
    EXPECT_FALSE(model.isOnTable(first.get()));
    EXPECT_TRUE(model.isReserved(first.get()));
    EXPECT_FALSE(under->isUncovered()) << "nothing is uncovered before the taken card is gone";
    const auto turned = model.releaseReserved(first.get());
    ASSERT_EQ(turned.size(), 1u);
    EXPECT_EQ(turned.front(), under.get());
    EXPECT_TRUE(model.reserved().front()->covers.empty()) << "a reserved card's covers follow the reveal too";
    model.removeFromTable(under.get());
    EXPECT_FALSE(model.isCleared()) << "card 2 is still on its way";
    model.releaseReserved(model.reserved().front().get());
    EXPECT_TRUE(model.isCleared());
}

// A played reserved card leaves the reserve, and one that never got a number gets one.
TEST_F(Targets, APlayedReservedCardGetsItsNumber) {
    deal({card(1, 0), card(2, 1, {1})});
    auto top = card(9, 2);
    model.putOnWaste(top);
    const Card covered = model.table[1];
    covered->data.num = -1;
    model.reserve(covered);
    const TableModel::Play play = model.playToWaste(covered);
    EXPECT_FALSE(model.isReserved(covered.get()));
    EXPECT_GE(covered->data.num, 0);
    EXPECT_LE(covered->data.num, 12);
    EXPECT_FALSE(play.tableEmptied) << "card 1 is still on the table";
}

// A card made wild takes the place, covers and key of the card it replaces.
TEST_F(Targets, ReplacedCardKeepsItsPlace) {
    deal({card(1, 0), card(2, 1), card(3, 2)});
    model.table[1]->hasKey = true;
    auto wild = card(2, CardType::Wild);
    ASSERT_TRUE(model.replaceOnTable(model.table[1].get(), wild));
    EXPECT_EQ(model.table[1], wild);
    EXPECT_TRUE(wild->hasKey);
    EXPECT_FALSE(model.replaceOnTable(nullptr, wild));
}

}  // namespace
