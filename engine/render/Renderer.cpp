/*
 * Collects draw calls between beginFrame and endFrame as commands, orders them by global z and
 * passes them to flush. Each command captures the clip in force when it is queued, so later pushes
 * and pops do not affect it. Commands circulate between the queue and a spare list, which lets
 * their strings and vectors keep their buffers. A separate function turns a placeholder command
 * into plain solid quads.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/render/Texture2D.h"

namespace engine {

namespace {
std::array<Vec2, 4> corners(const AffineTransform& t, const Rect& r) {
    return {t.apply({r.getMinX(), r.getMinY()}), t.apply({r.getMaxX(), r.getMinY()}),
            t.apply({r.getMaxX(), r.getMaxY()}), t.apply({r.getMinX(), r.getMaxY()})};
}

// Strictly less, so equal z counts as already in order and keeps its arrival order.
bool byGlobalZ(const RenderCommand& a, const RenderCommand& b) { return a.globalZ < b.globalZ; }
}  // namespace

void Renderer::beginFrame(const Size& designSize) {
    designSize_ = designSize;
    // If a frame was begun but never ended, its commands and unmatched clips must not leak into
    // this one.
    recycleQueue();
    clips_.clear();
    onBeginFrame(designSize);
}

void Renderer::endFrame() {
    // Most frames arrive in order; stable_sort would take a scratch buffer every frame.
    if (!std::is_sorted(queue_.begin(), queue_.end(), byGlobalZ))
        std::stable_sort(queue_.begin(), queue_.end(), byGlobalZ);
    // The commands are recycled right after this call, so a backend that needs them later must
    // copy them.
    flush(queue_);
    recycleQueue();
}

void Renderer::recycleQueue() {
    // The commands go to the spare list with their name buffers, so the next frame
    // queues without allocating; only the texture references are let go now.
    for (RenderCommand& c : queue_) {
        c.texture.reset();
        spare_.push_back(std::move(c));
    }
    queue_.clear();
}

RenderCommand& Renderer::push(DrawKind kind, const AffineTransform& t, const Rect& r, const Color4B& color,
                              float globalZ) {
    if (spare_.empty()) {
        queue_.emplace_back();
    } else {
        queue_.push_back(std::move(spare_.back()));
        spare_.pop_back();
    }
    // A reused command still carries values from its last use, so its fields are all reset here or
    // when recycled; a new field needs the same. The returned reference is good only until the
    // next push, which may move the queue's storage.
    RenderCommand& cmd = queue_.back();
    cmd.kind = kind;
    cmd.globalZ = globalZ;
    cmd.quad = corners(t, r);
    cmd.texCoords = {};
    cmd.color = color;
    cmd.textureName.clear();
    cmd.effect = PixelEffect::None;
    cmd.clipped = !clips_.empty();
    cmd.clipRect = cmd.clipped ? clips_.back() : Rect();
    cmd.triangles.clear();
    return cmd;
}

void Renderer::drawTriangles(const TriangleVertex* vertices, size_t count, Texture2D* texture, float globalZ) {
    if (!texture || count < 3) return;
    RenderCommand& cmd = push(DrawKind::Triangles, AffineTransform::IDENTITY, Rect(), Color4B(255, 255, 255, 255), globalZ);
    cmd.texture.reset(texture);
    // Drops an incomplete last triangle: 8 vertices keep 6.
    cmd.triangles.assign(vertices, vertices + count - count % 3);
}

void Renderer::pushClipRect(const Rect& r) {
    Rect c = r;
    if (!clips_.empty()) {
        const Rect& o = clips_.back();
        float x0 = std::max(c.getMinX(), o.getMinX()), y0 = std::max(c.getMinY(), o.getMinY());
        float x1 = std::min(c.getMaxX(), o.getMaxX()), y1 = std::min(c.getMaxY(), o.getMaxY());
        // An outer clip of x 0 to 100 and an inner one of 80 to 150 leave 80 to 100. Without
        // overlap the width or height becomes 0, yet the rectangle is still pushed so that its pop
        // stays matched.
        c = Rect(x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0));
    }
    clips_.push_back(c);
}

void Renderer::popClipRect() {
    if (!clips_.empty()) clips_.pop_back();
}

void Renderer::drawSolidRect(const AffineTransform& transform, const Rect& rect, const Color4B& color,
                             float globalZ) {
    if (color.a == 0) return;
    push(DrawKind::SolidRect, transform, rect, color, globalZ);
}

void Renderer::drawTexturedQuad(const AffineTransform& transform, const Rect& rect, Texture2D* texture,
                                const std::array<Vec2, 4>& texCoords, const Color4B& color, float globalZ,
                                PixelEffect effect) {
    if (!texture || color.a == 0) return;
    RenderCommand& cmd = push(DrawKind::TexturedQuad, transform, rect, color, globalZ);
    cmd.texCoords = texCoords;
    cmd.texture.reset(texture);
    cmd.textureName = texture->getPath();
    cmd.effect = effect;
}

void Renderer::drawPlaceholder(const AffineTransform& transform, const Rect& rect, const std::string& missingName,
                               const Color4B& color, float globalZ) {
    if (color.a == 0) return;
    push(DrawKind::Placeholder, transform, rect, color, globalZ).textureName = missingName;
}

bool Renderer::isVisibleInView(const AffineTransform& transform, const Size& size) const {
    Rect box = transform.applyRect(Rect(0, 0, size.width, size.height));
    return box.intersectsRect(Rect(0, 0, designSize_.width, designSize_.height));
}

bool Renderer::isVisibleInClip(const AffineTransform& transform, const Size& size) const {
    if (!isVisibleInView(transform, size)) return false;
    // Testing the last clip is enough, since pushClipRect has already cut it to the ones beneath.
    return clips_.empty() || transform.applyRect(Rect(0, 0, size.width, size.height)).intersectsRect(clips_.back());
}

std::vector<RenderCommand> expandPlaceholder(const RenderCommand& p) {
    const Vec2 bl = p.quad[0], br = p.quad[1], tr = p.quad[2], tl = p.quad[3];
    Vec2 e1 = br - bl, e2 = tl - bl;
    float w = e1.length(), h = e2.length();
    std::vector<RenderCommand> out;
    auto solid = [&](Vec2 a, Vec2 b, Vec2 c, Vec2 d, Color4B col) {
        RenderCommand s;
        s.kind = DrawKind::SolidRect;
        s.globalZ = p.globalZ;
        s.clipped = p.clipped;
        s.clipRect = p.clipRect;
        s.quad = {a, b, c, d};
        s.color = col;
        out.push_back(std::move(s));
    };
    // Fill and lines both fade with the placeholder: at alpha 128 the fill gets 140 * 128 / 255 =
    // 70.
    auto alpha = [&](int a) { return static_cast<uint8_t>(a * p.color.a / 255); };
    Color4B fill(255, 0, 255, alpha(140));
    Color4B line(60, 0, 60, alpha(255));
    solid(bl, br, tr, tl, fill);
    // A box without width or height gets just the fill, because the next step divides by both.
    if (w <= 0 || h <= 0) return out;
    // Frame two design units thick, never more than half the box.
    Vec2 u = e1 * (std::min(2.0f, w / 2) / w), v = e2 * (std::min(2.0f, h / 2) / h);
    // u and v are steps along the box's own edges, so the frame turns with a rotated box. A box
    // 100 wide gets bars of 2 units, one 3 wide gets 1.5.
    solid(bl, br, br + v, bl + v, line);
    solid(tl - v, tr - v, tr, tl, line);
    solid(bl, bl + u, tl + u, tl, line);
    solid(br - u, br, tr, tr - u, line);
    // The diagonal, from bottom-left to top-right, is a slanted quad as wide as the side bars.
    solid(bl, bl + u, tr, tr - u, line);
    return out;
}

}  // namespace engine
