/*
 * Keeps the wheel sale's progress in the user store, as an end time, two counters, a shown flag
 * and a *-joined list of marks, which static functions read and write on each call. A purchase
 * enters through grant and raises both the pending count and the sale's purchase count. A spin
 * works out from those two counts which purchase it uses, then draws, pays, lowers the pending
 * count and records the mark.
 */
#include "store/wheel/TreasureWheel.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/GameClock.h"
#include "core/GameItem.h"
#include "core/ItemCoinsCount.h"
#include "core/ItemManager.h"
#include "core/GameState.h"
#include "core/KeyValue.h"
#include "core/StringPool.h"
#include "core/TextFormat.h"
#include "engine/base/RandomSource.h"
#include "engine/scene/Node.h"
#include "engine/storage/UserDefault.h"
#include "eventkit/EventClock.h"
#include "names/KeyNames.h"
#include "names/PoolNames.h"
#include "store/wheel/LayerSaleTreasureWheel.h"
#include "store/wheel/TreasureWheelPopups.h"

namespace peaks::store {

namespace {

struct State {
    eventkit::EventClock clock{keys::treasure_wheel_endtime, TreasureWheel::kWindow};
};
eventkit::EventClock& clock() { return gameState<State>().clock; }
bool running() { return clock().isRunning(); }

// A field marks its segment when it is a number other than 0.
bool marksField(const std::string& field) {
    if (field.empty()) return false;
    char* end = nullptr;
    // strtol reports overflow through errno but never clears it, so an old value would spoil the
    // check. The end pointer rejects trailing text: "1" marks, "0" and "1x" do not.
    errno = 0;
    const long value = std::strtol(field.c_str(), &end, 10);
    return errno == 0 && end != nullptr && *end == '\0' && value != 0;
}

std::vector<std::string> markFields() {
    const std::string text =
        engine::UserDefault::getInstance()->getStringForKey(keys::treasure_wheel_elite.text, std::string());
    if (text.empty()) return {};
    return splitString(text, "*", false);
}

// One uniform pick among the segments that pass, so the draw is bounded whatever the marks say.
int drawAmong(bool wantMarked) {
    std::vector<int> candidates;
    for (int i = 0; i < TreasureWheel::kSegments; ++i)
        if (TreasureWheel::isMarked(i) == wantMarked) candidates.push_back(i);
    // With no candidate, as when an unmarked segment is wanted and all eight are marked, any
    // segment may come up. This also keeps the modulus below from being 0.
    if (candidates.empty()) return engine::rand() % TreasureWheel::kSegments;
    return candidates[engine::rand() % static_cast<int>(candidates.size())];
}

}  // namespace

int TreasureWheel::getLeftTime() { return clock().timeLeft(); }

void TreasureWheel::setEndTime(int end) { clock().setEndTime(end); }

// Both counters go to 0 together because spin subtracts one from the other to number a purchase.
// Emptying the marks leaves just segment 0 marked, and clearing the flag makes the popup due
// again.
void TreasureWheel::reset() {
    auto* store = engine::UserDefault::getInstance();
    store->setDoubleForKey(keys::treasure_wheel_endtime.text, static_cast<double>(getNowSecs()) + kWindow);
    setIntValue(keys::treasure_wheel_bought, 0);
    store->setStringForKey(keys::treasure_wheel_elite.text, std::string());
    setIntValue(keys::treasure_wheel_bought_times, 0);
    setIntValue(keys::treasure_wheel_canshow, 0);
}

bool TreasureWheel::shouldAutoShow() { return running() && getIntValue(keys::treasure_wheel_canshow, 0) == 0; }

void TreasureWheel::setShown() { setIntValue(keys::treasure_wheel_canshow, 1); }

int TreasureWheel::pendingSpins() {
    const int n = getIntValue(keys::treasure_wheel_bought, 0);
    return n > 0 ? n : 0;
}

int TreasureWheel::getBoughtTimes() {
    const int n = getIntValue(keys::treasure_wheel_bought_times, 0);
    return n > 0 ? n : 0;
}

void TreasureWheel::setBought() {
    addIntValue(keys::treasure_wheel_bought_times, 1, 0);
    // An edited count at the int cap stays there rather than overflowing.
    setIntValue(keys::treasure_wheel_bought, static_cast<int>(std::min<long long>(pendingSpins() + 1LL, INT_MAX)));
}

bool TreasureWheel::isMarked(int segment) {
    if (segment == 0) return true;
    if (segment < 0 || segment >= kSegments) return false;
    const std::vector<std::string> fields = markFields();
    return static_cast<size_t>(segment) < fields.size() && marksField(fields[segment]);
}

void TreasureWheel::markSegment(int segment) {
    if (segment < 0 || segment >= kSegments) return;
    const std::vector<std::string> fields = markFields();
    std::string joined;
    // Rewrites all eight fields, padding a short or empty text with "0": marking 3 in an empty
    // store gives "0*0*0*1*0*0*0*0". The other fields are copied as they stand.
    for (int i = 0; i < kSegments; ++i) {
        if (i > 0) joined += "*";
        if (i == segment) joined += "1";
        else joined += static_cast<size_t>(i) < fields.size() ? fields[i] : "0";
    }
    engine::UserDefault::getInstance()->setStringForKey(keys::treasure_wheel_elite.text, joined);
}

int TreasureWheel::countMarked() {
    int n = 0;
    for (int i = 0; i < kSegments; ++i) n += isMarked(i);
    return n;
}

// Segment 0 counts as marked, so the first three spins miss it while an unmarked segment remains.
// In a fresh sale they mark three more, and the 4th draws among four.
int TreasureWheel::drawBoosterSegment(int purchase) {
    if (purchase <= 3) return drawAmong(false);
    if (purchase == 4) return drawAmong(true);
    return engine::rand() % kSegments;
}

int TreasureWheel::coinsOf(int segment) {
    return segment >= 0 && segment < kSegments ? rewardCoinsCount[segment] : rewardCoinsCount[0];
}

int TreasureWheel::boostersOf(int segment) {
    if (segment < 0 || segment >= kSegments) return rewardBoosterCount[1];
    return isMarked(segment) ? kMarkedBoosters : rewardBoosterCount[segment];
}

bool TreasureWheel::spin(Spin& result) {
    const int pending = pendingSpins();
    if (pending == 0) return false;
    // The oldest pending purchase pays for this spin.
    const int purchase = std::max(1, getBoughtTimes() - pending + 1);
    result.boosterSegment = drawBoosterSegment(purchase);
    result.coinSegment = engine::rand() % kSegments;
    // The mark and the payout are read before markSegment runs; after it, a fresh win would count
    // as an old one and pay 100 instead of its table amount.
    result.newMark = !isMarked(result.boosterSegment);
    result.boosters = boostersOf(result.boosterSegment);
    result.coins = coinsOf(result.coinSegment);
    ItemManager::addCount(kItemFiveMoreCards, result.boosters);
    ItemCoinsCount::addCount(result.coins);
    setIntValue(keys::treasure_wheel_bought, pending - 1);
    if (result.newMark) markSegment(result.boosterSegment);
    return true;
}

void TreasureWheel::grant(engine::Node* scene) {
    // Counted before the scene is looked at, so a grant without a scene still adds its spin and an
    // open wheel redraws with the new count.
    setBought();
    if (scene == nullptr) return;
    if (auto* wheel = dynamic_cast<LayerSaleTreasureWheel*>(scene->getChildByName(LayerSaleTreasureWheel::nodeName())))
        wheel->refreshView();
    if (engine::Node* leave = scene->getChildByName(getPoolString(pool::treasure_wheel_leave_layer))) leave->removeFromParent();
    if (auto* prompt =
            dynamic_cast<LayerSaleTreasureWheelLeaveRewards*>(scene->getChildByName(getPoolString(pool::treasure_wheel_leave_rewards_layer))))
        prompt->hide();
}

}  // namespace peaks::store
