/*
 * Makes the sprites that widget parts are drawn with, and shows one of them as a widget stretched
 * to its content size.
 */
#include "engine/ui/ImageView.h"

#include "engine/sprites/SpriteFrameCache.h"

namespace engine::ui {

Sprite* createPartSprite(const std::string& name, TextureResType type) {
    Sprite* s = type == TextureResType::PLIST ? Sprite::createWithSpriteFrameName(name) : Sprite::create(name);
    if (s) s->setAnchorPoint(Vec2::ZERO);
    return s;
}

Size partNaturalSize(const Sprite* part, const Size& customSize) {
    // A placeholder in a box 200 wide gives the box's size; with a width of 0 it gives its own. A
    // null part gives customSize.
    return part && !(part->isPlaceholder() && customSize.width > 0) ? part->getContentSize() : customSize;
}

ImageView* ImageView::create(const std::string& imageFile, TextureResType type) {
    ImageView* v = create();
    if (v) v->loadTexture(imageFile, type);
    return v;
}

bool ImageView::init() {
    if (!Widget::init()) return false;
    ignoreSize_ = true;
    anchorPoint_ = Vec2(0.5f, 0.5f);
    return true;
}

void ImageView::loadTexture(const std::string& name, TextureResType type) {
    if (name.empty()) return;
    file_ = name;
    picture_.reset(createPartSprite(name, type));
    // Set before contentChanged(), so getAutoRenderSize() already answers for the new picture.
    naturalSize_ = partNaturalSize(picture_.get(), customSize_);
    contentChanged();
}

void ImageView::onSizeChanged() {
    if (picture_) picture_->setContentSize(contentSize_);
}

void ImageView::draw(Renderer* renderer, const AffineTransform& transform) {
    drawInternal(picture_.get(), renderer, transform);
}

}  // namespace engine::ui
