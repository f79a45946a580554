#pragma once
#include <string>

#include "engine/label/Label.h"
#include "engine/label/LabelBMFont.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

// A TrueType text as a widget. With the content adapting to the text (the default) the
// content size is the measured text size. With a fixed box the text is laid out inside
// the box (wrapped to its width, aligned in it) and the content size stays the box;
// getAutoRenderSize still gives the measured size of the text, which is what fitting a
// text to a box needs.
class Text : public Widget {
public:
    ENGINE_CREATE_FUNC(Text)
    static Text* create(const std::string& text, const std::string& fontName, float fontSize);
    bool init() override;

    void setString(const std::string& text);
    const std::string& getString() const { return label_->getString(); }
    int getStringLength() const { return label_->getStringLength(); }
    int getStringNumLines() const { return label_->getStringNumLines(); }

    void setFontSize(float size);
    float getFontSize() const { return label_->getTTFConfig().fontSize; }
    void setFontName(const std::string& fontFile);
    const std::string& getFontName() const { return label_->getTTFConfig().fontFilePath; }
    // The language whose line-break rules wrap the text (Label::setLineBreakLocale).
    void setLineBreakLocale(const std::string& locale);
    void setTextColor(const Color4B& color) { label_->setTextColor(color); }
    const Color4B& getTextColor() const { return label_->getTextColor(); }
    void setTextHorizontalAlignment(TextHAlignment h) { label_->setHorizontalAlignment(h); }
    void setTextVerticalAlignment(TextVAlignment v) { label_->setVerticalAlignment(v); }
    TextHAlignment getTextHorizontalAlignment() const { return label_->getHorizontalAlignment(); }
    TextVAlignment getTextVerticalAlignment() const { return label_->getVerticalAlignment(); }

    Label* getVirtualRenderer() const { return label_.get(); }
    // The measured size of the text in its font, without the box.
    Size getAutoRenderSize() const override;
    void ignoreContentAdaptWithSize(bool ignore) override;
    void draw(Renderer* renderer, const AffineTransform& transform) override;

private:
    void onSizeChanged() override;
    void textChanged();
    RefPtr<Label> label_;
};

// A bitmap-font text as a widget; its content size is the text's.
class TextBMFont : public Widget {
public:
    ENGINE_CREATE_FUNC(TextBMFont)
    static TextBMFont* create(const std::string& text, const std::string& fntFile);
    bool init() override;

    void setFntFile(const std::string& fntFile);
    const std::string& getFntFile() const { return label_->getFntFile(); }
    void setString(const std::string& text);
    const std::string& getString() const { return label_->getString(); }
    int getStringLength() const;

    LabelBMFont* getVirtualRenderer() const { return label_.get(); }
    Size getAutoRenderSize() const override { return label_->getContentSize(); }
    void draw(Renderer* renderer, const AffineTransform& transform) override;

private:
    RefPtr<LabelBMFont> label_;
};

}  // namespace engine::ui
