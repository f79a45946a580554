/*
 * Shows the three rewards of a built stage and pays them when the button is pressed. The rewards
 * are drawn once in init, and collect passes the same array to grantAndFly, so what was shown is
 * what gets paid. The popup has to be a child of the board, because both the flights and the
 * reload at closing go through getParent().
 */
#include "events/board/monopoly/LayerMonopolyItems.h"

#include <string>

#include "eventkit/PaperIcons.h"
#include "core/LabelText.h"
#include "core/Sound.h"
#include "core/StringPool.h"
#include "core/Utils.h"
#include "core/ui/Delay.h"
#include "core/ui/PopupScreen.h"
#include "engine/actions/ActionInterval.h"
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
constexpr int kTitle = 303, kText = 309, kButton = 310;

}  // namespace

bool LayerMonopolyItems::init() {
    if (!ui::Screen::init()) return false;
    loadBoardPictures();
    playEffect(sfx::browser_accessiblequickly_bec_clause);
    if (!loadLayout(pool::monopoly_items_csb)) return false;
    ui::PopupScreen::dimLayout(root());
    layout_.play(0, 35);
    engine::Node* panel = child({pool::panel_b});
    if (auto* glow = child(panel, {pool::turning_glow}))
        glow->runAction(engine::RepeatForever::create(engine::RotateBy::create(3.0f, 360.0f)));
    button_ = onButton(panel, {pool::collect_button}, [this] { collect(); });
    if (auto* title = child<engine::ui::Text>(panel, {pool::title_text_b})) setLabelText(title, kTitle);
    if (auto* text = child<engine::ui::Text>(panel, {pool::text_c})) setLabelText(text, kText);
    if (button_ != nullptr)
        if (auto* label = dynamic_cast<engine::ui::Text*>(button_->getChildByName("text"))) setLabelText(label, kButton);
    rewards_ = Monopoly::drawStageReward();
    for (int i = 0; i < 3; ++i) {
        // The holders are numbered from 1, so slot 0 looks for the name ending in 1. A missing
        // holder costs only the icon: collect still pays that reward.
        slots_[i] = panel ? panel->getChildByName(getPoolString(pool::quest_reward_holder) + std::to_string(i + 1)) : nullptr;
        if (slots_[i] == nullptr) continue;
        if (auto* icon = eventkit::paperItemIcon(rewards_[i].kind, rewards_[i].count, 0)) {
            icon->setScale(1.3f);
            slots_[i]->addChild(icon);
        }
    }
    return true;
}

void LayerMonopolyItems::collect() {
    // The disabled button is also the sign that the rewards were paid. The popup stays up for
    // about two seconds after the press, and without this check a second call would grant
    // everything again.
    if (button_ == nullptr || !button_->isEnabled()) return;
    playEffect(sfx::browser_accessiblequickly_rva_minkowski);
    button_->setEnabled(false);
    const engine::Vec2 dieTarget{isWideScreen() ? 1320.0f : 1160.0f, 110};
    std::vector<Flight> flights;
    for (int i = 0; i < 3; ++i) {
        const Item reward = rewards_[i];
        // Only the die goes to the dice target, whose x depends on the screen width; the other two
        // rewards share one target.
        flights.push_back({reward, worldOf(slots_[i]), reward.kind == kItemMonopolyDice ? dieTarget : engine::Vec2{60, 600}});
        if (slots_[i] != nullptr) slots_[i]->setVisible(false);
    }
    grantAndFly(getParent(), flights);
    closeRewardPopup(this, layout_);
}

}  // namespace peaks::board
