#include "engine/label/Label.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/base/FloatCast.h"
#include "engine/label/FontCache.h"
#include "engine/label/TextBreaks.h"
#include "engine/label/TextPictures.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"

namespace engine {

namespace {

// Texture sides are capped so a runaway text cannot ask for an absurd picture.
constexpr int kMaxTextureSide = 4096;
constexpr const char* kEllipsis = "\u2026";

size_t codePointLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead & 0xE0) == 0xC0) return 2;
    if ((lead & 0xF0) == 0xE0) return 3;
    if ((lead & 0xF8) == 0xF0) return 4;
    return 1;  // a stray continuation byte stands alone
}

std::string_view trimRightSpaces(std::string_view s) {
    size_t end = s.find_last_not_of(' ');
    return end == std::string_view::npos ? std::string_view() : s.substr(0, end + 1);
}

// Keeps the stronger coverage where lines overlap: a pixel is written when its alpha is above the
// one already there.
void blendPixel(uint8_t r, uint8_t g, uint8_t b, uint8_t a, uint8_t* dp) {
    if (a <= dp[3]) return;
    dp[0] = r;
    dp[1] = g;
    dp[2] = b;
    dp[3] = a;
}

// Draws one run into the texture at (ox, oy); returns the run's advance. The shaper's ARGB
// picture is read as it comes (a copy converted to RGBA first cost as much as the drawing).
int blendRun(TTF_Font* font, const std::string& piece, int ox, int oy, uint8_t* dst, int pitch, int w, int h) {
    const int advance = FontCache::getInstance()->textWidth(font, piece);
    SDL_Surface* raw = FontCache::getInstance()->renderText(font, piece);
    if (!raw) return advance;
    SDL_Surface* s = raw->format->format == SDL_PIXELFORMAT_ARGB8888 ? raw : SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
    if (s != raw) SDL_FreeSurface(raw);
    if (!s) return advance;
    const int x0 = std::max(0, -ox), x1 = std::min(s->w, w - ox);
    const int y0 = std::max(0, -oy), y1 = x0 < x1 ? std::min(s->h, h - oy) : y0;
    for (int y = y0; y < y1; ++y) {
        const auto* sp = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch);
        uint8_t* dp = dst + (oy + y) * pitch + (ox + x0) * 4;
        for (int x = x0; x < x1; ++x, dp += 4) {
            const uint32_t p = sp[x];
            blendPixel(static_cast<uint8_t>(p >> 16), static_cast<uint8_t>(p >> 8), static_cast<uint8_t>(p),
                       static_cast<uint8_t>(p >> 24), dp);
        }
    }
    SDL_FreeSurface(s);
    return advance;
}

}  // namespace

Label::Label() { anchorPoint_ = Vec2(0.5f, 0.5f); }
Label::~Label() = default;

Label* Label::create() { return createWithInit<Label>(); }

Label* Label::createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                            const Size& dimensions, TextHAlignment hAlign, TextVAlignment vAlign) {
    return createWith<Label>(
        [&](Label* l) { return l->initWithTTF(TTFConfig(fontFile, fontSize), text, dimensions, hAlign, vAlign); });
}

Label* Label::createWithTTF(const TTFConfig& config, const std::string& text, TextHAlignment hAlign,
                            float maxLineWidth) {
    Label* l = createWithTTF(text, config.fontFilePath, config.fontSize, Size::ZERO, hAlign, TextVAlignment::TOP);
    if (l && maxLineWidth > 0) l->setMaxLineWidth(maxLineWidth);
    return l;
}

bool Label::init() {
    relayout();
    return true;
}

bool Label::initWithTTF(const TTFConfig& config, const std::string& text, const Size& dimensions,
                        TextHAlignment hAlign, TextVAlignment vAlign) {
    config_ = config;
    text_ = text;
    dimensions_ = dimensions;
    hAlign_ = hAlign;
    vAlign_ = vAlign;
    relayout();
    return true;
}

int Label::getStringLength() const {
    int n = 0;
    for (size_t i = 0; i < text_.size(); i += codePointLength(static_cast<unsigned char>(text_[i]))) ++n;
    return n;
}

void Label::setString(const std::string& text) {
    if (text == text_) return;
    text_ = text;
    relayout();
}

void Label::setTTFConfig(const TTFConfig& config) {
    // The same font again changes nothing (texts set their language's font on every change).
    if (config.fontFilePath == config_.fontFilePath && config.fontSize == config_.fontSize) return;
    config_ = config;
    relayout();
}

