/*
 * Counts up the reward of a finished build stage and pays it out. The count is a repeated action
 * whose step number lives in the coin label's tag, and its last step enables and grows the button.
 * Only then does a press get past the first check in collect, which closes the popup, credits the
 * coins, starts their flight and hands a changed stage to the build popup.
 */
#include "merge/LayerMergeBuildReward.h"

#include "core/ItemCoinsCount.h"
#include "core/LabelText.h"
#include "core/PoolNodes.h"
#include "core/Sound.h"
#include "core/StringPool.h"
#include "core/Utils.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "merge/LayerMergeBuild.h"
#include "merge/MergeBuild.h"
#include "names/PoolNames.h"
#include "names/SoundNames.h"

namespace peaks::merge {

namespace {
constexpr int kTitleText = 434, kDoneText = 435, kRewardText = 436, kButtonText = 437;
constexpr float kFlightY = 360, kCounterShift = 84;
}  // namespace

int LayerMergeBuildReward::rewardCoins = 10000;

// The share reached is cut to whole thousands and given a tail that changes at every step. For a
// reward of 10000, step 31 reaches 2583 and shows 2000 + 210 + 111 = 2321. From kSteps on the
// exact reward is returned, so the label ends on the true sum.
int LayerMergeBuildReward::countUpValue(int step, int reward) {
    if (step >= kSteps) return reward;
    const int reached = static_cast<int>(static_cast<double>(reward) / kSteps * step);
    return reached / 1000 * 1000 + 210 + 111 * (step % 10);
}

bool LayerMergeBuildReward::init() {
    playEffect(sfx::browser_accessiblequickly_moi_golf);
    if (!openPopup(pool::build_stage_reward_popup_csb, kOpenTo)) return false;
    engine::Node* panel = child({pool::panel_frame});
    setLabelText(child<engine::ui::Text>(panel, {pool::title_text}), kTitleText);
    setLabelText(child<engine::ui::Text>(panel, {pool::paragraph_one}), kDoneText);
    setLabelText(child<engine::ui::Text>(panel, {pool::paragraph_two}), kRewardText);
    coins_ = child<engine::ui::Text>(panel, {pool::reward_coins});
    button_ = onButton(panel, {pool::close_button}, [this] { collect(); });
    if (button_ != nullptr) {
        setLabelText(textChild(button_), kButtonText);
        button_->setTag(0);
        button_->setEnabled(false);
        button_->setScale(0);
    }
    if (coins_ != nullptr) {
        setLabelText(coins_, formatThousands(0));
        coins_->setTag(0);
        coins_->runAction(engine::Repeat::create(
            engine::Sequence::create(engine::DelayTime::create(kStepSeconds), engine::CallFunc::create([this] { countUp(); })), kSteps));
    }
    return true;
}

void LayerMergeBuildReward::countUp() {
    const int n = coins_->getTag() + 1;
    coins_->setTag(n);
    setLabelText(coins_, formatThousands(countUpValue(n, rewardCoins)));
    if (n < kSteps || button_ == nullptr) return;
    button_->setEnabled(true);
    button_->runAction(engine::ScaleTo::create(kButtonGrow, 1));
}

void LayerMergeBuildReward::collect() {
    // close comes last in the test, so a press on a button not yet enabled leaves the popup open,
    // and nothing is paid unless the popup accepts the closing.
    if (button_ == nullptr || !button_->isEnabled() || !close()) return;
    playEffect(sfx::browser_accessiblequickly_bol_cough);
    button_->setEnabled(false);
    // Read before takeStageReward, which may move the index; comparing the two afterwards tells
    // whether there is a new stage to show.
    const int old = MergeBuild::index();
    // Credited here, once; the flight only shows the coins arriving.
    const int paid = MergeBuild::takeStageReward();
    engine::Node* parent = getParent();
    if (paid > 0 && parent != nullptr) {
        const bool wide = isWideScreen();
        const engine::Vec2 end = ItemCoinsCount::state().endPos - engine::Vec2{kCounterShift, 0};
        ItemCoinsCount::showCreditedCoins(parent, {wide ? 720.0f : 640.0f, kFlightY}, end, paid);
    }
    if (MergeBuild::index() == old || parent == nullptr) return;
    if (auto* build = dynamic_cast<LayerMergeBuild*>(parent->getChildByName(getPoolString(pool::node_3446x))))
        build->changeStage(MergeBuild::index(), true);
}

}  // namespace peaks::merge
