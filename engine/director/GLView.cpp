/*
 * Maps the design area that the game lays out in onto the pixels of the frame. Each change of
 * frame size, design size or policy goes through updateScale(), and the visible area and both
 * point conversions are worked out from the stored scales. The surface attributes are kept apart
 * from any view, so they can be set before one exists.
 */
#include "engine/director/GLView.h"

#include <algorithm>

#include "engine/base/Engine.h"

namespace engine {

namespace {
GLContextAttrs& contextAttrs() {
    static GLContextAttrs attrs;
    return attrs;
}
bool resetHooked = false;
}  // namespace

void GLView::setGLContextAttrs(const GLContextAttrs& attrs) {
    contextAttrs() = attrs;
    // One reset hook is enough however often the attributes are set; the hook clears the flag so
    // that a later call registers again.
    if (resetHooked) return;
    resetHooked = true;
    onEngineReset([] {
        contextAttrs() = GLContextAttrs();
        resetHooked = false;
    });
}

GLContextAttrs GLView::getGLContextAttrs() { return contextAttrs(); }

GLView* GLView::create(const std::string& name) { return createWithFrameSize(name, Size(1280, 720)); }

GLView* GLView::createWithFrameSize(const std::string& name, const Size& frame) {
    auto* v = new GLView();
    v->name_ = name;
    v->frame_ = frame;
    v->design_ = frame;
    v->updateScale();
    v->autorelease();
    return v;
}

void GLView::setFrameSize(float w, float h) {
    frame_ = Size(w, h);
    updateScale();
}

void GLView::setDesignResolutionSize(float w, float h, ResolutionPolicy policy) {
    // The design size is a divisor in updateScale(), so an empty one is refused and the old one
    // kept.
    if (w <= 0 || h <= 0) return;
    design_ = Size(w, h);
    policy_ = policy;
    updateScale();
}

// For a 1920 by 1080 frame and a 1280 by 960 design the scales are 1.5 and 1.125. EXACT_FIT keeps
// both and stretches, SHOW_ALL takes 1.125 and leaves bars, NO_BORDER takes 1.5 and crops.
void GLView::updateScale() {
    scaleX_ = frame_.width / design_.width;
    scaleY_ = frame_.height / design_.height;
    if (policy_ == ResolutionPolicy::SHOW_ALL) scaleX_ = scaleY_ = std::min(scaleX_, scaleY_);
    if (policy_ == ResolutionPolicy::NO_BORDER) scaleX_ = scaleY_ = std::max(scaleX_, scaleY_);
}

Size GLView::getVisibleSize() const {
    if (policy_ == ResolutionPolicy::NO_BORDER)
        return Size(frame_.width / scaleX_, frame_.height / scaleY_);
    return design_;
}

Vec2 GLView::getVisibleOrigin() const {
    if (policy_ == ResolutionPolicy::NO_BORDER) {
        Size v = getVisibleSize();
        // The crop is shared by both sides: in that example 1280 by 720 is visible, starting at
        // (0, 120).
        return Vec2((design_.width - v.width) / 2, (design_.height - v.height) / 2);
    }
    return Vec2();
}

Vec2 GLView::frameToDesign(const Vec2& pixel) const {
    // The offset is positive for bars and negative for a crop.
    float offX = (frame_.width - design_.width * scaleX_) / 2;
    float offY = (frame_.height - design_.height * scaleY_) / 2;
    return Vec2((pixel.x - offX) / scaleX_, design_.height - (pixel.y - offY) / scaleY_);
}

Vec2 GLView::designToFrame(const Vec2& point) const {
    float offX = (frame_.width - design_.width * scaleX_) / 2;
    float offY = (frame_.height - design_.height * scaleY_) / 2;
    return Vec2(point.x * scaleX_ + offX, (design_.height - point.y) * scaleY_ + offY);
}

}  // namespace engine