void Label::setTextColor(const Color4B& color) { textColor_ = color; }

void Label::setAlignment(TextHAlignment h) { setAlignment(h, vAlign_); }

void Label::setAlignment(TextHAlignment h, TextVAlignment v) {
    if (h == hAlign_ && v == vAlign_) return;
    hAlign_ = h;
    vAlign_ = v;
    textureDirty_ = true;
}

void Label::setDimensions(float width, float height) {
    dimensions_ = Size(std::max(0.0f, width), std::max(0.0f, height));
    relayout();
}

void Label::setMaxLineWidth(float width) {
    maxLineWidth_ = std::max(0.0f, width);
    relayout();
}

void Label::setLineBreakLocale(const std::string& locale) {
    if (locale == locale_) return;
    locale_ = locale;
    relayout();
}

void Label::wrapParagraph(TTF_Font* font, int pixelSize, const std::string& para, float width) {
    // A text that fits the whole width stays on one line: no break is looked for.
    if (width <= 0 || para.empty() || lineWidth(font, pixelSize, para, runs_) <= width) {
        lines_.push_back(para);
        return;
    }
    auto fits = [&](std::string_view piece) {
        return lineWidth(font, pixelSize, std::string(trimRightSpaces(piece)), runs_) <= width;
    };
    const std::string_view text(para);
    lineBreakOffsets(text, locale_, breaks_);
    breaks_.push_back(text.size());
    size_t start = 0, next = 0;
    while (start < text.size()) {
        while (next < breaks_.size() && breaks_[next] <= start) ++next;
        // The furthest break whose line fits; widths grow with the line.
        size_t cut = std::string_view::npos;
        for (size_t b = next; b < breaks_.size() && fits(text.substr(start, breaks_[b] - start)); ++b) cut = breaks_[b];
        if (cut == std::string_view::npos) {
            const std::string_view word = text.substr(start, breaks_[next] - start);
            const std::vector<size_t> inside = characterOffsets(word);
            if (dimensions_.height > 0) {
                // A box of fixed height has no room for the pieces of a word: it ends in an ellipsis.
                size_t keep = 0;
                for (size_t offset : inside) {
                    if (!fits(std::string(word.substr(0, offset)) + kEllipsis)) break;
                    keep = offset;
                }
                lines_.push_back(std::string(word.substr(0, keep)) + kEllipsis);
                start += word.size();
                while (start < text.size() && text[start] == ' ') ++start;
                continue;
            }
            // A word wider than the line: cut between its characters, at least one a line.
            cut = start + (inside.empty() ? word.size() : inside.front());
            for (size_t offset : inside) {
                if (!fits(word.substr(0, offset))) break;
                cut = start + offset;
            }
        }
        lines_.emplace_back(trimRightSpaces(text.substr(start, cut - start)));
        start = cut;
        // Spaces that caused the break do not start the next line.
        while (start < text.size() && text[start] == ' ') ++start;
    }
}

void Label::relayout() {
    FontCache* fonts = FontCache::getInstance();
    const int px = labelPixelSize(config_.fontSize);
    TTF_Font* font = fonts->getFont(config_.fontFilePath, px, &usedFont_);
    // Broken bytes are drawn as U+FFFD; the text given stays what getString returns.
    const bool valid = isValidUtf8(text_);
    const std::string repaired = valid ? std::string() : validUtf8(text_);
    const std::string& text = valid ? text_ : repaired;
    fallback_ = !fonts->isFontAvailable(config_.fontFilePath);

    lines_.clear();
    lineWidths_.clear();
    lineHeight_ = font ? static_cast<float>(TTF_FontLineSkip(font)) : 0;
    const float wrap = dimensions_.width > 0 ? dimensions_.width : maxLineWidth_;
    if (!text.empty()) {
        size_t start = 0;
        while (true) {
            size_t nl = text.find('\n', start);
            std::string para = text.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
            if (!para.empty() && para.back() == '\r') para.pop_back();
            wrapParagraph(font, px, para, wrap);
            if (nl == std::string::npos) break;
            start = nl + 1;
        }
    }
    int widest = 0;
    for (const auto& line : lines_) {
        lineWidths_.push_back(lineWidth(font, px, line, runs_));
        widest = std::max(widest, lineWidths_.back());
    }
    Size size(static_cast<float>(widest), lineHeight_ * lines_.size());
    if (dimensions_.width > 0) size.width = dimensions_.width;
    if (dimensions_.height > 0) size.height = dimensions_.height;
    Node::setContentSize(size);
    textureDirty_ = true;
}

