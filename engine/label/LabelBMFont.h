#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/Node.h"

namespace engine {

class Label;
class Texture2D;

// A bitmap font in the AngelCode text format (".fnt") with its PNG pages.
struct BMFontGlyph {
    int x = 0, y = 0, width = 0, height = 0;
    int xOffset = 0, yOffset = 0, xAdvance = 0, page = 0;
};

class BMFontConfiguration {
public:
    // Parsed once per full path; nullptr when the file is missing or holds no glyphs.
    static std::shared_ptr<const BMFontConfiguration> load(const std::string& fntFile);
    // Parses the text of a ".fnt"; page files are taken relative to `directory`.
    static std::shared_ptr<BMFontConfiguration> parse(const std::string& text, const std::string& directory);

    int lineHeight = 0;
    int base = 0;
    std::vector<std::string> pageFiles;
    std::map<unsigned, BMFontGlyph> glyphs;
    std::map<std::pair<unsigned, unsigned>, int> kernings;

    const BMFontGlyph* glyph(unsigned codePoint) const;
    int kerning(unsigned first, unsigned second) const;
};

// A text drawn with a bitmap font. When the font or its pages cannot be read, the text is
// drawn with the default TrueType font at a fixed size instead, so numbers still show.
class LabelBMFont : public Node {
public:
    static constexpr float kFallbackFontSize = 24;

    static LabelBMFont* create();
    static LabelBMFont* create(const std::string& text, const std::string& fntFile);
    bool init() override;
    bool initWithString(const std::string& text, const std::string& fntFile);

    void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    void setFntFile(const std::string& fntFile);
    const std::string& getFntFile() const { return fntFile_; }
    // False while the TrueType stand-in is drawn.
    bool isBitmapFontLoaded() const { return config_ != nullptr; }
    int getStringNumLines() const { return lines_; }

    void draw(Renderer* renderer, const AffineTransform& transform) override;

    LabelBMFont();
    ~LabelBMFont() override;

private:
    void relayout();

    std::string text_;
    std::string fntFile_;
    std::shared_ptr<const BMFontConfiguration> config_;
    std::vector<RefPtr<Texture2D>> pages_;
    RefPtr<Label> fallback_;
    int lines_ = 0;
};

}  // namespace engine
