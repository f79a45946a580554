/*
 * Holds the small effects and lookups that the journey's screens share. They keep no state of
 * their own: the caller passes the node to animate and, where something must follow, a callback
 * that runs when the movement ends. That callback is how a roll continues from the die's throw to
 * its result and from a flying point to its landing. Most accept a null node, so a picture absent
 * from a layout costs its effect but does not stop the roll.
 */
#include "events/board/asiajourney/AsiaJourneyViews.h"

#include <algorithm>

#include "core/ActionHelpers.h"
#include "core/LabelText.h"
#include "core/Language.h"
#include "core/Sound.h"
#include "core/ui/Delay.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/sprites/Sprite.h"
#include "engine/ui/Text.h"
#include "events/board/asiajourney/AsiaJourney.h"
#include "home/SceneHome.h"
#include "names/SoundNames.h"

namespace peaks::board {

namespace {
constexpr const char* kRollBurst = "somebody/browser_accessiblequickly_url_transactional.plist";
constexpr const char* kRollSparks = "somebody/browser_accessiblequickly_lea_zero.plist";
// Seconds a point is in the air. The visible flight and the timer for an unseen point both use it,
// so they land at the same moment.
constexpr float kPointFlight = 0.76667f;
}  // namespace

std::string journeyRow(int row) { return LangTables::getString(AsiaJourney::kTable, row); }

// A null label is skipped, so a lookup's result can be passed on unchecked. With lines at 0 the
// text is set without a line count.
void setJourneyText(engine::ui::Text* label, const std::string& text, int lines) {
    if (label == nullptr) return;
    if (lines > 0)
        setLabelText(label, text, lines);
    else
        setLabelText(label, text);
}

// A node's position is given in its parent's space, so the parent does the conversion.
engine::Vec2 screenPoint(engine::Node* node) {
    return node != nullptr && node->getParent() != nullptr ? node->getParent()->convertToWorldSpace(node->getPosition())
                                                           : engine::Vec2{640, 360};
}

void setHomeTouchable(bool touchable) {
    if (home::SceneHome::instance != nullptr) home::SceneHome::instance->setTouchable(touchable);
}

// Without a die the callback still waits 0.6 s, as long as the throw, so the roll keeps its
// rhythm.
void throwDie(engine::Node* owner, engine::Node* die, std::function<void()> then) {
    if (die == nullptr) {
        ui::afterDelay(owner, 0.6f, std::move(then));
        return;
    }
    die->stopAllActions();
    die->setScale(1.0f);
    // The growing and shrinking, 0.3 s each, run beside one 0.6 s jump that ends where it began.
    // The callback is part of this sequence: stopping the die's actions before the end would drop
    // it.
    die->runAction(engine::Sequence::create(
        engine::Spawn::create(engine::Sequence::create(engine::ScaleTo::create(0.3f, 1.5f), engine::ScaleTo::create(0.3f, 1.0f)),
                              engine::JumpBy::create(0.6f, {0, 0}, 150, 1)),
        engine::CallFunc::create(std::move(then))));
}

void rollBurst(engine::Node* at) {
    if (at == nullptr) return;
    addParticleEffect(at, kRollBurst, {0, 0}, {0.5f, 0.5f}, 1.0f);
    addParticleEffect(at, kRollSparks, {0, 0}, {0.5f, 0.5f}, 1.0f);
}

// arrive is called once for each i from 0 to count - 1, the last one last, so a caller can finish
// its work there. With a count of 0 or less it is not called at all.
void flyPoints(engine::Node* owner, const engine::Vec2& start, const engine::Vec2& end, int count, float height,
               std::function<void(int)> arrive) {
    // Starts are spread over 1.2 s: 3 points leave 0.2 s apart, 12 points 0.1 s apart with the
    // last at 1.1 s. The inner max avoids a division by zero.
    const float gap = std::min(1.2f / static_cast<float>(std::max(count, 1)), 0.2f);
    for (int i = 0; i < count; ++i) {
        auto* point = engine::Sprite::createWithSpriteFrameName("searching/asiajourney/point.png");
        if (point == nullptr) {
            // Without its picture the point still lands, unseen.
            ui::afterDelay(owner, gap * static_cast<float>(i) + kPointFlight, [arrive, i] { arrive(i); });
            continue;
        }
        point->setPosition(start);
        point->setScale(0.3f);
        // Hidden until its turn; otherwise the waiting points would lie in a heap at the start.
        point->setVisible(false);
        owner->addChild(point, 90);
        point->runAction(engine::Sequence::create(
            engine::DelayTime::create(gap * static_cast<float>(i)),
            engine::CallFunc::create([] { playEffect(sfx::browser_accessiblequickly_rol_launch); }), engine::Show::create(),
            engine::Spawn::create(engine::JumpTo::create(kPointFlight, end, height, 1),
                                  engine::Sequence::create(engine::ScaleTo::create(kPointFlight / 2, 0.5f),
                                                           engine::ScaleTo::create(kPointFlight / 2, 0.2f))),
            engine::CallFunc::create([arrive, i] { arrive(i); }), engine::RemoveSelf::create()));
    }
}

// Points can land closer together than the 0.1 s a pulse takes, so the running one is stopped and
// the scale reset before the next. The sound plays even without a target.
void pulse(engine::Node* target) {
    playEffect(sfx::browser_accessiblequickly_der_telephone);
    if (target == nullptr) return;
    target->stopAllActions();
    target->setScale(1.0f);
    target->runAction(engine::Sequence::create(engine::ScaleTo::create(0.05f, 1.05f), engine::ScaleTo::create(0.05f, 1.0f)));
}

void flash(engine::Node* flash) {
    if (flash == nullptr) return;
    flash->setScale(0.5f);
    // The last flash left the node faded out and hidden, so opacity and visibility are restored
    // before it plays again.
    flash->setOpacity(255);
    flash->setVisible(true);
    flash->runAction(engine::Sequence::create(engine::Spawn::create(engine::ScaleTo::create(0.5f, 2.0f), engine::FadeTo::create(0.5f, 0)),
                                              engine::Hide::create()));
}

// On screen for 0.4 s plus stay. A second call restarts the bubble from nothing.
void popBubble(engine::Node* bubble, float stay) {
    if (bubble == nullptr) return;
    bubble->stopAllActions();
    bubble->setScale(0);
    bubble->runAction(engine::Sequence::create(engine::ScaleTo::create(0.2f, 1.2f), engine::DelayTime::create(stay),
                                               engine::ScaleTo::create(0.2f, 0.0f)));
}

}  // namespace peaks::board
