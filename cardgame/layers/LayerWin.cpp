#include "cardgame/layers/LayerWin.h"

#include <cstdio>
#include <string>

#include "cardgame/LevelData.h"
#include "cardgame/LevelSession.h"
#include "cardgame/layers/ItemStarProgress.h"
#include "cardgame/layers/LevelEvents.h"
#include "cardgame/table/LayerCardTable.h"
#include "core/GameClock.h"
#include "core/ItemCoinsCount.h"
#include "core/JniBridge.h"
#include "core/KeyValue.h"
#include "core/LabelText.h"
#include "core/LevelProgress.h"
#include "core/PoolNodes.h"
#include "core/PopupStyle.h"
#include "core/SceneRouter.h"
#include "core/Sound.h"
#include "core/StringPool.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/NotificationCenter.h"
#include "engine/layout/CSLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace peaks::cardgame {


namespace {

constexpr int kSlotDimHolder = 0, kSlotPanelFrame = 1, kSlotPanel = 2, kSlotCloseButton = 3, kSlotGlow = 108,
              kSlotStreakGroup = 464, kSlotLevelGroup = 1824, kSlotCoinBoard = 1336, kSlotTotalCoins = 1822,
              kSlotBackgroundFile = 2976, kSlotPanelFile = 2980, kSlotContinueButton = 2985;
constexpr int kCaptionSlots[] = {1819, 1820, 1821};
constexpr int kCaptionRows[] = {79, 80, 81};
constexpr int kContinueRow = 82;
constexpr int kTagClose = 0, kTagContinue = 1;

}  // namespace

std::string LayerWin::nodeName() { return getPoolString(1469); }

bool LayerWin::init() {
    if (!Layer::init()) return false;
    const std::string backgroundFile = getPoolString(kSlotBackgroundFile);
    background = engine::CSLoader::createNode(backgroundFile);
    if (background != nullptr) {
        addChild(background);
        dressPopup(background, kSlotDimHolder);
        backgroundTimeline.reset(engine::CSLoader::createTimeline(backgroundFile));
        if (backgroundTimeline) {
            background->runAction(backgroundTimeline.get());
            backgroundTimeline->gotoFrameAndPlay(0, 150, false);
        }
        if (engine::Node* glow = poolChild(background, kSlotGlow)) glow->setLocalZOrder(1);

        const std::string panelFile = getPoolString(kSlotPanelFile);
        panelLayout = engine::CSLoader::createNode(panelFile);
        if (panelLayout != nullptr) {
            background->addChild(panelLayout);
            panelTimeline.reset(engine::CSLoader::createTimeline(panelFile));
            if (panelTimeline) {
                panelLayout->runAction(panelTimeline.get());
                panelTimeline->gotoFrameAndPause(0);
            }
        }
    }

    panel = poolChild(poolChild(panelLayout, kSlotPanelFrame), kSlotPanel);
    closeButton = dynamic_cast<engine::ui::Button*>(poolChild(panel, kSlotCloseButton));
    continueButton = dynamic_cast<engine::ui::Button*>(poolChild(panel, kSlotContinueButton));
    auto onTouch = [this](engine::Ref* sender, engine::ui::Widget::TouchEventType type) { onButtonTouch(sender, type); };
    if (closeButton != nullptr) {
        closeButton->setTag(kTagClose);
        closeButton->addTouchEventListener(onTouch);
    }
    if (continueButton != nullptr) {
        continueButton->setTag(kTagContinue);
        continueButton->addTouchEventListener(onTouch);
    }

    engine::Node* coinBoard = poolChild(panel, kSlotCoinBoard);
    for (int i = 0; i < 3; ++i)
        setLabelText(dynamic_cast<engine::ui::Text*>(poolChild(coinBoard, kCaptionSlots[i])), kCaptionRows[i]);
    setLabelText(textChild(continueButton), kContinueRow);
    streakCoinsLabel = textChild(poolChild(panel, kSlotStreakGroup));
    levelCoinsLabel = textChild(poolChild(panel, kSlotLevelGroup));
    totalCoinsLabel = dynamic_cast<engine::ui::Text*>(poolChild(coinBoard, kSlotTotalCoins));

    ItemStarProgress::updateStars();
    LevelSession::get().lastWinTime = getIntValue("last_win_time", 0);
    setIntValue("last_win_time", getNowSecs());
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
        sendLevelEvent("win_play_times", level, getIntValue("level_play_times", 0));
        sendLevelEvent("win_play_how_long", level, secondsPlayedSince(LevelSession::get().startTime) / 600);
    }
    setIntValue("level_play_times", 0);
    if (level <= 19) {
        const int group = getIntValue("a_test_bg", 0);
        if (group == 2) logEvent("a_test_bg", std::to_string(level) + "@2r");
        else if (group == 1) logEvent("a_test_bg", std::to_string(level) + "@1r");
    }
    setLabelText(streakCoinsLabel, std::to_string(LevelSession::get().streakCoinsCount));
    setLabelText(levelCoinsLabel, std::to_string(paidCoins));
    setLabelText(totalCoinsLabel, std::to_string(paidCoins + LevelSession::get().streakCoinsCount));
    ItemCoinsCount::addCount(paidCoins);
    playEffect("browser_accessiblequickly_bas_tall");
    engine::RefPtr<engine::ActionTimeline> timeline = panelTimeline;
    runAction(engine::Sequence::create(engine::DelayTime::create(kPanelDelaySeconds), engine::CallFunc::create([timeline] {
        if (timeline) timeline->gotoFrameAndPlay(0, 35, false);
    })));
}

void LayerWin::onButtonTouch(engine::Ref*, engine::ui::Widget::TouchEventType type) {
    if (type == engine::ui::Widget::TouchEventType::ENDED) continueToNextLevel();
}

void LayerWin::continueToNextLevel() {
    if (continued) return;
    continued = true;
    playEffect("browser_accessiblequickly_rva_minkowski");
    const int next = currentLevel() + 1;
    setCurrentLevel(next);
    if (next > 49 || LevelSession::get().winContinueCount % 2 == 0) sendPlatformMessage(3);
    LevelSession::get().winContinueCount += 1;
    SceneRouter::get().setEntry(kEnterAfterWin);
    if (continueButton != nullptr) continueButton->setEnabled(false);
    engine::NotificationCenter::getInstance()->postNotification("go_to_level");
}

}  // namespace peaks::cardgame
