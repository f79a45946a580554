#pragma once

namespace engine {

class Scene;
class Sprite;

// A still picture of a scene as the player sees it, for a scene pushed over it (a pause or a
// countdown) to show beneath its own nodes.
class SceneSnapshot {
public:
    // Draws `scene` (the running scene when null) into a texture of the visible size and
    // returns a sprite of it, upright, anchored at its bottom left and placed at the visible
    // origin. nullptr when there is no scene.
    static Sprite* create(Scene* scene = nullptr);
};

}  // namespace engine
