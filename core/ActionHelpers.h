#pragma once
#include <string>
#include <string_view>

#include "engine/base/Types.h"

namespace engine {
class ActionTimeline;
class Animation;
class FiniteTimeAction;
class Node;
class ParticleSystem;
}  // namespace engine

namespace peaks {

// Stops every action of the node.
void stopButtonAnimation(engine::Node* node);

// An animation of n cached frames "<prefix><k>.png", starting at frame start + 1 and
// wrapping, delay seconds a frame, one loop; stored in the animation cache under name.
engine::Animation* addAnimation(const std::string& prefix, int n, float delay, const std::string& name, int start);

// A particle system from the file, placed and scaled, added to parent; it removes itself
// when it has finished. nullptr without a parent. An effect played before reuses a system let go.
engine::ParticleSystem* addParticleEffect(engine::Node* parent, std::string_view particleFile,
                                          const engine::Vec2& position, const engine::Vec2& anchor, float scale);

// Chains a looping part after an opening part that began at startFrame: waits until the
// timeline reaches from, then loops from..to. Returns node.
engine::Node* playTimelineLoop(engine::Node* node, engine::ActionTimeline* timeline, int from, int to, int startFrame);

}  // namespace peaks
