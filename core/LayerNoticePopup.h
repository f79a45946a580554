#pragma once
#include <string>

#include "core/ui/PopupScreen.h"

namespace engine::ui {
class Text;
}

namespace peaks {

// The one-shot message box: a title, a text and a button label from language ids in a layout
// the caller names. Either of its two buttons closes it; it grants nothing.
// Use: create(), add it to a parent, then init(file, title, text, button, lines).
class LayerNoticePopup : public ui::PopupScreen {
public:
    ENGINE_CREATE_FUNC(LayerNoticePopup)
    // The layer's own init; plays the popup-open sound.
    bool init() override;
    // Builds the content from the layout file; lines of 2 or more break the text first.
    bool init(const std::string& layoutFile, int titleId, int textId, int buttonTextId, int lines);

    // Each may be null when the layout lacks it; callers may restyle the text label.
    engine::ui::Text* getTitleLabel() const { return titleLabel_; }
    engine::ui::Text* getTextLabel() const { return textLabel_; }
    engine::ui::Text* getButtonLabel() const { return buttonLabel_; }

private:
    void closeNotice();

    engine::ui::Text* titleLabel_ = nullptr;
    engine::ui::Text* textLabel_ = nullptr;
    engine::ui::Text* buttonLabel_ = nullptr;
};

}  // namespace peaks
