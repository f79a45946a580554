/*
 * Draws anti-aliased vector shapes and alpha masks into a float RGBA buffer. A shape is a closure
 * that returns a distance for a point; combinators wrap closures in further closures, and nothing
 * is computed until a fill calls the outermost one for each pixel. Shapes and masks both end up as
 * a coverage between 0 and 1, which one shared blending step mixes into the buffer. Colours arrive
 * straight and are stored premultiplied, and later drawing covers earlier drawing.
 */
#include "Canvas.h"

#include <algorithm>
#include <cmath>

namespace cardart {

Color rgb(int r, int g, int b, int a) { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }

Color mix(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

namespace shape {

Shape circle(float cx, float cy, float r) {
    return [=](float x, float y) { return std::hypot(x - cx, y - cy) - r; };
}

Shape ellipse(float cx, float cy, float rx, float ry) {
    // Not an exact distance, but close enough near the edge, which is where it matters.
    return [=](float x, float y) {
        float k = std::hypot((x - cx) / rx, (y - cy) / ry);
        return (k - 1.0f) * std::min(rx, ry);
    };
}

// The box is shrunk by the radius, measured against, then grown back, which rounds its corners.
// With w = 10 and radius 2, hx is 3; a point 5 to the right of the centre gives qx = 2, and 2 - 2
// = 0 puts it exactly on the edge.
Shape roundRect(float x, float y, float w, float h, float radius) {
    float cx = x + w / 2, cy = y + h / 2, hx = w / 2 - radius, hy = h / 2 - radius;
    return [=](float px, float py) {
        float qx = std::abs(px - cx) - hx, qy = std::abs(py - cy) - hy;
        float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
        return outside + std::min(std::max(qx, qy), 0.0f) - radius;
    };
}

// Keeps the smallest squared distance to the edges and takes one root at the end. The sign starts
// positive, meaning outside, and flips at each edge that a horizontal ray from the point crosses.
// Neighbouring points, last and first included, must differ, because each edge's squared length is
// a divisor.
Shape polygon(std::vector<Point> v) {
    return [v](float px, float py) {
        size_t n = v.size();
        float d = (px - v[0].first) * (px - v[0].first) + (py - v[0].second) * (py - v[0].second);
        float s = 1.0f;
        for (size_t i = 0, j = n - 1; i < n; j = i, ++i) {
            float ex = v[j].first - v[i].first, ey = v[j].second - v[i].second;
            float wx = px - v[i].first, wy = py - v[i].second;
            float t = std::clamp((wx * ex + wy * ey) / (ex * ex + ey * ey), 0.0f, 1.0f);
            float bx = wx - ex * t, by = wy - ey * t;
            d = std::min(d, bx * bx + by * by);
            bool c1 = py >= v[i].second, c2 = py < v[j].second, c3 = ex * wy > ey * wx;
            if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
        }
        return s * std::sqrt(d);
    };
}

Shape segment(float ax, float ay, float bx, float by, float halfWidth) {
    return [=](float px, float py) {
        float ex = bx - ax, ey = by - ay, wx = px - ax, wy = py - ay;
        float t = std::clamp((wx * ex + wy * ey) / (ex * ex + ey * ey), 0.0f, 1.0f);
        return std::hypot(wx - ex * t, wy - ey * t) - halfWidth;
    };
}

Shape star(float cx, float cy, float outer, float inner, int points, float turn) {
    std::vector<Point> v;
    const float pi = 3.14159265f;
    for (int i = 0; i < points * 2; ++i) {
        // Minus a quarter turn points the first tip up, since y grows downwards.
        float ang = -pi / 2 + turn + i * pi / points;
        float r = (i % 2 == 0) ? outer : inner;
        v.emplace_back(cx + r * std::cos(ang), cy + r * std::sin(ang));
    }
    return polygon(std::move(v));
}

Shape unite(std::vector<Shape> parts) {
    return [parts](float x, float y) {
        // An empty list keeps this huge distance and so covers nothing.
        float d = 1e9f;
        for (const auto& p : parts) d = std::min(d, p(x, y));
        return d;
    };
}

Shape subtract(Shape from, Shape cut) {
    return [=](float x, float y) { return std::max(from(x, y), -cut(x, y)); };
}

Shape intersect(Shape a, Shape b) {
    return [=](float x, float y) { return std::max(a(x, y), b(x, y)); };
}

Shape ring(Shape s, float halfWidth) {
    return [=](float x, float y) { return std::abs(s(x, y)) - halfWidth; };
}

Shape place(Shape unit, float cx, float cy, float halfSize) {
    // Dividing the coordinates shrinks distances too, so the result is multiplied back into
    // pixels; otherwise the edge ramp would stretch with halfSize.
    return [=](float x, float y) { return unit((x - cx) / halfSize, (y - cy) / halfSize) * halfSize; };
}

}  // namespace shape

float Mask::sample(float x, float y) const {
    // Pixel centres lie at half coordinates: sample(0.5, 0.5) returns at(0, 0) unmixed. Past the
    // border at() gives zero, so edges fade out.
    float fx = std::floor(x - 0.5f), fy = std::floor(y - 0.5f);
    float tx = x - 0.5f - fx, ty = y - 0.5f - fy;
    int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
    float top = at(ix, iy) * (1 - tx) + at(ix + 1, iy) * tx;
    float bottom = at(ix, iy + 1) * (1 - tx) + at(ix + 1, iy + 1) * tx;
    return top * (1 - ty) + bottom * ty;
}

Mask pad(const Mask& m, int border) {
    Mask out;
    out.w = m.w + 2 * border;
    out.h = m.h + 2 * border;
    out.a.assign(static_cast<size_t>(out.w) * out.h, 0.0f);
    for (int y = 0; y < m.h; ++y)
        for (int x = 0; x < m.w; ++x) out.a[(y + border) * out.w + x + border] = m.a[y * m.w + x];
    return out;
}

Mask dilate(const Mask& m, int radius) {
    // Padding first gives the ink room to grow; reading src while writing out keeps fresh ink from
    // spreading again.
    Mask src = pad(m, radius);
    Mask out = src;
    for (int y = 0; y < src.h; ++y)
        for (int x = 0; x < src.w; ++x) {
            float best = 0.0f;
            for (int dy = -radius; dy <= radius; ++dy)
                for (int dx = -radius; dx <= radius; ++dx) {
                    float dist = std::hypot(static_cast<float>(dx), static_cast<float>(dy));
                    // Full weight up to radius - 0.5, then a one-pixel fade: with radius 2, an
                    // offset of 1 weighs 1 and an offset of 2 weighs 0.5.
                    float weight = std::clamp(radius + 0.5f - dist, 0.0f, 1.0f);
                    best = std::max(best, src.at(x + dx, y + dy) * weight);
                }
            out.a[y * out.w + x] = best;
        }
    return out;
}

Canvas::Canvas(int w, int h) : w_(w), h_(h), px_(static_cast<size_t>(w) * h * 4, 0.0f) {}

// There is no bounds check here: fill and drawMask keep x and y on the canvas.
void Canvas::blend(int x, int y, Color c, float cover) {
    float a = c.a * cover;
    if (a <= 0.0f) return;
    float* p = &px_[(static_cast<size_t>(y) * w_ + x) * 4];
    p[0] = c.r * a + p[0] * (1 - a);
    p[1] = c.g * a + p[1] * (1 - a);
    p[2] = c.b * a + p[2] * (1 - a);
    p[3] = a + p[3] * (1 - a);
}

void Canvas::fill(const Shape& s, Color c) {
    fill(s, [c](float, float) { return c; });
}

void Canvas::fill(const Shape& s, const std::function<Color(float, float)>& paint) {
    for (int y = 0; y < h_; ++y)
        for (int x = 0; x < w_; ++x) {
            float cx = x + 0.5f, cy = y + 0.5f;
            // A distance of -0.5 or less is full cover, 0 is half, 0.5 or more is none.
            float cover = std::clamp(0.5f - s(cx, cy), 0.0f, 1.0f);
            if (cover > 0.0f) blend(x, y, paint(cx, cy), cover);
        }
}

void Canvas::drawMask(const Mask& m, float x, float y, float w, float h, Color c) {
    if (m.w == 0 || m.h == 0 || w <= 0 || h <= 0) return;
    const int sub = 4;
    int x0 = std::max(0, static_cast<int>(std::floor(x))), y0 = std::max(0, static_cast<int>(std::floor(y)));
    int x1 = std::min(w_, static_cast<int>(std::ceil(x + w))), y1 = std::min(h_, static_cast<int>(std::ceil(y + h)));
    float sx = m.w / w, sy = m.h / h;
    for (int py = y0; py < y1; ++py)
        for (int px = x0; px < x1; ++px) {
            float sum = 0.0f;
            for (int j = 0; j < sub; ++j)
                for (int i = 0; i < sub; ++i) {
                    // Sixteen points per canvas pixel are mapped into mask coordinates; those
                    // beyond the rectangle fall off to zero, which softens a fractional border.
                    float u = (px + (i + 0.5f) / sub - x) * sx, v = (py + (j + 0.5f) / sub - y) * sy;
                    sum += m.sample(u, v);
                }
            blend(px, py, c, sum / (sub * sub));
        }
}

}  // namespace cardart
