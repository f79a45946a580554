/*
 * Turns rows of plain numbers into small table positions, ranks the first moves on each and checks
 * which card comes out on top. Table cards are dealt to the model first, then the waste is laid in
 * order, so the ranking sees a finished position. Besides the winner, the whole ranking is
 * checked: scores never rise down the list, and every offered card can be played.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "cardgame/autoplay/RunPlanner.h"
#include "cardgame/model/TableModel.h"
#include "engine/base/Engine.h"
#include "support/GameNamespaces.h"

namespace {

using Card = TableModel::Card;

// The zero and empty defaults let a row stop early: {1, 4} is an uncovered 4, and {2, 9, {1}} is a
// 9 lying under card 1.
struct Slot {
    int id;
    int num;
    std::vector<int> coveredBy{};
    int bomb = 0;
    int wheat = 0;
};

Card make(const Slot& s) {
    auto c = std::make_shared<TableCard>();
    c->data.id = s.id;
    c->data.num = s.num;
    c->data.type = CardType::Spades;
    c->data.bomb = s.bomb;
    c->data.wheat = s.wheat;
    c->data.coverIds = s.coveredBy;
    c->covers = s.coveredBy;
    return c;
}

// In the first row the waste shows 5. Card 4 starts the run 6, 7, 8, while card 1 frees a 9 and a
// 10 that cannot follow its 4, so 4 is expected.
struct Case {
    const char* what;
    std::vector<int> waste;  // numbers, the last one on top
    std::vector<Slot> table;
    int expectedFirst;             // id of the card the planner plays first
    std::vector<int> notPlayable;  // ids that must not be offered
};

// Numbers: 0 is the ace, 12 the king.
const Case kCases[] = {
    {"the longer run wins over the play that frees most",
     {5},
     {{1, 4}, {2, 9, {1}}, {3, 10, {1}}, {4, 6}, {5, 7}, {6, 8}},
     4,
     {2, 3}},
    {"of two runs as long, the one that turns up more cards",
     {5},
     {{1, 6}, {2, 7}, {3, 4}, {4, 3}, {5, 11, {4}}, {6, 12, {4}}},
     3,
     {5, 6}},
    {"a bomb is matched while it can still be reached in time",
     {5},
     {{1, 4, {}, 1}, {2, 6}, {3, 7}, {4, 8}},
     1,
     {}},
    {"a match spent on an attachment leaves the card below on the waste to go on from",
     {9, 5},
     {{1, 6, {}, 0, 1}, {2, 10}, {3, 11}, {4, 4}, {5, 3}},
     1,
     {}},
    {"the king and the ace follow each other",
     {12},
     {{1, 0}, {2, 1}, {3, 2}, {4, 11}},
     1,
     {}},
};

class RunPlannerTest : public ::testing::TestWithParam<Case> {
protected:
    void SetUp() override { engine::resetEngine(); }
    void TearDown() override { engine::resetEngine(); }
};

TEST_P(RunPlannerTest, PlaysTheFirstCardOfTheBestRun) {
    const Case& c = GetParam();
    TableModel model;
    model.currentLevel = 40;
    std::vector<Card> desk;
    // A set, because one card may cover several: cards 2 and 3 under card 1 give just {1}.
    std::set<int> covering;
    for (const Slot& s : c.table) {
        desk.push_back(make(s));
        covering.insert(s.coveredBy.begin(), s.coveredBy.end());
    }
    model.dealDesk(desk, covering, false);
    // Waste ids start at 100 to stay clear of the table ids.
    int id = 100;
    for (int num : c.waste) {
        Card w = make({id++, num});
        w->origin = kOriginStock;
        model.putOnWaste(w);
    }
    const std::vector<runplan::Choice> ranked = runplan::rankFirstMoves(model, -1);
    // Must stop the test here, since front() on an empty vector is undefined.
    ASSERT_FALSE(ranked.empty()) << c.what;
    EXPECT_EQ(ranked.front().card->data.id, c.expectedFirst) << c.what;
    for (size_t k = 1; k < ranked.size(); ++k) EXPECT_GE(ranked[k - 1].score, ranked[k].score) << c.what;
    for (const runplan::Choice& choice : ranked) {
        EXPECT_TRUE(model.canPlay(*choice.card)) << c.what << ": id " << choice.card->data.id;
        for (int bad : c.notPlayable) EXPECT_NE(choice.card->data.id, bad) << c.what;
    }
}

INSTANTIATE_TEST_SUITE_P(Tables, RunPlannerTest, ::testing::ValuesIn(kCases));

}  // namespace
