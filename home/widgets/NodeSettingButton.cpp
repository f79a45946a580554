/*
 * Binds the home's settings button: the placeholder's timeline loops while the inbox has unread
 * mail, and a finished tap asks the popup arbiter for the settings panel. The mail notice leads to
 * refreshView, which compares the unread state with wiggling_ and touches the timeline only on a
 * change.
 */
#include "home/widgets/NodeSettingButton.h"

#include "core/Notices.h"
#include "core/PoolNodes.h"
#include "core/Sound.h"
#include "core/StringPool.h"
#include "core/settings/LayerSetting.h"
#include "core/ui/PopupArbiter.h"
#include "engine/base/NotificationCenter.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/layout/CSLoader.h"
#include "engine/ui/Widget.h"
#include "home/inbox/LayerInbox.h"
#include "names/NoticeNames.h"
#include "names/PoolNames.h"
#include "names/SoundNames.h"

namespace peaks::home {

// The mail observer is registered with this as its target, so it has to go with the button.
NodeSettingButton::~NodeSettingButton() { engine::NotificationCenter::getInstance()->removeAllObservers(this); }

void NodeSettingButton::bindIconNode(engine::Node* placeholder, engine::Node* parent) {
    if (placeholder == nullptr || parent == nullptr) return;
    placeholder->setVisible(true);
    if (auto* timeline = engine::CSLoader::createTimeline(getPoolString(pool::settings_csb))) {
        placeholder->runAction(timeline);
        // Resting on frame 0 matches the initial wiggling_ = false, which lets the first refresh
        // skip the timeline when no mail waits.
        timeline->gotoFrameAndPause(0);
        timeline_ = timeline;
    }
    parent->addChild(this);
    if (auto* button = dynamic_cast<engine::ui::Widget*>(poolChild(placeholder, pool::settings_button))) {
        button->addTouchEventListener([this](engine::Ref*, engine::ui::Widget::TouchEventType type) {
            if (type != engine::ui::Widget::TouchEventType::ENDED || getParent() == nullptr) return;
            playEffect(sfx::browser_accessiblequickly_rva_minkowski);
            engine::Node* home = getParent();
            // The panel is built inside the request, when the arbiter runs it. The callback holds
            // home and not this button, and returns null when a panel is already open, so repeated
            // taps do not stack panels.
            ui::PopupArbiter::of(home)->request([home]() -> engine::Node* {
                if (home->getChildByName("LayerSetting") != nullptr) return nullptr;
                // The type is set before create, so the panel can find it while it is being built.
                LayerSetting::state().type = LayerSetting::kHome;
                auto* panel = LayerSetting::create();
                if (panel != nullptr) home->addChild(panel, 0, "LayerSetting");
                return panel;
            });
        });
    }
    observeNotice(this, notice::mail_changed, [this] { refreshView(); });
    refreshView();
}

void NodeSettingButton::refreshView() {
    if (timeline_ == nullptr) return;
    const bool unread = LayerInbox::getUnreadCount() > 0;
    // Without this check each mail notice would throw a running wiggle back to its first frame.
    if (unread == wiggling_) return;
    wiggling_ = unread;
    if (unread) timeline_->gotoFrameAndPlay(1, 200, true);
    else timeline_->gotoFrameAndPause(0);
}

}  // namespace peaks::home
