/*
 * Draws one booster toggle from a single derived state and turns taps into a selection or a
 * purchase. Nothing stores the state: state() works it out from the level, the item counts, the
 * timers and the choices kept by LayerPlayLevel, and refreshView shows the matching nodes. The
 * item must be set before bindIconNode, which picks the icon by it and draws at once. After a
 * change from outside, refreshView has to be called again.
 */
#include "cardgame/levelstart/ItemPlayBooster.h"

#include <string>

#include "cardgame/levelstart/LayerPlayLevel.h"
#include "core/ItemCoinsCount.h"
#include "core/ItemManager.h"
#include "core/LabelText.h"
#include "core/LevelProgress.h"
#include "core/Notices.h"
#include "core/PoolNodes.h"
#include "core/Sound.h"
#include "core/StringPool.h"
#include "core/TextFormat.h"
#include "engine/actions/ActionInterval.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "names/NoticeNames.h"
#include "names/PoolNames.h"
#include "names/SoundNames.h"

namespace peaks::cardgame {

namespace {
constexpr PoolSlot kSlotButton = pool::touch_button, kSlotBase = pool::coin_board, kSlotHighlight = pool::highlight_frame,
                   kSlotPrice = pool::price_panel, kSlotCount = pool::count_panel, kSlotCheck = pool::done_mark,
                   kSlotTimer = pool::timer_panel, kSlotIconPrefix = pool::booster_icon_;
constexpr uint8_t kLockedOpacity = 128;
constexpr float kPressScale = 1.05f, kPressSeconds = 0.05f;
constexpr int kFirstBooster = 3, kLastBooster = 6;

void show(engine::Node* node, bool visible) {
    if (node != nullptr) node->setVisible(visible);
}
}  // namespace

bool ItemPlayBooster::isBoosterUnlocked(int item) {
    // Each booster opens three levels after the one before: item 3 at level 9, item 4 at 12, item
    // 5 at 15 and item 6 at 18. Other items stay locked.
    return item >= kFirstBooster && item <= kLastBooster && currentLevel() >= 3 * item;
}

// Without a layout it returns before joining the parent, leaving the node pointers null. The
// toggle itself goes under parent, while the layout's node stays where the caller put it.
void ItemPlayBooster::bindIconNode(ui::LoadedLayout bound, engine::Node* parent) {
    layout = std::move(bound);
    if (!layout) return;
    layout.pause(0);
    if (parent != nullptr) parent->addChild(this);
    engine::Node* root = layout.node;
    button = dynamic_cast<engine::ui::Button*>(poolChild(root, kSlotButton));
    if (button != nullptr) {
        // The toggle grows under the finger instead of the buttons' grey press.
        button->setPressLookEnabled(false);
        button->addTouchEventListener([this](engine::Ref*, engine::ui::Widget::TouchEventType type) {
            if (type == engine::ui::Widget::TouchEventType::BEGAN) {
                layout.node->runAction(engine::ScaleTo::create(kPressSeconds, kPressScale));
            } else if (type == engine::ui::Widget::TouchEventType::ENDED) {
                // onTap also scales the toggle back to 1, so this branch needs no action of its
                // own.
                onTap();
            } else if (type == engine::ui::Widget::TouchEventType::CANCELED) {
                // A finger that slid away chooses nothing, and must not leave the toggle grown.
                layout.node->runAction(engine::ScaleTo::create(kPressSeconds, 1.0f));
            }
        });
    }
    baseImage = poolChild(root, kSlotBase);
    highlightFrame = poolChild(root, kSlotHighlight);
    pricePanel = poolChild(root, kSlotPrice);
    priceLabel = textChild(pricePanel);
    countPanel = poolChild(root, kSlotCount);
    countLabel = textChild(countPanel);
    checkMark = poolChild(root, kSlotCheck);
    timerPanel = poolChild(root, kSlotTimer);
    timerLabel = textChild(timerPanel);
    // The layout holds all four icons, numbered from 1, and keeps just this item's visible. Item 5
    // matches k = 3, since 3 + 2 = 5.
    for (int k = 1; k <= 4; ++k) {
        engine::Node* icon = root->getChildByName(getPoolString(kSlotIconPrefix) + std::to_string(k));
        show(icon, k + 2 == item);
        if (k + 2 == item) boosterIcon = icon;
    }
    refreshView();
}

// The order of the tests is the priority. A running timer wins over a selection and over owned
// pieces, and a selected booster shows the check mark instead of its count.
ItemPlayBooster::State ItemPlayBooster::state() const {
    if (!isBoosterUnlocked(item)) return State::Locked;
    if (ItemManager::isUnlimited(item)) return State::TimerRuns;
    if (LayerPlayLevel::selected(item)) return State::Selected;
    if (ItemManager::getCount(item) >= 1) return State::Owned;
    return State::NoneOwned;
}

void ItemPlayBooster::refreshView() {
    const State s = state();
    // A running timed booster always goes into the level.
    if (s == State::TimerRuns) LayerPlayLevel::select(item, true);
    // Only the base and the icon are dimmed, to about half, when the booster is locked.
    const uint8_t opacity = s == State::Locked ? kLockedOpacity : 255;
    if (baseImage != nullptr) baseImage->setOpacity(opacity);
    if (boosterIcon != nullptr) boosterIcon->setOpacity(opacity);
    show(baseImage, s == State::Locked || s == State::Owned || s == State::NoneOwned);
    show(highlightFrame, s == State::TimerRuns || s == State::Selected);
    show(pricePanel, s == State::NoneOwned);
    show(countPanel, s == State::Owned);
    show(checkMark, s == State::Selected);
    show(timerPanel, s == State::TimerRuns);
    if (s == State::TimerRuns) setLabelText(timerLabel, formatCountdown(ItemManager::getUnlimitedLeftTime(item)));
    if (s == State::Owned) setLabelText(countLabel, formatThousands(ItemManager::getCount(item)));
    if (s == State::NoneOwned) setLabelText(priceLabel, formatThousands(ItemManager::getBoosterPrice(item)));
    // A locked or timed toggle takes no taps, which is why onTap tests for neither.
    if (button != nullptr) button->setEnabled(s != State::Locked && s != State::TimerRuns);
}

void ItemPlayBooster::onTap() {
    playEffect(sfx::browser_accessiblequickly_rva_minkowski);
    if (layout) layout.node->runAction(engine::ScaleTo::create(kPressSeconds, 1.0f));
    // An owned booster just flips its selection; the count stays as it is until consumeBooster
    // takes one.
    if (ItemManager::getCount(item) >= 1) {
        LayerPlayLevel::select(item, !LayerPlayLevel::selected(item));
    } else if (LayerPlayLevel::selected(item)) {
        // Selected with none owned, as when a timer ran out while the popup was open: the tap
        // takes the choice back and costs nothing.
        LayerPlayLevel::select(item, false);
    } else {
        const int price = ItemManager::getBoosterPrice(item);
        // Coins equal to the price are enough: 500 coins buy a booster priced 500 and leave 0.
        // With fewer, the store is asked for and nothing is selected.
        if (ItemCoinsCount::count() < price) {
            postNotice(notice::show_coins_store);
        } else {
            LayerPlayLevel::select(item, true);
            ItemCoinsCount::addCount(-price);
            // The purchase lands in the owned count, so unselecting it later keeps the booster and
            // a further tap selects it without paying again.
            ItemManager::addCount(item, 1);
        }
    }
    refreshView();
}

// The timer is tested first, so owned pieces are not used up while it runs, and the count is never
// taken below zero here.
void ItemPlayBooster::consumeBooster(int item) {
    if (!ItemManager::isUnlimited(item) && ItemManager::getCount(item) >= 1) ItemManager::addCount(item, -1);
}

}  // namespace peaks::cardgame
