#pragma once
#include <SDL_ttf.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/LanguageIndex.h"
#include "engine/label/FontCache.h"
#include "engine/label/TextBreaks.h"
#include "engine/label/TextRuns.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Text.h"

// What the screen check asks of the text layout: where a label broke its lines, whether a line
// may break at a place, whether a character is drawn, how large a text is drawn and where its ink
// lies. Answered by the layout the labels themselves use, so the check judges what is drawn.
class TextProbe {
public:
    virtual ~TextProbe() = default;
    // The label's lines as laid out.
    virtual std::vector<std::string> lines(const engine::ui::Text& text) const = 0;
    // Whether a line may end with `before` (the text up to there) and the next begin with `after`.
    virtual bool breakAllowed(const std::string& before, const std::string& after, int language) const = 0;
    // Whether the font, or a font drawn in its place for the character, holds it.
    virtual bool hasGlyph(const std::string& fontFile, float size, char32_t character) const = 0;
    // The text's size unboxed, as drawn.
    virtual engine::Size measure(const engine::ui::Text& text) const = 0;
    // The rectangle of drawn pixels in the label's own space (y up); false when nothing is drawn.
    virtual bool ink(engine::ui::Text& text, engine::Rect& out) const = 0;
};

inline bool isTextSpace(char32_t c) { return c == U' ' || c == U'\n' || c == U'\t' || c == 0x3000 || c == 0xA0; }

class LayoutTextProbe : public TextProbe {
public:
    std::vector<std::string> lines(const engine::ui::Text& text) const override {
        return text.getVirtualRenderer()->getLines();
    }

    bool breakAllowed(const std::string& before, const std::string& after, int language) const override {
        if (before.empty() || after.empty()) return true;
        const std::string joined = before + after;
        const auto offsets = engine::lineBreakOffsets(joined, peaks::kLanguageCodes[static_cast<size_t>(language)]);
        return std::binary_search(offsets.begin(), offsets.end(), before.size());
    }

    bool hasGlyph(const std::string& fontFile, float size, char32_t character) const override {
        if (isTextSpace(character) || character < 0x20) return true;
        engine::FontCache* fonts = engine::FontCache::getInstance();
        const int px = engine::labelPixelSize(size);
        TTF_Font* font = fonts->getFont(fontFile, px);
        return engine::FontCache::holdsGlyph(font, character) || fonts->fallbackFor(character, px) != nullptr;
    }

    engine::Size measure(const engine::ui::Text& text) const override {
        const engine::Label* label = text.getVirtualRenderer();
        std::string joined;
        for (const std::string& line : label->getLines()) joined += (joined.empty() ? "" : "\n") + line;
        engine::MeasureRoom room;
        const auto& config = label->getTTFConfig();
        const engine::TextExtent e = engine::measureText(config.fontFilePath, config.fontSize, joined, room);
        return engine::Size(static_cast<float>(e.width), static_cast<float>(e.height));
    }

    bool ink(engine::ui::Text& text, engine::Rect& out) const override {
        engine::Texture2D* texture = text.getVirtualRenderer()->getTextTexture();
        if (texture == nullptr) return false;
        const int w = texture->getPixelsWide(), h = texture->getPixelsHigh(), pitch = texture->getPitch();
        const uint8_t* pixels = texture->getPixels();
        int x0 = w, y0 = h, x1 = -1, y1 = -1;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (pixels[y * pitch + x * 4 + 3] > kInkAlpha) {
                    x0 = std::min(x0, x);
                    x1 = std::max(x1, x);
                    y0 = std::min(y0, y);
                    y1 = std::max(y1, y);
                }
        if (x1 < 0) return false;
        // Rows run down the picture, the label's space up.
        out = engine::Rect(static_cast<float>(x0), static_cast<float>(h - 1 - y1), static_cast<float>(x1 - x0 + 1),
                           static_cast<float>(y1 - y0 + 1));
        return true;
    }

private:
    // Fainter edge pixels of smoothed glyphs do not count as ink.
    static constexpr uint8_t kInkAlpha = 64;
};
