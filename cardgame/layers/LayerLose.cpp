/*
 * Builds the popup that ends a level without a win and settles the loss while it is being built.
 * init takes a life, reports the try, clears the stars and drops the level's quest points, so no
 * button can avoid any of that, and making the popup twice would book the loss twice. refreshView
 * later fills in the coin counts. Both ways out go on only if close() accepts: quitting posts the
 * notice that leaves the level, retrying opens the level-start popup on the same parent.
 */
#include "cardgame/layers/LayerLose.h"

#include <string>

#include "cardgame/LevelData.h"
#include "cardgame/LevelSession.h"
#include "cardgame/layers/ItemStarProgress.h"
#include "cardgame/layers/LevelEvents.h"
#include "cardgame/levelstart/LayerPlayLevel.h"
#include "cardgame/quest/LevelQuest.h"
#include "cardgame/table/LayerCardTable.h"
#include "core/GameClock.h"
#include "core/JniBridge.h"
#include "core/KeyValue.h"
#include "core/LabelText.h"
#include "core/LevelProgress.h"
#include "core/Notices.h"
#include "core/PoolNodes.h"
#include "core/SceneRouter.h"
#include "core/Sound.h"
#include "core/StringPool.h"
#include "core/lives/LayerLives.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/NotificationCenter.h"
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
// Paired by index with kCaptionRows, so the first slot gets row 79 and the third row 81. The two
// arrays must keep the same order and length.
constexpr PoolSlot kCaptionSlots[] = {pool::coin_caption_first, pool::coin_caption_second, pool::coin_caption_third};
constexpr int kCaptionRows[] = {79, 80, 81};
constexpr int kRetryRow = 77, kQuitRow = 78, kTitleRow = 83;
constexpr int kOpenLastFrame = 20;

}  // namespace

void LayerLose::addScreenTexts(std::vector<ui::ScreenText>& texts) {
    // These are the same six rows that init puts on the labels. A row changed there has to change
    // here too, or its text is not warmed up.
    ui::addLayoutTexts(texts, pool::lose_csb, {kCaptionRows[0], kCaptionRows[1], kCaptionRows[2], kRetryRow, kQuitRow, kTitleRow});
}

bool LayerLose::init() {
    if (!PopupScreen::init()) return false;
    openPopup(pool::lose_csb, kOpenLastFrame);

    panel = child({pool::panel_frame, pool::panel});
    closeButton = onButton(panel, {pool::close_button}, [this] { quitLevel(); });
    quitButton = onButton(panel, {pool::quit_button}, [this] { quitLevel(); });
    retryButton = onButton(panel, {pool::retry_button}, [this] { retryLevel(); });

    engine::Node* coinBoard = child(panel, {pool::coin_board});
    for (int i = 0; i < 3; ++i) setLabelText(child<engine::ui::Text>(coinBoard, {kCaptionSlots[i]}), kCaptionRows[i]);
    setLabelText(textChild(retryButton), kRetryRow);
    setLabelText(textChild(quitButton), kQuitRow);
    setLabelText(textChild(child(panel, {pool::title_picture})), kTitleRow);
    streakCoinsLabel = textChild(child(panel, {kSlotStreakGroup}));
    levelCoinsLabel = textChild(child(panel, {kSlotLevelGroup}));
    totalCoinsLabel = child<engine::ui::Text>(coinBoard, {pool::total_coins_label});

    // The life goes before the player has chosen anything, so quitting and retrying cost the same.
    LayerLives::setLives(LayerLives::getLives() - 1);
    const int level = currentLevel();
    // Levels from 500 on send none of these events. Score goes out in thousands and playing time
    // in units of 600 seconds, so a score of 12,000 is sent as 12 and 1,200 seconds as 2.
    if (level < 500) {
        sendLevelEvent("lose_left_cards", level, LevelSession::get().tableLeft);
        sendLevelEvent("lose_score", level, LevelSession::get().score / 1000);
        sendLevelEvent("lose_play_times", level, getIntValue(keys::level_play_times, 0));
        sendLevelEvent("lose_play_how_long", level, secondsPlayedSince(LevelSession::get().startTime) / 600);
    }
    // The tries counter goes on: only a win starts it over, so each retry gets more help.
    LevelSession::get().starsCount = 0;
    // Points gathered for the quest in this level do not outlive the loss.
    LevelQuest::dropLevelPoints();
    return true;
}

// A lost level pays no level coins, so the total equals the streak coins: with 30 of them the
// labels read 30, 0 and 30. This fills labels and changes no balance.
void LayerLose::refreshView() {
    const std::string streak = std::to_string(LevelSession::get().streakCoinsCount);
    setLabelText(streakCoinsLabel, streak);
    setLabelText(levelCoinsLabel, "0");
    setLabelText(totalCoinsLabel, streak);
    playEffect(sfx::browser_accessiblequickly_dri_less);
}

void LayerLose::quitLevel() {
    // The work is handed to close() as a callback instead of running here, and a refused close
    // ends the tap without a sound. Inside it the entry is set before the notice goes out, so it
    // is already in place when a listener changes the scene.
    if (!close([] {
            sendPlatformMessage(host::kMsgInterstitial);
            SceneRouter::get().setEntry(kEnterAfterLeavingLevel);
            postNotice(notice::go_to_level);
        }))
        return;
    playEffect(sfx::itemtaped);
}

void LayerLose::retryLevel() {
    // Read before close(), since a closing popup may no longer be able to name its parent, and the
    // next popup has to hang on that parent rather than on this one.
    engine::Node* parent = getParent();
    if (!close()) return;
    playEffect(sfx::itemtaped);
    sendPlatformMessage(host::kMsgInterstitial);
    // The retry goes through the level-start popup, whose play button restarts the level in place.
    const std::string name = getPoolString(pool::level_start_popup);
    // A level-start popup already under this name is left alone, so two can't stack up. By then
    // this popup has closed and the message has gone out.
    if (parent == nullptr || parent->getChildByName(name) != nullptr) return;
    auto* popup = LayerPlayLevel::create();
    // Set before addChild, so the popup knows it is inside a level by the time it enters the
    // scene.
    popup->isInLevel = true;
    parent->addChild(popup, 0, name);
}

}  // namespace peaks::cardgame
