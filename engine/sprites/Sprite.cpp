/*
 * Shows a texture region on a node, with a named placeholder where an image or frame is missing.
 * Creation and the setters turn their input into a SpriteFrame, and setSpriteFrame stores it and
 * sizes the node to match. For drawing, draw checks that there is a visible frame, then
 * queuePicture turns the frame, the flips and the content size into one textured quad or a
 * placeholder box. frame_ is null until a first frame is set; queuePicture does not test for that
 * and relies on its caller.
 */
#include "engine/sprites/Sprite.h"

#include <utility>

#include "engine/render/GLProgram.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/sprites/SpriteFrame.h"
#include "engine/sprites/SpriteFrameCache.h"

namespace engine {

Sprite* Sprite::create() { return createWithInit<Sprite>(); }

Sprite* Sprite::create(const std::string& file) { return create(file, kDefaultPlaceholderSize); }

Sprite* Sprite::create(const std::string& file, const Size& placeholderSize) {
    return createWith<Sprite>([&](Sprite* s) { return s->initWithFile(file, placeholderSize); });
}

Sprite* Sprite::createWithTexture(Texture2D* texture) {
    return createWithTexture(texture, texture ? Rect(0, 0, texture->getContentSize().width, texture->getContentSize().height)
                                              : Rect());
}

Sprite* Sprite::createWithTexture(Texture2D* texture, const Rect& rect, bool rotated) {
    return createWith<Sprite>([&](Sprite* s) { return s->initWithTexture(texture, rect, rotated); });
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    return createWith<Sprite>([&](Sprite* s) { return s->initWithSpriteFrame(frame); });
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& name) {
    return createWith<Sprite>([&](Sprite* s) { return s->initWithSpriteFrameName(name); });
}

bool Sprite::init() {
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    return true;
}

bool Sprite::initWithFile(const std::string& file, const Size& placeholderSize) {
    init();
    if (Texture2D* tex = TextureCache::getInstance()->addImage(file)) {
        setTexture(tex);
    } else {
        setSpriteFrame(SpriteFrame::createPlaceholder(file, placeholderSize));
    }
    return true;
}

bool Sprite::initWithTexture(Texture2D* texture, const Rect& rect, bool rotated) {
    init();
    // A sprite without a texture still gets a size: that of the asked region when its width is
    // above zero, otherwise 64 by 64.
    if (!texture) {
        setSpriteFrame(SpriteFrame::createPlaceholder("", rect.size.width > 0 ? rect.size : kDefaultPlaceholderSize));
        return true;
    }
    setSpriteFrame(SpriteFrame::createWithTexture(texture, rect, rotated, Vec2(), rect.size));
    return true;
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
    init();
    setSpriteFrame(frame ? frame : SpriteFrame::createPlaceholder("", kDefaultPlaceholderSize));
    return true;
}

bool Sprite::initWithSpriteFrameName(const std::string& name) {
    init();
    // A new sprite has no size yet, so a missing name gives a placeholder of the default size.
    setSpriteFrame(name);
    return true;
}

void Sprite::setTexture(Texture2D* texture) {
    if (!texture) return;
    // A sprite with a real frame keeps its region, rotation and offset and only changes the
    // texture under them. The frame is replaced without setSpriteFrame, so a content size set by
    // hand survives. An empty sprite or a placeholder takes the whole texture further down.
    if (frame_ && !frame_->isPlaceholder()) {
        if (frame_->getTexture() == texture) return;
        frame_.reset(SpriteFrame::createWithTexture(texture, frame_->getRect(), frame_->isRotated(),
                                                    frame_->getOffset(), frame_->getOriginalSize()));
        return;
    }
    Size s = texture->getContentSize();
    setSpriteFrame(SpriteFrame::createWithTexture(texture, Rect(0, 0, s.width, s.height)));
}

void Sprite::setTexture(const std::string& file) {
    // Unlike the overload that takes a texture, this one drops the current region and shows the
    // whole image.
    if (Texture2D* tex = TextureCache::getInstance()->addImage(file)) {
        Size s = tex->getContentSize();
        setSpriteFrame(SpriteFrame::createWithTexture(tex, Rect(0, 0, s.width, s.height)));
    } else {
        setSpriteFrame(SpriteFrame::createPlaceholder(
            file, contentSize_.width > 0 && contentSize_.height > 0 ? contentSize_ : kDefaultPlaceholderSize));
    }
}

Texture2D* Sprite::getTexture() const { return frame_ ? frame_->getTexture() : nullptr; }

void Sprite::setTextureRect(const Rect& rect) { setTextureRect(rect, false, rect.size); }

void Sprite::setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize) {
    Texture2D* tex = getTexture();
    if (!tex) {
        // The name of the missing picture is carried over, so resizing a placeholder does not lose
        // it.
        setSpriteFrame(SpriteFrame::createPlaceholder(getPlaceholderName(), untrimmedSize));
        return;
    }
    setSpriteFrame(SpriteFrame::createWithTexture(tex, rect, rotated, Vec2(), untrimmedSize));
}

