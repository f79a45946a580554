#include "core/LayerNoticePopup.h"

#include "core/LabelText.h"
#include "core/Sound.h"
#include "engine/ui/Text.h"

namespace peaks {

namespace {
constexpr int kSlotPanelFrame = 1, kSlotPanel = 2, kSlotCloseButton = 3, kSlotActionButton = 4, kSlotTitle = 5,
              kSlotText = 6;
constexpr int kOpenLastFrame = 35;
constexpr const char* kOpenSound = "browser_accessiblequickly_fil_personal";
constexpr const char* kCloseSound = "browser_accessiblequickly_bol_cough";

}  // namespace

bool LayerNoticePopup::init() {
    if (!PopupScreen::init()) return false;
    playEffect(kOpenSound);
    return true;
}

bool LayerNoticePopup::init(const std::string& layoutFile, int titleId, int textId, int buttonTextId, int lines) {
    if (!openPopupFile(layoutFile, kOpenLastFrame)) return false;

    engine::Node* panel = child({kSlotPanelFrame, kSlotPanel});
    // The buttons carry the press look themselves (0.9 and grey while held).
    onButton(panel, {kSlotCloseButton}, [this] { closeNotice(); });
    auto* actionButton = onButton(panel, {kSlotActionButton}, [this] { closeNotice(); });
    buttonLabel_ = textChild(actionButton);
    titleLabel_ = textChild(child(panel, {kSlotTitle}));
    textLabel_ = child<engine::ui::Text>(panel, {kSlotText});

    setLabelText(titleLabel_, titleId);
    if (lines >= 2) setLabelText(textLabel_, textId, lines);
    else setLabelText(textLabel_, textId);
    setLabelText(buttonLabel_, buttonTextId);
    return true;
}

void LayerNoticePopup::closeNotice() {
    if (close()) playEffect(kCloseSound);
}

}  // namespace peaks
