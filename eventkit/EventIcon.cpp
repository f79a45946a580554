/*
 * Hangs a home icon's layout on a placeholder and keeps it current from the functions in its
 * IconLook. bindIconNode loads the pictures, lays the layout through bindLayout, looks up the
 * countdown and badge, then redraws. From then on a one-second tick calls refreshView and
 * warmUpScreen. Both ask isShown, so an event that starts or ends while home is open changes the
 * icon at the next tick.
 */
#include "eventkit/EventIcon.h"

#include <string>

#include "core/HomeHooks.h"
#include "core/LabelText.h"
#include "core/PoolNodes.h"
#include "core/Sound.h"
#include "core/StringPool.h"
#include "core/TextFormat.h"
#include "core/ui/Delay.h"
#include "engine/layout/CSLoader.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "eventkit/EventSounds.h"
#include "names/PoolNames.h"

namespace peaks::eventkit {

namespace {
constexpr const char* kTickKey = "store_icon_tick";
// After home's warm-up of the first level has started, which goes first.
constexpr float kWarmUpAfterSeconds = 2.0f;
}

EventIcon::~EventIcon() { unschedule(kTickKey); }

bool EventIcon::bindLayout(engine::Node* placeholder, engine::Node* parent, PoolSlot layout, const std::string& name) {
    if (placeholder == nullptr || parent == nullptr) return false;
    place_ = placeholder;
    const std::string file = getPoolString(layout);
    engine::Node* look = engine::CSLoader::createNode(file);
    if (look != nullptr) {
        placeholder->addChild(look);
        if (auto* timeline = engine::CSLoader::createTimeline(file)) {
            look->runAction(timeline);
            timeline->gotoFrameAndPause(0);
            timeline_ = timeline;
        }
    }
    parent->addChild(this, 0, name);
    button_ = poolChild(look, pool::touch_button);
    if (auto* widget = dynamic_cast<engine::ui::Widget*>(button_)) {
        widget->addTouchEventListener([this](engine::Ref*, engine::ui::Widget::TouchEventType type) {
            if (type == engine::ui::Widget::TouchEventType::ENDED) onTouch();
        });
    }
    // Under bindIconNode this first redraw runs before countdown_ and badge_ are looked up, so the
    // base version settles just the placeholder's visibility here. An override of refreshView must
    // accept both as null.
    refreshView();
    schedule(
        [this](float) {
            refreshView();
            warmUpScreen();
        },
        1.0f, kTickKey);
    return true;
}

void EventIcon::warmUpScreen() {
    // warming_ is set once and not cleared, so the repeated ticks start a single warm-up per icon.
    // A hidden icon returns before setting it, which lets a later tick try again once the event
    // runs.
    if (warming_ || !look_.screenTexts || place_ == nullptr || !isShown()) return;
    warming_ = true;
    auto warm = [this] {
        std::vector<ui::ScreenText> texts;
        look_.screenTexts(texts);
        if (warmFirst_) ui::warmUpTextsFirst(this, std::move(texts));
        else ui::warmUpTexts(this, std::move(texts));
    };
    if (warmFirst_) warm();
    else ui::afterDelay(this, kWarmUpAfterSeconds, warm);
}

void EventIcon::warmUpScreenOf(const std::function<EventIcon*()>& make, engine::Node* owner) {
    EventIcon* icon = make ? make() : nullptr;
    if (icon == nullptr || owner == nullptr || !icon->look_.screenTexts || !icon->isShown()) return;
    std::vector<ui::ScreenText> texts;
    icon->look_.screenTexts(texts);
    ui::warmUpTexts(owner, std::move(texts));
}

// look_.shown overrides the clock entirely: when it returns true with 0 seconds left, the icon
// stays visible and refreshView leaves the last countdown text standing.
bool EventIcon::isShown() const {
    if (look_.shown) return look_.shown();
    return look_.timeLeft && look_.timeLeft() > 0;
}

void EventIcon::bindIconNode(engine::Node* placeholder, engine::Node* parent) {
    if (look_.loadPictures) look_.loadPictures();
    if (placeholder != nullptr) placeholder->setVisible(isShown());
    if (!bindLayout(placeholder, parent, look_.layout, look_.name)) return;
    if (timeline_ && look_.loopTo > 0) timeline_->gotoFrameAndPlay(0, look_.loopTo, true);
    countdown_ = textChild(poolChild(button_, pool::countdown_b));
    // Each slot is looked up under the node found before it: a path of two slots finds the first
    // under the button and the second under that. With an empty path badge_ stays null and
    // refreshView stops before counting.
    if (!look_.badgePath.empty()) {
        badge_ = button_;
        for (PoolSlot slot : look_.badgePath) badge_ = poolChild(badge_, slot);
    }
    onBound();
    refreshView();
    warmUpScreen();
}

engine::ui::Text* EventIcon::badgeText() const { return textChild(badge_); }

void EventIcon::refreshView() {
    const int left = look_.timeLeft ? look_.timeLeft() : -1;
    if (place_ != nullptr) place_->setVisible(isShown());
    if (left > 0 && countdown_ != nullptr) setLabelText(countdown_, formatDaysTime(left));
    if (badge_ == nullptr || !look_.badgeCount) return;
    const int n = look_.badgeCount();
    badge_->setVisible(n > 0);
    if (n > 0) setLabelText(badgeText(), std::to_string(n));
}

void EventIcon::onTouch() {
    if (look_.layer >= 0) {
        playEffect(kButtonSound);
        showLayer(look_.layer);
        return;
    }
    engine::Node* parent = getParent();
    if (parent == nullptr || !look_.makeScreen) return;
    const std::string name = getPoolString(look_.screenName);
    // Tested before makeScreen runs, so a second tap while the screen is up neither builds nor
    // adds another.
    if (parent->getChildByName(name) != nullptr) return;
    if (engine::Node* screen = look_.makeScreen()) parent->addChild(screen, 0, name);
}

}  // namespace peaks::eventkit