Rect Sprite::getTextureRect() const { return frame_ ? frame_->getRect() : Rect(); }

void Sprite::setSpriteFrame(const std::string& name) {
    if (SpriteFrame* f = SpriteFrameCache::getInstance()->getSpriteFrameByName(name)) {
        setSpriteFrame(f);
        return;
    }
    Size s = contentSize_.width > 0 && contentSize_.height > 0 ? contentSize_ : kDefaultPlaceholderSize;
    setSpriteFrame(SpriteFrame::createPlaceholder(name, s));
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
    if (!frame) return;
    frame_.reset(frame);
    // This overwrites a content size set earlier; to stretch the picture, set the size after the
    // frame.
    setContentSize(frame->getOriginalSize());
}

bool Sprite::isPlaceholder() const { return frame_ && frame_->isPlaceholder(); }

std::string Sprite::getPlaceholderName() const { return isPlaceholder() ? frame_->getName() : std::string(); }

void Sprite::setGLProgramState(GLProgramState* state) { programState_.reset(state); }

Color4B Sprite::drawColor() const {
    return Color4B(displayedColor_.r, displayedColor_.g, displayedColor_.b, displayedOpacity_);
}

PixelEffect Sprite::ownEffect() const { return programState_ ? programState_->getEffect() : PixelEffect::None; }

void Sprite::draw(Renderer* renderer, const AffineTransform& transform) {
    // The visibility test uses the content size, which is also the area the untrimmed picture is
    // stretched over.
    if (!renderer || !frame_ || !renderer->isVisibleInView(transform, contentSize_)) return;
    queuePicture(renderer, transform, ownEffect());
}

void Sprite::queuePicture(Renderer* renderer, const AffineTransform& transform, PixelEffect effect) {
    // A placeholder box fills the content size; flips and the pixel effect have no part in it.
    if (frame_->isPlaceholder()) {
        renderer->drawPlaceholder(transform, Rect(0, 0, contentSize_.width, contentSize_.height), frame_->getName(),
                                  drawColor(), globalZ_);
        return;
    }
    const Rect& r = frame_->getRect();
    const Size& orig = frame_->getOriginalSize();
    const Vec2& off = frame_->getOffset();
    // These are the upright width and height, also for a region packed turned. For a 60 by 40
    // region in a 100 by 80 picture with offset (5, -10), x is 20 + 5 = 25 and y is 20 - 10 = 10.
    float w = r.size.width, h = r.size.height;
    // Where the trimmed region sits inside the untrimmed picture (node space, y up).
    float x = (orig.width - w) / 2 + off.x, y = (orig.height - h) / 2 + off.y;
    // Mirrors the empty margins along with the picture: in the same example x becomes 100 - 25 -
    // 60 = 15. The texels themselves are mirrored further down, and both steps are needed for a
    // trimmed frame.
    if (flippedX_) x = orig.width - x - w;
    if (flippedY_) y = orig.height - y - h;
    // The picture is scaled when the content size differs from the frame's size.
    float kx = orig.width > 0 ? contentSize_.width / orig.width : 1;
    float ky = orig.height > 0 ? contentSize_.height / orig.height : 1;
    // With a content size of 200 by 80 for that 100 by 80 picture, kx is 2 and ky is 1, so the
    // unflipped quad is 120 by 40 at (50, 10).
    Rect local(x * kx, y * ky, w * kx, h * ky);

    // Texel rows count downward from the top, so the lower edge of an upright region is at ry + h.
    float rx = r.origin.x, ry = r.origin.y;
    std::array<Vec2, 4> tc;  // bottom-left, bottom-right, top-right, top-left
    // A turned 60 by 40 region at (10, 20) covers 40 by 60 texels. Its corners, in the order of
    // tc, are (10, 20), (10, 80), (50, 80) and (50, 20).
    if (frame_->isRotated()) {
        // Packed turned clockwise: the region is h wide and w high.
        tc = {Vec2(rx, ry), Vec2(rx, ry + w), Vec2(rx + h, ry + w), Vec2(rx + h, ry)};
    } else {
        tc = {Vec2(rx, ry + h), Vec2(rx + w, ry + h), Vec2(rx + w, ry), Vec2(rx, ry)};
    }
    // Swapping corners after the rotation is settled makes a flip follow the picture's own axes,
    // whichever way the region was packed.
    if (flippedX_) {
        std::swap(tc[0], tc[1]);
        std::swap(tc[2], tc[3]);
    }
    if (flippedY_) {
        std::swap(tc[0], tc[3]);
        std::swap(tc[1], tc[2]);
    }
    renderer->drawTexturedQuad(transform, local, frame_->getTexture(), tc, drawColor(), globalZ_, effect);
}

}  // namespace engine
