/*
 * Builds an event's start popup and plays its path of stages. The two constructors at the end fill
 * a StartLook, init turns it into nodes and timelines, and refreshView sets these from the stored
 * level and finish flag. If that flag is set, a chain of delays begins: the won stage turns,
 * stageWon moves the stored level on, the marker and bar travel, a chest may pay out, and Play is
 * enabled again. onPlay goes the other way, from paying tickets through the curtain to opening the
 * stage and removing the popup.
 */
#include "minigames/events/TitleOnRibbon.h"
#include "minigames/events/LayerMiniGameStart.h"

#include <algorithm>
#include <string>

#include "core/ActionHelpers.h"
#include "core/GameItem.h"
#include "core/LabelText.h"
#include "core/Language.h"
#include "core/Notices.h"
#include "core/Random.h"
#include "core/Sound.h"
#include "core/StringPool.h"
#include "core/TextFormat.h"
#include "core/ui/Delay.h"
#include "engine/actions/ActionInterval.h"
#include "engine/actions/ActionProgress.h"
#include "engine/layout/CSLoader.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "home/Skeletons.h"
#include "home/rewards/RewardPopups.h"
#include "minigames/events/LayerMiniGameHelp.h"
#include "minigames/events/LayerMiniGameRestart.h"
#include "minigames/events/LayerMiniGameShop.h"
#include "minigames/events/MiniGameStages.h"
#include "names/NoticeNames.h"
#include "minigames/events/MiniGamePictures.h"
#include "names/PoolNames.h"
#include "names/SoundNames.h"

