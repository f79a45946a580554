/*
 * Builds SVG markup as plain strings: elements, gradients and the enclosing document. Coordinates
 * pass through one number formatter, which keeps the text short and its precision uniform.
 * Gradient builders return definitions that belong in the document's defs argument, where shapes
 * in the body find them by id. Text and attributes are inserted as given, without escaping.
 */
#include "Svg.h"

#include <cmath>
#include <cstdio>

namespace svg {

// Two decimals at most, with trailing zeros dropped: 0.50 becomes "0.5" and 10.00 becomes "10",
// since the loop stops at the point. Small negatives such as -0.001 would print as "-0" and are
// turned into "0".
std::string num(double v) {
    char b[32];
    std::snprintf(b, sizeof b, "%.2f", v);
    std::string s = b;
    while (s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
    return s == "-0" ? "0" : s;
}

// Only the low eight bits of each channel count, so the text always fits the buffer: "#", six
// digits and the terminator.
std::string hex(int r, int g, int b) {
    char s[8];
    std::snprintf(s, sizeof s, "#%02x%02x%02x", r & 255, g & 255, b & 255);
    return s;
}

// The viewBox equals the size, so one unit in the body is one pixel.
std::string document(int width, int height, const std::string& body, const std::string& defs) {
    const std::string w = std::to_string(width), h = std::to_string(height);
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + w + "\" height=\"" + h + "\" viewBox=\"0 0 " + w +
           " " + h + "\">\n" + (defs.empty() ? "" : "<defs>" + defs + "</defs>\n") + body + "</svg>\n";
}

namespace {
// Unit outlines, y down, tips at about +-1.
const char* const kSuitPaths[4] = {
    "M0,0.95 C-0.22,0.7 -1,0.22 -1,-0.36 C-1,-0.76 -0.7,-0.98 -0.46,-0.98 C-0.22,-0.98 -0.06,-0.82 0,-0.62 "
    "C0.06,-0.82 0.22,-0.98 0.46,-0.98 C0.7,-0.98 1,-0.76 1,-0.36 C1,0.22 0.22,0.7 0,0.95 Z",
    "M0,-1 Q0.34,-0.46 0.76,0 Q0.34,0.46 0,1 Q-0.34,0.46 -0.76,0 Q-0.34,-0.46 0,-1 Z",
    "M-0.1,0.12 A0.42,0.42 0 1 1 -0.3,-0.2 A0.42,0.42 0 1 1 0.3,-0.2 A0.42,0.42 0 1 1 0.1,0.12 "
    "C0.12,0.55 0.2,0.82 0.38,1 L-0.38,1 C-0.2,0.82 -0.12,0.55 -0.1,0.12 Z",
    "M0,-1 C-0.22,-0.7 -1,-0.26 -1,0.24 C-1,0.6 -0.72,0.8 -0.46,0.8 C-0.28,0.8 -0.14,0.72 -0.06,0.6 "
    "C-0.1,0.8 -0.2,0.9 -0.38,1 L0.38,1 C0.2,0.9 0.1,0.8 0.06,0.6 C0.14,0.72 0.28,0.8 0.46,0.8 "
    "C0.72,0.8 1,0.6 1,0.24 C1,-0.26 0.22,-0.7 0,-1 Z",
};
}  // namespace

// The index wraps at four, which keeps it inside the table. The scale applies to strokes as well,
// so a stroke-width in extra is in outline units: divide the wanted pixels by half.
std::string suit(int s, double cx, double cy, double half, const std::string& fill, const std::string& extra) {
    // Strokes are given in pixels by the caller, so the stroke width is scaled back.
    return "<path transform=\"translate(" + num(cx) + "," + num(cy) + ") scale(" + num(half) + ")\" d=\"" +
           kSuitPaths[s & 3] + "\" fill=\"" + fill + "\" " + extra + "/>\n";
}

std::string text(const std::string& s, double cx, double cy, double size, const std::string& fill, bool condensed,
                 const std::string& extra) {
    // Capitals and digits of DejaVu stand about 0.73 em tall.
    const double baseline = cy + size * 0.365;
    return "<text x=\"" + num(cx) + "\" y=\"" + num(baseline) + "\" font-family=\"" +
           (condensed ? "DejaVu Sans Condensed" : "DejaVu Sans") + "\" font-weight=\"bold\" font-size=\"" +
           num(size) + "\" text-anchor=\"middle\" fill=\"" + fill + "\" " + extra + ">" + s + "</text>\n";
}

// The coordinates are fractions of the filled shape's box, so the gradient stretches to whatever
// height uses it.
std::string vertical(const std::string& id, const std::string& top, const std::string& bottom) {
    return "<linearGradient id=\"" + id + "\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\"><stop offset=\"0\" stop-color=\"" +
           top + "\"/><stop offset=\"1\" stop-color=\"" + bottom + "\"/></linearGradient>";
}

// Both stops share one colour and only the opacity falls, so the fade does not shift in hue.
std::string glow(const std::string& id, const std::string& color, double innerOpacity) {
    return "<radialGradient id=\"" + id + "\"><stop offset=\"0\" stop-color=\"" + color + "\" stop-opacity=\"" +
           num(innerOpacity) + "\"/><stop offset=\"1\" stop-color=\"" + color +
           "\" stop-opacity=\"0\"/></radialGradient>";
}

std::string star(double cx, double cy, double outer, double inner, int points, const std::string& fill,
                 const std::string& extra) {
    std::string pts;
    for (int i = 0; i < points * 2; ++i) {
        // Even steps are tips and odd steps notches, starting at the top; five points make ten
        // corners 36 degrees apart.
        const double a = -M_PI / 2 + M_PI * i / points, r = i % 2 ? inner : outer;
        pts += num(cx + r * std::cos(a)) + "," + num(cy + r * std::sin(a)) + " ";
    }
    return "<polygon points=\"" + pts + "\" fill=\"" + fill + "\" " + extra + "/>\n";
}

}  // namespace svg
