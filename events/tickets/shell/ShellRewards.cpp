#include <string>

#include "core/LabelText.h"
#include "core/StringPool.h"
#include "core/ui/LoadedLayout.h"
#include "events/tickets/shell/LayerShell.h"
#include "names/PoolNames.h"

// The found rewards: their icons, their places in a row and the bar that shows them.
namespace peaks::tickets {

namespace {
constexpr int kIconTag = 100;
constexpr int kRowOfSix = 6;
}  // namespace

engine::Node* LayerShell::createRewardIcon(int k) {
    if (k < 0 || k > ShellEvent::kGhost) return nullptr;
    ui::LoadedLayout icon = ui::loadLayout(pool::shell_reward_icon_csb);
    if (!icon) return nullptr;
    const std::string keep = getPoolString(pool::shell_reward_node_) + std::to_string(k + 1);
    std::vector<engine::Node*> others;
    for (engine::Node* c : icon.node->getChildren())
        if (c->getName() == keep) c->setTag(kIconTag);
        else others.push_back(c);
    for (engine::Node* c : others) c->removeFromParent();
    return icon.node;
}

engine::ui::Text* LayerShell::amountText(engine::Node* icon) {
    engine::Node* kept = icon != nullptr ? icon->getChildByTag(kIconTag) : nullptr;
    return dynamic_cast<engine::ui::Text*>(poolChild(kept, pool::shell_reward_amount));
}

std::string LayerShell::amountLabel(int kind, int amount) {
    // Coins are written with the language's grouping, like every other coin amount.
    return kind == 0 ? formatThousands(amount) : ShellEvent::label(kind, amount);
}

engine::Vec2 LayerShell::getRewardSlotPos(int a, int b, int c) const {
    int m = 0;
    for (int count : foundCounts_) m += count > 0;
    const int half = m % 2 == 0 ? b / 2 : 0;
    if (m <= kRowOfSix) return {static_cast<float>((a - m / 2) * b + half), -150.0f};
    if (a < kRowOfSix) return {static_cast<float>((a - m / 2) * b + ((m - kRowOfSix) * b) / 2 + half), static_cast<float>(c - 115)};
    return {static_cast<float>((a - (m - kRowOfSix) / 2 - kRowOfSix) * b + half), static_cast<float>(-185 - c)};
}

void LayerShell::refreshRewardBar(bool topBonus) {
    const bool atTop = topBonus && ShellEvent::floor() > ShellEvent::kFloors - 1;
    // At the top the coins count as found: the bonus is paid with them.
    if (atTop && foundCounts_[0] == 0) foundCounts_[0] = 1;
    int slot = 0;
    for (int j = 0; j < ShellEvent::kKinds; ++j) {
        engine::Node* icon = barIcon(j);
        if (icon != nullptr) icon->setVisible(foundCounts_[j] > 0);
        if (foundCounts_[j] <= 0) continue;
        // Made when its kind is first found: most climbs find a few kinds, and the opening stays light.
        if (icon == nullptr && rewardBar_ != nullptr && (icon = barIcons_[j] = createRewardIcon(j)) != nullptr) {
            icon->setScale(0.8f);
            rewardBar_->addChild(icon);
        }
        if (icon == nullptr) continue;
        icon->setPosition(getRewardSlotPos(slot++, 85, 0));
        setLabelText(amountText(icon), amountLabel(j, ShellEvent::payAmount(foundCounts_, j, atTop)));
    }
}

}  // namespace peaks::tickets
