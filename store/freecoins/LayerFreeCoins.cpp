/*
 * Shows the free coins popup, the reward popup and the home icon over the state in FreeCoins. The
 * popup and the icon both refill the watches first and then draw from the count, the countdown and
 * whether a video is ready. Touching the watch button only requests a video;
 * FreeCoins::onVideoWatched() pays, opens the reward popup and makes an open free coins popup roll
 * again. It finds that popup by the pooled name the icon gave it, so both places must use the same
 * one.
 */
#include "store/freecoins/LayerFreeCoins.h"

#include <string>

#include "core/ItemCoinsCount.h"
#include "core/ItemManager.h"
#include "core/LabelText.h"
#include "core/Language.h"
#include "core/LayerNoticePopup.h"
#include "core/LevelProgress.h"
#include "core/NodeVideoBridge.h"
#include "core/Sound.h"
#include "core/StringPool.h"
#include "core/TextFormat.h"
#include "core/ui/Delay.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/ui/Text.h"
#include "names/PoolNames.h"
#include "store/StoreNames.h"
#include "eventkit/PaperIcons.h"

namespace peaks::store {

using eventkit::paperGlowIcon;
using eventkit::paperItemIcon;

namespace {
constexpr int kTitle = 22, kWatch = 23, kNotReady = 24, kBody = 25, kRewardTitle = 26, kRewardText = 27;
constexpr int kNoVideoTitle = 46, kNoVideoText = 47, kNoVideoButton = 48;
constexpr const char* kNoVideoLayout = "browser_accessiblequickly_roll_pronoun.csb";
// Frames of the popup's timeline. kStill equals kOpenTo, so a popup paused there rests on the
// frame where its opening ends.
constexpr int kOpenTo = 20, kCloseFrom = 200, kCloseTo = 220, kRollFrom = 32, kRollTo = 72, kStill = 20;

bool videoReady() { return NodeVideoBridge::state().isReady; }

std::string numbered(PoolSlot prefix, int n) { return getPoolString(prefix) + std::to_string(n); }

void drawReward(engine::Node* slot, const Item& item) {
    if (slot == nullptr) return;
    // Clears the slot so a new roll replaces the earlier icon.
    slot->removeAllChildren();
    engine::Node* icon = paperItemIcon(item.kind, item.count, -15);
    if (icon == nullptr) return;
    icon->setPosition(45, 80);
    icon->setScale(0.6f);
    slot->addChild(icon);
}

// A slow sway that never ends, so the offer looks alive.
void wobble(engine::Node* node) {
    if (node == nullptr) return;
    // The turns add up to zero, 2 - 4 + 2, and so do the moves below, so the node does not drift
    // however long it runs. The sway takes 4 seconds and the bob 3.6, which keeps them from moving
    // in step.
    node->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::RotateBy::create(1.0f, 2), engine::RotateBy::create(2.0f, -4), engine::RotateBy::create(1.0f, 2))));
    node->runAction(engine::RepeatForever::create(engine::Sequence::create(engine::MoveBy::create(0.8f, {0, 2}),
                                                                           engine::MoveBy::create(2.0f, {0, -4}),
                                                                           engine::MoveBy::create(0.8f, {0, 2}))));
}

}  // namespace

bool LayerFreeCoins::init() {
    if (!PopupScreen::init()) return false;
    playEffect(sfx::browser_accessiblequickly_cli_isolation);
    if (!openPopup(pool::layer_free_coins_csb, kOpenTo)) return true;
    setCloseFrames(kCloseFrom, kCloseTo);
    engine::Node* panel = child({pool::panel_frame, pool::panel});
    closeButton_ = onButton(panel, {pool::close_button}, [this] {
        if (close()) playEffect(kPopupCloseSound);
    });
    watch_ = onButton(panel, {pool::node_1888x}, [this] { onWatch(); });
    setLabelText(textChild(watch_), kWatch);
    roll_ = onButton(panel, {pool::booster_icon_, pool::node_1890x}, [this] {
        rollReward(0.01f);
        if (roll_ == nullptr) return;
        // Disabled at once so quick touches do not roll repeatedly; refreshView() turns it back on
        // if a watch is left and a video is ready.
        roll_->setEnabled(false);
        ui::afterDelay(this, 0.5f, [this] { refreshView(); });
    });
    used_ = child<engine::ui::Text>(panel, {pool::used_watches});
    for (int k = 0; k < FreeCoins::kMaxWatches; ++k)
        marks_[k] = panel != nullptr ? panel->getChildByName(numbered(pool::node_1768_, k)) : nullptr;
    engine::Node* row = child(panel, {pool::chest_reward_row});
    for (int i = 0; i < FreeCoins::kSlots; ++i) {
        slots_[i] = row != nullptr ? row->getChildByName(numbered(pool::node_1894_, i)) : nullptr;
        wobble(slots_[i]);
    }
    effects_ = child(panel, {pool::chest_slot_, pool::node_1130x});
    // A quarter turn per second, so one full turn takes four seconds.
    if (engine::Node* light = child(panel, {pool::chest_slot_, pool::node_1900x}))
        light->runAction(engine::RepeatForever::create(engine::RotateBy::create(1.0f, 90)));
    noWatch_ = child(panel, {pool::no_watch_group});
    countdown_ = child<engine::ui::Text>(noWatch_, {pool::countdown});
    setLabelText(child<engine::ui::Text>(panel, {pool::text_label}), kBody, 2);
    setLabelText(dynamic_cast<engine::ui::Text*>(poolChild(panel, pool::title_text)), kTitle);
    schedule([this](float) { refreshView(); }, 1.0f, "free_coins_tick");
    // Opening the popup makes a new offer each time, replacing one rolled earlier.
    rollReward(0.5f);
    return true;
}

