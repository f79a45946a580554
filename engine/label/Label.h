#pragma once
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/label/TextRuns.h"
#include "engine/scene/Node.h"

namespace engine {

class Texture2D;

enum class TextHAlignment { LEFT, CENTER, RIGHT };
enum class TextVAlignment { TOP, CENTER, BOTTOM };

struct TTFConfig {
    std::string fontFilePath;
    float fontSize = 12;
    TTFConfig() = default;
    TTFConfig(std::string file, float size) : fontFilePath(std::move(file)), fontSize(size) {}
};

// A text drawn with a TrueType font. The content size is the measured size of the text
// (or the dimensions when they are set), computed the same way with and without a
// display. Lines break at "\n" and, when a width is given and the text is wider, where the
// line-break rules of the label's language allow (TextBreaks); a word wider than the width
// is cut between its characters, or, in a box of fixed height, ends in an ellipsis. Characters
// the font lacks are drawn in a fallback font, and a text that is not valid UTF-8 is drawn with
// U+FFFD for its broken bytes. Drawing uses a texture of the text in white, modulated by the
// text colour and the node's colour and opacity.
class Label : public Node {
public:
    static Label* create();
    static Label* createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                                const Size& dimensions = Size::ZERO, TextHAlignment hAlign = TextHAlignment::LEFT,
                                TextVAlignment vAlign = TextVAlignment::TOP);
    static Label* createWithTTF(const TTFConfig& config, const std::string& text,
                                TextHAlignment hAlign = TextHAlignment::LEFT, float maxLineWidth = 0);

    bool init() override;
    bool initWithTTF(const TTFConfig& config, const std::string& text, const Size& dimensions, TextHAlignment hAlign,
                     TextVAlignment vAlign);

    void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    // Code points of the text.
    int getStringLength() const;
    int getStringNumLines() const { return static_cast<int>(lines_.size()); }
    // The lines as laid out.
    const std::vector<std::string>& getLines() const { return lines_; }

    void setTTFConfig(const TTFConfig& config);
    const TTFConfig& getTTFConfig() const { return config_; }
    // True when the configured font could not be opened and the default font is used.
    bool isUsingFallbackFont() const { return fallback_; }
    // The font file actually opened ("" when none could be).
    const std::string& getUsedFontPath() const { return usedFont_; }

    void setTextColor(const Color4B& color);
    const Color4B& getTextColor() const { return textColor_; }

    void setAlignment(TextHAlignment h);
    void setAlignment(TextHAlignment h, TextVAlignment v);
    void setHorizontalAlignment(TextHAlignment h) { setAlignment(h, vAlign_); }
    void setVerticalAlignment(TextVAlignment v) { setAlignment(hAlign_, v); }
    TextHAlignment getHorizontalAlignment() const { return hAlign_; }
    TextVAlignment getVerticalAlignment() const { return vAlign_; }

    // A box for the text: a width wraps the lines, a height fixes the content height.
    // Zero leaves that side to the text.
    void setDimensions(float width, float height);
    const Size& getDimensions() const { return dimensions_; }
    // Wraps lines at this width without fixing the content width (0: no wrapping).
    void setMaxLineWidth(float width);
    float getMaxLineWidth() const { return maxLineWidth_; }

    // The language whose line-break rules apply ("th", "ja"; "" for the common rules).
    void setLineBreakLocale(const std::string& locale);
    const std::string& getLineBreakLocale() const { return locale_; }

    // Height of one line in the current font.
    float getLineHeight() const { return lineHeight_; }

    void draw(Renderer* renderer, const AffineTransform& transform) override;

    // The text picture, built on demand (nullptr for an empty text).
    Texture2D* getTextTexture();
    // Whether the next getTextTexture renders the text picture.
    bool needsTextTexture() const { return textureDirty_; }

    Label();
    ~Label() override;

private:
    void relayout();
    void wrapParagraph(TTF_Font* font, int pixelSize, const std::string& para, float width);
    void renderTexture();

    std::string text_;
    TTFConfig config_;
    Color4B textColor_ = Color4B::WHITE;
    TextHAlignment hAlign_ = TextHAlignment::LEFT;
    TextVAlignment vAlign_ = TextVAlignment::TOP;
    Size dimensions_;
    float maxLineWidth_ = 0;
    std::string locale_;

    std::vector<std::string> lines_;
    std::vector<int> lineWidths_;
    float lineHeight_ = 0;
    bool fallback_ = false;
    std::string usedFont_;
    // Reused between layouts: the runs of a line and the break offsets of a paragraph.
    std::vector<TextRun> runs_;
    std::vector<size_t> breaks_;
    RefPtr<Texture2D> texture_;
    bool textureDirty_ = true;
    bool pictureShared_ = false;
};

}  // namespace engine
