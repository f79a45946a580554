/*
 * Moves the map layout by the shared speed each frame until the finish comes near the right edge,
 * and picks which layout to load. The state outlives any one map node, so init resets it and
 * leaves the map standing; someone must call startMove afterwards. At the finish, update clears
 * canMove and sets isToPos, which tells this stop from a plain one.
 */
#include "minigames/rungame/LayerRunMap.h"

#include <algorithm>
#include <cmath>

#include "core/GameState.h"
#include "core/KeyValue.h"
#include "core/StringPool.h"
#include "core/ui/LoadedLayout.h"
#include "engine/director/Director.h"
#include "engine/sprites/Sprite.h"
#include "minigames/events/MiniGameEvent.h"
#include "names/KeyNames.h"
#include "names/PoolNames.h"

namespace peaks::rungame {

namespace {
constexpr int kMaxRestartMaps = 5, kLastCountedMap = 12;
const engine::Vec2 kFlagOffset{43, 0};
}  // namespace

LayerRunMap::State& LayerRunMap::state() { return gameState<State>(); }

int LayerRunMap::level() {
    auto& e = minigames::monkeyRun();
    // Each restart moves on one map, five at the most: level 3 after 7 restarts gives map 8, and
    // level 11 after 5 is held at 13.
    const int n = e.getLevel() + std::min(e.getRestartTimes(), kMaxRestartMaps);
    return std::clamp(n, 1, kMapCount);
}

void LayerRunMap::nextMapLevel() {
    const int n = getIntValue(keys::monkey_run_level, 1);
    // A stored 12 becomes 13, and 13 goes back to 1.
    setIntValue(keys::monkey_run_level, n > kLastCountedMap ? 1 : n + 1);
}

void LayerRunMap::slowDown() {
    state().isSlowDown = true;
    state().speed = kSlowSpeed;
}

void LayerRunMap::restoreSpeed() {
    state().isSlowDown = false;
    state().speed = kSpeed;
}

bool LayerRunMap::init() {
    if (!Node::init()) return false;
    State& s = state();
    s = State{};
    s.screenW = engine::Director::getInstance()->getVisibleSize().width;
    // The map layouts sit in consecutive pool slots, so map 3 is three slots after map_csb.
    ui::LoadedLayout layout = ui::loadLayout(PoolSlot{pool::map_csb.index + level()});
    if (!layout) return false;
    map_ = layout.node;
    map_->setPosition(0, 0);
    addChild(map_);
    finish_ = map_->getChildByName(getPoolString(pool::finish));
    if (finish_ != nullptr) {
        // The finish node only marks the place. The flag is added to the map beside it, so it
        // scrolls along.
        finish_->setVisible(false);
        if (auto* flag = engine::Sprite::createWithSpriteFrameName("tag/invention/flag.png")) {
            flag->setAnchorPoint(engine::Vec2(0.5f, 0));
            flag->setPosition(finish_->getPosition() + kFlagOffset);
            map_->addChild(flag);
        }
    }
    scheduleUpdate();
    return true;
}

void LayerRunMap::update(float dt) {
    State& s = state();
    if (!s.canMove || map_ == nullptr) return;
    const float finishX = finish_ != nullptr ? finish_->getPositionX() : 0;
    const float newX = map_->getPositionX() + s.speed * dt;
    // On a screen 1280 wide the map stops once the flag would pass below x 1080. That last step is
    // not applied, so the map rests where the frame before left it.
    if (newX + finishX < s.screenW - kStopMargin) {
        s.canMove = false;
        s.isToPos = true;
        s.progress = 1;
        return;
    }
    // A flag at the map's start would leave nothing to divide by.
    s.progress = finishX > 0 ? std::min(1.0f, std::abs(newX) / finishX) : 1;
    map_->setPositionX(newX);
}

}  // namespace peaks::rungame
