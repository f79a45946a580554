#pragma once
#include <string>

// Small helpers that write SVG text; the pictures are drawn by librsvg later in the art build.
namespace svg {

// "#rrggbb".
std::string hex(int r, int g, int b);

// A complete document of the given pixel size around `body` (with optional <defs> content).
std::string document(int width, int height, const std::string& body, const std::string& defs = "");

// A suit (0 hearts, 1 diamonds, 2 clubs, 3 spades) centred at (cx, cy), `half` pixels from
// the centre to the tips.
std::string suit(int suit, double cx, double cy, double half, const std::string& fill,
                 const std::string& extra = "");

// Bold text centred on (cx, cy) by its capital height; `condensed` picks the narrow cut.
std::string text(const std::string& s, double cx, double cy, double size, const std::string& fill,
                 bool condensed = false, const std::string& extra = "");

// A vertical gradient named `id` from `top` to `bottom`.
std::string vertical(const std::string& id, const std::string& top, const std::string& bottom);

// A radial glow named `id` of `color` fading to transparent.
std::string glow(const std::string& id, const std::string& color, double innerOpacity = 1.0);

// A five- or more-pointed star polygon.
std::string star(double cx, double cy, double outer, double inner, int points, const std::string& fill,
                 const std::string& extra = "");

// Formats a number with at most two decimals.
std::string num(double v);

}  // namespace svg
