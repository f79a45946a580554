/*
 * Draws node trees with a software renderer on an offscreen canvas and copies the result to a
 * texture that a child sprite shows. begin or beginWithClear opens a pass, visitNode draws into
 * it, and end finishes the frame and updates the texture, which does not change before then. The
 * drawing_ flag keeps that order: opening twice, visiting outside a pass or ending without one
 * does nothing.
 */
#include "engine/sprites/RenderTexture.h"

#include <cstring>

#include "engine/render/SoftwareRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/sprites/Sprite.h"

namespace engine {

RenderTexture::RenderTexture() = default;
RenderTexture::~RenderTexture() = default;

RenderTexture* RenderTexture::create(int width, int height) {
    return createWith<RenderTexture>([&](RenderTexture* rt) { return rt->initWithSize(width, height); });
}

bool RenderTexture::initWithSize(int width, int height) {
    if (width <= 0 || height <= 0) return false;
    auto* tex = new Texture2D();
    if (!tex->initWithSize(width, height)) {
        tex->release();
        return false;
    }
    texture_.reset(tex);
    // texture_ has taken its own reference, so the one that came with new is given up here.
    tex->release();
    canvas_ = std::make_unique<SoftwareRenderer>(width, height);
    canvas_->setClearColor(Color4B(0, 0, 0, 0));
    canvas_->setClearOnBegin(false);
    canvas_->beginFrame(Size(static_cast<float>(width), static_cast<float>(height)));
    canvas_->endFrame();
    setContentSize(Size(static_cast<float>(width), static_cast<float>(height)));
    sprite_ = Sprite::createWithTexture(texture_.get());
    sprite_->setAnchorPoint(Vec2());
    sprite_->setFlippedY(true);
    addChild(sprite_);
    return true;
}

Renderer* RenderTexture::getRenderer() const { return canvas_.get(); }

void RenderTexture::begin() {
    if (drawing_) return;
    drawing_ = true;
    canvas_->setClearOnBegin(false);
    canvas_->beginFrame(Size(contentSize_.width, contentSize_.height));
}

void RenderTexture::beginWithClear(uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    if (drawing_) return;
    drawing_ = true;
    canvas_->setClearColor(Color4B(r, g, b, a));
    canvas_->setClearOnBegin(true);
    canvas_->beginFrame(Size(contentSize_.width, contentSize_.height));
}

void RenderTexture::visitNode(Node* node) {
    if (!drawing_ || !node) return;
    Node* parent = node->getParent();
    node->visit(canvas_.get(), parent ? parent->getNodeToWorldTransform() : AffineTransform::IDENTITY);
}

void RenderTexture::end() {
    if (!drawing_) return;
    drawing_ = false;
    canvas_->endFrame();
    // Rows bottom first, as a GL frame buffer holds them.
    int w = canvas_->getWidth(), h = canvas_->getHeight();
    const uint8_t* src = canvas_->getPixels().data();
    uint8_t* dst = texture_->getPixels();
    // With h = 4, canvas row 0 lands in texture row 3 and canvas row 3 in texture row 0. Canvas
    // rows are packed at w * 4 bytes while texture rows are a pitch apart, so each row is copied
    // by itself.
    for (int y = 0; y < h; ++y)
        std::memcpy(dst + static_cast<size_t>(h - 1 - y) * texture_->getPitch(), src + static_cast<size_t>(y) * w * 4,
                    static_cast<size_t>(w) * 4);
    texture_->markDirty();
}

void RenderTexture::clear(const Color4B& color) {
    // Ignored during an open pass, because the end() below would close the caller's pass.
    if (drawing_) return;
    beginWithClear(color.r, color.g, color.b, color.a);
    end();
}

}  // namespace engine
