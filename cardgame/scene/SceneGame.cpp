#include "cardgame/scene/SceneGame.h"

#include "cardgame/LevelSession.h"
#include "cardgame/layers/LayerGameUI.h"
#include "cardgame/layers/LayerConfirmQuitLevel.h"
#include "cardgame/layers/LayerLose.h"
#include "cardgame/layers/LayerQuitLevel.h"
#include "cardgame/layers/LayerWatchAddCards.h"
#include "cardgame/layers/QuitFlow.h"
#include "cardgame/layers/TablePopups.h"
#include "cardgame/scene/LayerGame.h"
#include "cardgame/table/LayerCardTable.h"
#include "core/CoinStore.h"
#include "core/NodeVideoBridge.h"
#include "core/Notices.h"
#include "core/PurchasePoll.h"
#include "core/SceneRouter.h"
#include "core/settings/LayerSetting.h"
#include "engine/base/NotificationCenter.h"
#include "engine/director/Director.h"
#include "engine/director/Transition.h"
#include "names/NoticeNames.h"
#include "names/PoolNames.h"

namespace peaks::cardgame {

SceneGame* SceneGame::createScene() { return engine::createWithInit<SceneGame>(); }

void SceneGame::addOpeningLayouts(std::vector<ui::ScreenText>& layouts) {
    for (PoolSlot file : {pool::level_start_csb, pool::booster_toggle_csb, pool::game_scene_csb, pool::hud_csb,
                          pool::star_bar_csb, pool::keys_csb, pool::streak_csb, pool::undo_csb, pool::add5_b_csb,
                          pool::wild_b_csb, pool::quit_b_csb, pool::panel_purchase_popups_csb, pool::plain_csb,
                          pool::wild_csb})
        layouts.push_back({file, {}, ""});
}

void SceneGame::addEndLayouts(std::vector<ui::ScreenText>& layouts) {
    LayerWatchAddCards::addScreenTexts(layouts);
    LayerQuitLevel::addScreenTexts(layouts);
    LayerConfirmQuitLevel::addScreenTexts(layouts);
    LayerLose::addScreenTexts(layouts);
}

bool SceneGame::init() {
    if (!ui::SceneScreen::init()) return false;
    LayerSetting::playBackgroundMusic();
    // Each level, and each new try of it, has its own +3 offer.
    LayerWatchAddCards::resetForLevel();
    observeNotice(this, notice::restart_game, [] { LayerWatchAddCards::resetForLevel(); });
    gameLayer = LayerGame::create();
    if (gameLayer == nullptr) return false;
    addChild(gameLayer);
    observeNotice(this, notice::go_to_level, [this] { onGoToLevel(); });
    observeNotice(this, notice::show_lose, [this] { onShowLose(); });
    videoBridge = NodeVideoBridge::create();
    if (videoBridge != nullptr) addChild(videoBridge);
    observeNotice(this, notice::msg_video_watched, [this] { onVideoWatched(); });
    // Not while the table is locked: a deal, a booster or the win cascade is under way.
    observeNotice(this, notice::show_coins_store, [this] {
        if (LevelSession::get().isForbid) return;
        openOverTable(this, [this]() -> engine::Node* {
            if (getChildByName("LayerStoreCoins") != nullptr || !openCoinStore(this)) return nullptr;
            return getChildByName("LayerStoreCoins");
        });
    });
    // Only the coin packs are granted during a level; the rest waits for the home scene.
    if (auto* poll = NodePurchasePoll::create(PollScope::CoinPacks)) addChild(poll);
    return true;
}

SceneGame::~SceneGame() { engine::NotificationCenter::getInstance()->removeAllObservers(this); }

void SceneGame::onGoToLevel() {
    // One way home per level: a second post during the fade must not stack another home scene.
    changeScene([] {
        SceneRouter& router = SceneRouter::get();
        return router.goHome(router.entry());
    });
}

void SceneGame::onShowLose() {
    // A second loss in the same pass (two bombs, or a bomb during the quit popup) books nothing more.
    if (getChildByName("LayerLose") != nullptr) return;
    // A won level stays won, whatever still asks for its loss.
    if (gameLayer != nullptr && gameLayer->table != nullptr && gameLayer->table->isLevelWon()) return;
    if (gameLayer != nullptr) closeQuitFlow(gameLayer->hud);
    // After the closing quit popups have gone.
    openOverTable(this, [this]() -> engine::Node* {
        if (getChildByName("LayerLose") != nullptr) return nullptr;
        LayerLose* lose = LayerLose::create();
        if (lose != nullptr) addChild(lose, 0, "LayerLose");
        return lose;
    });
}

void SceneGame::onVideoWatched() {
    const int count = NodeVideoBridge::state().type == kVideoFiveMoreCards    ? 5
                      : NodeVideoBridge::state().type == kVideoThreeMoreCards ? 3
                                                                      : 0;
    if (count == 0 || gameLayer == nullptr || gameLayer->table == nullptr) return;
    if (gameLayer->hud != nullptr) {
        if (auto* offer = dynamic_cast<LayerWatchAddCards*>(gameLayer->hud->getChildByName(LayerWatchAddCards::nodeName())))
            offer->close();
    }
    gameLayer->table->addStockCards(count, 0.0f);
}

}  // namespace peaks::cardgame
