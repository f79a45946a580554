/*
 * Lays the rewards out in a row around a starting point and sends each to the coin counter, coins
 * through one effect and other kinds through another.
 */
#include "progress/RewardHandOff.h"

#include "core/ItemCoinsCount.h"
#include "core/ItemManager.h"
#include "core/Sound.h"
#include "core/ui/Delay.h"
#include "engine/scene/Node.h"
#include "names/SoundNames.h"

namespace peaks::progress {

namespace {
constexpr float kSpread = 70;
}

void showRewardItems(engine::Node* parent, const std::vector<Item>& items, const engine::Vec2& from,
                     const std::function<void()>& after) {
    // Without a parent nothing flies and `after` does not run either.
    if (parent == nullptr) return;
    const engine::Vec2 end = ItemCoinsCount::state().endPos;
    // Centres the row on `from`: three items get offsets -70, 0 and 70. A skipped entry still
    // keeps its place in the row.
    const float first = -kSpread * static_cast<float>(items.size() - 1) / 2;
    for (size_t i = 0; i < items.size(); ++i) {
        const Item item = items[i];
        if (item.kind == kItemNone || item.count == 0) continue;
        const engine::Vec2 start(from.x + first + kSpread * static_cast<float>(i), from.y);
        if (item.kind == kItemCoins) ItemCoinsCount::showCoinsEffect(parent, start, end, item.count);
        else ItemManager::showItemEffect(item.kind, parent, start, end, item.count, 1.0f);
    }
    if (!items.empty()) playEffect(sfx::browser_accessiblequickly_rel_lift);
    if (after) after();
}

}  // namespace peaks::progress
