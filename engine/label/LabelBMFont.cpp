/*
 * Reads a text font description into glyph and kerning tables, then measures and draws strings
 * from its page textures. setFntFile takes a configuration from a cache keyed by full path,
 * fetches one texture per page and ends in relayout, which sets the content size. relayout and
 * draw walk the same code points with the same pen arithmetic, so a change to one must be made in
 * the other. Both branch on config_: while it is null, a TrueType label held in fallback_ is
 * measured and drawn instead.
 */
#include "engine/label/LabelBMFont.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "engine/base/Engine.h"
#include "engine/label/FontCache.h"
#include "engine/label/Label.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"

namespace engine {

namespace {

using ConfigCache = std::map<std::string, std::shared_ptr<const BMFontConfiguration>>;
ConfigCache* s_configs = nullptr;

// Labels share ownership of the configurations, so deleting the map does not pull one away from a
// label that still holds it.
ConfigCache& configCache() {
    return *engineInstance(s_configs, [] { return new ConfigCache(); }, [] {
        delete s_configs;
        s_configs = nullptr;
    });
}

// Splits `key=value key="quoted value"` pairs after the leading tag.
std::map<std::string, std::string> attributes(const std::string& line, std::string& tag) {
    std::map<std::string, std::string> out;
    size_t i = 0, n = line.size();
    auto skipSpaces = [&] { while (i < n && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i; };
    skipSpaces();
    size_t start = i;
    while (i < n && line[i] != ' ' && line[i] != '\t') ++i;
    tag = line.substr(start, i - start);
    while (i < n) {
        skipSpaces();
        start = i;
        while (i < n && line[i] != '=' && line[i] != ' ' && line[i] != '\t') ++i;
        std::string key = line.substr(start, i - start);
        // A word without '=' is dropped. The next pass skips the space it stopped at, so the loop
        // still moves forward.
        if (i >= n || line[i] != '=') continue;
        ++i;
        std::string value;
        if (i < n && line[i] == '"') {
            size_t close = line.find('"', i + 1);
            // An unclosed quote takes the rest of the line; the min below then keeps i from
            // passing n.
            if (close == std::string::npos) close = n;
            value = line.substr(i + 1, close - i - 1);
            i = std::min(n, close + 1);
        } else {
            start = i;
            while (i < n && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
            value = line.substr(start, i - start);
        }
        if (!key.empty()) out[key] = value;
    }
    return out;
}

int intOf(const std::map<std::string, std::string>& a, const char* key) {
    auto it = a.find(key);
    // A missing key and a value that is not a number both read as 0, so callers that must tell
    // absence from zero look the key up themselves.
    return it == a.end() ? 0 : std::atoi(it->second.c_str());
}

// Decodes UTF-8; bytes that do not form a character count as themselves.
std::vector<unsigned> codePoints(const std::string& s) {
    std::vector<unsigned> out;
    for (size_t i = 0; i < s.size();) {
        auto b = static_cast<unsigned char>(s[i]);
        size_t len = b < 0x80 ? 1 : (b & 0xE0) == 0xC0 ? 2 : (b & 0xF0) == 0xE0 ? 3 : (b & 0xF8) == 0xF0 ? 4 : 1;
        // A sequence cut off by the end of the string would read past it, so its lead byte is
        // taken alone.
        if (i + len > s.size()) len = 1;
        // The lead byte gives its low bits and each following byte six more: E2 82 AC starts as 2,
        // becomes 0x82, then 0x20AC.
        unsigned cp = len == 1 ? b : len == 2 ? (b & 0x1F) : len == 3 ? (b & 0x0F) : (b & 0x07);
        for (size_t k = 1; k < len; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        out.push_back(cp);
        i += len;
    }
    return out;
}

}  // namespace

// The pointer leads into the glyphs map and is good only as long as the configuration lives.
const BMFontGlyph* BMFontConfiguration::glyph(unsigned codePoint) const {
    auto it = glyphs.find(codePoint);
    return it == glyphs.end() ? nullptr : &it->second;
}

// The order of the pair matters, and a pair that is not listed adds nothing.
int BMFontConfiguration::kerning(unsigned first, unsigned second) const {
    auto it = kernings.find({first, second});
    return it == kernings.end() ? 0 : it->second;
}

std::shared_ptr<BMFontConfiguration> BMFontConfiguration::parse(const std::string& text, const std::string& directory) {
    auto cfg = std::make_shared<BMFontConfiguration>();
    std::istringstream in(text);
    std::string line, tag;
    while (std::getline(in, line)) {
        auto a = attributes(line, tag);
        if (tag == "common") {
            cfg->lineHeight = intOf(a, "lineHeight");
            cfg->base = intOf(a, "base");
        } else if (tag == "page") {
            int id = intOf(a, "id");
            // The id becomes a vector index, so its range is limited before the resize. If page 2
            // comes first, the vector grows to three entries and pages 0 and 1 stay empty names
            // until their own lines are read.
            if (id < 0 || id > 255) continue;
            if (cfg->pageFiles.size() <= static_cast<size_t>(id)) cfg->pageFiles.resize(id + 1);
            auto f = a.find("file");
            if (f != a.end() && !f->second.empty())
                cfg->pageFiles[id] = directory.empty() ? f->second : directory + "/" + f->second;
        } else if (tag == "char") {
            // Without this test a line lacking an id would be stored as the glyph of code point 0.
            if (a.find("id") == a.end()) continue;
            BMFontGlyph g;
            g.x = intOf(a, "x");
            g.y = intOf(a, "y");
            // A size of zero is legal: draw skips the quad but still moves the pen, which is how a
            // space works.
            g.width = std::max(0, intOf(a, "width"));
            g.height = std::max(0, intOf(a, "height"));
            g.xOffset = intOf(a, "xoffset");
            g.yOffset = intOf(a, "yoffset");
            g.xAdvance = intOf(a, "xadvance");
            g.page = intOf(a, "page");
            cfg->glyphs[static_cast<unsigned>(intOf(a, "id"))] = g;
        } else if (tag == "kerning") {
            cfg->kernings[{static_cast<unsigned>(intOf(a, "first")), static_cast<unsigned>(intOf(a, "second"))}] =
                intOf(a, "amount");
        }
    }
    // The line height is required as well as glyphs, because both the label's height and the step
    // between lines come from it.
    if (cfg->glyphs.empty() || cfg->lineHeight <= 0) return nullptr;
    return cfg;
}

std::shared_ptr<const BMFontConfiguration> BMFontConfiguration::load(const std::string& fntFile) {
    std::string full = FileUtils::getInstance()->fullPathForFilename(fntFile);
    // A path that does not resolve is not cached, so a later call looks for the file again.
    if (full.empty()) return nullptr;
    auto& cache = configCache();
    auto it = cache.find(full);
    if (it != cache.end()) return it->second;
    std::string dir = std::filesystem::path(full).parent_path().string();
    std::shared_ptr<const BMFontConfiguration> cfg = parse(FileUtils::getInstance()->getStringFromFile(full), dir);
    // A failed parse is stored as nullptr too, and the lookup above then returns it without
    // reading the file again.
    cache[full] = cfg;
    return cfg;
}

LabelBMFont::LabelBMFont() { anchorPoint_ = Vec2(0.5f, 0.5f); }
LabelBMFont::~LabelBMFont() = default;

LabelBMFont* LabelBMFont::create() { return createWithInit<LabelBMFont>(); }

LabelBMFont* LabelBMFont::create(const std::string& text, const std::string& fntFile) {
    return createWith<LabelBMFont>([&](LabelBMFont* l) { return l->initWithString(text, fntFile); });
}

bool LabelBMFont::init() {
    relayout();
    return true;
}

bool LabelBMFont::initWithString(const std::string& text, const std::string& fntFile) {
    text_ = text;
    // The text is set first because setFntFile lays it out. The result is true even when the font
    // fails, since the fallback can show the text.
    setFntFile(fntFile);
    return true;
}

void LabelBMFont::setString(const std::string& text) {
    if (text == text_) return;
    text_ = text;
    relayout();
}

void LabelBMFont::setFntFile(const std::string& fntFile) {
    fntFile_ = fntFile;
    config_ = BMFontConfiguration::load(fntFile);
    pages_.clear();
    if (config_) {
        bool anyPage = false;
        for (const auto& file : config_->pageFiles) {
            Texture2D* t = file.empty() ? nullptr : TextureCache::getInstance()->addImage(file);
            // Unreadable pages keep a null entry, so the index into pages_ stays equal to the page
            // id that glyphs refer to.
            pages_.emplace_back(t);
            anyPage = anyPage || t;
        }
        // A font without a readable page would draw nothing.
        if (!anyPage) {
            config_.reset();
            pages_.clear();
        }
    }
    relayout();
}

void LabelBMFont::relayout() {
    if (!config_) {
        // The fallback label is made on first need and reused for later texts, until a bitmap font
        // loads and releases it.
        if (!fallback_) fallback_.reset(Label::createWithTTF(text_, FontCache::kDefaultFontFile, kFallbackFontSize));
        fallback_->setString(text_);
        fallback_->setAnchorPoint(Vec2::ZERO);
        lines_ = fallback_->getStringNumLines();
        Node::setContentSize(fallback_->getContentSize());
        return;
    }
    fallback_.reset();
    int widest = 0, width = 0;
    unsigned prev = 0;
    // An empty text has no lines and no height, while a trailing newline opens one more: "A\n"
    // counts as 2.
    lines_ = text_.empty() ? 0 : 1;
    for (unsigned cp : codePoints(text_)) {
        if (cp == '\n') {
            widest = std::max(widest, width);
            width = 0;
            prev = 0;
            ++lines_;
            continue;
        }
        const BMFontGlyph* g = config_->glyph(cp);
        // A character without a glyph takes no width and leaves prev alone, so kerning applies
        // between its two neighbours.
        if (!g) continue;
        width += config_->kerning(prev, cp) + g->xAdvance;
        prev = cp;
    }
    widest = std::max(widest, width);
    Node::setContentSize(Size(static_cast<float>(widest), static_cast<float>(config_->lineHeight * lines_)));
}

void LabelBMFont::draw(Renderer* renderer, const AffineTransform& transform) {
    if (!config_) {
        if (!fallback_) return;
        // The fallback is not added as a child, so this node's colour, opacity and order are
        // handed to it before each draw.
        fallback_->setColor(displayedColor_);
        fallback_->setOpacity(displayedOpacity_);
        fallback_->setGlobalZOrder(globalZ_);
        fallback_->draw(renderer, transform);
        return;
    }
    Color4B color(displayedColor_.r, displayedColor_.g, displayedColor_.b, displayedOpacity_);
    float penX = 0;
    // Lines run downward from the top of the content: two lines of height 32 start at 64 and 32.
    float lineTop = contentSize_.height;
    unsigned prev = 0;
    for (unsigned cp : codePoints(text_)) {
        if (cp == '\n') {
            penX = 0;
            lineTop -= config_->lineHeight;
            prev = 0;
            continue;
        }
        const BMFontGlyph* g = config_->glyph(cp);
        if (!g) continue;
        penX += config_->kerning(prev, cp);
        prev = cp;
        // A glyph naming a page outside the vector draws nothing but still advances the pen, which
        // keeps the drawn text in step with the measured width.
        Texture2D* page = g->page >= 0 && static_cast<size_t>(g->page) < pages_.size() ? pages_[g->page].get() : nullptr;
        if (page && g->width > 0 && g->height > 0) {
            const float x = static_cast<float>(g->x), y = static_cast<float>(g->y);
            const float w = static_cast<float>(g->width), h = static_cast<float>(g->height);
            // yOffset counts down from the line top, while the quad starts at its lower edge: a
            // top of 64, an offset of 5 and a height of 20 put it at 39.
            Rect quad(penX + g->xOffset, lineTop - g->yOffset - h, w, h);
            // The texture corners start with y + h because image rows count downward while the
            // quad's y grows upward.
            renderer->drawTexturedQuad(transform, quad, page, {Vec2(x, y + h), Vec2(x + w, y + h), Vec2(x + w, y), Vec2(x, y)},
                                       color, globalZ_);
        }
        penX += g->xAdvance;
    }
}

}  // namespace engine
