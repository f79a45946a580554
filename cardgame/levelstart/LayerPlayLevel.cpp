/*
 * Runs the popup shown before a level: it prepares the level's data, lets the player choose
 * boosters and then starts or restarts the level. The choices live in shared game state behind
 * static calls, so the toggles and the popup read and write the same flags. A tick each second
 * turns the video icon and redraws toggles and timers. Play goes straight to startLevel once a
 * life is available, while a watched video first runs the booster draw, whose last step calls
 * startLevel. started_ closes the buttons' handlers once a start has gone through.
 */
#include "cardgame/levelstart/LayerPlayLevel.h"

#include <string>

#include "cardgame/LevelData.h"
#include "cardgame/table/CardFactory.h"
#include "cardgame/levelstart/ItemPlayBooster.h"
#include "cardgame/scene/LayerGame.h"
#include "core/GameState.h"
#include "core/ActionHelpers.h"
#include "core/ItemManager.h"
#include "core/KeyValue.h"
#include "core/LabelText.h"
#include "core/Language.h"
#include "core/LevelProgress.h"
#include "core/NodeVideoBridge.h"
#include "core/Notices.h"
#include "core/SceneRouter.h"
#include "core/Sound.h"
#include "core/StringPool.h"
#include "core/TextFormat.h"
#include "core/Utils.h"
#include "core/lives/LayerLives.h"
#include "core/lives/LayerLivesRefill.h"
#include "core/ui/Delay.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/NotificationCenter.h"
#include "engine/base/RandomSource.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/TextureCache.h"
#include "engine/sprites/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "names/KeyNames.h"
#include "names/NoticeNames.h"
#include "names/PoolNames.h"
#include "names/SoundNames.h"

