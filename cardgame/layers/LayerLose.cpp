#include "cardgame/layers/LayerLose.h"

#include <cstdio>
#include <string>
#include <utility>

#include "cardgame/LevelData.h"
#include "cardgame/LevelSession.h"
#include "cardgame/layers/ItemStarProgress.h"
#include "cardgame/layers/LevelEvents.h"
#include "cardgame/table/LayerCardTable.h"
#include "core/ActionHelpers.h"
#include "core/GameClock.h"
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

constexpr int kSlotDimHolder = 0, kSlotPanelFrame = 1, kSlotPanel = 2, kSlotCloseButton = 3, kSlotTitle = 5,
              kSlotStreakGroup = 464, kSlotLevelGroup = 1824, kSlotCoinBoard = 1336, kSlotTotalCoins = 1822,
              kSlotFile = 1810, kSlotQuitButton = 1816, kSlotRetryButton = 1817;
constexpr int kCaptionSlots[] = {1819, 1820, 1821};
constexpr int kCaptionRows[] = {79, 80, 81};
constexpr int kRetryRow = 77, kQuitRow = 78, kTitleRow = 83;
constexpr int kTagClose = 0, kTagQuit = 1, kTagRetry = 2;

}  // namespace

bool LayerLose::init() {
    if (!Layer::init()) return false;
    const std::string file = getPoolString(kSlotFile);
    root = engine::CSLoader::createNode(file);
    if (root != nullptr) {
        addChild(root);
        dressPopup(root, kSlotDimHolder);
        timeline.reset(engine::CSLoader::createTimeline(file));
        if (timeline) {
            root->runAction(timeline.get());
            timeline->gotoFrameAndPlay(0, 20, false);
        }
    }

    panel = poolChild(poolChild(root, kSlotPanelFrame), kSlotPanel);
    closeButton = dynamic_cast<engine::ui::Button*>(poolChild(panel, kSlotCloseButton));
    quitButton = dynamic_cast<engine::ui::Button*>(poolChild(panel, kSlotQuitButton));
    retryButton = dynamic_cast<engine::ui::Button*>(poolChild(panel, kSlotRetryButton));
    const std::pair<engine::ui::Button*, int> buttons[] = {{closeButton, kTagClose}, {quitButton, kTagQuit},
                                                           {retryButton, kTagRetry}};
    for (const auto& [button, tag] : buttons) {
        if (button == nullptr) continue;
        button->setTag(tag);
        button->addTouchEventListener(
            [this](engine::Ref* sender, engine::ui::Widget::TouchEventType type) { onButtonTouch(sender, type); });
    }

    engine::Node* coinBoard = poolChild(panel, kSlotCoinBoard);
    for (int i = 0; i < 3; ++i)
        setLabelText(dynamic_cast<engine::ui::Text*>(poolChild(coinBoard, kCaptionSlots[i])), kCaptionRows[i]);
    setLabelText(textChild(retryButton), kRetryRow);
    setLabelText(textChild(quitButton), kQuitRow);
    setLabelText(textChild(poolChild(panel, kSlotTitle)), kTitleRow);
    streakCoinsLabel = textChild(poolChild(panel, kSlotStreakGroup));
    levelCoinsLabel = textChild(poolChild(panel, kSlotLevelGroup));
    totalCoinsLabel = dynamic_cast<engine::ui::Text*>(poolChild(coinBoard, kSlotTotalCoins));

    refreshView();
    const int level = currentLevel();
    if (level < 500) {
        sendLevelEvent("lose_left_cards", level, LevelSession::get().tableLeft);
        sendLevelEvent("lose_score", level, LevelSession::get().score / 1000);
        sendLevelEvent("lose_play_times", level, getIntValue("level_play_times", 0));
        sendLevelEvent("lose_play_how_long", level, secondsPlayedSince(LevelSession::get().startTime) / 600);
    }
    setIntValue("level_play_times", 0);
    LevelSession::get().starsCount = 0;
    return true;
}

void LayerLose::refreshView() {
    const std::string streak = std::to_string(LevelSession::get().streakCoinsCount);
    setLabelText(streakCoinsLabel, streak);
    setLabelText(levelCoinsLabel, "0");
    setLabelText(totalCoinsLabel, streak);
    playEffect("browser_accessiblequickly_dri_less");
}

void LayerLose::onButtonTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
    auto* node = dynamic_cast<engine::Node*>(sender);
    if (type != engine::ui::Widget::TouchEventType::ENDED || node == nullptr) return;
    const int tag = node->getTag();
    if (tag == kTagClose || tag == kTagQuit) quitLevel();
    else if (tag == kTagRetry) retryLevel();
    else playEffect("itemtaped");
}

void LayerLose::quitLevel() {
    if (left) return;
    left = true;
    playEffect("itemtaped");
    if (timeline) timeline->gotoFrameAndPlay(80, 100, false);
    runAfterDelay(this, engine::CallFunc::create([] {
                      sendPlatformMessage(3);
                      SceneRouter::get().setEntry(kEnterAfterLeavingLevel);
                      engine::NotificationCenter::getInstance()->postNotification("go_to_level");
                  }),
                  kCloseSeconds);
}

void LayerLose::retryLevel() {
    if (left) return;
    left = true;
    playEffect("itemtaped");
    if (timeline) timeline->gotoFrameAndPlay(80, 100, false);
    runAction(engine::Sequence::create(engine::DelayTime::create(kCloseSeconds), engine::RemoveSelf::create()));
    sendPlatformMessage(3);
    engine::NotificationCenter::getInstance()->postNotification("restart_game");
}

}  // namespace peaks::cardgame
