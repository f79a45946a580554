/*
 * Pays out the bananas of a finished run, at a factor fixed by the way the player leaves the
 * popup. If a video is ready, init starts a swinging pointer whose callbacks keep changing
 * multiplier; otherwise the factor stays at 1. claim pays at once at factor 1, while watchVideo
 * freezes the pointer and waits for the video notice. Both paths end in payOut, which paid_ lets
 * through once, and which closes the popup and goes home.
 */
#include "minigames/rungame/LayerRunWin.h"

#include <cmath>
#include <string>
#include <vector>

#include "core/Language.h"
#include "core/LabelText.h"
#include "core/NodeVideoBridge.h"
#include "core/Notices.h"
#include "core/Random.h"
#include "core/SceneRouter.h"
#include "core/Sound.h"
#include "core/Utils.h"
#include "core/ui/Delay.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/NotificationCenter.h"
#include "engine/director/Director.h"
#include "engine/sprites/Sprite.h"
#include "engine/ui/Text.h"
#include "minigames/events/LayerMiniGameStart.h"
#include "minigames/events/MiniGameEvent.h"
#include "minigames/rungame/ItemBananaCount.h"
#include "minigames/rungame/LayerRunMap.h"
#include "minigames/rungame/LayerRunUI.h"
#include "minigames/rungame/RunPictures.h"
#include "names/NoticeNames.h"
#include "names/PoolNames.h"
#include "names/SoundNames.h"

