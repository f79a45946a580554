#pragma once
#include <functional>
#include <utility>
#include <vector>

namespace cardart {

// Straight (not premultiplied) colour, each channel 0..1.
struct Color {
    float r, g, b, a;
};
Color rgb(int r, int g, int b, int a = 255);
Color mix(Color a, Color b, float t);

// A shape is a signed distance in pixels: negative inside, positive outside.
// Edges get one pixel of coverage ramp, which is all the anti-aliasing we need.
using Shape = std::function<float(float x, float y)>;
using Point = std::pair<float, float>;

namespace shape {
Shape circle(float cx, float cy, float r);
Shape ellipse(float cx, float cy, float rx, float ry);
Shape roundRect(float x, float y, float w, float h, float radius);
Shape polygon(std::vector<Point> points);
Shape segment(float ax, float ay, float bx, float by, float halfWidth);
Shape star(float cx, float cy, float outer, float inner, int points, float turn = 0.0f);
Shape unite(std::vector<Shape> parts);
Shape subtract(Shape from, Shape cut);
Shape intersect(Shape a, Shape b);
Shape ring(Shape s, float halfWidth);
// Places a shape drawn in the unit square [-1, 1] at a centre with a half-size.
Shape place(Shape unit, float cx, float cy, float halfSize);
}  // namespace shape

// An alpha-only picture (text glyphs), one float per pixel.
struct Mask {
    int w = 0, h = 0;
    std::vector<float> a;
    float at(int x, int y) const { return (x < 0 || y < 0 || x >= w || y >= h) ? 0.0f : a[y * w + x]; }
    float sample(float x, float y) const;  // bilinear
};
// Grows the ink by a disc of the given radius; the result is padded by the radius on every side.
Mask dilate(const Mask& m, int radius);
Mask pad(const Mask& m, int border);

class Canvas {
public:
    Canvas(int w, int h);
    int width() const { return w_; }
    int height() const { return h_; }

    void fill(const Shape& s, Color c);
    void fill(const Shape& s, const std::function<Color(float x, float y)>& paint);
    // Draws a mask scaled into the rectangle (x, y, w, h), supersampled so that shrinking stays smooth.
    void drawMask(const Mask& m, float x, float y, float w, float h, Color c);

    // Premultiplied RGBA, row-major.
    const std::vector<float>& pixels() const { return px_; }

private:
    void blend(int x, int y, Color c, float cover);
    int w_, h_;
    std::vector<float> px_;
};

}  // namespace cardart
