/*
 * Builds a scene with one named card, at double size, centred on a green layer that fills the
 * window.
 */
#include "app/SampleScene.h"

#include "engine/director/Director.h"
#include "engine/scene/Scene.h"
#include "engine/sprites/Sprite.h"
#include "engine/sprites/SpriteFrameCache.h"

namespace app {

engine::Scene* createSampleScene() {
    using namespace engine;
    Scene* scene = Scene::create();
    Size s = Director::getInstance()->getWinSize();
    scene->addChild(LayerColor::create(Color4B(30, 110, 60, 255), s.width, s.height));
    // The sheet has to be loaded first, since the card is looked up by its frame name.
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile("browser_accessiblequickly_som_piano.plist");
    Sprite* card = Sprite::createWithSpriteFrameName("costume/card_face.png");
    card->setPosition(s.width / 2, s.height / 2);
    card->setScale(2);
    card->setName("sample_card");
    scene->addChild(card, 1);
    return scene;
}

}  // namespace app
