/*
 * Plays a one-shot burst in which the children of a layout's container fly off, scale, spin and
 * fade out. playCsbEffect loads the layout, reads its tuning from the container's custom property
 * and starts a randomised flight on each piece. Pieces remove themselves when they land, and a
 * separate timer removes the whole node.
 */
#include "core/NodeCsbEffect.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "core/StringPool.h"
#include "core/TextFormat.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/RandomSource.h"
#include "engine/layout/CSLoader.h"
#include "engine/layout/ComExtensionData.h"
#include "names/PoolNames.h"

namespace peaks {

namespace {
constexpr PoolSlot kSlotContainer = pool::container;

// Fractions are dropped from both coordinates and from the result: (3.9, 4.9) gives 5, and a point
// less than one unit from the origin on both axes gives 0.
int intDistance(const engine::Vec2& p) {
    const double x = static_cast<int>(p.x), y = static_cast<int>(p.y);
    return static_cast<int>(std::sqrt(x * x + y * y));
}

float randomSteps(int mod, float step) { return static_cast<float>(engine::rand() % mod) * step; }
}  // namespace

bool NodeCsbEffect::init() { return Node::init(); }

NodeCsbEffect::Tuning NodeCsbEffect::parseTuning(const std::string& property) {
    Tuning tuning;
    if (property.size() < 3) return tuning;
    const auto parts = splitString(property, "*", false);
    if (parts.size() < 2) return tuning;
    // Names and values alternate, so "start*50*time*30" sets start to 50 and time to 30. A last
    // name without a value is skipped, and fields not named keep their defaults.
    for (size_t i = 0; i + 1 < parts.size(); i += 2) {
        const float value = static_cast<float>(std::atof(parts[i + 1].c_str()));
        if (parts[i] == "start") tuning.start = value;
        else if (parts[i] == "end") tuning.end = value;
        else if (parts[i] == "time") tuning.time = value;
        else if (parts[i] == "distance") tuning.distance = value;
    }
    return tuning;
}

void NodeCsbEffect::playCsbEffect(const std::string& layoutFile, engine::Node* parent) {
    engine::Node* layout = engine::CSLoader::createNode(layoutFile);
    if (layout) addChild(layout);
    if (parent) parent->addChild(this);

    engine::Node* container = layout ? layout->getChildByName(getPoolString(kSlotContainer)) : nullptr;
    const Tuning tuning = parseTuning(engine::getCustomProperty(container));
    // The time is in sixtieths of a second, so 30 gives 0.5 s. The two scales are percentages,
    // with start halved once more: 100 gives 0.5.
    const float baseTime = tuning.time / 60.0f;
    const float startScale = tuning.start / 100.0f * 0.5f;
    const float endScale = tuning.end / 100.0f;

    if (container) {
        // Copied, as pieces leave the container when their flight ends.
        const engine::Node::Children pieces = container->getChildren();
        // The farthest distance must be known before any flight starts, as each piece's reach is
        // derived from it.
        int maxDist = 0;
        for (engine::Node* piece : pieces) maxDist = std::max(maxDist, intDistance(piece->getPosition()));
        for (engine::Node* piece : pieces) {
            const engine::Vec2 p = piece->getPosition();
            const int dist = intDistance(p);
            const float angle = std::atan2(p.y, p.x);
            // Whole-number division gives nearer pieces a larger push: with maxDist 100 and dist
            // 30 the ratio is 3, and a tuning distance of 10 makes the reach 3 * 0.8 * 10 + 30 =
            // 54. The zero test avoids dividing by zero; such a piece has reach 0 and heads for
            // the origin.
            const int ratio = dist == 0 ? 0 : maxDist / dist;
            const int reach = static_cast<int>(static_cast<float>(ratio) * 0.8f * tuning.distance + dist);
            // The factor, 0.5 to 0.9, is drawn separately for x and y, so a piece may veer from
            // its exact angle.
            const float tx = (randomSteps(5, 0.1f) + 0.5f) * reach * std::cos(angle);
            const float ty = (randomSteps(5, 0.1f) + 0.5f) * reach * std::sin(angle);
            piece->setScale(startScale + randomSteps(5, 0.05f));
            piece->setRotation(static_cast<float>(engine::rand() % 360));
            piece->setOpacity(static_cast<uint8_t>(128 + engine::rand() % 127));
            const float duration = baseTime + randomSteps(6, 0.05f);
            const float toScale = endScale + randomSteps(6, 0.01f);
            // Steps of 50 degrees from -500 to 450, so pieces turn either way.
            const float spin = static_cast<float>(engine::rand() % 20 * 50 - 500);
            piece->runAction(engine::Sequence::create(
                engine::Spawn::create(engine::MoveTo::create(duration, engine::Vec2(tx, ty)),
                                      engine::ScaleTo::create(duration, toScale),
                                      engine::RotateBy::create(duration, spin),
                                      engine::EaseSineIn::create(engine::FadeOut::create(duration))),
                engine::RemoveSelf::create()));
        }
    }
    // The longest flight lasts baseTime + 0.25, so waiting 0.3 lets each piece finish first. This
    // also removes the node when there was no container.
    runAction(engine::Sequence::create(engine::DelayTime::create(baseTime + 0.3f), engine::RemoveSelf::create()));
}

}  // namespace peaks
