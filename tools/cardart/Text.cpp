/*
 * Turns a short string into a coverage mask cropped to its visible pixels, then scales that mask
 * into a box on a canvas. The constructor opens the font once at a large size. Each draw renders
 * the text afresh through inkMask, pads the mask if an outline is wanted, works out the two scales
 * and gives the canvas the outline mask, if there is one, and then the ink.
 */
#include "Text.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

namespace cardart {

namespace {
// Glyphs are rendered large and shrunk into place, which keeps small labels smooth.
constexpr int kRenderSize = 96;
}  // namespace

TextPainter::TextPainter(const std::string& fontPath) {
    if (TTF_WasInit() || TTF_Init() == 0) font_ = TTF_OpenFont(fontPath.c_str(), kRenderSize);
}

TextPainter::~TextPainter() {
    if (font_) TTF_CloseFont(font_);
}

Mask TextPainter::inkMask(const std::string& text) const {
    Mask m;
    SDL_Surface* s = TTF_RenderUTF8_Blended(font_, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (!s) return m;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(s);
    if (!rgba) return m;
    // Crop to the ink so that centring is by what is seen, not by the font's line box.
    int minX = rgba->w, minY = rgba->h, maxX = -1, maxY = -1;
    auto alpha = [&](int x, int y) {
        // Rows are pitch bytes apart, which can be more than w * 4. RGBA32 keeps alpha in byte 3
        // on either byte order.
        return static_cast<const Uint8*>(rgba->pixels)[y * rgba->pitch + x * 4 + 3];
    };
    for (int y = 0; y < rgba->h; ++y)
        for (int x = 0; x < rgba->w; ++x)
            if (alpha(x, y) > 0) {
                minX = std::min(minX, x);
                maxX = std::max(maxX, x);
                minY = std::min(minY, y);
                maxY = std::max(maxY, y);
            }
    // maxX is still -1 when no pixel has ink, as for a text of spaces. The mask then stays empty,
    // and draw stops on its zero width.
    if (maxX >= 0) {
        m.w = maxX - minX + 1;
        m.h = maxY - minY + 1;
        m.a.resize(static_cast<size_t>(m.w) * m.h);
        for (int y = 0; y < m.h; ++y)
            for (int x = 0; x < m.w; ++x) m.a[y * m.w + x] = alpha(x + minX, y + minY) / 255.0f;
    }
    SDL_FreeSurface(rgba);
    return m;
}

void TextPainter::draw(Canvas& c, const std::string& text, float x, float y, float w, float h, Color ink,
                       float outlineWidth, Color outline, float maxSqueeze) const {
    if (!font_ || text.empty()) return;
    Mask fill = inkMask(text);
    if (fill.w == 0) return;
    int grow = 0;
    // The outline width is in canvas pixels but the mask is larger, so it is converted: 2 pixels
    // with ink 70 high in a box of 35 gives a grow of 4.
    if (outlineWidth > 0.0f) grow = static_cast<int>(std::ceil(outlineWidth * fill.h / h));
    Mask body = pad(fill, grow);
    float sx = w / body.w, sy = h / body.h;
    // A body of 300x100 in a box of 100x50 gives sx 0.333 and sy 0.5. With maxSqueeze 0.75, sy
    // drops to 0.444, so the text is 100 wide and 44.4 high. Text that is narrow enough keeps its
    // proportions.
    if (sx < sy) sy = std::min(sy, sx / maxSqueeze);
    else sx = sy;
    float dw = body.w * sx, dh = body.h * sy;
    float dx = x + (w - dw) / 2, dy = y + (h - dh) / 2;
    // Both masks go into the same rectangle, the outline first so that the ink covers its middle.
    if (grow > 0) c.drawMask(dilate(fill, grow), dx, dy, dw, dh, outline);
    c.drawMask(body, dx, dy, dw, dh, ink);
}

}  // namespace cardart
