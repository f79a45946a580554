/*
 * Binds the home's villa widgets to their layout placeholders: a star counter, a button and a
 * progress bar for one room. Taps on the button and on the bar post a notice that asks for the
 * house selector. The bar compares placed pieces with the room's gift threshold; an animated
 * refresh that finds the room full records the gift as collected and opens it after a delay. The
 * stored count of collected gifts decides whether the bar is still shown.
 */
#include "home/widgets/VillaWidgets.h"

#include <algorithm>
#include <string>

#include "core/GameState.h"
#include "core/GameItem.h"
#include "core/KeyValue.h"
#include "core/LabelText.h"
#include "core/Notices.h"
#include "core/PoolNodes.h"
#include "core/Sound.h"
#include "core/StringPool.h"
#include "core/ui/Delay.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/RandomSource.h"
#include "engine/layout/CSLoader.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "home/rewards/RewardPopups.h"
#include "home/villa/VillaModel.h"
#include "names/KeyNames.h"
#include "names/NoticeNames.h"
#include "names/PoolNames.h"
#include "names/SoundNames.h"

namespace peaks::home {

namespace {

// Holds the layout on frame 0; when the timeline cannot be created the placeholder stays as
// loaded.
void showFirstFrame(engine::Node* placeholder, PoolSlot file) {
    if (auto* timeline = engine::CSLoader::createTimeline(getPoolString(file))) {
        placeholder->runAction(timeline);
        timeline->gotoFrameAndPause(0);
    }
}

// Gift thresholds: one gift per room, when its last piece stands.
int giftThreshold(int room, int gifts) { return gifts == 0 ? VillaModel::pieceCount(room) : -1; }

// A finished tap on the button asks the villa for its house selector.
void opensHouseSelector(engine::Node* button) {
    auto* widget = dynamic_cast<engine::ui::Widget*>(button);
    if (widget == nullptr) return;
    widget->addTouchEventListener([](engine::Ref*, engine::ui::Widget::TouchEventType type) {
        if (type != engine::ui::Widget::TouchEventType::ENDED) return;
        playEffect(sfx::browser_accessiblequickly_rva_minkowski);
        // The button knows nothing of the selector: whoever observes this notice opens it.
        postNotice(notice::show_villa_view);
    });
}

}  // namespace

void ItemVillaStar::bindIconNode(engine::Node* placeholder, engine::Node* parent) {
    if (placeholder == nullptr || parent == nullptr) return;
    placeholder->setVisible(true);
    showFirstFrame(placeholder, pool::villa_star_csb);
    parent->addChild(this, 0, getPoolString(pool::node_883x));
    label_ = textChild(poolChild(placeholder, pool::widget_button));
    refreshView();
}

// Nothing here observes the star count, so call this again after it changes.
void ItemVillaStar::refreshView() { setLabelText(label_, std::to_string(getVillaStars())); }

void ItemVillaIcon::bindIconNode(engine::Node* placeholder, engine::Node* parent) {
    if (placeholder == nullptr || parent == nullptr) return;
    placeholder->setVisible(true);
    showFirstFrame(placeholder, pool::villa_icon_csb);
    parent->addChild(this);
    opensHouseSelector(poolChild(placeholder, pool::widget_button));
}

void ItemVillaBar::bindIconNode(engine::Node* placeholder, int room, engine::Node* parent) {
    if (placeholder == nullptr || parent == nullptr) return;
    place_ = placeholder;
    // The room goes into piece counts and storage keys, so it is held within 0 and the last room.
    room_ = std::clamp(room, 0, VillaModel::kLastRoom);
    placeholder->setVisible(true);
    showFirstFrame(placeholder, pool::villa_bar_csb);
    parent->addChild(this);
    engine::Node* button = poolChild(placeholder, pool::widget_button);
    label_ = textChild(button);
    bar_ = poolChild(button, pool::villa_progress_bar);
    // The bar opens the house selector, as the villa button does.
    opensHouseSelector(button);
    // Drawn without animation, because only an animated refresh may grant the gift; binding a full
    // room must not open it.
    refreshView(false);
}

// With 3 of 12 pieces the label reads "3/12" and the bar is a quarter full. Pass animated only
// after a piece was placed, since that is what can set off the gift.
void ItemVillaBar::refreshView(bool animated) {
    const int placed = VillaModel::placedPieces(room_);
    const int gifts = getIntValue(keys::villaCollectTimes_(room_), 0);
    const int need = giftThreshold(room_, gifts);
    // A negative need means the room's one gift is already collected, so the whole bar is hidden.
    if (need < 0) {
        if (place_ != nullptr) place_->setVisible(false);
        return;
    }
    setLabelText(label_, std::to_string(placed) + "/" + std::to_string(need));
    const float filled = std::min(1.0f, static_cast<float>(placed) / need);
    if (auto* loading = dynamic_cast<engine::ui::LoadingBar*>(bar_)) loading->setPercent(filled * 100);
    else if (bar_ != nullptr) {
        // A scale still running from an earlier refresh would go on overwriting the new value.
        // Only this plain node is animated; a LoadingBar jumps to its percentage.
        bar_->stopAllActions();
        if (animated) bar_->runAction(engine::ScaleTo::create(0.3f, filled, 1.0f));
        else bar_->setScaleX(filled);
    }
    if (animated && placed >= need) {
        // Stored before the delay, so another animated refresh in the meantime sees the gift as
        // collected and cannot open a second one.
        setIntValue(keys::villaCollectTimes_(room_), gifts + 1);
        // Rooms 0 to 3 wait 0.5 + 2.4 = 2.9 s, later rooms 1.5 s.
        ui::afterDelay(this, 0.5f + (room_ <= 3 ? 2.4f : 1.0f), [this] { openGift(); });
    }
}

// The local struct gives the flag a type of its own in gameState. The reference allows callers to
// both read and set it.
bool& ItemVillaBar::bShowVillaGift() {
    struct Gift {
        bool shown = false;
    };
    return gameState<Gift>().shown;
}

void ItemVillaBar::refreshLater() {
    ui::afterDelay(this, 1.3f, [this] { refreshView(true); });
}

void ItemVillaBar::openGift() {
    // The gift is already counted as collected, so this refresh hides the bar before the popup
    // appears.
    refreshView(false);
    engine::Node* scene = getParent();
    if (scene == nullptr) return;
    auto* gift = LayerReward3::create();
    if (gift == nullptr) return;
    scene->addChild(gift, 10);
    auto& random = engine::RandomSource::get();
    const engine::Vec2 coinCounter{RewardPopup::kDefaultTarget, RewardPopup::kDefaultTarget};
    // Drawn one after another, so the same seed gives the same gift.
    const int coins = 5000 + random.next() % 4 * 1000;
    // Item 0 or 1 in a quantity of 1 or 2, then one of items 7 to 10 with a count of 30. The coins
    // above run from 5000 to 8000 in steps of 1000, as the remainder is multiplied before the sum.
    const int booster = random.next() % 2;
    const int boosters = random.next() % 2 + 1;
    const int timed = random.next() % 4 + 7;
    gift->addRewardItem(kItemCoins, coins, coinCounter);
    gift->addRewardItem(booster, boosters, coinCounter);
    gift->addRewardItem(timed, 30, coinCounter);
}

}  // namespace peaks::home