namespace peaks::rungame {

namespace {
constexpr int kTitleText = 357, kStageText = 358, kSubtitleText = 359, kWatchText = 23, kClaimText = 106;
// The resting angle 70 lies between 65 and 90, the stretch in which the outward swing shows factor
// 1.
constexpr float kRestAngle = 70, kSwingStart = -90;
constexpr int kConfettiPieces = 24;
const char* const kConfetti[] = {"newspaper/comp_graph.png", "newspaper/comp_unique.png", "newspaper/comp_keep.png",
                                 "newspaper/comp_arrive.png"};

// Turns the pointer by a relative angle and sets the factor for the stretch that follows. A then
// of 0 adds no callback, so the factor stays as it was.
engine::FiniteTimeAction* swingStep(float seconds, float by, LayerRunWin* win, int then) {
    if (then == 0) return engine::RotateBy::create(seconds, by);
    return engine::Sequence::create(engine::RotateBy::create(seconds, by),
                                    engine::CallFunc::create([win, then] { win->setMultiplier(then); }));
}
}  // namespace

bool LayerRunWin::init() {
    loadRunPictures();
    playEffect(sfx::browser_accessiblequickly_fut_more);
    if (!openPopup(pool::run_game_result_layer_csb, kOpenTo)) return false;
    setCloseFrames(kCloseFrom, kCloseTo);
    if (engine::Node* spot = child({pool::node_3153x})) {
        if (isWideScreen()) spot->setPositionX(spot->getPositionX() - kWideShift);
        wallet_ = ItemBananaCount::create();
        if (wallet_ != nullptr) wallet_->bindIconNode(spot, this);
    }
    engine::Node* panel = child({pool::panel_frame, pool::panel});
    engine::Node* box = child(panel, {pool::coin_board});
    amount_ = child<engine::ui::Text>(box, {pool::total_coins_label});
    pointer_ = child(box, {pool::node_936x});
    flightStart_ = child(box, {pool::node_2610x});
    // The handler is empty: this button neither pays nor closes.
    onButton(panel, {pool::close_button}, [] {});
    claimBeside_ = onButton(panel, {pool::node_3155x}, [this] { claim(); });
    claimAlone_ = onButton(panel, {pool::node_3156x}, [this] { claim(); });
    video_ = onButton(panel, {pool::node_3157x}, [this] { watchVideo(); });
    if (engine::Node* sun = child({pool::glow}))
        sun->runAction(engine::RepeatForever::create(engine::RotateBy::create(1, 50)));
    // Read once, here. A video that becomes ready later does not change which buttons this popup
    // shows.
    const bool ready = NodeVideoBridge::state().isReady;
    if (!ready) {
        if (video_ != nullptr) video_->setVisible(false);
        if (claimBeside_ != nullptr) claimBeside_->setVisible(false);
        setMultiplier(1);
        if (pointer_ != nullptr) pointer_->setRotation(kRestAngle);
    } else {
        if (claimAlone_ != nullptr) claimAlone_->setVisible(false);
        // The first stretch, from -90 to -20, counts as 4, and no step has run yet to set that.
        setMultiplier(4);
        if (pointer_ != nullptr) {
            pointer_->setRotation(kSwingStart);
            // The stops are -20, 25, 65 and 90, then back through 65, 25 and -20 to -90. The turns
            // add up to zero, so repeating them never drifts. One period takes 2.4 seconds, and
            // the factors run 4, 3, 2, 1 on the way out and 1, 2, 3, 4 on the way back.
            auto* period = engine::Sequence::create(std::vector<engine::FiniteTimeAction*>{
                swingStep(0.46666667f, 70, this, 3), swingStep(0.3f, 45, this, 2), swingStep(0.26666668f, 40, this, 1),
                swingStep(0.16666667f, 25, this, 0), swingStep(0.16666667f, -25, this, 2),
                swingStep(0.26666668f, -40, this, 3), swingStep(0.3f, -45, this, 4), swingStep(0.46666667f, -70, this, 0)});
            pointer_->runAction(engine::RepeatForever::create(period));
        }
    }
    setLabelText(textChild(child(panel, {pool::title_picture})), kTitleText);
    auto& event = minigames::monkeyRun();
    setLabelText(child<engine::ui::Text>(box, {pool::node_44x}),
                 getStringById(kStageText) + " " + std::to_string(event.getLevel()));
    setLabelText(child<engine::ui::Text>(panel, {pool::caption}), kSubtitleText);
    setLabelText(child<engine::ui::Text>(video_, {pool::node_3166x}), kWatchText);
    setLabelText(textChild(claimBeside_), kClaimText);
    setLabelText(textChild(claimAlone_), kClaimText);
    // The stage is marked finished as soon as the popup is built, before any payment.
    event.setFinished(true);
    observeNotice(this, notice::msg_video_watched, [this] { onVideoWatched(); });
    confetti();
    return true;
}

// The notice callback holds this, so it must not outlive the popup.
LayerRunWin::~LayerRunWin() { engine::NotificationCenter::getInstance()->removeAllObservers(this); }

// Changes the factor and the amounts on show together. With 20 bananas, a factor of 3 writes
// "x60".
void LayerRunWin::setMultiplier(int m) {
    multiplier = m;
    const std::string text = "x" + std::to_string(m * LayerRunUI::bananaCount());
    setLabelText(amount_, text);
    setLabelText(child<engine::ui::Text>(video_, {pool::amount}), text);
    setLabelText(child<engine::ui::Text>(claimAlone_, {pool::amount}), text);
}

void LayerRunWin::stopPointer() {
    if (pointer_ != nullptr) pointer_->stopAllActions();
}

// Stopping the pointer also stops its callbacks, so the factor chosen now is the one paid after
// the video. The claim buttons stay enabled during the wait; if one is used first, paid_ makes the
// later notice harmless.
void LayerRunWin::watchVideo() {
    if (paid_ || waitingVideo_) return;
    waitingVideo_ = true;
    if (video_ != nullptr) video_->setEnabled(false);
    stopPointer();
    NodeVideoBridge::requestVideo(kVideoLevelStartBooster);
}

void LayerRunWin::claim() {
    if (paid_) return;
    for (engine::ui::Button* b : {claimBeside_, claimAlone_, video_})
        if (b != nullptr) b->setEnabled(false);
    stopPointer();
    // A plain claim ignores where the pointer stopped: 20 bananas pay 20 even if it showed 3.
    multiplier = 1;
    payOut();
}

void LayerRunWin::onVideoWatched() {
    // Other videos can send the same notice, so it counts only after a request from here and with
    // the matching type.
    if (!waitingVideo_ || NodeVideoBridge::state().type != kVideoLevelStartBooster) return;
    payOut();
}

void LayerRunWin::payOut() {
    if (paid_) return;
    // Set before the flight and the delay, so a second call in that time pays nothing.
    paid_ = true;
    const int amount = multiplier * LayerRunUI::bananaCount();
    // The flight needs both the wallet and a starting point. If either is missing, the amount is
    // added without animation.
    if (wallet_ != nullptr && flightStart_ != nullptr)
        wallet_->addAnimation(this, flightStart_->convertToWorldSpace(engine::Vec2::ZERO), amount);
    else
        ItemBananaCount::addCount(amount);
    ui::afterDelay(this, kPayDelay, [this] {
        // The callback captures nothing, so it does not rely on the popup still being there when
        // closing ends.
        close([] {
            // Only a run whose map has reached its end moves on to the next map level.
            if (LayerRunMap::state().isToPos) LayerRunMap::nextMapLevel();
            minigames::LayerMonkeyRunStart::isRestart() = true;
            // The pushed scene goes first, so only the home scene is left.
            engine::Director::getInstance()->popScene();
            SceneRouter::get().goHome(kEnterFromOtherScene);
        });
        playEffect(sfx::browser_accessiblequickly_bol_cough);
    });
}

void LayerRunWin::confetti() {
    const float right = isWideScreen() ? 1440 : 1280;
    for (int side = 0; side < 2; ++side) {
        auto* emitter = engine::Node::create();
        emitter->setPosition(side == 0 ? 0 : right, 0);
        // The right emitter is mirrored, so the same positive x offsets carry its pieces inward
        // too.
        emitter->setScaleX(side == 0 ? 1 : -1);
        addChild(emitter, 3);
        for (int i = 0; i < kConfettiPieces; ++i) {
            auto* piece = engine::Sprite::createWithSpriteFrameName(kConfetti[i % 4]);
            if (piece == nullptr) continue;
            // Hidden until its own delay is over, or all the pieces would sit waiting in the
            // corner.
            piece->setVisible(false);
            piece->setScale(1 + static_cast<float>(randInt() % 30) / 100);
            piece->setRotation(static_cast<float>(randInt() % 360));
            emitter->addChild(piece);
            // Angles start at 30 degrees and distances at 400. Rolls of 30 and 100 give 60 degrees
            // and 500 units, an offset of about (250, 433).
            const float angle = (30 + static_cast<float>(randInt() % 50)) * static_cast<float>(M_PI) / 180;
            const float dist = 400 + static_cast<float>(randInt() % 500);
            const engine::Vec2 up{std::cos(angle) * dist, std::sin(angle) * dist};
            // Pieces start 0.02 seconds apart and live 2.5 seconds from then: up and out, then
            // down while fading. The last one starts at 0.46 and removes itself at about 2.96
            // seconds.
            piece->runAction(engine::Sequence::create(
                engine::DelayTime::create(static_cast<float>(i) * 0.02f), engine::Show::create(),
                engine::Spawn::create(engine::EaseSineOut::create(engine::MoveBy::create(0.9f, up)), engine::RotateBy::create(0.9f, 540)),
                engine::Spawn::create(engine::MoveBy::create(1.6f, {up.x * 0.2f, -900}), engine::FadeTo::create(1.6f, 0)),
                engine::RemoveSelf::create()));
        }
    }
}

}  // namespace peaks::rungame
