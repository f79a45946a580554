/*
 * Keeps the home's lives display in step with LayerLives by redrawing it once a second.
 * bindIconNode finds the labels and the badge in the placeholder, draws once and starts the tick;
 * a tap on the button picks a popup from the same lives state. The refresh is not purely visual:
 * it can also write the time from which the next life is counted.
 */
#include "home/widgets/ItemLivesIcon.h"

#include <string>

#include "core/GameClock.h"
#include "core/GameItem.h"
#include "core/ItemManager.h"
#include "core/KeyValue.h"
#include "core/LabelText.h"
#include "core/PoolNodes.h"
#include "core/StringPool.h"
#include "core/TextFormat.h"
#include "core/lives/LayerLives.h"
#include "core/lives/LayerLivesRefill.h"
#include "engine/layout/CSLoader.h"
#include "names/KeyNames.h"
#include "names/PoolNames.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"

namespace peaks::home {

namespace {
constexpr PoolSlot kSlotLayout = pool::lives_csb, kSlotButton = pool::widget_button, kSlotBadgeHolder = pool::lives_badge_holder, kSlotBadge = pool::speed_up_badge, kSlotTime = pool::countdown,
              kSlotCount = pool::amount;
constexpr int kFullTextId = 9;
constexpr const char* kTickKey = "lives_icon_tick";
}  // namespace

// Ends the tick, whose callback uses this widget.
ItemLivesIcon::~ItemLivesIcon() { unschedule(kTickKey); }

// The widget itself draws nothing: it joins parent to receive the tick, while the visible nodes
// stay under placeholder. A null argument leaves it unbound.
void ItemLivesIcon::bindIconNode(engine::Node* placeholder, engine::Node* parent) {
    if (placeholder == nullptr || parent == nullptr) return;
    placeholder->setVisible(true);
    if (auto* timeline = engine::CSLoader::createTimeline(getPoolString(kSlotLayout))) {
        placeholder->runAction(timeline);
        timeline->gotoFrameAndPause(0);
    }
    parent->addChild(this);
    engine::Node* button = poolChild(placeholder, kSlotButton);
    badge_ = poolChild(poolChild(button, kSlotBadgeHolder), kSlotBadge);
    time_ = dynamic_cast<engine::ui::Text*>(poolChild(button, kSlotTime));
    count_ = dynamic_cast<engine::ui::Text*>(poolChild(button, kSlotCount));
    if (auto* widget = dynamic_cast<engine::ui::Widget*>(button)) {
        widget->addTouchEventListener([this](engine::Ref*, engine::ui::Widget::TouchEventType type) {
            if (type == engine::ui::Widget::TouchEventType::ENDED) openLivesPopup();
        });
    }
    refreshView();
    schedule([this](float) { refreshView(); }, 1.0f, kTickKey);
}

void ItemLivesIcon::openLivesPopup() {
    engine::Node* parent = getParent();
    if (parent == nullptr) return;
    // Unlimited lives are tested first, so a player with 0 counted lives still gets the lives
    // popup and not the refill while they last.
    if (LayerLives::isUnlimitedLives() || LayerLives::getLives() > 0) {
        if (auto* popup = LayerLives::create()) parent->addChild(popup, 0, "LayerLives");
    } else if (auto* refill = LayerLivesRefill::create()) {
        parent->addChild(refill, 0, "LayerLivesRefill");
    }
}

void ItemLivesIcon::refreshView() {
    if (LayerLives::isUnlimitedLives()) {
        setLabelText(time_, formatCountdown(LayerLives::getUnlimitedLivesLeftTime()));
        // An 8 turned by 90 degrees reads as the infinity sign.
        setLabelText(count_, "8");
        if (count_ != nullptr) count_->setRotation(90);
    } else {
        int left = LayerLives::getLivesRefillLeftTime();
        const int lives = LayerLives::getLives();
        setLabelText(count_, std::to_string(lives));
        // Turns the label upright again once unlimited lives run out; without this the number
        // would stay on its side.
        if (count_ != nullptr) count_->setRotation(0);
        if (lives >= LayerLives::kMaxLives) {
            setLabelText(time_, kFullTextId);
        } else {
            // Lives below full with no timer (a clock moved back, an old store): start one now.
            if (left < 0) {
                // The left time has to be read again after the write, since the old value is still
                // negative. It is stored, so the next tick finds a running timer.
                setTimeValue(keys::lose_lives_time, getNowSecs64());
                left = LayerLives::getLivesRefillLeftTime();
            }
            setLabelText(time_, formatCountdown(std::max(0, left)));
        }
    }
    // The badge tells that the player owns at least one bonus refill.
    if (badge_ != nullptr) badge_->setVisible(ItemManager::getCount(kItemBonusLivesRefill) > 0);
}

}  // namespace peaks::home
