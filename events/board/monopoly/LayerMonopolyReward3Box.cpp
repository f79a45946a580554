/*
 * Offers four boxes, lets three be opened and pays what those held. All four contents are drawn in
 * init before a box can be touched, so the player's choice decides which rewards are paid and not
 * what a box contains. openBox marks and counts a box, and collect turns the marked ones into
 * flights for grantAndFly before closing the popup through the board's reload.
 */
#include "events/board/monopoly/LayerMonopolyReward3Box.h"

#include <string>

#include "core/ActionHelpers.h"
#include "core/ItemManager.h"
#include "core/LabelText.h"
#include "core/Sound.h"
#include "core/Utils.h"
#include "core/ui/Delay.h"
#include "core/ui/PopupScreen.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/RandomSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "events/board/BoardPictures.h"
#include "events/board/monopoly/LayerMonopoly.h"
#include "events/board/monopoly/Monopoly.h"
#include "events/board/monopoly/MonopolyPopups.h"
#include "names/PoolNames.h"
#include "names/SoundNames.h"

namespace peaks::board {

namespace {
constexpr int kTitle = 311, kButton = 310;
constexpr const char* kSparks[] = {"somebody/browser_accessiblequickly_pia_scalable.plist",
                                   "somebody/browser_accessiblequickly_pat_footfeet.plist",
                                   "somebody/browser_accessiblequickly_lan_worried.plist"};

std::string counterText(int n) { return "(" + std::to_string(n) + "/3)"; }
}  // namespace

bool LayerMonopolyReward3Box::init() {
    if (!ui::Screen::init()) return false;
    loadBoardPictures();
    if (!loadLayout(pool::monopoly_four_boxes_csb)) return false;
    ui::PopupScreen::dimLayout(root());
    layout_.play(0, 35);
    engine::Node* panel = child({pool::panel_b});
    if (auto* title = child<engine::ui::Text>(panel, {pool::status})) setLabelText(title, kTitle);
    counter_ = child<engine::ui::Text>(panel, {pool::box_counter});
    collect_ = onButton(panel, {pool::collect_button}, [this] { collect(); });
    if (collect_ != nullptr)
        if (auto* label = dynamic_cast<engine::ui::Text*>(collect_->getChildByName("text"))) setLabelText(label, kButton);
    if (counter_) setLabelText(counter_, counterText(0));
    for (Box& b : boxes_) {
        // The kind runs from 0 to 14 and is drawn separately for each box, so two boxes may hold
        // the same one. It must be set before the count, which depends on it.
        b.kind = engine::rand() % 15;
        b.count = Monopoly::boxRewardCount(b.kind);
    }
    const PoolSlot layouts[] = {pool::monopoly_box_a_csb, pool::monopoly_box_b_csb, pool::monopoly_box_c_csb, pool::monopoly_box_d_csb};
    for (int i = 0; i < 4; ++i) {
        Box& b = boxes_[static_cast<size_t>(i)];
        b.holder = panel ? panel->getChildByName("Node_" + std::to_string(i + 1)) : nullptr;
        // A box without a holder or layout is skipped, but its drawn reward stays in boxes_; it
        // merely has no button to open it.
        if (b.holder == nullptr) continue;
        b.holder->setScale(0.9f);
        ui::LoadedLayout box = ui::loadLayout(layouts[i]);
        if (!box) continue;
        b.holder->addChild(box.node);
        b.timeline = box.timeline;
        box.pause(0);
        b.button = onButton(box.node, {pool::touch_button}, [this, i] { openBox(i); });
        if (auto* inner = child(box.node, {pool::container, pool::container}))
            if (auto* icon = ItemManager::getNode(b.kind, b.count, 0, true)) {
                icon->setScale(1.15f);
                inner->addChild(icon);
            }
        // The callback keeps its own counted reference to the timeline. The boxes enter one after
        // another: box 0 starts after 0.2 s and box 3 after 0.2 + 0.2 * 3 = 0.8 s.
        engine::RefPtr<engine::ActionTimeline> timeline = b.timeline;
        ui::afterDelay(box.node, 0.2f + 0.2f * static_cast<float>(i), [timeline, node = box.node] {
            if (timeline) timeline->gotoFrameAndPlay(0, 85, false);
            ui::afterDelay(node, 0.5f, [] { playEffect(sfx::browser_accessiblequickly_mum_brussels); });
        });
    }
    return true;
}

void LayerMonopolyReward3Box::openBox(int d) {
    // Once collect has run, a box opened later would look won without being paid, so collected_
    // blocks it as well as the limit of three.
    if (d < 0 || d > 3 || opened_ >= 3 || collected_) return;
    Box& b = boxes_[static_cast<size_t>(d)];
    if (b.opened) return;
    playEffect(sfx::browser_accessiblequickly_gra_fifth);
    if (b.button != nullptr) {
        for (const char* sparks : kSparks) addParticleEffect(b.button, sparks, {119, 63}, {0.5f, 0.5f}, 1.0f);
        b.button->setEnabled(false);
    }
    if (b.timeline) b.timeline->gotoFrameAndPlay(200, 240, false);
    b.opened = true;
    ++opened_;
    if (counter_) setLabelText(counter_, counterText(opened_));
    if (opened_ == 3) {
        // The third opening moves the count on to 4, so openedCount() goes from 2 to 4. Here 4
        // means that the limit was reached, not that four boxes are open; the counter text was
        // already set with 3.
        opened_ = 4;
        layout_.play(35, 75);
    }
}

void LayerMonopolyReward3Box::collect() {
    // collect is public and the button may be null, so this flag, not the button's state, keeps
    // the rewards from being paid twice.
    if (collected_) return;
    collected_ = true;
    playEffect(sfx::browser_accessiblequickly_rva_minkowski);
    if (collect_ != nullptr) collect_->setEnabled(false);
    const engine::Vec2 dieTarget{isWideScreen() ? 1320.0f : 1160.0f, 110};
    std::vector<Flight> flights;
    // Unopened boxes are passed over. With none opened the list is empty, nothing is paid and the
    // popup still closes.
    for (const Box& b : boxes_)
        if (b.opened)
            flights.push_back({{b.kind, b.count}, worldOf(b.holder), b.kind == kItemMonopolyDice ? dieTarget : engine::Vec2{40, 600}});
    grantAndFly(getParent(), flights);
    closeRewardPopup(this, layout_);
}

}  // namespace peaks::board
