/*
 * Draws a slice of a bar picture instead of shrinking the whole: draw() cuts the box at the
 * percent, intersects that with the area the trimmed frame covers, and maps the result back to
 * texels. The sprite only supplies the frame and the natural size; draw() builds the quad itself.
 */
#include "engine/ui/LoadingBar.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Renderer.h"
#include "engine/ui/ImageView.h"

namespace engine::ui {

LoadingBar* LoadingBar::create(const std::string& textureName, float percent) {
    return create(textureName, TextureResType::LOCAL, percent);
}

LoadingBar* LoadingBar::create(const std::string& textureName, TextureResType type, float percent) {
    LoadingBar* b = create();
    if (!b) return nullptr;
    b->loadTexture(textureName, type);
    b->setPercent(percent);
    return b;
}

bool LoadingBar::init() {
    if (!Widget::init()) return false;
    ignoreSize_ = true;
    anchorPoint_ = Vec2(0.5f, 0.5f);
    return true;
}

void LoadingBar::loadTexture(const std::string& name, TextureResType type) {
    if (name.empty()) return;
    bar_.reset(createPartSprite(name, type));
    naturalSize_ = partNaturalSize(bar_.get(), customSize_);
    contentChanged();
}

void LoadingBar::onSizeChanged() {
    if (bar_) bar_->setContentSize(contentSize_);
}

// std::clamp would pass NaN through, and the percent_ <= 0 test in draw() would not stop it.
void LoadingBar::setPercent(float percent) {
    // NaN counts as empty.
    percent_ = std::isnan(percent) ? 0.0f : std::clamp(percent, 0.0f, 100.0f);
}

void LoadingBar::draw(Renderer* renderer, const AffineTransform& transform) {
    if (!bar_ || percent_ <= 0 || contentSize_.width <= 0 || contentSize_.height <= 0) return;
    const float p = percent_ / 100.0f;
    const Color3B& c = displayedColor_;
    Color4B color(c.r, c.g, c.b, displayedOpacity_);
    const float W = contentSize_.width, H = contentSize_.height;
    // The shown part of the box, in node space.
    const float lo = direction_ == Direction::LEFT ? 0 : W * (1 - p);
    // At 25 percent of a width of 200, LEFT shows 0 to 50 and RIGHT 150 to 200.
    const float hi = direction_ == Direction::LEFT ? W * p : W;
    SpriteFrame* frame = bar_->getSpriteFrame();
    if (!frame || frame->isPlaceholder()) {
        renderer->drawPlaceholder(transform, Rect(lo, 0, hi - lo, H), frame ? frame->getName() : "", color, globalZ_);
        return;
    }
    const Rect& r = frame->getRect();
    const Size& orig = frame->getOriginalSize();
    const Vec2& off = frame->getOffset();
    const float w = r.size.width, h = r.size.height;
    if (orig.width <= 0 || orig.height <= 0 || w <= 0 || h <= 0) return;
    const float kx = W / orig.width, ky = H / orig.height;
    // The trimmed picture inside the box.
    const float x0 = ((orig.width - w) / 2 + off.x) * kx, x1 = x0 + w * kx;
    // A picture 80 wide trimmed from 100, with offset 5, in a box 200 wide has kx 2 and spans 30
    // to 190.
    const float y0 = ((orig.height - h) / 2 + off.y) * ky, y1 = y0 + h * ky;
    const float a = std::max(lo, x0), b = std::min(hi, x1);
    // A small percent can lie wholly in the trimmed margin: 10 percent ends at 20, before 30, and
    // draws nothing.
    if (b <= a) return;
    const float u0 = (a - x0) / (x1 - x0), u1 = (b - x0) / (x1 - x0);
    const float rx = r.origin.x, ry = r.origin.y;
    // Texel of a point of the trimmed picture (u to the right, v up).
    auto texel = [&](float u, float v) {
        // A rotated frame lies on its side in the texture, so u runs along y there; an upright one
        // needs v flipped because its rows count downwards.
        return frame->isRotated() ? Vec2(rx + v * h, ry + u * w) : Vec2(rx + u * w, ry + (1 - v) * h);
    };
    renderer->drawTexturedQuad(transform, Rect(a, y0, b - a, y1 - y0), frame->getTexture(),
                               {texel(u0, 0), texel(u1, 0), texel(u1, 1), texel(u0, 1)}, color, globalZ_);
}

}  // namespace engine::ui
