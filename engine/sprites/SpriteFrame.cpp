/*
 * Builds frames over a texture, or without one to stand in for a missing picture, and hands each
 * back autoreleased, so a caller that means to keep one must take its own reference.
 */
#include "engine/sprites/SpriteFrame.h"

#include "engine/render/Texture2D.h"

namespace engine {

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture, const Rect& rect) {
    return createWithTexture(texture, rect, false, Vec2(), rect.size);
}

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset,
                                            const Size& originalSize) {
    auto* f = new SpriteFrame();
    f->texture_.reset(texture);
    f->rect_ = rect;
    f->rotated_ = rotated;
    f->offset_ = offset;
    f->originalSize_ = originalSize;
    // The texture's path serves as the name until setName gives another.
    if (texture) f->name_ = texture->getPath();
    f->autorelease();
    return f;
}

SpriteFrame* SpriteFrame::createPlaceholder(const std::string& name, const Size& size) {
    auto* f = new SpriteFrame();
    f->rect_ = Rect(0, 0, size.width, size.height);
    f->originalSize_ = size;
    f->name_ = name;
    f->autorelease();
    return f;
}

}  // namespace engine
