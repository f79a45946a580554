/*
 * Runs one timed sequence for three kinds of reward popup. initLook() opens the layout, starts the
 * chest and schedules showRewards(), which schedules flyRewards(), which removes the popup. The
 * subclasses only supply a Look and targetOf(), and store their rewards through storeReward().
 * Rewards have to be added before the show step fires, as showRewards() fills the slots just once.
 */
#include "home/rewards/RewardPopups.h"

#include <string>

#include "core/ItemCoinsCount.h"
#include "core/ItemManager.h"
#include "core/PoolNodes.h"
#include "core/Sound.h"
#include "core/StringPool.h"
#include "core/Utils.h"
#include "core/ui/Delay.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/layout/ActionTimeline.h"
#include "home/SceneHome.h"
#include "names/PoolNames.h"
#include "names/SoundNames.h"

namespace peaks::home {

namespace {
constexpr float kCoinTargetShift = 84, kFlightSeconds = 1.0f, kIconScale = 0.6f;
constexpr int kDreamDashItem = 18, kGoldStars = 19;
}  // namespace

bool RewardPopup::initLook(const Look& look) {
    // Copied before anything else: until then the capacity is 0 and storeReward() would drop every
    // reward.
    look_ = look;
    if (!ui::PopupScreen::init() || !openPopup(look.file, 30)) return false;
    playEffect(sfx::browser_accessiblequickly_fil_personal);
    panel_ = child({pool::panel_frame, pool::node_106x});
    if (engine::Node* chest = child(panel_, {look.chestNode})) {
        ui::LoadedLayout chestLook = ui::loadLayout(look.chestTimeline);
        if (chestLook.timeline) {
            chest->runAction(chestLook.timeline.get());
            chestLook.timeline->gotoFrameAndPlay(0, 105, false);
        }
        // The lambda keeps its own copy of the timeline handle, because chestLook is gone long
        // before the second part of the chest's animation starts.
        ui::afterDelay(this, 2.0833333f, [tl = chestLook.timeline] {
            if (tl) tl->gotoFrameAndPlay(200, 255, false);
        });
    }
    ui::afterDelay(this, 0.5f, [] { playEffect(sfx::browser_accessiblequickly_mum_brussels); });
    if (look.threeSounds) {
        ui::afterDelay(this, 0.96666667f, [] { playEffect(sfx::browser_accessiblequickly_mum_brussels); });
        ui::afterDelay(this, 1.5833333f, [] { playEffect(sfx::browser_accessiblequickly_mum_brussels); });
    }
    ui::afterDelay(this, kShowAt, [this] { showRewards(); });
    return true;
}

// With LayerChestReward1 (capacity 3, shown 1) the first reward is credited, the second and third
// are only stored, and a fourth is dropped. A Look's capacity must not exceed 3, the size of both
// arrays.
void RewardPopup::storeReward(const Item& item, const engine::Vec2& target) {
    if (rewardCount >= look_.capacity) return;
    items[rewardCount] = item;
    targets[rewardCount] = target;
    // Tested before the increment, so rewardCount is still the index of this entry.
    if (rewardCount < look_.shown) ItemManager::addCount(item.kind, item.count);
    ++rewardCount;
}

// The layout numbers its slots from firstSlot: entry 0 of LayerChestReward1 sits in slot 2, entry
// 2 of LayerReward3 in slot 3.
engine::Node* RewardPopup::slot(int i) const {
    return panel_ != nullptr ? panel_->getChildByName(getPoolString(pool::slot_) + std::to_string(look_.firstSlot + i))
                             : nullptr;
}

void RewardPopup::showRewards() {
    for (int i = 0; i < look_.shown && i < rewardCount; ++i) {
        engine::Node* holder = slot(i);
        engine::Node* glow = ItemManager::getItemGlowNode(items[i].kind, items[i].count, 8, false);
        if (holder != nullptr && glow != nullptr) holder->addChild(glow);
    }
    playEffect(sfx::browser_accessiblequickly_ame_nearly);
    if (engine::Node* effects = child(panel_, {pool::effect_holder})) {
        if (ui::LoadedLayout burst = ui::loadLayout(pool::burst_csb)) {
            effects->addChild(burst.node);
            burst.play(0, burst.timeline ? burst.timeline->getDuration() : 0);
            // The burst removes itself after two seconds, whether or not it has a timeline.
            burst.node->runAction(engine::Sequence::create(engine::DelayTime::create(2), engine::RemoveSelf::create()));
        }
    }
    layout_.play(30, 65);
    ui::afterDelay(this, kFlyAfter, [this] { flyRewards(); });
}

// Flies a fresh icon for each shown reward from its slot to targetOf(i). Start and end are world
// points, converted into the parent's space where the icon lives.
void RewardPopup::flyRewards() {
    engine::Node* parent = getParent();
    for (int i = 0; i < look_.shown && i < rewardCount && parent != nullptr; ++i) {
        engine::Node* holder = slot(i);
        // A missing slot does not cancel the flight; it starts from (640, 360) instead.
        const engine::Vec2 start = holder != nullptr ? holder->convertToWorldSpace(engine::Vec2::ZERO) : engine::Vec2(640, 360);
        const engine::Vec2 end = targetOf(i);
        // Only a picture: the reward was credited when it was added.
        if (engine::Node* icon = ItemManager::getNode(items[i].kind, items[i].count, 0, false)) {
            icon->setScale(kIconScale);
            icon->setPosition(parent->convertToNodeSpace(start));
            // Added to the parent, not to this popup: the popup goes after a third of a second,
            // while the flight takes a full second. Each icon therefore also removes itself.
            parent->addChild(icon, 100);
            const engine::Vec2 to = parent->convertToNodeSpace(end);
            engine::BezierConfig path{ItemManager::getCurvePoint(icon->getPosition(), to),
                                      ItemManager::getCurvePoint(icon->getPosition(), to), to};
            icon->runAction(engine::Sequence::create(engine::BezierTo::create(kFlightSeconds, path), engine::RemoveSelf::create()));
        }
        playEffect(sfx::browser_accessiblequickly_rel_lift);
        layout_.play(80, 100);
    }
    // Outside the loop, so a popup without rewards goes away too.
    runAction(engine::Sequence::create(engine::DelayTime::create(kRemoveAfter), engine::RemoveSelf::create()));
}

// The home counter is used only when this popup lies directly on the home scene; otherwise the end
// point kept by ItemCoinsCount serves.
engine::Vec2 RewardPopup::coinTarget() const {
    if (SceneHome::instance != nullptr && getParent() == SceneHome::instance) {
        if (engine::Node* place = SceneHome::instance->iconPlace(HomeIcon::Coins))
            return place->getParent()->convertToWorldSpace(place->getPosition()) - engine::Vec2(kCoinTargetShift, 0);
    }
    return ItemCoinsCount::state().endPos;
}

bool LayerChestReward1::init() {
    return initLook({pool::reward_popups_csb, pool::list_them_csb, pool::jigsaw_chest_csb, 3, 1, 2, false});
}

// No target is stored, because this class's targetOf() does not read the targets array.
void LayerChestReward1::addRewardItem(int item, int count) { storeReward({item, count}, {}); }

engine::Vec2 LayerChestReward1::targetOf(int) const {
    // One changed coordinate is enough to count as chosen: (-1, 300) is used as it stands.
    if (flyTarget.x != -1 || flyTarget.y != -1) return flyTarget;
    const float wide = isWideScreen() ? 160 : 0;
    // Only entry 0 is asked, as this popup shows a single reward. On a wide screen the dream dash
    // target becomes 1155 + 160 = 1315, the gold stars one 850 + 80 = 930.
    if (items[0].kind == kDreamDashItem) return {1155 + wide, 120};
    if (items[0].kind == kGoldStars) return {850.0f + (isWideScreen() ? 80.0f : 0.0f), 660};
    return {50, 560};
}

bool LayerChestReward2::init() {
    return initLook({pool::reward_popups_b_csb, pool::node_1258x, pool::reward_chest_b_csb, 2, 2, 1, true});
}

void LayerChestReward2::addRewardItem(int item, int count) { storeReward({item, count}, {}); }

engine::Vec2 LayerChestReward2::targetOf(int) const { return coinTarget(); }

bool LayerReward3::init() {
    return initLook({pool::reward_popups_c_csb, pool::list_them_csb, pool::jigsaw_chest_csb, 3, 3, 1, true});
}

void LayerReward3::addRewardItem(int item, int count, const engine::Vec2& target) { storeReward({item, count}, target); }

engine::Vec2 LayerReward3::targetOf(int i) const {
    const engine::Vec2 t = targets[i];
    // Either coordinate at -1000 selects the default, so a target cannot leave just one axis open.
    if (t.x == kDefaultTarget || t.y == kDefaultTarget) return coinTarget();
    return t;
}

}  // namespace peaks::home
