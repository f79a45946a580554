/*
 * Shows one lesson of the run game and keeps the progress of all three in the key-value store. The
 * caller sets the shared type first and then creates the screen, which picks its layout and finger
 * movement from it. Counters and flags change through the static methods; refresh reads them
 * again, lights the marks and closes the screen once the lesson is learnt.
 */
#include "minigames/rungame/LayerRunGuide.h"

#include <string>

#include "core/GameClock.h"
#include "core/GameState.h"
#include "core/KeyValue.h"
#include "core/StringPool.h"
#include "engine/actions/ActionInterval.h"
#include "names/KeyNames.h"
#include "names/PoolNames.h"

namespace peaks::rungame {

namespace {
struct GuideType {
    int value = LayerRunGuide::kTap;
};
constexpr int kOpenTo = 20, kMarks = 3;
}  // namespace

int& LayerRunGuide::type() { return gameState<GuideType>().value; }
int LayerRunGuide::tapCount() { return getIntValue(keys::run_tap_count, 0); }
// Strictly more than two, so the third tap completes the lesson.
bool LayerRunGuide::isTapDone() { return tapCount() > kLessonCount; }
void LayerRunGuide::addTapCount(int n) { setIntValue(keys::run_tap_count, tapCount() + n); }
bool LayerRunGuide::isSwipeDone() { return getIntValue(keys::run_guide_swip, 0) != 0; }

void LayerRunGuide::setSwipeDone() {
    setIntValue(keys::run_guide_swip, 1);
    // The time is stored along with the flag because shouldShowHoldGuide measures its pause from
    // it.
    setTimeValue(keys::swip_finish_time, static_cast<long long>(getNowSecs()));
}

int LayerRunGuide::holdCount() { return getIntValue(keys::run_hold_count, 0); }
bool LayerRunGuide::isHoldDone() { return holdCount() > kLessonCount; }
void LayerRunGuide::addHoldCount(int n) { setIntValue(keys::run_hold_count, holdCount() + n); }

bool LayerRunGuide::shouldShowHoldGuide() {
    // A time of 0 means no end of the swipe lesson was stored, and the hold lesson then stays
    // away. Both times are whole seconds, so with an end at 100 the lesson is due from 102, not
    // 101.
    const long long ended = getTimeValue(keys::swip_finish_time, 0);
    return isTapDone() && isSwipeDone() && ended != 0 && !isHoldDone() &&
           static_cast<long long>(getNowSecs()) - ended > 1;
}

bool LayerRunGuide::init() {
    if (!ui::Screen::init()) return false;
    // A copy, so that a later change of the shared type does not alter a screen already open.
    lesson_ = type();
    const PoolSlot file = lesson_ == kSwipe ? pool::layout_3216_csb : lesson_ == kHold ? pool::layout_3218_csb
                                                                                        : pool::layout_3211_csb;
    if (!loadLayout(file)) return false;
    layout_.play(0, kOpenTo);
    showGesture();
    return true;
}

// The finger acts the lesson out: it taps, presses and holds, or slides down.
void LayerRunGuide::showGesture() {
    engine::Node* panel = child({pool::panel_frame});
    engine::Node* finger = panel != nullptr ? panel->getChildByName("finger") : nullptr;
    if (finger == nullptr) return;
    engine::ActionInterval* gesture = nullptr;
    // The loop runs forever, so each round must end where it began: the swipe goes down 90 and
    // jumps back 90, and the press returns to scale 1. A tap round takes 0.8 seconds and a hold
    // round 1.6.
    if (lesson_ == kSwipe)
        gesture = engine::Sequence::create(engine::MoveBy::create(0.6f, {0, -90}), engine::DelayTime::create(0.3f),
                                           engine::MoveBy::create(0.01f, {0, 90}));
    else
        gesture = engine::Sequence::create(engine::ScaleTo::create(0.15f, 0.85f),
                                           engine::DelayTime::create(lesson_ == kHold ? 0.9f : 0.1f),
                                           engine::ScaleTo::create(0.15f, 1), engine::DelayTime::create(0.4f));
    finger->runAction(engine::RepeatForever::create(gesture));
}

void LayerRunGuide::refresh() {
    // A screen already closing ignores further refreshes, so it is not closed twice.
    if (isClosing()) return;
    bool learnt = false;
    if (lesson_ == kSwipe) {
        learnt = isSwipeDone();
    } else {
        const int count = lesson_ == kHold ? holdCount() : tapCount();
        for (int i = 1; i <= kMarks; ++i) {
            const std::string name = getPoolString(pool::node_3214x) + std::to_string(i);
            engine::Node* mark = child({pool::panel_frame});
            mark = mark != nullptr ? mark->getChildByName(name) : nullptr;
            // Mark i lights once the count reaches i: a count of 2 lights the first two, and the
            // third both lights the last mark and ends the lesson.
            if (engine::Node* lit = mark != nullptr ? poolChild(mark, pool::icon) : nullptr) lit->setVisible(count > i - 1);
        }
        learnt = count > kLessonCount;
    }
    if (learnt) close();
}

}  // namespace peaks::rungame
