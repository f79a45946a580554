/*
 * Sets up the full-surface nodes a screen is built from and draws the one-colour layer. Scene and
 * Layer take the director's window size in init, while LayerColor runs Layer's init first and then
 * puts its own size and colour on top.
 */
#include "engine/scene/Scene.h"

#include "engine/director/Director.h"
#include "engine/render/Renderer.h"

namespace engine {

bool Scene::init() {
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    setContentSize(Director::getInstance()->getWinSize());
    return true;
}

bool Layer::init() {
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    setContentSize(Director::getInstance()->getWinSize());
    return true;
}

LayerColor* LayerColor::create(const Color4B& color) {
    Size s = Director::getInstance()->getWinSize();
    return create(color, s.width, s.height);
}

LayerColor* LayerColor::create(const Color4B& color, float width, float height) {
    return createWith<LayerColor>([&](LayerColor* l) { return l->initWithColor(color, width, height); });
}

bool LayerColor::init() {
    Size s = Director::getInstance()->getWinSize();
    // Alpha 0 becomes opacity 0, so a default layer shows nothing until its opacity is raised.
    return initWithColor(Color4B(0, 0, 0, 0), s.width, s.height);
}

bool LayerColor::initWithColor(const Color4B& color, float width, float height) {
    if (!Layer::init()) return false;
    // Has to follow Layer::init, which has just set the window size.
    setContentSize(Size(width, height));
    setColor(Color3B(color.r, color.g, color.b));
    setOpacity(color.a);
    return true;
}

void LayerColor::draw(Renderer* renderer, const AffineTransform& transform) {
    if (!renderer) return;
    // The displayed values include what the parent passes on: opacity 128 under a parent shown at
    // 128 draws with alpha 128 * 128 / 255 = 64.
    Color4B c(displayedColor_.r, displayedColor_.g, displayedColor_.b, displayedOpacity_);
    renderer->drawSolidRect(transform, Rect(0, 0, contentSize_.width, contentSize_.height), c, globalZ_);
}

}  // namespace engine