namespace peaks::minigames {

namespace {
constexpr const char* kWonParticles = "dolphin/plea_light.plist";
// Both events' popups use these two names, so openBeside finds an open help or shop under the same
// parent whichever event opened it.
constexpr const char* kHelpName = "LayerMagicPairHelp";
constexpr const char* kShopName = "LayerMagicPairShop";
constexpr int kHintLines = 3;
// The rows whose texts say what these places show, shared by both events.
constexpr int kHintText = 506, kPlayText = 350, kCostText = 351;
// Seconds from Play to the curtain's opening, then from there to the leaving frames. With the last
// third of a second, the stage opens about 3.33 s after Play.
constexpr float kCurtainOpenDelay = 2.0f, kLeaveDelay = 1.0f;
constexpr int kLeaveFrom = 80, kLeaveTo = 100;
// The path bar's length: stage and chest nodes stand at their percent of it.
constexpr float kPathStart = 0, kPathLength = 900;

// Attaches a timeline to the node and parks it on frame 0, so nothing moves until showFrame or
// playFrames is called. The result is empty without a node or a timeline, and both helpers accept
// that.
engine::RefPtr<engine::ActionTimeline> runTimeline(engine::Node* node, PoolSlot file) {
    if (node == nullptr) return {};
    engine::RefPtr<engine::ActionTimeline> line(engine::CSLoader::createTimeline(getPoolString(file)));
    if (line) {
        node->runAction(line.get());
        line->gotoFrameAndPause(0);
    }
    return line;
}

// Children are numbered from 0, so stage 1 of the path is the child with suffix 0.
engine::Node* numbered(engine::Node* parent, PoolSlot prefix, int i) {
    return parent != nullptr ? parent->getChildByName(getPoolString(prefix) + std::to_string(i)) : nullptr;
}

void showFrame(const engine::RefPtr<engine::ActionTimeline>& line, int frame) {
    if (line) line->gotoFrameAndPause(frame);
}
// Plays the range once, without looping; showFrame jumps to a frame and holds it.
void playFrames(const engine::RefPtr<engine::ActionTimeline>& line, int from, int to) {
    if (line) line->gotoFrameAndPlay(from, to, false);
}
}  // namespace

bool LayerMiniGameStart::init() {
    // The button handlers and onTick use the event without a check, so the popup must not come up
    // without one.
    if (look_.event == nullptr) return false;
    if (look_.storesShowTime) look_.event->setShowTime();
    // The home queue opens this popup while the flag is set; clearing it here keeps the queue from
    // opening it again.
    if (look_.clearsRestart) LayerMonkeyRunStart::isRestart() = false;
    // The sheet goes into the frame cache before the layout is opened, so that the layout can find
    // its frames there.
    loadMiniGamePictures();
    playEffect(sfx::browser_accessiblequickly_fil_personal);
    if (!openPopup(look_.layout, kOpenTo)) return false;
    setCloseFrames(kCloseFrom, kCloseTo);
    engine::Node* panel = child({pool::panel_frame, pool::panel});
    closeButton_ = onButton(panel, {pool::close_button}, [this] {
        if (close([] { postNotice(notice::check_show_layer); })) playEffect(sfx::browser_accessiblequickly_bol_cough);
    });
    onButton(panel, {pool::help_button}, [this] { openBeside(LayerMiniGameHelp::create(look_.event->traits().type), kHelpName); });
    onButton(panel, {pool::shop_button}, [this] { openBeside(LayerMiniGameShop::create(look_.event->traits().type), kShopName); });
    play_ = onButton(panel, {pool::play_button}, [this] { onPlay(); });
    setLabelText(textChild(play_), look_.playText);
    hint_ = child(panel, {pool::not_cover_cost});
    setLabelText(dynamic_cast<engine::ui::Text*>(hint_), look_.hintText, kHintLines);
    showTitleOnRibbon(panel, look_.titleText);
    ticketText_ = textChild(child(panel, {pool::ticket_count}));
    costText_ = child<engine::ui::Text>(panel, {pool::price});
    timeText_ = child<engine::ui::Text>(panel, {pool::time_left});
    if (engine::Node* holder = child(panel, {pool::curtain_holder})) {
        curtain_ = home::createSkeleton(look_.curtainSkeleton, look_.curtainAtlas);
        if (curtain_ != nullptr) {
            holder->addChild(curtain_, 0, getPoolString(pool::curtain));
            curtain_->setPosition(look_.curtainAt);
            curtain_->setAnimation(0, "idle", true);
        }
    }
    engine::Node* path = child(panel, {pool::group});
    for (int i = 0; i < 8; ++i) {
        stages_[i] = numbered(path, pool::stage_, i);
        stageLines_[i] = runTimeline(stages_[i], look_.stageTimeline);
    }
    for (int j = 0; j < 4; ++j) {
        chests_[j] = numbered(path, pool::chest_, j);
        // The first three chests share one timeline file; the fourth, paid after stage 8, has its
        // own.
        chestLines_[j] = runTimeline(chests_[j], j < 3 ? pool::mini_game_chest_csb : pool::mini_game_last_chest_csb);
    }
    marker_ = child(path, {pool::run_has_marker});
    bar_ = child<engine::ui::LoadingBar>(path, {pool::loading_bar});
    schedule([this](float) { onTick(); }, 1.0f, "mini_game_tick");
    // Leaves a third of a second for the opening frames up to 20, then loops 20 to 140 until
    // another range is played.
    ui::afterDelay(this, 1.0f / 3.0f, [this] { layout_.play(kLoopFrom, kLoopTo, true); });
    return true;
}

int LayerMiniGameStart::chestFrame(int i) const {
    return i >= 0 && i < 4 && chestLines_[i] ? chestLines_[i]->getCurrentFrame() : -1;
}

int LayerMiniGameStart::stageFrame(int i) const {
    return i >= 0 && i < 8 && stageLines_[i] ? stageLines_[i]->getCurrentFrame() : -1;
}

// Takes a stage number counted from 1, not an index. Numbers outside 1 to 8 are clamped, so 9
// gives the x of the eighth node; a missing node gives 0.
float LayerMiniGameStart::stageX(int stage) const {
    engine::Node* node = stageNode(std::clamp(stage, 1, 8) - 1);
    return node != nullptr ? node->getPositionX() : 0;
}

// onTick follows at once because the hint's visibility can depend on whether Play is enabled.
void LayerMiniGameStart::setPlayable(bool on) {
    if (play_ != nullptr) play_->setEnabled(on);
    onTick();
}

// Redraws the path from the stored state without animation, then plays out a win that the finish
// flag still holds. The level is capped at 8 for the eight nodes, and getLevel gives at least 1,
// so won - 1 is a valid index.
void LayerMiniGameStart::refreshView() {
    MiniGameEvent& e = *look_.event;
    const int stage = std::min(e.getLevel(), 8);
    for (int i = 0; i < 8; ++i) showFrame(stageLines_[i], i + 1 < stage ? kStageDone : 0);
    for (int j = 0; j < 4; ++j) {
        // Chest j belongs to stage 2j + 2 and is open once that stage lies behind. At stage 5,
        // stage / 2 is 2: chest 0 passes the first test and chest 1 the second, as 5 is odd. At
        // stage 4 chest 1 stays shut, because stage 4 is still to be won.
        const bool opened = j < stage / 2 - 1 || (j == stage / 2 - 1 && stage % 2 == 1);
        showFrame(chestLines_[j], opened ? kStageDone : 0);
    }
    if (marker_ != nullptr) marker_->setPositionX(stageX(stage));
    if (bar_ != nullptr) bar_->setPercent(static_cast<float>(MiniGameStageTable::pathPercent(stage)));
    if (e.isFinished()) {
        // Until stageWon runs, the stored level is still the won stage, so Play stays off to keep
        // that stage from being paid again.
        setPlayable(false);
        const int won = stage;
        if (look_.delayedFinish) {
            // This look turns the stage after 1/3 s and reaches stageWon about 1 s after the
            // refresh; the other look turns it at once and gets there after about 0.67 s. The
            // sound is played here because stageWon leaves it out for this look.
            ui::afterDelay(this, 1.0f / 3.0f, [this, won] {
                playFrames(stageLines_[won - 1], 0, kStageDone);
                playEffect(sfx::browser_accessiblequickly_com_destination);
                ui::afterDelay(this, kWonDelay, [this, won] { stageWon(won); });
            });
        } else {
            playFrames(stageLines_[won - 1], 0, kStageDone);
            ui::afterDelay(this, kWonDelay, [this, won] { stageWon(won); });
        }
    } else {
        setPlayable(true);
    }
    onTick();
}

void LayerMiniGameStart::onTick() {
    MiniGameEvent& e = *look_.event;
    setLabelText(timeText_, formatCountdown(std::max(0, e.getLeftTime())));
    setLabelText(ticketText_, std::to_string(e.getTickets()));
    setLabelText(costText_, getStringById(look_.costText) + " " + std::to_string(e.getStageCost()));
    if (hint_ != nullptr) {
        // A missing play button counts as playable. With hintOnlyWhilePlayable set, the hint stays
        // hidden while a win is being played out, even when tickets are short.
        const bool playable = play_ == nullptr || play_->isEnabled();
        hint_->setVisible(!e.hasEnoughTickets() && (playable || !look_.hintOnlyWhilePlayable));
    }
}

void LayerMiniGameStart::openBeside(engine::Node* popup, const char* name) {
    engine::Node* parent = getParent();
    if (popup == nullptr || parent == nullptr) return;
    // The name check keeps repeated taps from stacking copies. The popup becomes a sibling of this
    // one, so removing this popup does not take it along.
    if (parent->getChildByName(name) != nullptr) return;
    parent->addChild(popup, 0, name);
}

void LayerMiniGameStart::onPlay() {
    MiniGameEvent& e = *look_.event;
    const int type = e.traits().type;
    if (!e.hasEnoughTickets()) {
        openBeside(LayerMiniGameShop::create(type), kShopName);
        return;
    }
    // A stage is paid only when its game can open.
    if (!hasStageScene(type)) {
        openStageScene(type, getParent());
        return;
    }
    // Tickets are spent before the animation starts, and onTick shows the lower count at once
    // instead of up to a second later.
    if (!e.payStage()) return;
    onTick();
    layout_.play(kPlayFrom, kPlayTo);
    // Both buttons go off for the wait: a second tap on Play would pay again, and a close would
    // interrupt the delays that open the stage.
    if (closeButton_ != nullptr) closeButton_->setEnabled(false);
    if (play_ != nullptr) play_->setEnabled(false);
    playEffect(sfx::browser_accessiblequickly_con_laugh);
    ui::afterDelay(this, kCurtainOpenDelay, [this, type] {
        if (curtain_ != nullptr) curtain_->setAnimation(0, "open", false);
        playEffect(sfx::browser_accessiblequickly_ico_feel);
        ui::afterDelay(this, kLeaveDelay, [this, type] {
            layout_.play(kLeaveFrom, kLeaveTo);
            ui::afterDelay(this, 1.0f / 3.0f, [this, type] {
                // The stage opens first: the popup's removal ends this call's owner.
                if (engine::Node* parent = getParent()) openStageScene(type, parent);
                removeFromParent();
            });
        });
    });
}

// The callback has a delay of its own, equal to the length of both actions, so it runs even when
// the marker and the bar are missing. It is called unchecked and must not be empty.
void LayerMiniGameStart::moveProgressTo(float x, float percent, std::function<void()> then) {
    if (marker_ != nullptr)
        marker_->runAction(engine::MoveTo::create(kMoveSeconds, engine::Vec2(x, marker_->getPositionY())));
    if (bar_ != nullptr) bar_->runAction(engine::ProgressTo::create(kMoveSeconds, percent));
    ui::afterDelay(this, kMoveSeconds, [then = std::move(then)] { then(); });
}

void LayerMiniGameStart::stageWon(int stage) {
    MiniGameEvent& e = *look_.event;
    if (!look_.delayedFinish) {
        if (engine::Node* node = stageNode(stage - 1)) addParticleEffect(node, kWonParticles, {-5, -5}, {0.5f, 0.5f}, 0.5f);
        playEffect(sfx::browser_accessiblequickly_com_destination);
    }
    // The stored level moves on before the travel starts, so everything below works from the stage
    // argument and not from getLevel.
    e.completeStage();
    const int next = std::min(stage + 1, 8);
    // The lambda is kept by delays that fire after stageWon has returned, so next is captured by
    // value.
    auto toNext = [this, next] {
        moveProgressTo(stageX(next), static_cast<float>(MiniGameStageTable::pathPercent(next)), [this] { setPlayable(true); });
    };
    // Odd stages have no chest: after stage 3 the marker goes straight to 4. After stage 4 it goes
    // to chest 2, at index 1, waits 5.35 s for the reward and then moves to 5. After stage 8 the
    // restart popup is added instead of a further move.
    if (stage % 2 == 1) {
        toNext();
        return;
    }
    const int chest = stage / 2;
    engine::Node* chestNode = this->chestNode(chest - 1);
    const float chestX = chestNode != nullptr ? chestNode->getPositionX() : stageX(stage);
    moveProgressTo(chestX, static_cast<float>(MiniGameStageTable::chestPercent(chest)), [this, stage, chest, toNext] {
        playFrames(chestLines_[chest - 1], 0, kStageDone);
        if (engine::Node* parent = getParent())
            if (engine::Node* reward = makeChestReward(stage)) parent->addChild(reward, 1);
        ui::afterDelay(this, kChestSeconds, [this, stage, toNext] {
            if (stage < 8) {
                toNext();
                return;
            }
            if (engine::Node* parent = getParent(); parent != nullptr && look_.makeRestart)
                if (engine::Node* restart = look_.makeRestart()) parent->addChild(restart, 2);
            setPlayable(true);
        });
    });
}

// Returns null when the popup cannot be created. The default case serves stage 6, but also any
// number without a case of its own, so callers should pass only 2, 4, 6 or 8.
engine::Node* LayerMiniGameStart::makeChestReward(int stage) {
    // The popups fly and grant their rewards themselves.
    if (stage == 8) {
        auto* chest = home::LayerReward3::create();
        if (chest == nullptr) return nullptr;
        const engine::Vec2 ownTarget{-1000, -1000};
        chest->addRewardItem(kItemCoins, 10000, ownTarget);
        chest->addRewardItem(kItemStartWildBooster, 1, ownTarget);
        // For a non-negative draw the remainder is 0 to 3, so the item is one of 2 to 5; stage 2
        // draws from items 0 and 1 in the same way.
        chest->addRewardItem(randInt() % 4 + 2, 1, ownTarget);
        return chest;
    }
    auto* chest = home::LayerChestReward2::create();
    if (chest == nullptr) return nullptr;
    switch (stage) {
        case 2:
            chest->addRewardItem(kItemCoins, 3000);
            chest->addRewardItem(randInt() % 2, 1);
            break;
        case 4:
            chest->addRewardItem(kItemCoins, 5000);
            chest->addRewardItem(kItemDiceBooster, 2);
            break;
        default:
            chest->addRewardItem(kItemCoins, 7500);
            chest->addRewardItem(kItemFiveMoreCards, 1);
            break;
    }
    return chest;
}

// The flag lives in memory and starts as false at each launch. It is returned by reference so that
// callers can both test and assign it.
bool& LayerMonkeyRunStart::isRestart() {
    static bool restart = false;
    return restart;
}

// The event pointer stays valid because monkeyRun returns a function static. makeRestart is a
// factory, so the restart popup is not built before stage 8 has been won.
LayerMonkeyRunStart::LayerMonkeyRunStart()
    : LayerMiniGameStart({.event = &monkeyRun(),
                          .layout = pool::monkey_run_start_csb,
                          .stageTimeline = pool::monkey_run_stage_csb,
                          .hintText = kHintText, .playText = kPlayText, .costText = kCostText, .titleText = 349,
                          .hintOnlyWhilePlayable = true,
                          .storesShowTime = true,
                          .clearsRestart = true,
                          .curtainSkeleton = "the_second/the_dad/curtain_red.skel",
                          .curtainAtlas = "the_second/the_dad/curtain_red.atlas",
                          .curtainAt = {0, 10},
                          .makeRestart = []() -> engine::Node* { return LayerMonkeyRunRestart::create(); }}) {}

// Flags left out keep StartLook's defaults. So init does not store a show time here; the home
// queue's opener does that for this event before it creates the popup.
LayerMagicPairStart::LayerMagicPairStart()
    : LayerMiniGameStart({.event = &magicPair(),
                          .layout = pool::magic_pair_start_csb,
                          .stageTimeline = pool::magic_pair_stage_csb,
                          .hintText = kHintText, .playText = kPlayText, .costText = kCostText, .titleText = 499,
                          .curtainSkeleton = "the_second/the_seal/curtain_purple.skel",
                          .curtainAtlas = "the_second/the_seal/curtain_purple.atlas",
                          .barProgress = true,
                          .delayedFinish = true,
                          .makeRestart = []() -> engine::Node* { return LayerMagicPairRestart::create(); }}) {}

}  // namespace peaks::minigames