void Label::renderTexture() {
    textureDirty_ = false;
    texture_.reset();
    if (lines_.empty()) return;
    const int px = labelPixelSize(config_.fontSize);
    TTF_Font* font = FontCache::getInstance()->getFont(config_.fontFilePath, px);
    if (!font) return;
    const int w = clampToInt(std::ceil(contentSize_.width), 0, kMaxTextureSide);
    const int h = clampToInt(std::ceil(contentSize_.height), 0, kMaxTextureSide);
    if (w <= 0 || h <= 0) return;
    // What decides the pixels: a label drawing the same shares the picture.
    std::string key = usedFont_;
    for (int n : {px, w, h, static_cast<int>(hAlign_), static_cast<int>(vAlign_), static_cast<int>(lineHeight_ * 64)})
        key += '\0' + std::to_string(n);
    for (const std::string& line : lines_) key += '\n' + line;
    TextPictures* pictures = TextPictures::getInstance();
    // Later texts of a label (a counter, a clock) are its own: only its first is shared.
    const bool share = !pictureShared_;
    pictureShared_ = true;
    if (Texture2D* kept = pictures->find(key)) {
        texture_.reset(kept);
        return;
    }
    auto* tex = new Texture2D();
    if (!tex->initWithSize(w, h)) {
        tex->release();
        return;
    }
    const float textH = lineHeight_ * lines_.size();
    float top = 0;
    if (vAlign_ == TextVAlignment::CENTER) top = (h - textH) / 2;
    if (vAlign_ == TextVAlignment::BOTTOM) top = h - textH;
    uint8_t* dst = tex->getPixels();
    const int pitch = tex->getPitch();
    for (size_t i = 0; i < lines_.size(); ++i) {
        if (lines_[i].empty()) continue;
        float left = 0;
        if (hAlign_ == TextHAlignment::CENTER) left = (w - lineWidths_[i]) / 2.0f;
        if (hAlign_ == TextHAlignment::RIGHT) left = static_cast<float>(w - lineWidths_[i]);
        int ox = clampToInt(std::round(left), -kMaxTextureSide, kMaxTextureSide);
        const int lineTop = clampToInt(std::round(top + lineHeight_ * i), -kMaxTextureSide, kMaxTextureSide);
        splitRuns(font, px, lines_[i], runs_);
        for (const TextRun& run : runs_) {
            const std::string piece = lines_[i].substr(run.begin, run.end - run.begin);
            // A fallback font sits on the label font's baseline.
            const int oy = lineTop + TTF_FontAscent(font) - TTF_FontAscent(run.font);
            ox += blendRun(run.font, piece, ox, oy, dst, pitch, w, h);
        }
    }
    tex->markDirty();
    texture_.reset(tex);
    tex->release();
    if (share) pictures->keep(std::move(key), tex);
    FontCache::getInstance()->countPicture();
}

Texture2D* Label::getTextTexture() {
    if (textureDirty_) renderTexture();
    return texture_.get();
}

void Label::draw(Renderer* renderer, const AffineTransform& transform) {
    // A label out of sight (scrolled out of its list's window, off screen) renders its text when
    // it comes into sight, not on the frame that opens its screen. Its quad is its texture's size.
    const Size quad(std::ceil(contentSize_.width), std::ceil(contentSize_.height));
    if (renderer != nullptr && !renderer->isVisibleInClip(transform, quad)) return;
    Texture2D* tex = getTextTexture();
    if (!tex) return;
    const Color3B& c = displayedColor_;
    Color4B color(static_cast<uint8_t>(textColor_.r * c.r / 255), static_cast<uint8_t>(textColor_.g * c.g / 255),
                  static_cast<uint8_t>(textColor_.b * c.b / 255),
                  static_cast<uint8_t>(textColor_.a * displayedOpacity_ / 255));
    const float w = static_cast<float>(tex->getPixelsWide()), h = static_cast<float>(tex->getPixelsHigh());
    renderer->drawTexturedQuad(transform, Rect(0, 0, w, h), tex, {Vec2(0, h), Vec2(w, h), Vec2(w, 0), Vec2(0, 0)},
                               color, globalZ_);
}

}  // namespace engine