namespace peaks::cardgame {

namespace {
constexpr PoolSlot kSlotFile = pool::level_start_csb, kSlotPanelFrame = pool::panel_frame, kSlotPanel = pool::panel,
                   kSlotClose = pool::close_button, kSlotPlay = pool::play_button, kSlotVideoPanel = pool::video_panel,
                   kSlotVideoButton = pool::video_button, kSlotVideoImageHolder = pool::video_image_holder,
                   kSlotImage = pool::icon, kSlotVideoText = pool::status, kSlotTitle = pool::title_picture,
                   kSlotSecondLabel = pool::second_label, kSlotBoosterPanel = pool::booster_panel,
                   kSlotPlace = pool::booster_place_, kSlotUnlimitedPanel = pool::unlimited_panel,
                   kSlotUnlimitedCountdown = pool::countdown_group, kSlotUnlimitedIcon = pool::unlimited_icon_,
                   kSlotToggleFile = pool::booster_toggle_csb, kSlotDrawFile = pool::booster_draw_csb;
constexpr int kOpenLastFrame = 20, kDrawLastFrame = 176;
constexpr const char* kDrawParticles = "zero/host_associative.plist";
constexpr int kVideoTextRow = 43, kTitleRow = 38, kPlayRow = 39, kSecondRow = 40;
constexpr int kFirstBooster = 3;
constexpr int kAllCoveredShift = 15;
constexpr int kGuideUntilLevel = 9;
constexpr float kGuideDelay = 0.33f;
constexpr const char* kRefillName = "LayerLivesRefill";
constexpr const char* kDrawName = "LayerPlayLevelV";

bool validBooster(int item) { return item >= kFirstBooster && item < kFirstBooster + 4; }
}  // namespace

LayerPlayLevel::Choices& LayerPlayLevel::choices() { return gameState<Choices>(); }
LayerPlayLevel::Hooks& LayerPlayLevel::hooks() { return gameState<Hooks>(); }

// Items 3 to 6 map to slots 0 to 3, so item 5 reads isSelect[2]. Anything outside that range is
// simply not selected.
bool LayerPlayLevel::selected(int item) { return validBooster(item) && choices().isSelect[item - kFirstBooster]; }

void LayerPlayLevel::select(int item, bool on) {
    if (validBooster(item)) choices().isSelect[item - kFirstBooster] = on;
}

// The index wraps over four pictures, so callers can keep counting up: index 5 gives 5 % 4 + 1 =
// 2, the picture ending in 102.
std::string LayerPlayLevel::boosterFrame(int index) {
    return "searching/flush/booster_item_10" + std::to_string(index % 4 + 1) + ".png";
}

// The video notice's handler captures this popup, so it must be unregistered before the popup is
// gone.
LayerPlayLevel::~LayerPlayLevel() { engine::NotificationCenter::getInstance()->removeAllObservers(this); }

bool LayerPlayLevel::init() {
    if (!PopupScreen::init()) return false;
    const int level = currentLevel();
    // The toggles price the boosters from this level's file.
    LevelData::get().loadLevel(level);
    // Its cards are made ahead in the frames the popup shows.
    expectCardsOfLevel();
    // The level's felt decodes on a worker while the popup shows, so the table never waits on it.
    engine::TextureCache::getInstance()->preload(LayerGame::backgroundFile(level, getIntValue(keys::a_test_bg, 0)));
    playEffect(sfx::browser_accessiblequickly_fil_personal);
    openPopup(kSlotFile, kOpenLastFrame);

    panel = child({kSlotPanelFrame, kSlotPanel});
    onButton(panel, {kSlotClose}, [this] { onClose(); });
    playButton = onButton(panel, {kSlotPlay}, [this] { onPlay(); });
    videoPanel = child(panel, {kSlotVideoPanel});
    auto* videoPlay = onButton(videoPanel, {kSlotPlay}, [this] { onPlay(); });
    videoButton = onButton(videoPanel, {kSlotVideoButton}, [this] { onVideo(); });
    videoImage = child<engine::Sprite>(videoButton, {kSlotVideoImageHolder, kSlotImage});

    // Decided once, as the popup is built: a video that becomes ready later does not bring the
    // panel in. The video panel has a play button of its own, so one of the two layouts is shown
    // and both lead to onPlay.
    const bool video = level >= kVideoPanelFromLevel && NodeVideoBridge::state().isReady;
    if (videoPanel != nullptr) videoPanel->setVisible(video);
    if (playButton != nullptr) playButton->setVisible(!video);

    setLabelText(child<engine::ui::Text>(videoPanel, {kSlotVideoText}), kVideoTextRow);
    setLabelText(textChild(child(panel, {kSlotTitle})), getStringById(kTitleRow) + " " + std::to_string(level));
    for (engine::Node* b : {static_cast<engine::Node*>(playButton), static_cast<engine::Node*>(videoPlay),
                            static_cast<engine::Node*>(videoButton)})
        setLabelText(textChild(b), kPlayRow);
    setLabelText(child<engine::ui::Text>(panel, {kSlotSecondLabel}), kSecondRow);

    unlimitedPanel = child({kSlotUnlimitedPanel});
    unlimitedLabel = textChild(child(unlimitedPanel, {kSlotUnlimitedCountdown}));
    for (int k = 0; k < 4; ++k)
        unlimitedIcons[k] = unlimitedPanel == nullptr ? nullptr
                                                      : unlimitedPanel->getChildByName(getPoolString(kSlotUnlimitedIcon) +
                                                                                       std::to_string(k + 1));
    if (unlimitedPanel != nullptr) unlimitedPanel->setVisible(false);

    engine::Node* boosterPanel = child(panel, {kSlotBoosterPanel});
    bool allCovered = true;
    for (int k = 0; k < 4; ++k) {
        const int item = kFirstBooster + k;
        // Cleared before the toggle is bound, because binding draws it and selects a booster whose
        // timer runs. Choices from an earlier popup must not show in that first drawing.
        choices().isSelect[k] = false;
        // Stays true only if each of the four boosters is owned or on a timer; one that is neither
        // makes it false for good.
        allCovered = allCovered && (ItemManager::getCount(item) >= 1 || ItemManager::isUnlimited(item));
        engine::Node* place =
            boosterPanel == nullptr ? nullptr : boosterPanel->getChildByName(getPoolString(kSlotPlace) + std::to_string(k + 1));
        ui::LoadedLayout toggleLayout = ui::loadLayout(kSlotToggleFile);
        // A booster without a place or a layout leaves its toggles entry null, which the later
        // loops test for. Its selection has already been cleared.
        if (place == nullptr || !toggleLayout) continue;
        place->addChild(toggleLayout.node);
        auto* toggle = ItemPlayBooster::create();
        toggle->item = item;
        toggle->bindIconNode(std::move(toggleLayout), this);
        toggles[k] = toggle;
    }
    // Below level 9 the four toggles are all locked, as the first opens at 9, so the button moves
    // there just as it does when no booster needs buying.
    if ((allCovered || level < kGuideUntilLevel) && playButton != nullptr)
        playButton->setPositionX(playButton->getPositionX() + kAllCoveredShift);

    ui::afterDelay(this, kGuideDelay, [this, boosterPanel, level] {
        // Both conditions are read when the delay ends, not when it is set, so an isInLevel or a
        // guide hook assigned after init still counts.
        if (isInLevel || !hooks().tryShowBoosterGuide) return;
        for (int k = 0; k < 4; ++k) {
            const int item = kFirstBooster + k;
            if (ItemManager::getUnlockLevel(item) != level || toggles[k] == nullptr) continue;
            // The toggle's layout was added to its place, so the parent is that place. Its
            // position is in the booster panel's space, hence the conversion through the panel.
            engine::Node* place = toggles[k]->layout.node->getParent();
            hooks().tryShowBoosterGuide(*this, item, boosterPanel->convertToWorldSpace(place->getPosition()));
        }
    });

    // Stands for no prize; only the draw replaces it, with an item from 3 to 6.
    choices().videoFinalBooster = -1;
    iconIndex = 0;
    observeNotice(this, notice::msg_video_watched, [this] { onVideoWatched(); });
    schedule([this](float dt) { onTick(dt); }, 1.0f, "play_level_tick");
    return true;
}

void LayerPlayLevel::refreshView() {
    if (videoImage != nullptr) videoImage->setSpriteFrame(boosterFrame(iconIndex));
    for (ItemPlayBooster* toggle : toggles)
        if (toggle != nullptr) toggle->refreshView();
    bool running = false;
    for (int item = kFirstBooster; item < kFirstBooster + 4; ++item) {
        // A timer on a booster that is still locked is passed over: it is not selected and does
        // not show the panel.
        if (!ItemPlayBooster::isBoosterUnlocked(item) || !ItemManager::isUnlimited(item)) continue;
        running = true;
        select(item, true);
        setLabelText(unlimitedLabel, formatCountdown(ItemManager::getUnlimitedLeftTime(item)));
        // Several timers: the last booster in order is the one shown.
        for (int k = 0; k < 4; ++k)
            if (unlimitedIcons[k] != nullptr) unlimitedIcons[k]->setVisible(k == item - kFirstBooster);
    }
    // Rechecked on each refresh, so the panel disappears within a tick of the last timer running
    // out.
    if (unlimitedPanel != nullptr) unlimitedPanel->setVisible(running);
}

void LayerPlayLevel::onTick(float) {
    ++iconIndex;
    refreshView();
}

// More than a test: when no life is left it also opens the refill layer beside this popup. The
// name check keeps repeated taps from stacking a second one. True means the caller must stop.
bool LayerPlayLevel::needsLife() {
    if (LayerLives::isUnlimitedLives() || LayerLives::getLives() > 0) return false;
    engine::Node* parent = getParent();
    if (parent != nullptr && parent->getChildByName(kRefillName) == nullptr)
        parent->addChild(LayerLivesRefill::create(), 0, kRefillName);
    return true;
}

void LayerPlayLevel::onPlay() {
    if (started_) return;
    playEffect(sfx::browser_accessiblequickly_rva_minkowski);
    if (!needsLife()) startLevel();
}

void LayerPlayLevel::onVideo() {
    // Lives are checked before the video is asked for, so a player who has none is sent to the
    // refill instead of watching first.
    if (started_ || needsLife()) return;
    playEffect(sfx::browser_accessiblequickly_rva_minkowski);
    NodeVideoBridge::requestVideo(kVideoLevelStartBooster);
}

void LayerPlayLevel::onClose() {
    // The onClosed hooks run only for a close made here; startLevel closes the popup without them.
    // If close refuses, neither the sound nor the way out of the level follows.
    if (started_ || !close([] {
            for (const auto& closed : hooks().onClosed)
                if (closed) closed();
        }))
        return;
    playEffect(sfx::browser_accessiblequickly_bol_cough);
    if (!isInLevel) return;
    // Set before the notice goes out, so whoever handles it already finds the entry in place.
    SceneRouter::get().setEntry(kEnterAfterLeavingLevel);
    postNotice(notice::go_to_level);
}

void LayerPlayLevel::onVideoWatched() {
    // The notice does not say which video was watched, so the bridge's type is compared to keep
    // rewards of other placements from starting a draw.
    if (NodeVideoBridge::state().type == kVideoLevelStartBooster && !started_) showVideoBoosterDraw();
}

void LayerPlayLevel::showVideoBoosterDraw() {
    // The draw's node doubles as the mark that one is running, so a second notice does not start
    // another.
    if (getChildByName(kDrawName) != nullptr) return;
    if (videoPanel != nullptr) videoPanel->setVisible(false);
    if (playButton != nullptr) playButton->setVisible(true);
    playEffect(sfx::browser_accessiblequickly_res_ice);
    ui::LoadedLayout draw = ui::loadLayout(kSlotDrawFile);
    if (!draw) {
        // Without the draw's layout the level starts at once, and videoFinalBooster keeps the -1
        // from init.
        startLevel();
        return;
    }
    draw.node->setPositionX(isWideScreen() ? kWideShift : 0);
    addChild(draw.node, 1, kDrawName);
    dimLayout(draw.node);
    draw.play(0, kDrawLastFrame);
    drawImage = child<engine::Sprite>(draw.node, {kSlotPanelFrame, kSlotPanel, kSlotImage});
    if (drawImage != nullptr) drawImage->setSpriteFrame(boosterFrame(iconIndex));
    // The draw's layout must outlive this call: its timeline is held by the node it runs on.
    draw.node->runAction(engine::Sequence::create(
        engine::DelayTime::create(1.0f / 6.0f), engine::CallFunc::create([this] {
            // Steps every 0.1 s for about 2.13 s, so some 21 pictures pass before the result.
            schedule([this](float dt) { cycleVideoBoosterIcon(dt); }, 0.1f, "booster_draw_cycle");
        }),
        engine::DelayTime::create(2.1333333f), engine::CallFunc::create([this] {
            unschedule("booster_draw_cycle");
            const int r = engine::rand();
            // Picture and prize come from the same number so that they agree: r = 10 gives index
            // 2, the picture ending in 103, and booster 5.
            iconIndex = r % 4;
            // The prize needs its own field because the one second tick goes on raising iconIndex
            // after the draw has settled.
            choices().videoFinalBooster = r % 4 + kFirstBooster;
            if (drawImage != nullptr) drawImage->setSpriteFrame(boosterFrame(iconIndex));
        }),
        engine::DelayTime::create(0.2166667f), engine::CallFunc::create([this] {
            // The won booster bursts out of the draw's effect anchor.
            engine::Node* anchor = child(getChildByName(kDrawName), {kSlotPanelFrame, pool::effect_anchor});
            if (engine::ParticleSystem* burst = addParticleEffect(anchor, kDrawParticles, {0, 0}, {0.5f, 0.5f}, 1.0f))
                burst->setLocalZOrder(100);
        }),
        engine::DelayTime::create(1.2f), engine::CallFunc::create([this] { startLevel(); })));
}

void LayerPlayLevel::cycleVideoBoosterIcon(float) {
    ++iconIndex;
    if (drawImage != nullptr) drawImage->setSpriteFrame(boosterFrame(iconIndex));
}

void LayerPlayLevel::startLevel() {
    // The play buttons and the end of the draw all arrive here; after the first start that
    // succeeds, later calls do nothing.
    if (started_) return;
    if (isInLevel) {
        // A refused close leaves started_ false, so the buttons still work. The restart notice
        // follows only once the popup has agreed to close.
        if (!close()) return;
        started_ = true;
        postNotice(notice::restart_game);
        return;
    }
    // started_ takes the router's answer, so a scene change that did not go through can be tried
    // again with another tap.
    started_ = changeScene([] { return SceneRouter::get().goToLevel(); });
}

}  // namespace peaks::cardgame