void LayerFreeCoins::refreshView() {
    FreeCoins::refillWatches();
    const int w = FreeCoins::watches();
    setLabelText(used_, std::to_string(FreeCoins::kMaxWatches - w) + "/4");
    // Marks fill from the left as watches are used: with w = 2, marks 0 and 1 show because 2 < 4
    // and 2 < 3, while mark 2 stays hidden. This agrees with the "2/4" above.
    for (int k = 0; k < FreeCoins::kMaxWatches; ++k)
        if (marks_[k] != nullptr) marks_[k]->setVisible(w < FreeCoins::kMaxWatches - k);
    if (noWatch_ != nullptr) noWatch_->setVisible(w == 0);
    if (watch_ != nullptr) watch_->setVisible(w != 0);
    if (w == 0) {
        const int left = FreeCoins::nextWatchIn();
        // nextWatchIn() gives -1 when it has no time to report, and the label then keeps its last
        // text.
        if (left >= 0) setLabelText(countdown_, formatCountdown(left));
        if (roll_ != nullptr) roll_->setEnabled(false);
        return;
    }
    const bool ready = videoReady();
    // The watch button stays visible and touchable without a video, under another caption, because
    // onWatch() answers that touch with a notice.
    setLabelText(textChild(watch_), ready ? kWatch : kNotReady);
    if (roll_ != nullptr) roll_->setEnabled(ready);
}

// Rolls and draws the new offer at once; delay only holds back the animation, which plays if a
// watch is left and a video is ready.
void LayerFreeCoins::rollReward(float delay) {
    FreeCoins::roll();
    for (int i = 0; i < FreeCoins::kSlots; ++i) drawReward(slots_[i], FreeCoins::offer()[i]);
    if (FreeCoins::watches() == 0 || !videoReady()) {
        // The value 1.5 doubles as a sign that the call comes from FreeCoins::onVideoWatched(),
        // the one caller here that passes it. The exact comparison works because both sides use
        // the same literal, so changing one means changing the other.
        if (delay == 1.5f) layout_.pause(kStill);
        return;
    }
    ui::afterDelay(this, delay, [this] {
        layout_.play(kRollFrom, kRollTo);
        playEffect(sfx::browser_accessiblequickly_ame_nearly);
        // Counted from the start of the roll, so the burst appears partway through it.
        ui::afterDelay(this, 0.38333333f, [this] {
            if (effects_ == nullptr) return;
            ui::LoadedLayout burst = ui::loadLayout(pool::burst_csb);
            if (!burst) return;
            burst.node->setPosition(121, 101);
            effects_->addChild(burst.node);
            burst.play(0, 120);
            // The burst removes itself after two seconds, so repeated rolls do not pile up nodes
            // under effects_.
            burst.node->runAction(engine::Sequence::create(engine::DelayTime::create(2.0f), engine::RemoveSelf::create()));
        });
    });
}

void LayerFreeCoins::onWatch() {
    if (!videoReady()) {
        engine::Node* parent = getParent();
        auto* notice = LayerNoticePopup::create();
        // The notice goes on the popup's parent, so without one there is nowhere to show it.
        if (parent == nullptr || notice == nullptr) return;
        parent->addChild(notice, 0);
        notice->init(kNoVideoLayout, kNoVideoTitle, kNoVideoText, kNoVideoButton, 2);
        return;
    }
    // The count is not lowered here but in FreeCoins::onVideoWatched(), so a request that does not
    // lead to a watched video costs nothing.
    if (FreeCoins::watches() > 0) NodeVideoBridge::requestVideo(kVideoFreeCoins);
}

