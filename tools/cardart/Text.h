#pragma once
#include <string>

#include "Canvas.h"

typedef struct _TTF_Font TTF_Font;

namespace cardart {

// Short labels drawn from one TrueType font, fitted into a box.
class TextPainter {
public:
    explicit TextPainter(const std::string& fontPath);
    ~TextPainter();
    TextPainter(const TextPainter&) = delete;
    TextPainter& operator=(const TextPainter&) = delete;

    bool ok() const { return font_ != nullptr; }
    // Centres the text in the box, filling its height; wide text is first squeezed (down to
    // maxSqueeze of its width), then shrunk. An outline of outlineWidth pixels goes round the ink.
    void draw(Canvas& c, const std::string& text, float x, float y, float w, float h, Color ink,
              float outlineWidth = 0.0f, Color outline = {0, 0, 0, 1}, float maxSqueeze = 0.75f) const;

private:
    Mask inkMask(const std::string& text) const;
    TTF_Font* font_ = nullptr;
};

}  // namespace cardart
