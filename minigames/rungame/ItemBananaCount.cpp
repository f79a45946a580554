/*
 * Keeps the banana balance in the key-value store and shows it on a counter. Changes go through
 * addCount, which stores the new balance and then posts a notice; bound counters answer it by
 * reading the balance again, so several can be on screen and agree. The flight of bananas is
 * decoration on top of a payment already made.
 */
#include "minigames/rungame/ItemBananaCount.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <string>

#include "core/KeyValue.h"
#include "core/LabelText.h"
#include "core/Notices.h"
#include "core/PoolNodes.h"
#include "core/Random.h"
#include "core/Sound.h"
#include "core/ui/LoadedLayout.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/NotificationCenter.h"
#include "names/KeyNames.h"
#include "names/NoticeNames.h"
#include "names/PoolNames.h"
#include "names/SoundNames.h"

namespace peaks::rungame {

namespace {
// A control point on the flight's side, a random share of its length away.
engine::Vec2 curvePoint(const engine::Vec2& start, const engine::Vec2& end) {
    const engine::Vec2 d = end - start;
    const float p = std::atan2(d.y, d.x) + static_cast<float>(M_PI) / 2;
    const float len = std::sqrt(d.x * d.x + d.y * d.y);
    const float sx = 0.3f + 0.1f * static_cast<float>(randInt() % 5), sy = 0.3f + 0.1f * static_cast<float>(randInt() % 5);
    // For a flight of (100, 0) the side angle p is 90 degrees, so the point lies 50 along the way
    // and 15 to 35 to the side.
    return start + engine::Vec2((d.x + sx * len * std::cos(p)) / 2, (d.y + sy * len * std::sin(p)) / 2);
}
}  // namespace

// A negative stored value reads as 0.
int ItemBananaCount::count() { return std::max(0, getIntValue(keys::banana_count, 0)); }

void ItemBananaCount::addCount(int n) {
    // The sum is made in 64 bits so that a large payment stops at INT_MAX instead of overflowing.
    // A cost above the balance just ends at 0, so callers that spend must compare with count()
    // first.
    const long long next = static_cast<long long>(count()) + n;
    setIntValue(keys::banana_count, static_cast<int>(std::clamp(next, 0LL, static_cast<long long>(INT_MAX))));
    postNotice(notice::banana_count_change);
}

// The observer's callback holds this, so it must be gone before the node is.
ItemBananaCount::~ItemBananaCount() { engine::NotificationCenter::getInstance()->removeAllObservers(this); }

void ItemBananaCount::bindIconNode(engine::Node* placeholder, engine::Node* parent) {
    placeholder_ = placeholder;
    if (parent != nullptr) parent->addChild(this);
    text_ = textChild(placeholder);
    refreshView();
    observeNotice(this, notice::banana_count_change, [this] { refreshView(); });
}

void ItemBananaCount::refreshView() {
    if (text_ != nullptr) setLabelText(text_, std::to_string(count()));
}

void ItemBananaCount::addAnimation(engine::Node* node, const engine::Vec2& start, int amount) {
    // Paid before the early return below, so a missing node or counter costs only the flight and
    // never the bananas.
    addCount(amount);
    playEffect(sfx::browser_accessiblequickly_pro_terrific);
    if (node == nullptr || placeholder_ == nullptr || placeholder_->getParent() == nullptr) return;
    const engine::Vec2 from = node->convertToNodeSpace(start);
    // The counter's position is in its parent's space, so it goes through world space to reach the
    // space of node, where the pieces live.
    const engine::Vec2 end = node->convertToNodeSpace(placeholder_->getParent()->convertToWorldSpace(placeholder_->getPosition()));
    for (int i = 0; i < kPieces; ++i) {
        ui::LoadedLayout piece = ui::loadLayout(pool::hud_banana_wallet_csb);
        if (!piece) continue;
        engine::Node* n = piece.node;
        n->setPosition(from);
        n->setRotation(static_cast<float>(randInt() % 360));
        n->setVisible(false);
        node->addChild(n, 5);
        // Both control points are drawn anew for each piece, which spreads the paths though they
        // share start and end.
        engine::BezierConfig path{curvePoint(from, end), curvePoint(from, end), end};
        // Pieces start 0.04 seconds apart plus 0, 0.02 or 0.04 at random; the last one, i = 11,
        // leaves after 0.44 to 0.48.
        const float delay = static_cast<float>(randInt() % 3) * 0.02f + static_cast<float>(i) * 0.04f;
        // Only the first piece sounds on arrival, so the twelve landings do not pile up.
        const bool first = i == 0;
        n->runAction(engine::Sequence::create(engine::DelayTime::create(delay), engine::Show::create(),
                                              engine::BezierTo::create(kFlightSeconds, path),
                                              engine::CallFunc::create([first] {
                                                  if (first) playEffect(sfx::browser_accessiblequickly_nor_guess);
                                              }),
                                              engine::RemoveSelf::create()));
    }
}

}  // namespace peaks::rungame