// ---- the reward popup ----

LayerFreeCoinsReward* LayerFreeCoinsReward::create(const FreeCoins::Offer& paid) {
    auto* popup = new LayerFreeCoinsReward();
    // Set before init(), which builds the icons from paid_.
    popup->paid_ = paid;
    if (popup->init()) {
        popup->autorelease();
        return popup;
    }
    delete popup;
    return nullptr;
}

bool LayerFreeCoinsReward::init() {
    if (!PopupScreen::init()) return false;
    playEffect(sfx::browser_accessiblequickly_cli_isolation);
    if (!openPopup(pool::reward_csb, kOpenTo)) return true;
    engine::Node* panel = child({pool::panel_frame, pool::panel});
    setLabelText(child<engine::ui::Text>(panel, {pool::text_label}), kRewardText);
    setLabelText(textChild(child(panel, {pool::title_picture})), kRewardTitle);
    for (int i = 0; i < FreeCoins::kSlots; ++i) {
        // The reward slots are numbered from 1 in this layout, so index 0 looks for the name
        // ending in 1.
        slots_[i] = panel != nullptr ? panel->getChildByName(numbered(pool::slot_, i + 1)) : nullptr;
        engine::Node* icon = paperGlowIcon(paid_[i].kind, paid_[i].count, 8);
        if (slots_[i] == nullptr || icon == nullptr) continue;
        icon->setScale(0.8f);
        slots_[i]->addChild(icon);
    }
    // Leaves the rewards on view for a moment, then sends them off and closes without waiting for
    // a touch.
    ui::afterDelay(this, 1.5f, [this] {
        // The flights go on the scene, so this popup can leave before they land.
        engine::Node* scene = getParent();
        for (int i = 0; i < FreeCoins::kSlots && scene != nullptr; ++i) {
            if (slots_[i] == nullptr) continue;
            // Start and target are taken in world space and converted to the scene's space,
            // because the flights are placed on the scene and not in this popup.
            const engine::Vec2 start = slots_[i]->convertToWorldSpace(engine::Vec2::ZERO);
            ItemManager::showCreditedItem(paid_[i].kind, scene, scene->convertToNodeSpace(start),
                                          scene->convertToNodeSpace(ItemCoinsCount::state().endPos), paid_[i].count, 0.6f);
        }
        playEffect(sfx::browser_accessiblequickly_rel_lift);
        close();
    });
    return true;
}

// ---- the home icon ----

void NodeFreeCoinsIcon::bindIconNode(engine::Node* placeholder, engine::Node* parent) {
    // The level is tested at binding and not in refreshView(), so reaching level 31 later does not
    // by itself reveal a placeholder hidden here.
    if (placeholder != nullptr) placeholder->setVisible(currentLevel() >= FreeCoins::kMinLevel);
    if (!bindLayout(placeholder, parent, pool::icon_b_csb, "NodeFreeCoinsIcon")) return;
    if (timeline_) timeline_->gotoFrameAndPlay(0, 110, true);
    countdown_ = textChild(poolChild(button_, pool::countdown_b));
    badge_ = poolChild(button_, pool::badge);
    refreshView();
}

void NodeFreeCoinsIcon::refreshView() {
    // The icon refills the watches itself, so they come back even while the popup is closed.
    FreeCoins::refillWatches();
    const int w = FreeCoins::watches();
    setLabelText(textChild(badge_), std::to_string(w));
    if (w == 0) {
        const int left = FreeCoins::nextWatchIn();
        if (left >= 0) setLabelText(countdown_, formatCountdown(left));
        if (badge_ != nullptr) badge_->setVisible(false);
        return;
    }
    // With a watch left the countdown label carries the title text instead of a time.
    setLabelText(countdown_, kTitle);
    // The number of watches is worth showing only when one can be used, so the badge also waits
    // for a video.
    if (badge_ != nullptr) badge_->setVisible(videoReady());
}

void NodeFreeCoinsIcon::onTouch() {
    engine::Node* parent = getParent();
    // A popup already open under this name blocks a second one.
    if (parent == nullptr || parent->getChildByName(getPoolString(pool::node_2932x)) != nullptr) return;
    if (auto* popup = LayerFreeCoins::create()) parent->addChild(popup, 0, getPoolString(pool::node_2932x));
}

}  // namespace peaks::store
