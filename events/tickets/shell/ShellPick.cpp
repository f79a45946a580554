/*
 * Settles a pick at once and then plays it out. onShellTouch has ShellEvent decide and save the
 * result, then runs one action sequence on the flying icon, whose callbacks call climb, landed,
 * revealed and ready in that order over about 3.7 seconds. picking_ is set at the start and
 * cleared in ready, and turns away taps in between. A ghost uses the same sequence for its timing,
 * with the icon hidden and no climb.
 */
#include <algorithm>

#include "core/Sound.h"
#include "core/ui/Delay.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/ui/ScrollView.h"
#include "events/tickets/shell/LayerShell.h"
#include "names/PoolNames.h"
#include "names/SoundNames.h"

// One pick: the shells open, the tapped one's find flies to the bar and the climber goes up a
// floor, or the ghost shows and the treat is offered.
namespace peaks::tickets {

namespace {
constexpr int kOpenFrom = 188, kOpenTo = 405, kShutFrom = 425, kShutTo = 430, kIdleFrom = 28, kIdleTo = 188;
constexpr uint8_t kDimmed = 127, kWhite = 255;
constexpr int kFlightZ = 10, kEffectZ = 11;
}  // namespace

void LayerShell::onShellTouch(int i) {
    const int floor = ShellEvent::floor();
    // Picks are taken on floors 0 to 28 only: -1 is no climb and 29 is the top.
    if (picking_ || floor < 0 || floor > ShellEvent::kFloors - 1) return;
    picking_ = true;
    if (mainButton_ != nullptr) mainButton_->setEnabled(false);
    if (collectLabel_ != nullptr) collectLabel_->setVisible(false);
    if (collectedLabel_ != nullptr) collectedLabel_->setVisible(true);
    playEffect(sfx::browser_accessiblequickly_sql_aloud);

    const ShellEvent::Pick pick = ShellEvent::pick(i, foundCounts_);
    // The find is kept even if the screen goes before the pick's animation ends.
    ShellEvent::saveRewards(foundCounts_);
    shellContents_ = pick.contents;
    // pick has placed the ghost in one of the four, so the search succeeds and the index is 0 to
    // 3.
    ghostShell_ = static_cast<int>(std::find(pick.contents.begin(), pick.contents.end(), ShellEvent::kGhost) - pick.contents.begin());
    // All four get their contents now, though only the tapped one opens here; the others open in
    // landed.
    for (int s = 0; s < 4; ++s) {
        engine::Node* holder = child(shellNodes_[s].node, {pool::shell_inside_group, pool::shell_content});
        if (holder != nullptr) {
            holder->removeAllChildren();
            if (engine::Node* icon = createRewardIcon(shellContents_[s])) {
                icon->setPosition(0, 30);
                icon->setScale(0.7f);
                holder->addChild(icon);
            }
        }
        tintShell(s, kWhite);
        if (engine::Node* mark = poolChild(shellNodes_[s].node, pool::glow)) mark->setVisible(s == i && pick.kind != ShellEvent::kGhost);
    }
    playShell(i, kOpenFrom, kOpenTo, false);

    const int k = pick.kind;
    int before = 0;
    // Counts the found kinds that come ahead in the bar. With 0, 3 and 8 found and 3 just drawn,
    // only 0 is below it, so the icon flies to place 1. A ghost goes behind every found kind.
    for (int j = 0; j < ShellEvent::kKinds; ++j)
        if (foundCounts_[j] > 0 && (k == ShellEvent::kGhost || j < k)) ++before;
    const engine::Vec2 inBar = getRewardSlotPos(before, 85, 0);
    engine::Node* flying = createRewardIcon(k);
    if (flying == nullptr || shellRow_ == nullptr || rewardBar_ == nullptr || shells_[i] == nullptr) return;
    // The icon is a child of shellRow_ but its goal lies in the bar, so the point goes through
    // world space. landed gets the bar's own point instead, because its effect is added to the
    // bar.
    const engine::Vec2 target = shellRow_->convertToNodeSpace(rewardBar_->convertToWorldSpace(inBar));
    // A node's position is given in its parent's space, so the parent does the conversion.
    const engine::Vec2 from = shellRow_->convertToNodeSpace(
        shellNodes_[i].node->getParent()->convertToWorldSpace(shellNodes_[i].node->getPosition()));
    flying->setPosition(from);
    flying->setVisible(false);
    flying->setScale(0.8f);
    shellRow_->addChild(flying, kFlightZ);
    setTargets(false);
    // The sequence runs on the icon itself, so the captured pointer is valid in the callbacks; the
    // icon's removal has to stay the last step.
    flying->runAction(engine::Sequence::create(
        engine::DelayTime::create(1.1166667f), engine::CallFunc::create([this, k, flying] {
            if (k == ShellEvent::kGhost) {
                playEffect(sfx::browser_accessiblequickly_by_empty);
                return;
            }
            flying->setVisible(true);
            // pick has already raised the floor, so this is the floor to climb to, not the one
            // just played.
            climb(std::min(ShellEvent::floor(), ShellEvent::kFloors));
        }),
        engine::MoveTo::create(0.5f, target), engine::Hide::create(), engine::CallFunc::create([this, k, inBar, i] { landed(k, inBar, i); }),
        engine::DelayTime::create(2.0f), engine::CallFunc::create([this, k] { revealed(k); }),
        engine::DelayTime::create(0.083333336f), engine::CallFunc::create([this, k] { ready(k); }), engine::RemoveSelf::create()));
}

void LayerShell::climb(int f) {
    if (climber_ == nullptr) return;
    const float y = floorHeight(f) + 30;
    engine::Node* floorItem = floors_[std::clamp(f, 0, 29)];
    // The move lasts 0.5 seconds, the same as the icon's flight, and the tower scrolls 0.7 seconds
    // after the climber arrives.
    climber_->runAction(engine::Sequence::create(
        engine::MoveTo::create(0.5f, {climber_->getPositionX(), y}), engine::CallFunc::create([floorItem] {
            ui::LoadedLayout effect = ui::loadLayout(pool::layout_963_csb);
            if (!effect || floorItem == nullptr) return;
            effect.node->setScale(0.39f);
            effect.node->setPosition(36, 15);
            floorItem->addChild(effect.node, 2);
            effect.play(0, 40, true);
            // Forty frames last 0.667 seconds, so the effect is removed after one run.
            effect.node->runAction(engine::Sequence::create(engine::DelayTime::create(0.6666667f), engine::RemoveSelf::create()));
        }),
        engine::DelayTime::create(0.7f), engine::CallFunc::create([this, f] {
            placeClimber(f);
            scrollTowerTo(f);
        })));
    // Runs at once, not after the move, so the new floor is lit while the climber is still on the
    // way.
    for (int i = 0; i < static_cast<int>(floors_.size()); ++i)
        if (engine::Node* glow = poolChild(floors_[i], pool::shell_floor_glow)) glow->setVisible(i == f);
}

void LayerShell::landed(int k, engine::Vec2 target, int tapped) {
    if (k != ShellEvent::kGhost) {
        playEffect(sfx::browser_accessiblequickly_wel_chicken);
        ui::LoadedLayout effect = ui::loadLayout(pool::shell_effects_csb);
        if (effect && rewardBar_ != nullptr) {
            effect.node->setScale(0.5f);
            effect.node->setPosition(target + engine::Vec2(2, -15));
            rewardBar_->addChild(effect.node, kEffectZ);
            effect.play(0, 56, true);
            effect.node->runAction(engine::Sequence::create(engine::DelayTime::create(0.93333334f), engine::RemoveSelf::create()));
        }
        // The bar takes in the find only now that the icon has reached it.
        refreshRewardBar(false);
    }
    // The tapped shell is already open; the rest now show what they held, dimmed to set them apart
    // from the choice.
    for (int s = 0; s < 4; ++s) {
        if (s == tapped) continue;
        playShell(s, kOpenFrom, kOpenTo, false);
        tintShell(s, kDimmed);
    }
}

void LayerShell::revealed(int k) {
    // After a ghost the shells are not shut here, and ready puts them straight back to idle.
    if (k == ShellEvent::kGhost) {
        showTreat();
        return;
    }
    for (int s = 0; s < 4; ++s) {
        playShell(s, kShutFrom, kShutTo, false);
        tintShell(s, kWhite);
    }
}

void LayerShell::ready(int k) {
    ShellEvent::saveRewards(foundCounts_);
    for (int s = 0; s < 4; ++s) playShell(s, kIdleFrom, kIdleTo, true);
    setTargets(true);
    picking_ = false;
    // After a ghost the main button stays disabled, as onShellTouch left it, until giving up
    // enables it.
    if (k != ShellEvent::kGhost && mainButton_ != nullptr) {
        mainButton_->setVisible(true);
        mainButton_->setEnabled(true);
        if (startLabel_ != nullptr) startLabel_->setVisible(false);
        if (collectLabel_ != nullptr) collectLabel_->setVisible(true);
        if (collectedLabel_ != nullptr) collectedLabel_->setVisible(false);
    }
    // A find on floor 28 has raised the floor to 29, so the view is redrawn for the top.
    if (ShellEvent::floor() > ShellEvent::kFloors - 1) refreshView();
}

}  // namespace peaks::tickets
