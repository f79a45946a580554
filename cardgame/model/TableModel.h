#pragma once
#include <functional>
#include <memory>
#include <set>
#include <vector>

#include "cardgame/model/TableCard.h"
#include "cardgame/model/TableDifficulty.h"

namespace peaks::cardgame {

// The rules of a card table with no picture: the piles, the match rule, the reveal of covered
// cards, the records undo takes moves back by, and the numbers of cards that come into play.
// The table layer asks it what happens and animates the answer.
class TableModel {
public:
    using Card = std::shared_ptr<TableCard>;

    // What a play onto the waste did.
    struct Play {
        size_t wasteIndex = 0;
        bool tableEmptied = false;
        int combo = 0;                            // the combo the card pays, before it grows
        const std::vector<TableCard*>& turnedUp;  // cards the play uncovered, until the next reveal
    };

    void clearPiles();
    void clearStockAndWaste();
    // A new level or restart: the counters start over.
    void resetCounters();
    // One frame: the idle clock (wrapping at 5 s) and the random pool.
    void tick(float dt);

    // The desk's cards in deal order. Covers naming no dealt card are dropped, since such a card
    // could never be uncovered; with `keyed` every card whose id no card of the desk names in its
    // covers (`coveringIds`) gets a key.
    void dealDesk(std::vector<Card> cards, const std::set<int>& coveringIds, bool keyed);

    bool canPlay(const TableCard& card) const;
    bool hasPlayableCard() const;
    bool isOnTable(const TableCard* card) const;
    // Fills `playable` with the free cards that play (or the taps that need no match); level 1
    // stops at the first one. The last one found, or null.
    TableCard* findPlayableCards();
    TableCard* findUncoveredBombCard() const;

    // A table card goes onto the waste and uncovers what it covered.
    Play playToWaste(const Card& card);
    // A card leaves the table without going onto the waste; the cards it turned up, until the next reveal.
    const std::vector<TableCard*>& removeFromTable(const TableCard* card);
    void countMove();

    // A card a special card takes: off the table at once, so nothing else plays or takes it,
    // while the special card's own steps decide when it uncovers what it covered.
    void reserve(const Card& card);
    // A reserved card is gone without reaching the waste: what it covered is uncovered.
    const std::vector<TableCard*>& releaseReserved(const TableCard* card);
    bool isReserved(const TableCard* card) const;
    const std::vector<Card>& reserved() const { return reserved_; }
    // Another card takes a table card's place in the table order; false when it is not there.
    bool replaceOnTable(const TableCard* old, const Card& with);
    // No card on the table and none still on its way off it.
    bool isCleared() const { return table.empty() && reserved_.empty(); }

    void addToStock(const Card& card) { stock.push_back(card); }
    // At a random place; its index.
    size_t insertIntoStock(const Card& card);
    // The front card leaves the stock to be turned, given its number when it has none.
    Card drawFront();
    void putOnWaste(const Card& card);
    // The front card leaves the stock without being turned (a countdown's penalty).
    Card takeStockFront();

    // The waste top is spent on an attachment: it leaves the game and cannot be undone.
    Card spendWasteTop();

    bool canUndo() const;
    // The waste top goes back; the cards it uncovered are covered again (returned, those now covered).
    Card undoTablePlay(std::vector<TableCard*>& coveredAgain);
    void returnToTable(const Card& card) { table.push_back(card); }
    Card undoDraw();

    // Numbers for cards that come into play without one.
    int getFieldNum(bool forReveal);
    std::vector<int> getFreeCardNums() const;
    std::vector<int> getBombCardNums() const;
    // The uncovered numbered suit cards that fit, shuffled by inserting each at a random place;
    // valid until the next call.
    const std::vector<TableCard*>& shuffledFreeCards(bool (*fits)(const TableCard&));
    // The fixed first draws of the teaching levels.
    int scriptedDrawNumber(int drawn) const;

    // What a turned-up card's random suit leans to: the suit the first free bottle wants (more with
    // each retry of the level) and the quest's suit while the welcome-back quests run. Each answers
    // -1 for no lean; unset, none.
    struct SuitHelp {
        std::function<int(const TableCard& bottle)> wantedSuitOf;
        std::function<int()> questSuit;
    };
    SuitHelp suitHelp;
    // The suit of a card turned up without one: random, then leant as SuitHelp says.
    int revealSuit() const;

    // Element 0 of the stock is the next card drawn; the last waste card is the top.
    std::vector<Card> stock;
    const std::vector<Card>& waste() const { return waste_; }
    std::vector<Card> table;
    std::vector<Card> playable;
    TableDifficulty difficulty;

    int currentLevel = 1;
    int deskIndex = 0;
    int keysLeft = 0;
    int combo = 0;
    int tableMoves = 0;
    float idleTime = 0.0f;

private:
    // Fills turnedUp_; the cards whose covers lost the id are added to `uncoveredFrom`.
    const std::vector<TableCard*>& reveal(int leavingId, std::vector<std::weak_ptr<TableCard>>& uncoveredFrom);
    // A waste card with an empty undo record.
    void pushWaste(const Card& card);
    void popUndoRecord();
    void eraseFromTable(const TableCard* card);
    // A card of this id lies on the table or is on its way off it.
    bool holdsId(int id) const;

    std::vector<Card> waste_;
    std::vector<Card> reserved_;
    // One record a waste card: the cards whose covers lost its id when it left the table. The
    // records lie one after another in undoCards_, the one of waste card k from undoStarts_[k].
    std::vector<std::weak_ptr<TableCard>> undoCards_;
    std::vector<size_t> undoStarts_;
    // The waste's size when the current desk was dealt: a move of an earlier desk is not taken back,
    // as its card would go back among the new desk's cards, under them and out of reach.
    size_t deskWasteStart_ = 0;
    // The free and bomb numbers a field number is chosen from, kept for their room.
    std::vector<int> freeNums_, bombNums_;
    // The uncovered cards of a removal that keeps no undo record, kept for their room.
    std::vector<std::weak_ptr<TableCard>> unrecorded_;
    // The cards the last reveal turned up and the last shuffled free cards, kept for their room.
    std::vector<TableCard*> turnedUp_, shuffled_;
};

}  // namespace peaks::cardgame
