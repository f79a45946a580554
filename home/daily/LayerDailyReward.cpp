/*
 * Runs a seven-day reward series and the popup that pays it. Two stored integers, the day of the
 * last claim and its index in the series, decide what is due, and the static functions read them
 * without a popup. A claim is a chain of timed steps: rain falls, the claim is stored while the
 * plant grows, the rewards jump out and fly to the coin counter, and the last one closes the
 * popup. The steps share payingOut, which bars a second claim and the close button until then.
 */
#include "home/daily/LayerDailyReward.h"

#include <algorithm>
#include <string>

#include "core/GameClock.h"
#include "core/ItemCoinsCount.h"
#include "core/ItemManager.h"
#include "core/KeyValue.h"
#include "core/LabelText.h"
#include "core/Language.h"
#include "core/LevelProgress.h"
#include "core/Notices.h"
#include "core/PoolNodes.h"
#include "core/Sound.h"
#include "core/StringPool.h"
#include "core/GameState.h"
#include "core/ui/Delay.h"
#include "core/Utils.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/NotificationCenter.h"
#include "engine/base/RandomSource.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "home/SceneHome.h"
#include "home/Skeletons.h"
#include "names/KeyNames.h"
#include "names/NoticeNames.h"
#include "names/PoolNames.h"
#include "names/SoundNames.h"

