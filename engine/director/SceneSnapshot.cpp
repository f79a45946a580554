#include "engine/director/SceneSnapshot.h"

#include <cmath>

#include "engine/director/Director.h"
#include "engine/model/Camera.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Scene.h"
#include "engine/sprites/Sprite.h"

namespace engine {

Sprite* SceneSnapshot::create(Scene* scene) {
    Director* director = Director::getInstance();
    if (!scene) scene = director->getRunningScene();
    if (!scene) return nullptr;
    const Size visible = director->getVisibleSize();
    const Vec2 origin = director->getVisibleOrigin();
    const int w = static_cast<int>(std::lround(visible.width)), h = static_cast<int>(std::lround(visible.height));
    RefPtr<Texture2D> texture(new Texture2D());
    texture->release();
    if (w <= 0 || h <= 0 || !texture->initWithSize(w, h)) return nullptr;
    {
        // Drawn straight into the texture, rows bottom first as a frame buffer holds them. It
        // starts clear, so what nothing covers shows whatever is under the sprite (the black
        // of an empty screen under a pushed scene).
        SoftwareRenderer canvas(texture->getPixels(), w, h, texture->getPitch(), true);
        canvas.setClearOnBegin(false);
        canvas.beginFrame(visible);
        // As the player sees it: through the scene's camera, from the visible origin.
        const Camera* camera = Camera::findDefaultCamera(scene);
        AffineTransform root = camera ? camera->getPlaneTransform() : AffineTransform::IDENTITY;
        root.tx -= origin.x;
        root.ty -= origin.y;
        scene->visit(&canvas, root);
        canvas.endFrame();
    }
    texture->markDirty();
    // The sprite's flip shows the bottom-first rows the right way up.
    Sprite* shot = Sprite::createWithTexture(texture.get());
    if (!shot) return nullptr;
    shot->setFlippedY(true);
    shot->setAnchorPoint(Vec2());
    shot->setPosition(origin);
    return shot;
}

}  // namespace engine
