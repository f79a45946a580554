/*
 * Keeps up to three sprites and a press state, and picks the sprite to draw from that state. Only
 * the normal picture sets the natural size; all three are stretched to the content size. The press
 * look saves scale and colour on the way into the pressed state, and restoreLook() puts them back
 * on the way out, guarded by lookApplied_.
 */
#include "engine/ui/Button.h"

#include "engine/ui/ImageView.h"

namespace engine::ui {

Button* Button::create(const std::string& normal, const std::string& pressed, const std::string& disabled,
                       TextureResType type) {
    Button* b = create();
    if (b) b->loadTextures(normal, pressed, disabled, type);
    return b;
}

bool Button::init() {
    if (!Widget::init()) return false;
    ignoreSize_ = true;
    anchorPoint_ = Vec2(0.5f, 0.5f);
    setTouchEnabled(true);
    return true;
}

void Button::loadTextures(const std::string& normal, const std::string& pressed, const std::string& disabled,
                          TextureResType type) {
    loadTextureNormal(normal, type);
    loadTexturePressed(pressed, type);
    loadTextureDisabled(disabled, type);
}

void Button::loadTextureNormal(const std::string& name, TextureResType type) {
    // An empty name keeps the picture already there, so create() with just a normal picture leaves
    // the other two null and getShownRenderer() falls back.
    if (name.empty()) return;
    normal_.reset(createPartSprite(name, type));
    naturalSize_ = partNaturalSize(normal_.get(), customSize_);
    contentChanged();
}

void Button::loadTexturePressed(const std::string& name, TextureResType type) {
    if (name.empty()) return;
    pressed_.reset(createPartSprite(name, type));
    onSizeChanged();
}

void Button::loadTextureDisabled(const std::string& name, TextureResType type) {
    if (name.empty()) return;
    disabled_.reset(createPartSprite(name, type));
    onSizeChanged();
}

void Button::onSizeChanged() {
    for (Sprite* s : {normal_.get(), pressed_.get(), disabled_.get()})
        if (s) s->setContentSize(contentSize_);
}

Sprite* Button::getShownRenderer() const {
    if (state_ == State::PRESSED && pressed_) return pressed_.get();
    if (state_ == State::DISABLED && disabled_) return disabled_.get();
    return normal_.get();
}

void Button::setPressLookEnabled(bool on) {
    // Restoring first keeps a button that is held down from staying small and grey.
    if (!on) restoreLook();
    pressLook_ = on;
}

void Button::restoreLook() {
    // Without a look in place the saved values are stale, and restoring them would undo a scale or
    // colour set since the last press.
    if (!lookApplied_) return;
    lookApplied_ = false;
    setScale(savedScaleX_, savedScaleY_);
    setColor(savedColor_);
}

void Button::onPressStateChangedToNormal() {
    state_ = State::NORMAL;
    restoreLook();
}

void Button::onPressStateChangedToPressed() {
    state_ = State::PRESSED;
    if (!pressLook_) return;
    lookApplied_ = true;
    savedScaleX_ = scaleX_;
    savedScaleY_ = scaleY_;
    savedColor_ = color_;
    setScale(scaleX_ * kPressedScale, scaleY_ * kPressedScale);
    setColor(kPressedColor);
}

void Button::onPressStateChangedToDisabled() {
    state_ = State::DISABLED;
    restoreLook();
}

void Button::draw(Renderer* renderer, const AffineTransform& transform) {
    drawInternal(getShownRenderer(), renderer, transform);
}

}  // namespace engine::ui
