/*
 * Drives the level quest widget on a layout placeholder: it redraws from LevelQuest once a second
 * and, when the home is bound with fresh points, replays how they were counted. bindIconNode finds
 * the nodes, copies the store into view_, then takes the list of steps and starts the flying dots.
 * The first dot to land opens the bubble and starts playStep, which walks steps_ one short delay
 * at a time. While countingUp_ is set, playStep owns view_ and refreshView just draws it; the end
 * of the walk clears the flag and the store is read again.
 */
#include "home/widgets/ItemLevelQuest.h"

#include <string>

#include "core/Geometry.h"
#include "core/ItemManager.h"
#include "core/LabelText.h"
#include "core/PoolNodes.h"
#include "core/Sound.h"
#include "core/StringPool.h"
#include "core/TextFormat.h"
#include "core/ui/Delay.h"
#include "core/ui/LoadedLayout.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/layout/CSLoader.h"
#include "engine/sprites/Sprite.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "home/quest/LayerQuestReward.h"
#include "names/PoolNames.h"
#include "names/SoundNames.h"

namespace peaks::home {

using cardgame::LevelQuest;

namespace {
constexpr const char* kTickKey = "level_quest_tick";
constexpr const char* kRewardIconName = "item";
// The suit type is added to this row, so type 2 shows row 121.
constexpr int kDescriptionRow = 119;
constexpr int kFlyers = 15;
const engine::Vec2 kFlyStart(120, 43), kFlyEnd(0, 20);
constexpr float kFlyGap = 0.043f, kFlySeconds = 1.0f;
constexpr float kCountGap = 0.02f, kJumpGap = 0.01f, kCountUpDelay = 0.26666668f, kCloseDelay = 2.9f;
constexpr int kOpenFrom = 0, kOpenTo = 15, kCloseFrom = 35, kCloseTo = 50;

// Prefix "match" with type 2 gives "costume/match2.png".
std::string suitFrame(const char* prefix, int type) { return std::string("costume/") + prefix + std::to_string(type) + ".png"; }
}  // namespace

// The tick's callback holds this, so it must not outlive the widget.
ItemLevelQuest::~ItemLevelQuest() { unschedule(kTickKey); }

// With a null placeholder or parent nothing is bound and no tick starts. Bind a widget once:
// suits_ is appended to and not cleared, and the node can have just one parent.
void ItemLevelQuest::bindIconNode(engine::Node* placeholder, engine::Node* parent) {
    if (placeholder == nullptr || parent == nullptr) return;
    place_ = placeholder;
    placeholder->setVisible(LevelQuest::shouldAutoShow());
    if (auto* timeline = engine::CSLoader::createTimeline(getPoolString(pool::quest_csb))) {
        placeholder->runAction(timeline);
        timeline->gotoFrameAndPause(0);
        timeline_ = timeline;
    }
    parent->addChild(this, 0, getPoolString(pool::quest_widget));
    button_ = poolChild(placeholder, pool::touch_button);
    bubble_ = poolChild(button_, pool::tip);
    rewardHolder_ = poolChild(bubble_, pool::quest_reward_holder);
    description_ = textChild(bubble_);
    time_ = textChild(poolChild(button_, pool::countdown_b));
    pointsLabel_ = dynamic_cast<engine::ui::Text*>(poolChild(button_, pool::quest_points_label));
    engine::Node* progress = poolChild(bubble_, pool::quest_progress);
    bar_ = dynamic_cast<engine::ui::LoadingBar*>(poolChild(progress, pool::loading_bar));
    progressLabel_ = textChild(progress);
    // The button and the bubble each carry a pair of suit pictures, so up to four sprites follow
    // the quest's type.
    for (engine::Node* holder : {button_, bubble_}) {
        engine::Node* suits = poolChild(holder, pool::quest_suits);
        for (PoolSlot slot : {pool::quest_suit_first, pool::quest_suit_second})
            if (engine::Node* suit = poolChild(suits, slot)) suits_.push_back(suit);
    }
    if (auto* widget = dynamic_cast<engine::ui::Widget*>(button_)) {
        widget->addTouchEventListener([this](engine::Ref*, engine::ui::Widget::TouchEventType type) {
            if (type == engine::ui::Widget::TouchEventType::ENDED) onButtonTouch();
        });
    }
    bubbleShown_ = false;
    const int points = LevelQuest::state().tempCount;
    if (pointsLabel_ != nullptr) {
        pointsLabel_->setString(std::to_string(points));
        pointsLabel_->setVisible(false);
    }

    // The store must be read before countUp below banks the points: view_ then holds the quest as
    // it stood without them, which is where the replay starts.
    LevelQuest::onHomeBind();
    readStore();
    refreshView();
    schedule([this](float) { refreshView(); }, 1.0f, kTickKey);
    if (points < 1) return;
    // Banked at once; the fly-in and the count-up only show it.
    steps_ = LevelQuest::countUp();
    // Set after the first refresh has drawn the old state. From here the tick no longer copies the
    // store, which is already ahead of what the bar shows.
    countingUp_ = true;
    playPointsLabel(points);
    flyPointsIn();
}

// A negative type becomes 0, because the type goes into text rows and picture names.
void ItemLevelQuest::readStore() {
    view_.type = std::max(0, LevelQuest::type());
    view_.progress = LevelQuest::getProgress();
    view_.target = LevelQuest::getTarget();
    view_.reward = {LevelQuest::getRewardItem(), LevelQuest::getRewardCount()};
}

void ItemLevelQuest::refreshView() {
    // A target of 0 means there is no quest to draw, so the labels and the icon stay as they are.
    if (LevelQuest::getTarget() == 0) return;
    const int left = LevelQuest::secondsLeft();
    // During a count-up view_ keeps the values set by playStep; reading the store here would jump
    // the bar to its final state.
    if (!countingUp_) readStore();
    setLabelText(description_, kDescriptionRow + view_.type, 2);
    setLabelText(time_, formatDaysTime(std::max(0, left)));
    drawProgress();
    for (engine::Node* suit : suits_)
        if (auto* sprite = dynamic_cast<engine::Sprite*>(suit)) sprite->setSpriteFrame(suitFrame("poker_front", view_.type));
    if (rewardHolder_ == nullptr) return;
    // The icon is rebuilt only when the reward differs from the one last drawn, not on every tick.
    // iconReward_ is updated after an icon is really added, so a failed getNode is tried again at
    // the next refresh.
    if (iconReward_.item != view_.reward.item || iconReward_.count != view_.reward.count)
        rewardHolder_->removeChildByName(kRewardIconName);
    if (rewardHolder_->getChildByName(kRewardIconName) != nullptr) return;
    if (engine::Node* icon = ItemManager::getNode(view_.reward.item, view_.reward.count, 5, true)) {
        icon->setScale(0.39f);
        rewardHolder_->addChild(icon, 0, kRewardIconName);
        iconReward_ = view_.reward;
    }
}

// Multiplies in 64 bits so a large progress cannot overflow, then divides as integers: 7 of 20
// gives 35, 1 of 3 gives 33. A zero target leaves the bar alone and avoids the division.
void ItemLevelQuest::drawProgress() {
    setLabelText(progressLabel_, std::to_string(view_.progress) + "/" + std::to_string(view_.target));
    if (bar_ != nullptr && view_.target > 0)
        bar_->setPercent(static_cast<float>(static_cast<long long>(view_.progress) * 100 / view_.target));
}

// Waits 1 s, then shows "+points" and lifts it by 50 over 2 s. The fade takes the last 0.5 s of
// the lift (1.5 + 0.5 = 2), and the easing bends both together.
void ItemLevelQuest::playPointsLabel(int points) {
    if (pointsLabel_ == nullptr) return;
    pointsLabel_->setString("+" + std::to_string(points));
    auto* rise = engine::Spawn::create(
        engine::MoveBy::create(2.0f, engine::Vec2(0, 50)),
        engine::Sequence::create(engine::DelayTime::create(1.5f), engine::FadeOut::create(0.5f)));
    pointsLabel_->runAction(engine::Sequence::create(engine::DelayTime::create(1.0f), engine::Show::create(),
                                                     engine::EaseCubicOut::create(rise), engine::Hide::create()));
}

// Launches the dots in reverse: dot 14 leaves after 0.043 s and dot 0 after 15 * 0.043 = 0.645 s.
// Each flies for one second, so the highest index also lands first.
void ItemLevelQuest::flyPointsIn() {
    const std::string frame = suitFrame("match", view_.type);
    for (int i = 0; i < kFlyers; ++i) {
        // Without its picture a dot still carries the arrival, so the count-up always plays.
        auto* dot = engine::Sprite::createWithSpriteFrameName(frame);
        if (dot == nullptr) dot = engine::Sprite::create();
        dot->setVisible(false);
        dot->setPosition(kFlyStart);
        // Opacity runs from 25 for dot 0 to 16 * 14 + 25 = 249 for dot 14, so the brightest dot
        // leads and the rest trail off behind it. More than 15 dots would pass 255 and wrap in the
        // uint8_t.
        dot->setOpacity(static_cast<uint8_t>(16 * i + 25));
        place_->addChild(dot);
        engine::BezierConfig path;
        path.controlPoint1 = getCurvePoint(kFlyStart, kFlyEnd, 1, 0.3f);
        path.controlPoint2 = getCurvePoint(kFlyStart, kFlyEnd, 1, 0.7f);
        path.endPosition = kFlyEnd;
        // The arrival comes before RemoveSelf, and it calls back into this widget, which therefore
        // has to live as long as a dot is in flight.
        dot->runAction(engine::Sequence::create(engine::DelayTime::create((kFlyers - i) * kFlyGap), engine::Show::create(),
                                                engine::BezierTo::create(kFlySeconds, path),
                                                engine::CallFunc::create([this, i] { arrive(i); }),
                                                engine::RemoveSelf::create()));
    }
}

// The burst removes itself after the given time, which the callers match to the last frame at 60
// frames a second: 12 / 60 = 0.2 and 26 / 60 = 0.4333. A layout that fails to load is skipped
// without stopping the count-up.
void ItemLevelQuest::playBurst(PoolSlot layout, int lastFrame, float seconds) {
    ui::LoadedLayout burst = ui::loadLayout(layout);
    if (!burst) return;
    place_->addChild(burst.node);
    burst.play(0, lastFrame);
    burst.node->runAction(engine::Sequence::create(engine::DelayTime::create(seconds), engine::RemoveSelf::create()));
}

void ItemLevelQuest::arrive(int i) {
    playEffect(sfx::browser_accessiblequickly_mat_forward_only);
    playBurst(pool::arrivals_csb, 12, 0.2f);
    // The last index is the first dot to land, so the bubble opens while the others are still on
    // their way. This test also makes the count-up start once.
    if (i != kFlyers - 1) return;
    playBurst(pool::level_quest_csb, 26, 0.43333334f);
    if (timeline_ != nullptr) timeline_->gotoFrameAndPlay(kOpenFrom, kOpenTo, false);
    bubbleShown_ = true;
    ui::afterDelay(this, kCountUpDelay, [this] { playStep(0); });
}

// Shows step i and schedules i + 1, so a single chain of delays runs through steps_. An index past
// the end finishes the replay, which also covers an empty list.
void ItemLevelQuest::playStep(size_t i) {
    if (i >= steps_.size()) {
        // The flag must fall before refreshView, or the refresh would draw the last step again and
        // not the store.
        countingUp_ = false;
        refreshView();
        ui::afterDelay(this, kCloseDelay, [this] { hideBubble(); });
        return;
    }
    const LevelQuest::Step& step = steps_[i];
    view_.progress = step.progress;
    view_.target = step.target;
    drawProgress();
    if (step.kind == LevelQuest::Step::Count) {
        ui::afterDelay(this, kCountGap, [this, i] { playStep(i + 1); });
        return;
    }
    // The reward is handed over before view_ moves on, so it flies from the holder that still
    // shows it. The bar then goes from, say, 20/20 to 0 of the next target, and refreshView swaps
    // the icon.
    rewardIntoPopup(step.reward, step.kind == LevelQuest::Step::Reached);
    view_.progress = 0;
    view_.target = step.nextTarget;
    view_.reward = step.nextReward;
    refreshView();
    ui::afterDelay(this, step.kind == LevelQuest::Step::Jump ? kJumpGap : kCountGap, [this, i] { playStep(i + 1); });
}

// The popup is shared through getOrCreate, so rewards of several steps can gather in it. A Jump
// step adds its reward without showing the popup; a Reached step shows it.
void ItemLevelQuest::rewardIntoPopup(const LevelQuest::Reward& reward, bool open) {
    LayerQuestReward* popup = LayerQuestReward::getOrCreate(getParent());
    if (popup == nullptr) return;
    const engine::Vec2 from = rewardHolder_ != nullptr ? rewardHolder_->convertToWorldSpace(engine::Vec2::ZERO)
                                                       : place_->convertToWorldSpace(engine::Vec2::ZERO);
    popup->addRewardItem(reward.item, reward.count, from);
    if (open) popup->show();
}

void ItemLevelQuest::showProgressBubble() {
    if (timeline_ != nullptr) timeline_->gotoFrameAndPlay(kOpenFrom, kOpenTo, false);
    bubbleShown_ = true;
    if (bubble_ == nullptr) return;
    // Drops an earlier closing timer, so a reopened bubble gets its full 3 s.
    bubble_->stopAllActions();
    bubble_->runAction(engine::Sequence::create(engine::DelayTime::create(3.0f),
                                                engine::CallFunc::create([this] { hideBubble(); })));
}

// Does nothing when the bubble is already closed, so a late timer cannot play the closing frames a
// second time.
void ItemLevelQuest::hideBubble() {
    if (!bubbleShown_) return;
    if (timeline_ != nullptr) timeline_->gotoFrameAndPlay(kCloseFrom, kCloseTo, false);
    bubbleShown_ = false;
}

void ItemLevelQuest::onButtonTouch() {
    playEffect(sfx::browser_accessiblequickly_rva_minkowski);
    if (!bubbleShown_) return showProgressBubble();
    // A tap that closes the bubble also cancels its pending 3 s timer, which could otherwise cut
    // short the next opening.
    if (bubble_ != nullptr) bubble_->stopAllActions();
    hideBubble();
}

}  // namespace peaks::home
