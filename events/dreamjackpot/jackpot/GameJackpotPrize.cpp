// The jackpot's prize: the payment, the result panel and its celebration.
#include <array>
#include <cmath>
#include <numbers>

#include "core/Random.h"
#include "core/Sound.h"
#include "core/Utils.h"
#include "core/ui/Delay.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/sprites/Sprite.h"
#include "engine/ui/Widget.h"
#include "events/dreamjackpot/jackpot/GameJackpot.h"
#include "events/dreamjackpot/jackpot/JackpotBoard.h"
#include "events/dreamjackpot/jackpot/JackpotLayout.h"
#include "events/dreamjackpot/jackpot/JackpotPictures.h"
#include "names/SoundNames.h"

namespace peaks::jackpot {

namespace {

using engine::CallFunc;
using engine::DelayTime;
using engine::ScaleTo;
using engine::Sequence;
using engine::Spawn;

// At ten pairs a frame the whole set takes seven frames.
constexpr int kConfettiPairs = 70;
// Built over the first frames after the prize, a second before they show.
constexpr int kConfettiPairsAFrame = 10;
// The schedule's key: buildConfettiAhead starts the builder under it, and both the builder and
// playConfetti stop it by the same name.
constexpr const char* kConfettiBuilder = "jackpot_confetti";
constexpr std::array<engine::Color3B, 6> kConfettiColours{{{158, 234, 63}, {70, 128, 236}, {235, 208, 67},
                                                           {244, 68, 115}, {236, 126, 67}, {66, 235, 154}}};
// Where every piece starts, in its parent's coordinates. The half under mirror_ starts at the
// opposite side, since that node is flipped.
constexpr engine::Vec2 kConfettiStart{0, 200};
constexpr float kTitleDrop = 180;

// Hidden and small, then shown after `wait` and popped to full size.
engine::FiniteTimeAction* pop(float wait) {
    return Sequence::create(engine::Hide::create(), ScaleTo::create(0, 0.1f), DelayTime::create(wait), engine::Show::create(),
                            ScaleTo::create(0.18f, 1.3f), ScaleTo::create(0.18f, 1));
}

float randomScale() { return 0.3f + static_cast<float>(randInt() % 20) / 100; }

}  // namespace

// The way in for a prize not yet paid. Whoever has already paid calls presentPrize instead, or the
// bin would pay twice. The roll of 0 to 3 matters to bins 3 and 5 alone.
void GameJackpot::showPrize(int bin) {
    const int icon = payBin(bin, randInt() % 4);
    // Paid in the same frame as the drop's payment is let go: a stop now owes nothing either way.
    finishDrop();
    presentPrize(bin, icon);
}

// Pays nothing: it sets the moves of the icon, rays, burst and title, which then run on their own
// waits beside the result panel's sequence. The moves left from an earlier prize are stopped
// first, as two prizes can follow each other closely.
void GameJackpot::presentPrize(int bin, int icon) {
    prizePaid_ = true;
    shownIcon_ = icon;
    if (engine::Node* ball = board_->ball()) {
        if (bin == layout::kCentreBin) ball->setVisible(false);
        playParticles(board_, kPrizeParticles, ball->getPosition(), 2, 100);
    }
    // The previous prize's icon may still be showing, so all are hidden before one is picked.
    for (engine::Node* n : prizeIcons_)
        if (n != nullptr) n->setVisible(false);
    // Icons count from 1 and the array from 0: icon 3 is prizeIcons_[2]. Icon 0, from a bin that
    // pays nothing, shows none.
    if (icon >= 1 && icon <= static_cast<int>(prizeIcons_.size()) && prizeIcons_[icon - 1] != nullptr) {
        engine::Node* shown = prizeIcons_[icon - 1];
        shown->stopAllActions();
        shown->runAction(pop(1.2f + 0.4167f));
    }
    // The free drop is already stored; this redraw brings the count up to date even without a
    // result panel, whose sequence would otherwise do it through resetBall.
    if (bin == kBonusDropBin) ui::afterDelay(this, 3, [this] { drawDropPanels(); });
    if (rays_ != nullptr) {
        rays_->stopAllActions();
        // The rays appear after 1.5333 seconds, just before the icon at 1.6167, then turn twice
        // round in four seconds.
        rays_->runAction(Sequence::create(engine::Hide::create(), ScaleTo::create(0, 0.1f), DelayTime::create(1 + 0.5333f),
                                          engine::Show::create(), ScaleTo::create(0.1f, 1),
                                          engine::RotateBy::create(4, 720)));
    }
    if (burst_ != nullptr) {
        burst_->stopAllActions();
        burst_->runAction(pop(1.3f + 0.4167f));
    }
    if (resultTitle_ != nullptr) {
        // The home saved by findNodes is used, not the current position: a title stopped halfway
        // down would otherwise settle higher each time.
        const engine::Vec2 home = titleHome_;
        resultTitle_->stopAllActions();
        resultTitle_->setVisible(false);
        // Falls from 180 above its home while shrinking from 5 to 0.6, then settles at 1.
        resultTitle_->setScale(5);
        resultTitle_->setPosition(home + engine::Vec2{0, kTitleDrop});
        resultTitle_->runAction(Sequence::create(
            DelayTime::create(1 + 0.4167f), engine::Show::create(),
            Spawn::create(engine::FadeIn::create(0.25f), ScaleTo::create(0.4167f, 0.6f), engine::MoveTo::create(0.4167f, home)),
            ScaleTo::create(0.1667f, 1)));
    }
    runResultPanel();
    buildConfettiAhead();
}

void GameJackpot::runResultPanel() {
    if (resultPanel_ == nullptr) return;
    resultPanel_->stopAllActions();
    // FadeIn needs a transparent start, as a panel stopped halfway may still be partly visible.
    resultPanel_->setOpacity(0);
    resultPanel_->runAction(Sequence::create(
        engine::Hide::create(), DelayTime::create(0.5f), CallFunc::create([this] { playPrizeParticles(); }),
        DelayTime::create(0.5f), engine::Show::create(), CallFunc::create([this] {
            playEffect(sfx::browser_accessiblequickly_inc_since);
            playConfetti();
            moveCamera(cameraStart_, 0.33f);
        }),
        engine::FadeIn::create(0.5f), DelayTime::create(0.1f), CallFunc::create([this] {
            resetBall();
            // Only now may a touch dismiss the panel, because resetBall has freed the board.
            if (resultOverlay_ != nullptr) resultOverlay_->setEnabled(true);
        }),
        DelayTime::create(1), engine::FadeOut::create(0.5f), engine::Hide::create()));
}

void GameJackpot::playPrizeParticles() {
    // On a 1280-wide view, 1000 mirrors the left side's 280; the wide screen needs its right side
    // further out.
    const float right = isWideScreen() ? 1160 : 1000;
    playParticles(this, kSideBurstParticles, {280, 360}, 3.2f, 3);
    playParticles(this, kSideBurstParticles, {right, 360}, 3.2f, 3);
    playParticles(this, kFloorSparkParticles, {280, 60}, 1, 3);
    playParticles(this, kFloorSparkParticles, {right, 60}, 1, 3);
}

void GameJackpot::playConfetti() {
    playEffect(sfx::bubble_pop_cheer);
    // The builder stops before the rest is built here. If 40 pairs are ready, this call makes the
    // other 30; if all 70 are, it makes none.
    unschedule(kConfettiBuilder);
    buildConfetti(kConfettiPairs);
    // Even entries go to this layer and the odd ones after them to mirror_. Writing i + 1 < size
    // keeps an empty list from wrapping below zero.
    for (size_t i = 0; i + 1 < confetti_.size(); i += 2) {
        addChild(confetti_[i].get(), 6);
        mirror_->addChild(confetti_[i + 1].get());
    }
    // The scene now holds the sprites, so these references can go, and the next prize starts a
    // fresh set. Resetting the failure flag lets that set try again.
    confetti_.clear();
    confettiFailed_ = false;
}

void GameJackpot::buildConfettiAhead() {
    // Pairs left from a prize whose confetti has not shown yet are kept, so a full set needs no
    // builder.
    if (confetti_.size() / 2 >= static_cast<size_t>(kConfettiPairs) || confettiFailed_) return;
    schedule(
        [this](float) {
            buildConfetti(kConfettiPairsAFrame);
            if (confetti_.size() / 2 >= static_cast<size_t>(kConfettiPairs) || confettiFailed_) unschedule(kConfettiBuilder);
        },
        0, kConfettiBuilder);
}

void GameJackpot::buildConfetti(int pairs) {
    // Carries on from the pairs already built: with 20 sprites in the list, i starts at 10. That
    // keeps the colours cycling evenly across batches.
    for (int i = static_cast<int>(confetti_.size() / 2); pairs > 0 && i < kConfettiPairs && !confettiFailed_; ++i, --pairs) {
        engine::Sprite* pair[2] = {engine::Sprite::createWithSpriteFrameName(kConfettiFrame),
                                   engine::Sprite::createWithSpriteFrameName(kConfettiFrame)};
        // Checked before either sprite is stored, so the list never holds half a pair. Without
        // mirror_ the list stays empty, and playConfetti's loop never reaches that node.
        if (pair[0] == nullptr || pair[1] == nullptr || mirror_ == nullptr) {
            confettiFailed_ = true;
            return;
        }
        for (engine::Sprite* s : pair) {
            s->setPosition(kConfettiStart);
            s->setVisible(false);
            s->setScale(randomScale(), randomScale());
            s->setRotation(static_cast<float>(randInt() % 360));
            s->setColor(kConfettiColours[i % kConfettiColours.size()]);
        }
        float speed = static_cast<float>(randInt() % 900);
        const int boost = randInt() % 100;
        // About one pair in twenty flies five times as fast and another one twice as fast, which
        // throws a few pieces far out.
        if (boost < 5) speed *= 5;
        else if (boost < 10) speed *= 2;
        const float degrees = randInt() % 100 > 9 ? static_cast<float>(randInt() % 40 + 25) : static_cast<float>(randInt() % 50 + 20);
        // The angle is measured from straight up, hence sine for x and cosine for y: 30 degrees at
        // speed 450 gives a burst of about (225, 390).
        const float g = degrees * std::numbers::pi_v<float> / 180;
        // A faster piece also takes longer: speed 450 gives 0.35 seconds, plus up to 0.09 at
        // random.
        const float t = speed * 0.7f / 900 + static_cast<float>(randInt() % 10) * 0.01f;
        const engine::Vec2 burst{speed * std::sin(g), speed * std::cos(g)};
        const float turn = static_cast<float>(randInt() % 720 - 360);
        // The sideways drift grows with the speed: at 450 it lies between -50 and 49.5.
        const engine::Vec2 fall{speed / 900 * static_cast<float>(randInt() % 200 - 100), -1000};
        const engine::Vec3 tumble{static_cast<float>(randInt() % 3600 - 1800), static_cast<float>(randInt() % 3600 - 1800),
                                  static_cast<float>(randInt() % 3600 - 1800)};
        // Off the scene, the moves wait: they start when the result adds the pair.
        for (engine::Sprite* s : pair) {
            s->runAction(Sequence::create(
                DelayTime::create(0.05f), engine::Show::create(),
                Spawn::create(engine::EaseCubicOut::create(engine::MoveBy::create(t, burst)), engine::RotateBy::create(t, turn)),
                Spawn::create(engine::EaseSineIn::create(engine::MoveBy::create(5, fall)), engine::RotateBy::create(5, tumble),
                              engine::FadeOut::create(5)),
                engine::RemoveSelf::create()));
            confetti_.emplace_back(s);
        }
    }
}

}  // namespace peaks::jackpot
