#include "cardgame/layers/LayerWin.h"

#include <string>

#include "cardgame/LevelData.h"
#include "cardgame/LevelSession.h"
#include "cardgame/layers/ItemStarProgress.h"
#include "cardgame/layers/LevelEvents.h"
#include "cardgame/scene/LayerGame.h"
#include "cardgame/table/LayerCardTable.h"
#include "core/GameClock.h"
#include "core/ItemCoinsCount.h"
#include "core/JniBridge.h"
#include "core/KeyValue.h"
#include "core/LabelText.h"
#include "core/LevelProgress.h"
#include "core/Notices.h"
#include "core/PoolNodes.h"
#include "core/SceneRouter.h"
#include "core/Sound.h"
#include "core/ui/Delay.h"
#include "core/StringPool.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/NotificationCenter.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "names/KeyNames.h"
#include "names/NoticeNames.h"
#include "names/PoolNames.h"
#include "names/SoundNames.h"

namespace peaks::cardgame {


namespace {

// Named for their part here; the slot texts do not say it.
constexpr PoolSlot kSlotStreakGroup = pool::countdown_b, kSlotLevelGroup = pool::same_group;
constexpr PoolSlot kSlotPanelFile = pool::layout_2980_csb;
constexpr PoolSlot kCaptionSlots[] = {pool::coin_caption_first, pool::coin_caption_second, pool::coin_caption_third};
constexpr int kCaptionRows[] = {79, 80, 81};
constexpr int kContinueRow = 82;
constexpr int kBackgroundLastFrame = 150, kPanelLastFrame = 35;

}  // namespace

std::string LayerWin::nodeName() { return getPoolString(pool::win_layer); }

bool LayerWin::init() {
    if (!PopupScreen::init()) return false;
    if (openPopup(pool::win_csb, kBackgroundLastFrame)) {
        if (engine::Node* glow = child({pool::effect_holder})) glow->setLocalZOrder(1);
        panelLayout = ui::loadLayout(kSlotPanelFile);
        if (panelLayout) {
            root()->addChild(panelLayout.node);
            panelLayout.pause(0);
        }
    }

    panel = child(panelLayout.node, {pool::panel_frame, pool::panel});
    closeButton = onButton(panel, {pool::close_button}, [this] { continueToNextLevel(); });
    continueButton = onButton(panel, {pool::continue_button}, [this] { continueToNextLevel(); });

    engine::Node* coinBoard = child(panel, {pool::coin_board});
    for (int i = 0; i < 3; ++i) setLabelText(child<engine::ui::Text>(coinBoard, {kCaptionSlots[i]}), kCaptionRows[i]);
    setLabelText(textChild(continueButton), kContinueRow);
    streakCoinsLabel = textChild(child(panel, {kSlotStreakGroup}));
    levelCoinsLabel = textChild(child(panel, {kSlotLevelGroup}));
    totalCoinsLabel = child<engine::ui::Text>(coinBoard, {pool::total_coins_label});

    ItemStarProgress::updateStars();
    LevelSession::get().lastWinTime = getIntValue(keys::last_win_time, 0);
    setIntValue(keys::last_win_time, getNowSecs());
    return true;
}

int LayerWin::levelCoins(int level, int coinBonus) {
    int coins = (level / 95) * 10 + 100;
    if (coinBonus > 0) coins = static_cast<int>(static_cast<float>(coins) * (1.0f + static_cast<float>(coinBonus) / 100.0f));
    return coins;
}

int LayerWin::getSecondsSinceLastWin() { return LevelSession::get().lastWinTime < 1 ? 0 : getNowSecs() - LevelSession::get().lastWinTime; }

void LayerWin::refreshView() {
    const int level = currentLevel();
    const int stars = ItemStarProgress::getStarsCount();
    paidCoins = levelCoins(level, 0);
    if (level <= 499) {
        sendLevelEvent("win_left_blcards", level, LevelSession::get().leftCardsCount);
        sendLevelEvent("win_stars", level, stars);
        sendLevelEvent("win_score", level, LevelSession::get().score / 1000);
        sendLevelEvent("win_play_times", level, getIntValue(keys::level_play_times, 0));
        sendLevelEvent("win_play_how_long", level, secondsPlayedSince(LevelSession::get().startTime) / 600);
    }
    setIntValue(keys::level_play_times, 0);
    // The next level's table decodes while this layer plays, not when its deal starts.
    engine::TextureCache::getInstance()->preload(LayerGame::backgroundFile(level + 1, getIntValue(keys::a_test_bg, 0)));
    if (level <= 19) {
        const int group = getIntValue(keys::a_test_bg, 0);
        if (group == 2) logEvent("a_test_bg", std::to_string(level) + "@2r");
        else if (group == 1) logEvent("a_test_bg", std::to_string(level) + "@1r");
    }
    setLabelText(streakCoinsLabel, std::to_string(LevelSession::get().streakCoinsCount));
    setLabelText(levelCoinsLabel, std::to_string(paidCoins));
    setLabelText(totalCoinsLabel, std::to_string(paidCoins + LevelSession::get().streakCoinsCount));
    ItemCoinsCount::addCount(paidCoins);
    playEffect(sfx::browser_accessiblequickly_bas_tall);
    ui::afterDelay(this, kPanelDelaySeconds, [this] { panelLayout.play(0, kPanelLastFrame); });
}

void LayerWin::continueToNextLevel() {
    if (continued) return;
    continued = true;
    playEffect(sfx::browser_accessiblequickly_rva_minkowski);
    const int next = currentLevel() + 1;
    setCurrentLevel(next);
    if (next > 49 || LevelSession::get().winContinueCount % 2 == 0) sendPlatformMessage(host::kMsgInterstitial);
    LevelSession::get().winContinueCount += 1;
    SceneRouter::get().setEntry(kEnterAfterWin);
    if (continueButton != nullptr) continueButton->setEnabled(false);
    postNotice(notice::go_to_level);
}

}  // namespace peaks::cardgame
