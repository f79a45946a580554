#pragma once
#include <SDL_ttf.h>

#include <string>
#include <vector>

#include "core/LabelText.h"
#include "engine/label/FontCache.h"
#include "engine/ui/Text.h"

// What the screen check asks of the text layout: where a label broke its lines, whether a break
// between two characters is allowed, and whether a font draws a character. The engine's current
// functions answer now; the line-breaking and shaping library answers here once it is in.
class TextProbe {
public:
    virtual ~TextProbe() = default;
    // The label's lines as laid out.
    virtual std::vector<std::string> lines(const engine::ui::Text& text) const = 0;
    // Whether a line may end after `before` and the next begin with `after`.
    virtual bool breakAllowed(char32_t before, char32_t after, int language) const = 0;
    virtual bool hasGlyph(const std::string& fontFile, float size, char32_t character) const = 0;
};

// The rules of the engine's own line breaking, with the marks and punctuation no line may start
// or end with.
class EngineTextProbe : public TextProbe {
public:
    std::vector<std::string> lines(const engine::ui::Text& text) const override {
        return text.getVirtualRenderer()->getLines();
    }

    bool breakAllowed(char32_t before, char32_t after, int language) const override {
        if (isSpace(before) || isSpace(after)) return true;
        if (isMark(after) || startsNoLine(after) || endsNoLine(before)) return false;
        if (isIdeographic(before) || isIdeographic(after)) return true;
        if (before == U'-' || before == U'/' || before == U'\u2013' || before == U'\u2014') return true;
        // Scripts written without spaces break between characters until a dictionary does it.
        return !peaks::usesSpaces(language) && !isHangul(before) && !isHangul(after);
    }

    bool hasGlyph(const std::string& fontFile, float size, char32_t character) const override {
        if (isSpace(character) || character < 0x20) return true;
        TTF_Font* font = engine::FontCache::getInstance()->getFont(fontFile, static_cast<int>(size));
        return font != nullptr && TTF_GlyphIsProvided32(font, static_cast<Uint32>(character)) != 0;
    }

    static bool isSpace(char32_t c) { return c == U' ' || c == U'\n' || c == U'\t' || c == 0x3000 || c == 0xA0; }

private:
    static bool in(char32_t c, char32_t from, char32_t to) { return c >= from && c <= to; }
    // Combining marks and vowel signs, which belong to the character before them.
    static bool isMark(char32_t c) {
        return in(c, 0x0300, 0x036F) || in(c, 0x0900, 0x0903) || in(c, 0x093A, 0x094F) || in(c, 0x0951, 0x0957) ||
               c == 0x0E31 || in(c, 0x0E34, 0x0E3A) || in(c, 0x0E47, 0x0E4E) || c == 0x0EB1 || in(c, 0x0EB4, 0x0EBC) ||
               in(c, 0x0EC8, 0x0ECD) || in(c, 0x0F71, 0x0F84) || in(c, 0x102B, 0x103E) || in(c, 0x17B6, 0x17D3) ||
               in(c, 0x3099, 0x309A) || c == 0x200D;
    }
    static bool startsNoLine(char32_t c) {
        static const std::u32string kNoStart =
            U",.!?:;)]}%\u3001\u3002\uFF0C\uFF0E\uFF01\uFF1F\uFF1A\uFF1B\uFF09\u300D\u300F\u3011\u3009\u300B"
            U"\u30FC\u3041\u3043\u3045\u3047\u3049\u3063\u3083\u3085\u3087\u308E\u30A1\u30A3\u30A5\u30A7\u30A9"
            U"\u30C3\u30E3\u30E5\u30E7\u30EE\u30F5\u30F6\u30FB\u2026";
        return kNoStart.find(c) != std::u32string::npos;
    }
    static bool endsNoLine(char32_t c) {
        static const std::u32string kNoEnd = U"([{\uFF08\u300C\u300E\u3010\u3008\u300A";
        return kNoEnd.find(c) != std::u32string::npos;
    }
    static bool isIdeographic(char32_t c) {
        return in(c, 0x3040, 0x30FF) || in(c, 0x3400, 0x4DBF) || in(c, 0x4E00, 0x9FFF) || in(c, 0xF900, 0xFAFF) ||
               in(c, 0xFF01, 0xFF60);
    }
    static bool isHangul(char32_t c) { return in(c, 0xAC00, 0xD7AF) || in(c, 0x1100, 0x11FF) || in(c, 0x3130, 0x318F); }
};
