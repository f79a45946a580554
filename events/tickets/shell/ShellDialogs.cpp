/*
 * Opens, fills, closes and answers the screen's popups. openDialog loads a layout, keeps it in
 * quitDialog_ or rewardDialog_ and binds its buttons by tag, and onDialogButtonTouch turns a tag
 * into a close, a payout or the loss of the finds. While either slot holds a layout the screen
 * beneath stays covered, so a slot is emptied before the cover is lifted. A payout comes last,
 * after the icons have flown and the popup has closed.
 */
#include "core/LabelText.h"
#include "core/Notices.h"
#include "core/Sound.h"
#include "core/Utils.h"
#include "core/ui/Delay.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "events/tickets/shell/LayerShell.h"
#include "names/NoticeNames.h"
#include "names/PoolNames.h"
#include "names/SoundNames.h"

// The three dialogs over the climb: leave (which leads to the collect when a floor was climbed),
// collect and give up.
namespace peaks::tickets {

namespace {
constexpr int kOpenTo = 20, kCloseFrom = 80, kCloseTo = 100;
// At 60 frames a second the closing frames 80 to 100 take 20 / 60, a third of a second. Steps that
// follow a close wait this long.
constexpr float kCloseSeconds = 1.0f / 3.0f;
constexpr int kCollectTitle = 249, kLeaveTitle = 250, kGoId = 251, kBackId = 252, kLeaveText = 253, kGiveUpText = 255,
              kCollectId = 248;
// Row icons get tags 100 to 112, one per kind, clear of the button tags 0 to 3 on the same panel.
// The collect finds the icons again by these tags.
constexpr int kListedTag = 100;
constexpr float kCollectLift = 170, kGiveUpLift = 140;
// Where the coin counter of the home scene lies, from the dialog's middle.
constexpr float kCoinCounterX = -592, kCoinCounterY = 250;

engine::Node* dialogPanel(engine::Node* dialog) { return ui::Screen::child(dialog, {pool::panel_frame, pool::panel}); }
}  // namespace

engine::Node* LayerShell::dialog(const char* name) const { return getChildByName(name); }

engine::Node* LayerShell::dialogButtonOf(engine::Node* d, int tag) {
    engine::Node* panel = dialogPanel(d);
    if (panel == nullptr) return nullptr;
    // Looks at direct children only, and a child with the right tag that is not a button is passed
    // over.
    for (engine::Node* c : panel->getChildren())
        if (c->getTag() == tag && dynamic_cast<engine::ui::Button*>(c) != nullptr) return c;
    return nullptr;
}

engine::ui::Button* LayerShell::dialogButton(const char* name, int tag) const {
    return dynamic_cast<engine::ui::Button*>(dialogButtonOf(dialog(name), tag));
}

// The leave and give-up popups share one name and one slot, while the collect has its own, so it
// can open with the leave popup still on record. If the layout fails to load, nothing has been
// covered or stored.
engine::Node* LayerShell::openDialog(DialogKind kind) {
    const bool collect = kind == DialogKind::Collect, giveUp = kind == DialogKind::GiveUp;
    const char* name = collect ? kRewardName : kQuitName;
    ui::LoadedLayout d = ui::loadLayout(collect ? pool::shell_dialogs_csb : giveUp ? pool::layout_946_csb : pool::layout_938_csb);
    if (!d) return nullptr;
    if (isWideScreen()) d.node->setPositionX(kWideShift);
    dimLayout(d.node);
    addChild(d.node, 1, name);
    coverScreen(true);
    d.play(0, kOpenTo);
    (collect ? rewardDialog_ : quitDialog_) = d;
    playEffect(sfx::browser_accessiblequickly_cli_isolation);
    engine::Node* panel = dialogPanel(d.node);
    setLabelText(child<engine::ui::Text>(panel, {pool::title_picture_b, pool::title_text_b}), collect ? kCollectTitle : kLeaveTitle);
    // The handler runs after this method has returned, so it holds the node and the tag by value.
    // A button the panel lacks is skipped.
    auto bind = [this, panel, node = d.node](PoolSlot slot, int tag, int textId) {
        auto* button = child<engine::ui::Button>(panel, {slot});
        if (button == nullptr) return;
        button->setTag(tag);
        setLabelText(textChild(button), textId);
        bindButton(button, [this, node, tag] { onDialogButtonTouch(node, tag); });
    };
    if (collect) {
        bind(pool::shell_collect_button, kCollect, kCollectId);
    } else {
        setLabelText(child<engine::ui::Text>(panel, {pool::shell_dialog_text}), giveUp ? kGiveUpText : kLeaveText, 2);
        // Both popups use this slot; the tag is what tells a leave from a give-up when it is
        // tapped.
        bind(pool::shell_go_button, giveUp ? kGiveUp : kGo, kGoId);
        bind(pool::shell_back_button, kBack, kBackId);
    }
    return d.node;
}

void LayerShell::listRewards(engine::Node* d, float lift) {
    engine::Node* panel = dialogPanel(d);
    if (panel == nullptr) return;
    const bool atTop = ShellEvent::floor() > ShellEvent::kFloors - 1;
    // The top pays coins even when none were found, so the count becomes 1 to get a coin row past
    // the check below. The sum is the same either way: payAmount reads 0 as 1 at the top, giving
    // 1500 + 100000 = 101500.
    if (atTop && foundCounts_[0] == 0) foundCounts_[0] = 1;
    int slot = 0;
    for (int j = 0; j < ShellEvent::kKinds; ++j) {
        if (foundCounts_[j] <= 0) continue;
        engine::Node* icon = createRewardIcon(j);
        if (icon == nullptr) continue;
        icon->setScale(1.1f);
        icon->setTag(kListedTag + j);
        // The slot moves on only for listed kinds, so finds of kinds 0, 3 and 8 take places 0, 1
        // and 2 without gaps.
        icon->setPosition(getRewardSlotPos(slot++, 100, 20) + engine::Vec2(0, lift));
        setLabelText(amountText(icon), amountLabel(j, ShellEvent::payAmount(foundCounts_, j, atTop)));
        panel->addChild(icon);
    }
}

void LayerShell::showQuitDialog() { openDialog(DialogKind::Quit); }

void LayerShell::showGiveUpDialog() {
    if (engine::Node* d = openDialog(DialogKind::GiveUp)) listRewards(d, kGiveUpLift);
}

void LayerShell::showCollectDialog() {
    if (engine::Node* d = openDialog(DialogKind::Collect)) listRewards(d, kCollectLift);
}

// Any node but the collect popup's falls to quitDialog_, even one already off record, so
// shutDialog compares the node before it uses the result.
ui::LoadedLayout& LayerShell::dialogLayout(engine::Node* d) { return d == rewardDialog_.node ? rewardDialog_ : quitDialog_; }

void LayerShell::shutDialog(engine::Node* d, bool remove) {
    ui::LoadedLayout& layout = dialogLayout(d);
    if (layout.node != d) return;
    layout.play(kCloseFrom, kCloseTo);
    // Without removal the node and its record stay, and with them the cover, for the step that
    // follows the close.
    if (!remove) return;
    // Gone from the books at once, so a new dialog under the same name never meets this one.
    layout = {};
    // The cover stays while the other popup is still on record.
    if (quitDialog_.node == nullptr && rewardDialog_.node == nullptr) coverScreen(false);
    d->setName("");
    d->runAction(engine::Sequence::create(engine::DelayTime::create(kCloseSeconds), engine::RemoveSelf::create()));
}

void LayerShell::onDialogButtonTouch(engine::Node* d, int tag) {
    playEffect(sfx::browser_accessiblequickly_rva_minkowski);
    auto* button = dynamic_cast<engine::ui::Button*>(dialogButtonOf(d, tag));
    switch (tag) {
        case kGo:
            // The leave popup stays in quitDialog_ and keeps the screen covered until grant
            // removes it. Below floor 1 no floor has been climbed, so there is nothing to collect
            // and the screen is left directly.
            shutDialog(d, false);
            ui::afterDelay(this, kCloseSeconds, [this] {
                if (ShellEvent::floor() >= 1) showCollectDialog();
                else leave();
            });
            break;
        case kBack:
            if (button != nullptr) button->setEnabled(false);
            shutDialog(d, true);
            break;
        case kCollect: {
            if (button != nullptr) button->setEnabled(false);
            engine::Node* panel = dialogPanel(d);
            int m = 0;
            if (panel != nullptr)
                for (int j = 0; j < ShellEvent::kKinds; ++j) {
                    engine::Node* icon = panel->getChildByTag(kListedTag + j);
                    if (icon == nullptr) continue;
                    // The target is in the panel's space, and openDialog moved the popup by
                    // kWideShift on a wide screen, so the shift is taken off again here.
                    const float x = kCoinCounterX - (isWideScreen() ? kWideShift : 0);
                    icon->runAction(engine::Sequence::create(
                        engine::DelayTime::create(0.1f * static_cast<float>(m++)),
                        engine::Spawn::create(engine::MoveTo::create(0.5f, {x, kCoinCounterY}), engine::ScaleTo::create(0.5f, 0.7f)),
                        engine::CallFunc::create([] { playEffect(sfx::browser_accessiblequickly_fas_adventure); }),
                        engine::RemoveSelf::create()));
                }
            // Icon n starts after 0.1 * n seconds and flies for 0.5. With three icons the last
            // lands at 0.7 and the wait is 1.0, so all have landed before the popup closes.
            ui::afterDelay(this, 0.1f * static_cast<float>(m) + 0.7f, [this, d] {
                shutDialog(d, false);
                ui::afterDelay(this, kCloseSeconds, [this] { grant(); });
            });
            break;
        }
        case kGiveUp:
            if (button != nullptr) button->setEnabled(false);
            shutDialog(d, true);
            ShellEvent::giveUp(foundCounts_);
            refreshView();
            // onShellTouch disabled this button, and ready leaves it so after a ghost.
            if (mainButton_ != nullptr) mainButton_->setEnabled(true);
            break;
        default:
            break;
    }
}

void LayerShell::grant() {
    // Runs before the refresh because it empties foundCounts_ and sets the floor to -1, the state
    // the view has to be drawn from.
    ShellEvent::collect(foundCounts_);
    refreshView();
    // The leave dialog that led here goes with it: the climb it asked about is over.
    for (ui::LoadedLayout* d : {&rewardDialog_, &quitDialog_})
        if (d->node != nullptr) {
            d->node->removeFromParent();
            *d = {};
        }
    coverScreen(false);
}

// Under a dialog the screen's own buttons hear nothing, and tell so.
void LayerShell::coverScreen(bool covered) {
    for (engine::ui::Widget* w : {static_cast<engine::ui::Widget*>(mainButton_), static_cast<engine::ui::Widget*>(closeButton_),
                                  static_cast<engine::ui::Widget*>(treatButton_), static_cast<engine::ui::Widget*>(giveUpButton_)})
        if (w != nullptr) w->setTouchEnabled(!covered);
    // Shells have a second condition: during a pick they stay deaf even when the cover is lifted.
    for (engine::ui::Widget* s : shells_)
        if (s != nullptr) s->setTouchEnabled(!covered && !picking_);
}

}  // namespace peaks::tickets
