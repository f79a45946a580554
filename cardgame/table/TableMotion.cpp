/*
 * Each function hands a node new engine actions and returns at once; the motion plays out as the
 * engine steps them. Nothing here stops actions already on the node, so a caller that may
 * interrupt an earlier motion stops it first. Node arguments are used without a null check.
 */
#include "cardgame/table/TableMotion.h"

#include <algorithm>
#include <string>

#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/layout/CSLoader.h"
#include "engine/scene/Node.h"

namespace peaks::cardgame {

using namespace engine;

namespace tablemotion {

void moveTo(Node* node, float duration, const Vec2& target) { node->runAction(MoveTo::create(duration, target)); }

void moveBy(Node* node, float duration, const Vec2& delta) { node->runAction(MoveBy::create(duration, delta)); }

// The turn is added to the rotation the node has at the start, while the target is an absolute
// place.
void jumpTo(Node* node, float duration, const Vec2& target, float height, float turn) {
    node->runAction(Spawn::create(JumpTo::create(duration, target, height, 1), RotateBy::create(duration, turn)));
}

// Half a second in all. The first leg's full circle leaves the card facing as before, so only
// `turn` shows in the end.
void throughTo(Node* card, const Vec2& via, const Vec2& target, float turn) {
    card->runAction(Sequence::create(
        Spawn::create(MoveTo::create(0.25f, via), RotateBy::create(0.25f, 360.0f), ScaleTo::create(0.25f, 0.5f)),
        Spawn::create(MoveTo::create(0.25f, target), RotateBy::create(0.25f, turn), ScaleTo::create(0.25f, 1.0f))));
}

void shake(Node* node) {
    // The offsets sum to zero (-3 + 6 - 6 + 3), so the node ends where it began after 0.18 s.
    node->runAction(Sequence::create(MoveBy::create(0.03f, Vec2(-3, 0)), MoveBy::create(0.06f, Vec2(6, 0)),
                                     MoveBy::create(0.06f, Vec2(-6, 0)), MoveBy::create(0.03f, Vec2(3, 0))));
}

void dealFlight(Node* card, float wait, const CardData& data) {
    card->setPosition(0.2f * data.x, 440.0f);
    card->setScale(0.8f, 1.2f);
    const float skew = data.x > 0 ? -30.0f : (data.x < 0 ? 30.0f : 0.0f);
    card->setSkewX(skew);
    card->setSkewY(skew);
    // The further out the place, the stronger the starting tilt: x = 240 with rotation 0 starts at
    // -40 degrees, and x = -600 would give 100 but is held at 90.
    card->setRotation(std::clamp(static_cast<float>(data.rotation) - data.x / 6.0f, -90.0f, 90.0f));
    card->runAction(Sequence::create(
        DelayTime::create(wait),
        Spawn::create(MoveTo::create(1.5f, Vec2(data.x, data.y)), EaseBackIn::create(RotateTo::create(1.5f, static_cast<float>(data.rotation))),
                      ScaleTo::create(1.5f, 1.0f), SkewTo::create(1.5f, 0.0f, 0.0f))));
}

Node* showEffect(Node* parent, const std::string& layout, int lastFrame, int z, float x, float y) {
    Node* effect = CSLoader::createNode(layout);
    if (effect == nullptr) return nullptr;
    effect->setPosition(x, y);
    parent->addChild(effect, z);
    if (ActionTimeline* timeline = CSLoader::createTimeline(layout)) {
        effect->runAction(timeline);
        timeline->gotoFrameAndPlay(0, lastFrame, false);
    }
    // The delay removes the effect even when the layout has no timeline; lastFrame 30 gives 0.5 s.
    effect->runAction(Sequence::create(DelayTime::create(static_cast<float>(lastFrame) / 60.0f), RemoveSelf::create()));
    return effect;
}

Node* keyFlight(Node* table, const Vec2& from) {
    return showEffect(table, "browser_accessiblequickly_jour_iceberg.csb", 131, 0, from.x, from.y);
}

}  // namespace tablemotion

}  // namespace peaks::cardgame
