#pragma once
#include <cstddef>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/base/Ref.h"

namespace peaks::cardgame {

class NodeCard;
struct CardKind;

// The card nodes of the tables, kept across levels and dealt into again, so a level change makes
// and ends no card node. A table takes its cards here and lends them back when it goes; in the
// idle frames after, each returned card is brought back to the state of a new card of its kind
// (its tree matched against a new card kept as the kind's pattern: look, actions, listeners and
// C++ fields) and dealt again only when a dump of it then reads exactly as the pattern's. One that
// does not (a piece lost in play, a node of a class that runs itself) is let go a few a frame,
// and new cards are made ahead in those frames for the kinds the next table wants. Owned by the
// engine: an engine reset empties it.
class CardPool {
public:
    static CardPool& get();
    // The engine's pool if it has one (a table ending in an engine reset must not make a new one).
    static CardPool* existing();
    CardPool();
    ~CardPool();
    CardPool(const CardPool&) = delete;
    CardPool& operator=(const CardPool&) = delete;

    // A card of the kind (null: plain) as a new one stands before it is dealt, its layout
    // loaded, lent to `owner`: one kept ready, or one made now when none is. With no owner, a
    // new one that is not the pool's.
    NodeCard* take(const CardKind* kind, const void* owner);
    // The cards lent to `owner` come back once nobody else holds them.
    void giveBack(const void* owner);
    // One card its owner took off for good (a restart's old deal) comes back the same way.
    void giveBackCard(const NodeCard* card);
    // The next table is expected to take `count` cards of the kind: made ahead in idle frames.
    void expect(const CardKind* kind, size_t count);
    // What `owner` took, per kind, becomes what the pool keeps ready for the next table.
    void expectLike(const void* owner);
    // `owner` plays no more (its level is won): its frames are idle, free for the pool's work.
    void idleFrom(const void* owner);
    // A table still in play holds cards: the pool then only lets go of retired cards.
    bool isBusy() const;

    // One piece of idle work (a returned card reset or let go, a card made ahead); false when
    // there was none. A few run each frame by themselves while no table is in play, except in
    // the frames that take or give back cards and those just after a table's play ended.
    bool step();

    size_t readyCount(const CardKind* kind) const;
    size_t lentCount() const { return lent_.size(); }
    size_t returnedCount() const { return returned_.size(); }
    size_t retiredCount() const { return retired_.size(); }
    // Returned cards dealt again after a reset, and those let go instead, so far.
    size_t reusedCount() const { return reused_; }
    size_t refusedCount() const { return refused_; }

    // A new card of the kind as it stands before it is dealt (nothing lent, nothing kept).
    static NodeCard* makeNew(const CardKind* kind);
    // The dump a reset card must read: its tree (engine::dumpTree) and its C++ fields.
    static std::string dumpCard(const NodeCard& card);
    // Brings `card` back to the state of `fresh`, a new card of its kind; true when it then
    // dumps exactly as `fresh`.
    static bool restore(NodeCard& card, const NodeCard& fresh);

private:
    struct Pattern {
        engine::RefPtr<NodeCard> card;
        std::string dump;
        bool restorable = false;
    };
    struct Lent {
        engine::RefPtr<NodeCard> card;
        const void* owner;
    };
    const Pattern* patternOf(const CardKind* kind);
    bool resetOne();
    void trimReturned();
    bool makeAhead();
    void onFrame();

    std::unordered_map<const CardKind*, std::vector<engine::RefPtr<NodeCard>>> ready_;
    std::unordered_map<const CardKind*, size_t> wanted_;
    std::unordered_map<const CardKind*, Pattern> patterns_;
    std::vector<Lent> lent_;
    std::unordered_set<const void*> idle_;
    std::vector<engine::RefPtr<NodeCard>> returned_;
    std::vector<engine::RefPtr<NodeCard>> retired_;
    size_t reused_ = 0, refused_ = 0;
    int quietFrames_ = 0;
    bool scheduled_ = false;
};

}  // namespace peaks::cardgame
