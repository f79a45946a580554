/*
 * Wraps a TrueType label and a bitmap-font label as widgets and keeps the widget's size and the
 * label's layout in step. While ignoreSize_ is set, the size flows from label to widget: a setter
 * changes the label, then its new size is copied out. With a fixed box in Text it flows the other
 * way, and onSizeChanged hands the box to the label as its dimensions. The setters use label_
 * without a check, so init must have run first.
 */
#include "engine/ui/Text.h"

#include "engine/label/FontCache.h"

namespace engine::ui {

Text* Text::create(const std::string& text, const std::string& fontName, float fontSize) {
    Text* t = create();
    if (!t) return nullptr;
    t->label_->setTTFConfig(TTFConfig(fontName, fontSize));
    t->setString(text);
    return t;
}

// The widget is anchored at its centre, but the label at its own origin, so the label's box and
// the widget's content box start at the same corner.
bool Text::init() {
    if (!Widget::init()) return false;
    ignoreSize_ = true;
    anchorPoint_ = Vec2(0.5f, 0.5f);
    label_.reset(Label::createWithTTF("", FontCache::kDefaultFontFile, 20));
    label_->setAnchorPoint(Vec2::ZERO);
    textChanged();
    return true;
}

void Text::setString(const std::string& text) {
    label_->setString(text);
    textChanged();
}

void Text::setFontSize(float size) {
    TTFConfig c = label_->getTTFConfig();
    c.fontSize = size;
    label_->setTTFConfig(c);
    textChanged();
}

void Text::setFontName(const std::string& fontFile) {
    if (label_->getTTFConfig().fontFilePath == fontFile) return;
    TTFConfig c = label_->getTTFConfig();
    c.fontFilePath = fontFile;
    label_->setTTFConfig(c);
    textChanged();
}

void Text::setLineBreakLocale(const std::string& locale) {
    if (label_->getLineBreakLocale() == locale) return;
    label_->setLineBreakLocale(locale);
    textChanged();
}

// While the size adapts, the label carries no box, so its current size already is the measured
// one. Before init has made the label, a default Size is returned.
Size Text::getAutoRenderSize() const {
    if (ignoreSize_ || !label_) return label_ ? label_->getContentSize() : Size();
    // Measure without the box, then put the box back.
    Size box = label_->getDimensions();
    label_->setDimensions(0, 0);
    Size measured = label_->getContentSize();
    label_->setDimensions(box.width, box.height);
    return measured;
}

// Both branches call Node::setContentSize directly, because Widget's version would overwrite
// customSize_. A box of 200 x 50 set while adapting is therefore remembered and takes effect once
// `ignore` is turned off. The label's box is cleared before its size is read, otherwise the
// wrapped size would be copied.
void Text::ignoreContentAdaptWithSize(bool ignore) {
    ignoreSize_ = ignore;
    if (ignore) {
        label_->setDimensions(0, 0);
        Node::setContentSize(label_->getContentSize());
    } else {
        Node::setContentSize(customSize_);
        onSizeChanged();
    }
}

// Widget::setContentSize can get here before init has created the label, hence the null check.
void Text::onSizeChanged() {
    if (!label_) return;
    if (ignoreSize_) {
        label_->setDimensions(0, 0);
    } else {
        label_->setDimensions(contentSize_.width, contentSize_.height);
    }
}

// With a fixed box there is nothing to copy: the label keeps its dimensions and the widget keeps
// its box.
void Text::textChanged() {
    if (ignoreSize_) Node::setContentSize(label_->getContentSize());
}

void Text::draw(Renderer* renderer, const AffineTransform& transform) {
    drawInternal(label_.get(), renderer, transform);
}

TextBMFont* TextBMFont::create(const std::string& text, const std::string& fntFile) {
    TextBMFont* t = create();
    if (!t) return nullptr;
    t->label_->setFntFile(fntFile);
    t->setString(text);
    return t;
}

bool TextBMFont::init() {
    if (!Widget::init()) return false;
    ignoreSize_ = true;
    anchorPoint_ = Vec2(0.5f, 0.5f);
    label_.reset(LabelBMFont::create("", ""));
    label_->setAnchorPoint(Vec2::ZERO);
    updateContentSizeFromContent();
    return true;
}

void TextBMFont::setFntFile(const std::string& fntFile) {
    label_->setFntFile(fntFile);
    updateContentSizeFromContent();
}

void TextBMFont::setString(const std::string& text) {
    label_->setString(text);
    updateContentSizeFromContent();
}

// Counts UTF-8 code points by skipping continuation bytes, which have the form 10xxxxxx. For the
// bytes C3 A9 (one accented letter), C3 & C0 is C0 and counts, A9 & C0 is 80 and does not, so the
// length is 1.
int TextBMFont::getStringLength() const {
    int n = 0;
    for (unsigned char c : label_->getString())
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

void TextBMFont::draw(Renderer* renderer, const AffineTransform& transform) {
    drawInternal(label_.get(), renderer, transform);
}

}  // namespace engine::ui