namespace peaks::home {

namespace {

constexpr int kTitleId = 104, kTipDueId = 105, kClaimId = 106, kTipClaimedId = 107, kDayLabelId = 108;
// Seven claims make eight stages: one before the first claim and one after each.
constexpr int kStages = 8;
constexpr float kGrowSeconds = 1.8333f, kRainSeconds = 2.2f;
constexpr float kCoinTargetShift = 84;
constexpr uint8_t kDailyDimAlpha = 200, kPayoutDimAlpha = 170;

// Kept in the shared game state, so that it outlives the popup and shouldAutoShow can read it
// before one exists.
struct DailyState {
    bool hasShow = false;
};

// The plant's resting animation of each stage and the growth from stage i + 1 to i + 2.
constexpr const char* kIdleNames[kStages] = {"plant1", "plant2", "plant3", "plant4", "plant5", "plant6", "plant7", "plant8"};
constexpr const char* kGrowNames[kStages - 1] = {"plant1_2", "plant2_3", "plant3_4", "plant4_5", "plant5_6", "plant6_7", "plant7_8"};

}  // namespace

// With day 99 and index 2 stored, day 100 gives 3, day 99 gives 2, and day 102 gives 0. Index 6
// wraps to 0 on the next day. A broken series also resets the stored index, so a plain query can
// write; the stored day stays as it was.
int LayerDailyReward::getDayIndex() {
    const int today = getDayOfYear();
    const int day = getIntValue(keys::daily_time_day, -1);
    const int index = getIntValue(keys::daily_time_index, -1);
    // A stored index out of the series is a broken series too.
    if (day != -1 && index >= 0 && index < kDays) {
        if (today == day + 1) return (index + 1) % kDays;
        if (today == day) return index;
    }
    setIntValue(keys::daily_time_index, 0);
    return 0;
}

// The index must be written before the day, because getDayIndex works from the old day: with day
// 99 and index 2 stored, it returns 3 on day 100. Were the day written first, it would take today
// as claimed and return 2 again. A second call on the same day changes nothing.
void LayerDailyReward::saveDaily() {
    setIntValue(keys::daily_time_index, getDayIndex());
    setIntValue(keys::daily_time_day, getDayOfYear());
}

// With nothing stored the day reads as -1, which matches no day of the year.
bool LayerDailyReward::isClaimedToday() { return getDayOfYear() == getIntValue(keys::daily_time_day, -1); }

// The flag is set by init, so a popup opened in some other way also uses up the automatic showing.
// Level 5 is the first that passes.
bool LayerDailyReward::shouldAutoShow() {
    if (gameState<DailyState>().hasShow) return false;
    return !isClaimedToday() && currentLevel() > 4;
}

bool LayerDailyReward::init() {
    if (!ui::PopupScreen::init() || !openPopup(pool::daily_reward_csb, 30)) return false;
    playEffect(sfx::browser_accessiblequickly_fil_personal);
    // This popup dims more than the others.
    if (engine::Node* dim = child({pool::dim_holder}))
        for (engine::Node* layer : dim->getChildren())
            if (auto* colour = dynamic_cast<engine::LayerColor*>(layer)) colour->setOpacity(kDailyDimAlpha);
    engine::Node* panel = child({pool::panel_frame});
    // The steps started by claim run on this popup and its children, so leaving early would cut
    // off the payout.
    closeButton = onButton({pool::close_button}, [this] {
        if (payingOut) return;
        closeLayer();
    });
    // The frame grows by the margin on both sides, hence twice the shift.
    if (isWideScreen()) {
        if (engine::Node* frame = child({pool::node_484x}))
            frame->setContentSize({frame->getContentSize().width + 2 * kWideShift, frame->getContentSize().height});
    }
    claimButton = onButton(panel, {pool::node_489x}, [this] { claim(); });
    engine::Node* row = child(panel, {pool::node_490x});
    for (int i = 0; i < kDays; ++i) {
        // Slot i is the child whose name ends in i + 1, so slots_[0] is day 1. A slot that isn't
        // found stays null and refreshView skips it.
        slots_[i] = row != nullptr ? row->getChildByName(getPoolString(pool::node_491_) + std::to_string(i + 1)) : nullptr;
        auto* label = dynamic_cast<engine::ui::Text*>(poolChild(poolChild(slots_[i], pool::node_497x), pool::node_498x));
        dayLabels_[i] = label;
    }
    engine::Node* stage = child({pool::node_485x});
    plantHolder_ = poolChild(stage, pool::stage_);
    tip_ = poolChild(stage, pool::node_488x);
    if (plantHolder_ != nullptr) {
        plant_ = createSkeleton("the_second/the_from/daily_flower.skel", "the_second/the_from/daily_flower.atlas");
        if (plant_ != nullptr) {
            // The growing plant takes the still picture's place.
            if (engine::Node* still = plantHolder_->getChildByName("plant")) still->setVisible(false);
            plant_->setTimeScale(1.0f);
            plantHolder_->addChild(plant_);
        }
    }
    auto& random = engine::RandomSource::get();
    // Drawn once for each popup, so the kind shown and the kind paid agree. A non-negative draw
    // gives 3 or 4, and both items may be of the same kind.
    itemKinds_ = {random.next() % 2 + 3, random.next() % 2 + 3};
    gameState<DailyState>().hasShow = true;
    observeNotice(this, notice::update_language, [this] { refreshView(); });
    return true;
}

// The language callback captures this, so it must not outlive the popup.
LayerDailyReward::~LayerDailyReward() { engine::NotificationCenter::getInstance()->removeAllObservers(this); }

void LayerDailyReward::refreshView() {
    engine::Node* title = child({pool::title_picture});
    setLabelText(textChild(title), kTitleId);
    setLabelText(textChild(claimButton), kClaimId);
    for (int i = 0; i < kDays; ++i) setLabelText(dayLabels_[i], getStringById(kDayLabelId) + " " + std::to_string(i + 1));
    const int index = getDayIndex();
    const bool claimed = isClaimedToday();
    for (int i = 0; i < kDays; ++i) {
        engine::Node* slot = slots_[i];
        if (slot == nullptr) continue;
        // With index 3 unclaimed, slots 0 to 2 carry the done marks, slot 3 the marks of the due
        // day, and slots 4 to 6 just level_label. Once claimed, slot 3 gets the done marks too but
        // keeps labels_under.
        const bool before = i < index, today = i == index, after = i > index;
        auto mark = [slot](PoolSlot name, bool on) {
            if (engine::Node* node = poolChild(slot, name)) node->setVisible(on);
        };
        mark(pool::labels_under, today);
        mark(pool::node_496x, before || (today && claimed));
        mark(pool::done_mark, before || (today && claimed));
        mark(pool::level_label, before || (today && claimed) || after);
        mark(pool::node_494x, today && !claimed);
    }
    // During the payout the day already counts as claimed, so payingOut has to keep the button
    // hidden.
    if (closeButton != nullptr) closeButton->setVisible(claimed && !payingOut);
    if (claimButton != nullptr) claimButton->setVisible(!claimed);
    // The stage is the number of claims made: index 3 rests at plant4 before the claim and at
    // plant5 after it, and a claimed seventh day at plant8.
    restPlant(claimed ? index + 1 : index);
    setLabelText(textChild(tip_), claimed ? kTipClaimedId : kTipDueId, 3);
}

void LayerDailyReward::restPlant(int stage) {
    if (plant_ != nullptr) plant_->setAnimation(0, kIdleNames[std::clamp(stage, 0, kStages - 1)], true);
}

void LayerDailyReward::claim() {
    // The claim is not stored until the rain ends, so isClaimedToday alone would let a second tap
    // through for 2.2 seconds.
    if (payingOut || isClaimedToday()) return;
    payingOut = true;
    playEffect(sfx::browser_accessiblequickly_rva_minkowski);
    // Captured by value, so both delayed steps work from the same stage even if the date changes
    // in between.
    const int m = getDayIndex();
    if (closeButton != nullptr) closeButton->setVisible(false);
    if (claimButton != nullptr) {
        claimButton->setEnabled(false);
        claimButton->runAction(engine::ScaleTo::create(0.5f, 0));
    }
    if (tip_ != nullptr)
        tip_->runAction(engine::Sequence::create(engine::DelayTime::create(0.3f), engine::ScaleTo::create(0.2f, 0)));
    layout_.play(120, 247);
    if (plantHolder_ != nullptr) {
        if (auto* rain = createSkeleton("the_second/the_globe/rainning.skel", "the_second/the_globe/rainning.atlas")) {
            rain->setAnimation(0, "animation", true);
            // The name is how the delayed step finds the rain again to remove it.
            plantHolder_->addChild(rain, 1, "saRain");
        }
    }
    playEffect(sfx::browser_accessiblequickly_sin_generic);
    ui::afterDelay(this, kRainSeconds, [this, m] {
        if (plantHolder_ != nullptr) plantHolder_->removeChildByName("saRain");
        // With m at 3 this plays plant4_5, leading from the stage shown so far to the one
        // restPlant(4) holds afterwards. It doesn't loop, so a resting animation has to follow.
        if (plant_ != nullptr) plant_->setAnimation(0, kGrowNames[std::clamp(m, 0, kStages - 2)], false);
        // Stored before the rewards are paid: if the popup goes away after this, the day can't be
        // claimed a second time.
        saveDaily();
        setLabelText(textChild(tip_), kTipClaimedId, 3);
        // The tip was shrunk to nothing by claim and grows back here with its new text. The end of
        // this sequence starts the payout, 1.2 seconds after the claim is stored, while the plant
        // is still growing.
        if (tip_ != nullptr)
            tip_->runAction(engine::Sequence::create(engine::DelayTime::create(1.0f), engine::ScaleTo::create(0.2f, 1),
                                                     engine::CallFunc::create([this] { showRewardItems(); })));
        ui::afterDelay(this, kGrowSeconds, [this, m] {
            restPlant(m + 1);
            if (claimButton != nullptr) claimButton->setEnabled(true);
        });
    });
}

// The icon's position is relative to its parent, so the parent converts it to world space. Without
// the home scene or its icon, the counter's own end position serves.
engine::Vec2 LayerDailyReward::coinTarget() const {
    if (SceneHome::instance != nullptr) {
        if (engine::Node* place = SceneHome::instance->iconPlace(HomeIcon::Coins))
            return place->getParent()->convertToWorldSpace(place->getPosition()) - engine::Vec2(kCoinTargetShift, 0);
    }
    return ItemCoinsCount::state().endPos;
}

void LayerDailyReward::showRewardItems() {
    // The claim is stored by now, so this gives the day just claimed and not the next one.
    const int index = getDayIndex();
    const float wide = isWideScreen() ? kWideShift : 0;
    if (auto* shade = engine::LayerColor::create(engine::Color4B(0, 0, 0, kPayoutDimAlpha))) {
        if (engine::Node* dim = child({pool::dim_holder})) shade->setContentSize(dim->getContentSize());
        shade->setPositionX(-wide);
        addChild(shade, 1);
    }
    const engine::Vec2 start(390 + wide, 360);
    // The row is centred on x 640: coins alone stand at 640, with one item at 540 and 740, with
    // two at 490, 640 and 790.
    const float coinX = index <= 2 ? 640 : index <= 5 ? 540 : 490;
    const float firstX = index <= 5 ? 740 : 640;
    // Flights belong to the scene: this popup leaves before they land.
    engine::Node* flights = getParent() != nullptr ? getParent() : this;
    const engine::Vec2 end = coinTarget();

    // Shows one reward: after its delay it jumps to x within a second, rests for a second, runs
    // credit and shrinks away. Coins start at 0 seconds and items at 0.3 and 0.6, so the reward
    // flagged last also ends last and may close the popup.
    auto fly = [this, start](engine::Node* node, float delay, float x, std::function<void()> credit,
                                           bool last) {
        if (node == nullptr) return;
        node->setPosition(start);
        // A delayed reward stays hidden until its Show step, or it would wait in view at the start
        // point.
        node->setVisible(delay <= 0);
        addChild(node, 2);
        node->runAction(engine::Sequence::create(
            engine::DelayTime::create(delay), engine::Show::create(), engine::CallFunc::create([] {
                playEffect(sfx::browser_accessiblequickly_rel_lift);
            }),
            engine::JumpTo::create(1.0f, engine::Vec2(x, 360), 100, 1), engine::DelayTime::create(1.0f),
            engine::CallFunc::create([this, credit] {
                refreshView();
                credit();
            }),
            engine::DelayTime::create(0.3f), engine::ScaleTo::create(0.5f, 0), engine::CallFunc::create([this, last] {
                if (last) closeLayer();
            })));
    };
    const int coins = coinsOfDay(index);
    const int items = itemsOfDay(index);
    // On days without items the coins are the last reward, so they close the popup.
    fly(ItemManager::getItemEffectNode(kItemCoins, coins, 0, true), 0, coinX + wide,
        [this, coins, flights, end, coinX, wide] {
            ItemCoinsCount::showCoinsEffect(flights, convertToWorldSpace(engine::Vec2(coinX + wide, 360)), end, coins);
        },
        items == 0);
    for (int k = 0; k < items; ++k) {
        const int kind = itemKinds_[k];
        const float x = (k == 0 ? firstX : 790) + wide;
        fly(ItemManager::getItemEffectNode(kind, 1, 0, true), 0.3f * (k + 1), x,
            [this, kind, flights, end, x] {
                ItemManager::showItemEffect(kind, flights, convertToWorldSpace(engine::Vec2(x, 360)), end, 1, 1.0f);
                playEffect(sfx::browser_accessiblequickly_rel_lift);
            },
            k == items - 1);
    }
}

void LayerDailyReward::closeLayer() {
    // The close button and the last reward both lead here; the flag keeps the removal from being
    // scheduled twice.
    if (leaving_) return;
    leaving_ = true;
    layout_.play(483, 513);
    playEffect(sfx::browser_accessiblequickly_bol_cough);
    // The delay gives the closing animation time to play before the popup is removed.
    ui::afterDelay(this, 5.0f / 12.0f, [this] {
        postNotice(notice::check_show_layer);
        removeFromParent();
    });
}

}  // namespace peaks::home
