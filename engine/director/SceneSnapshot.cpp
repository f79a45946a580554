#include "engine/director/SceneSnapshot.h"

#include <cmath>

#include "engine/director/Director.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/sprites/RenderTexture.h"
#include "engine/sprites/Sprite.h"

namespace engine {

Sprite* SceneSnapshot::create(Scene* scene) {
    Director* director = Director::getInstance();
    if (!scene) scene = director->getRunningScene();
    if (!scene) return nullptr;
    const Size visible = director->getVisibleSize();
    const Vec2 origin = director->getVisibleOrigin();
    RenderTexture* canvas = RenderTexture::create(static_cast<int>(std::lround(visible.width)),
                                                  static_cast<int>(std::lround(visible.height)));
    if (!canvas) return nullptr;
    canvas->beginWithClear(0, 0, 0, 255);
    AffineTransform shift;
    shift.tx = -origin.x;
    shift.ty = -origin.y;
    scene->visit(canvas->getRenderer(), shift);
    canvas->end();
    // The texture holds its rows bottom first; the flip shows them the right way up.
    Sprite* shot = Sprite::createWithTexture(canvas->getTexture());
    if (!shot) return nullptr;
    shot->setFlippedY(true);
    shot->setAnchorPoint(Vec2());
    shot->setPosition(origin);
    return shot;
}

}  // namespace engine
