// The stars of a won level fly into the star chest, then the play button shows the next level.
#include <string>

#include "cardgame/LevelSession.h"
#include "cardgame/layers/ItemStarProgress.h"
#include "core/ActionHelpers.h"
#include "core/Sound.h"
#include "core/StringPool.h"
#include "core/ui/Delay.h"
#include "engine/actions/ActionInstant.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/actions/ActionInterval.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "names/PoolNames.h"
#include "names/SoundNames.h"
#include "home/widgets/ItemChestIcon.h"
#include "home/SceneHome.h"

namespace peaks::home {

namespace {
constexpr PoolSlot kSlotStarPrefix = pool::stars_;
// Gap between two launches and length of one flight, in seconds. With three stars, index 2 leaves
// at 0.5, index 1 at 1.0 and index 0 at 1.5, so index 0 lands last, at 2.0.
constexpr float kStarGap = 0.5f, kStarFlight = 0.5f;
}  // namespace

void SceneHome::startStarFlight(int stars) {
    engine::Node* target = iconPlace(HomeIcon::StarChest);
    for (int i = 0; i < 3; ++i) {
        // The layout counts its stars from 1, the array from 0.
        engine::Node* star = root() != nullptr ? root()->getChildByName(getPoolString(kSlotStarPrefix) + std::to_string(i + 1))
                                               : nullptr;
        starNodes[i] = star;
        if (star == nullptr) continue;
        if (i >= stars || target == nullptr) {
            star->setVisible(false);
            continue;
        }
        const engine::Vec2 a = star->getPosition();
        // Star and chest place can have different parents, so the target goes through world space
        // into the star's own space. This also takes in the wide-screen shift, which buildPanels
        // has applied by now.
        const engine::Vec2 b = target->getParent()->convertToWorldSpace(target->getPosition());
        const engine::Vec2 end = star->getParent()->convertToNodeSpace(b);
        engine::BezierConfig path{ItemStarChestIcon::getCurvePoint(a, end), ItemStarChestIcon::getCurvePoint(a, end), end};
        star->setVisible(true);
        star->runAction(engine::Sequence::create(
            engine::DelayTime::create((stars - i) * kStarGap),
            engine::Spawn::create(engine::BezierTo::create(kStarFlight, path), engine::ScaleTo::create(kStarFlight, 0.25f),
                                  engine::RotateBy::create(kStarFlight, 180)),
            engine::Hide::create(), engine::CallFunc::create([this, i] { onStarLanded(i); })));
    }
    // Without a chest to land in, the stars cannot fly: go on as after the last landing.
    if (stars >= 1 && target == nullptr) onStarLanded(0);
}

void SceneHome::onStarLanded(int index) {
    playEffect(sfx::browser_accessiblequickly_pit_resolution);
    if (starChest != nullptr) starChest->addStar();
    // Each landing adds a star to the chest, but only index 0, the last to land, moves the home
    // on. Without this test the steps below would run once per star.
    if (index != 0) return;
    // Cleared before the delayed refreshLevelText and checkShowLayer below run.
    cardgame::LevelSession::get().starsCount = 0;
    if (playButtonTimeline_ != nullptr) playButtonTimeline_->gotoFrameAndPlay(10, 41, false);
    ui::afterDelay(this, 0.25f, [this] {
        refreshLevelText();
        if (playButton != nullptr) {
            auto* burst = addParticleEffect(playButton, "somebody/browser_accessiblequickly_for_paris.plist",
                                            engine::Vec2(60, 75), engine::Vec2(0.5f, 0.5f), 1.0f);
            if (burst != nullptr) burst->setLocalZOrder(100);
        }
        playEffect(sfx::browser_accessiblequickly_adl_milk);
        ui::afterDelay(this, 0.41666666f, [this] {
            checkShowLayer();
            // checkShowLayer returns early while a reward is pending, without lifting the blocker.
            // This call gives touches back in that case too.
            setTouchable(true);
        });
    });
}

}  // namespace peaks::home
