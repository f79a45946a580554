#pragma once
#include "app/GameApplication.h"
#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/scene/Node.h"

// The one way tests drive the game: frames of a fixed step, touches at a node's centre and the
// scene factories that start-up registers.
namespace testdriver {

constexpr float kFrame = 1.0f / 60.0f;

inline void frames(int n, float dt = kFrame) {
    for (int i = 0; i < n; ++i) engine::Director::getInstance()->step(dt);
}

inline void seconds(float s) { frames(static_cast<int>(s / kFrame + 0.5f)); }

// The centre of a node in world space, where a finger would press it.
inline engine::Vec2 centreOf(engine::Node* node) {
    const engine::Size size = node->getContentSize();
    return node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
}

// A finger down on the node for one frame, then up, then one more frame for the handlers.
inline void tap(engine::Node* node, int finger = 0) {
    if (node == nullptr) return;
    const engine::Vec2 at = centreOf(node);
    auto* events = engine::Director::getInstance()->getEventDispatcher();
    events->injectTouchBegan(finger, at);
    frames(1);
    events->injectTouchEnded(finger, at);
    frames(1);
}

// A finger pressed at `from`, moved to `to` over `steps` frames and lifted there, then one more
// frame for the handlers.
inline void drag(const engine::Vec2& from, const engine::Vec2& to, int steps = 6, int finger = 0) {
    auto* events = engine::Director::getInstance()->getEventDispatcher();
    events->injectTouchBegan(finger, from);
    frames(1);
    for (int i = 1; i <= steps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        events->injectTouchMoved(finger, from + (to - from) * t);
        frames(1);
    }
    events->injectTouchEnded(finger, to);
    frames(1);
}
inline void registerScenes() { peaks::app::GameApplication::registerScenes(); }

}  // namespace testdriver
