/*
 * Moves a point in straight legs, each aimed at a fresh random offset from the rest point; the
 * caller feeds the returned place back in.
 */
#include "cardgame/table/TableShake.h"

#include <algorithm>

#include "engine/base/RandomSource.h"

namespace peaks::cardgame {

void TableShake::start(const engine::Vec2& rest, int spread) {
    if (!active_) rest_ = rest;
    active_ = true;
    spread_ = std::max(spread, 1);
    // A full leg counts as elapsed, so the first step picks a target at once.
    elapsed_ = kLeg;
    to_ = rest_;
}

engine::Vec2 TableShake::step(const engine::Vec2& at, float dt) {
    if (!active_) return at;
    elapsed_ += dt;
    if (elapsed_ >= kLeg) {
        // Capped so a long frame lands on the target, not past it.
        elapsed_ = std::min(elapsed_ - kLeg, kLeg);
        from_ = at;
        const float half = static_cast<float>(spread_) / 2.0f;
        to_ = rest_ + engine::Vec2(static_cast<float>(engine::rand() % spread_) - half,
                                   static_cast<float>(engine::rand() % spread_) - half);
    }
    const float k = elapsed_ / kLeg;
    return from_ + (to_ - from_) * k;
}

}  // namespace peaks::cardgame
