/*
 * Shows a row of reward icons and, on a tap, flies pictures of them towards the home scene's coin
 * counter. A caller takes the popup from getOrCreate(), adds each reward with addRewardItem(),
 * then calls show(); collect() runs from the button. The kinds, counts and icons lie in three
 * parallel vectors, so one index means the same reward in each.
 */
#include "home/quest/LayerQuestReward.h"

#include "cardgame/quest/LevelQuest.h"
#include "core/GameItem.h"
#include "core/ItemCoinsCount.h"
#include "core/ItemManager.h"
#include "core/LabelText.h"
#include "core/Language.h"
#include "core/Notices.h"
#include "core/Sound.h"
#include "core/StringPool.h"
#include "core/Utils.h"
#include "engine/actions/ActionInterval.h"
#include "engine/ui/Text.h"
#include "home/SceneHome.h"
#include "names/NoticeNames.h"
#include "names/PoolNames.h"
#include "names/SoundNames.h"

namespace peaks::home {

namespace {
constexpr int kOpenTo = 50;
constexpr float kIconScale = 0.39f, kRowScale = 0.8f, kFlightScale = 0.6f;
constexpr int kTitleRow = 20, kTextRow = 21, kButtonRow = 36;
// The coin icon sits left of the counter's placeholder.
constexpr float kCoinIconShift = 84;
const engine::Vec2 kCoinStart(640, 360);
}  // namespace

bool LayerQuestReward::init() {
    if (!PopupScreen::init() || !openPopup(pool::level_quest_reward_popup_csb, kOpenTo)) return false;
    engine::Node* panel = child({pool::panel_frame});
    setLabelText(child<engine::ui::Text>(panel, {pool::title_text}), kTitleRow);
    setLabelText(child<engine::ui::Text>(panel, {pool::quest_reward_text}), kTextRow);
    setLabelText(textChild(onButton(panel, {pool::touch_button}, [this] { collect(); })), kButtonRow);
    // Hidden until show(), so that rewards can be added first.
    setVisible(false);
    return true;
}

LayerQuestReward* LayerQuestReward::getOrCreate(engine::Node* scene) {
    if (scene == nullptr) return nullptr;
    const std::string name = getPoolString(pool::quest_reward_layer);
    // A popup that is already closing is not reused, since rewards added to it would go away with
    // it; a new one is added under the same name.
    if (auto* open = dynamic_cast<LayerQuestReward*>(scene->getChildByName(name)); open != nullptr && !open->isClosing())
        return open;
    auto* popup = create();
    if (popup != nullptr) scene->addChild(popup, 1, name);
    return popup;
}

void LayerQuestReward::addRewardItem(int kind, int count, const engine::Vec2& start) {
    engine::Node* icon = ItemManager::getItemGlowNode(kind, count, 5, true);
    // Returns before any push_back, so the three vectors stay the same length.
    if (icon == nullptr) return;
    icon->setScale(kIconScale);
    icon->setPosition(convertToNodeSpace(start));
    addChild(icon, 0, "item");
    kinds_.push_back(kind);
    counts_.push_back(count);
    icons_.push_back(icon);
}

// Rows centre on x 640 with 150 between icons, except that a pair stands 200 apart. For n = 4 the
// default case gives 640 + 150 * (0 - 1.5) = 415 for the first icon and 865 for the last.
engine::Vec2 LayerQuestReward::getRewardPosition(int n, int i) {
    float x;
    switch (n) {
        case 1: x = 640; break;
        case 2: x = i == 0 ? 540 : 740; break;
        case 3: x = 490 + 150.0f * i; break;
        default: x = 640 + 150 * (i - (n - 1) / 2.0f); break;
    }
    return {x + (isWideScreen() ? kWideShift : 0), 410};
}

void LayerQuestReward::show() {
    setVisible(true);
    playEffect(sfx::browser_accessiblequickly_fil_personal);
    layout_.play(0, kOpenTo);
    const int n = rewardCount();
    for (int i = 0; i < n; ++i) {
        playEffect(sfx::browser_accessiblequickly_rel_lift);
        // Drops whatever the icon was running, so nothing else pulls at its position or scale
        // during the one-second move.
        icons_[i]->stopAllActions();
        icons_[i]->runAction(engine::Spawn::create(engine::MoveTo::create(1.0f, getRewardPosition(n, i)),
                                                   engine::ScaleTo::create(1.0f, kRowScale)));
    }
}

void LayerQuestReward::collect() {
    // Read before close(), so the flights below do not depend on the popup still being attached.
    engine::Node* scene = getParent();
    if (!close([] {
            cardgame::LevelQuest::state().willReward = false;
            postNotice(notice::check_show_layer);
        }))
        return;
    playEffect(sfx::browser_accessiblequickly_bol_cough);
    auto* home = dynamic_cast<SceneHome*>(scene);
    engine::Node* counter = home != nullptr ? home->iconPlace(HomeIcon::Coins) : nullptr;
    // Without a home scene or its coin counter the popup still closes; only the flights are left
    // out.
    if (scene == nullptr || counter == nullptr) return;
    engine::Vec2 target = counter->getPosition();
    // The counter's position is in its parent's space, so it goes through world space into the
    // scene's.
    if (counter->getParent() != nullptr) target = scene->convertToNodeSpace(counter->getParent()->convertToWorldSpace(target));
    target.x -= kCoinIconShift;
    int coins = 0;
    for (int i = 0; i < rewardCount(); ++i) {
        if (kinds_[i] == kItemCoins) {
            // Coins are summed into one flight: entries of 50 and 100 coins show a single flight
            // of 150, while each other item flies from its own icon.
            coins += counts_[i];
            continue;
        }
        ItemManager::showCreditedItem(kinds_[i], scene, convertToWorldSpace(icons_[i]->getPosition()), target, counts_[i],
                                      kFlightScale);
        playEffect(sfx::browser_accessiblequickly_rel_lift);
    }
    if (coins > 0) ItemCoinsCount::showCreditedCoins(scene, kCoinStart, target, coins);
}

}  // namespace peaks::home
