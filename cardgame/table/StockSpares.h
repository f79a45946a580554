#pragma once
#include <cstddef>
#include <vector>

#include "engine/base/Ref.h"

namespace engine {
class Sprite;
}

namespace peaks::cardgame {

class NodeCard;

// Cards the stock may be given during play (streak rewards, +5, add-cards inserts) and the glows a
// three-cards insert flies with, made while the scene is built so the frame a card comes in builds
// none. A spare lies off the scene, so it draws nothing and takes no tap, and it is exactly as
// freshly made until it is handed out.
class StockSpares {
public:
    enum Kind { kPlain, kWild, kKindCount };

    // Spares of an owner (a table) are the card pool's, lent to it; without one, its own.
    explicit StockSpares(const void* owner = nullptr);
    ~StockSpares();
    StockSpares(const StockSpares&) = delete;
    StockSpares& operator=(const StockSpares&) = delete;

    // A plain stock card with no number yet, origin stock, face down.
    static NodeCard* makePlain(const void* owner = nullptr);
    // A wild card as a booster makes it (origin table until the insert sets it).
    static NodeCard* makeWild(const void* owner = nullptr);

    // Makes one more spare of the kind while fewer than `wanted` wait: the new one, else null.
    NodeCard* prepareOne(Kind kind, size_t wanted);
    // A spare of the kind, autoreleased so the table's add keeps it; null when none is left.
    NodeCard* take(Kind kind);
    size_t count(Kind kind) const { return cards_[kind].size(); }

    // The glow that flies beside a card of a three-cards insert, named and clear as it starts.
    static engine::Sprite* makeGlow();
    // Makes glows until `wanted` wait; one handed out as a card is.
    void prepareGlows(size_t wanted);
    engine::Sprite* takeGlow();
    size_t glowCount() const { return glows_.size(); }

private:
    const void* owner_;
    std::vector<engine::RefPtr<NodeCard>> cards_[kKindCount];
    std::vector<engine::RefPtr<engine::Sprite>> glows_;
};

}  // namespace peaks::cardgame
