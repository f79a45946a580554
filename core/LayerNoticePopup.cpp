/*
 * Shows a message popup in two steps. The plain init sets up the popup base and plays the opening
 * sound; the init with a layout file then opens that layout, ties both buttons to closeNotice and
 * fills three labels from text ids.
 */
#include "core/LayerNoticePopup.h"

#include "core/LabelText.h"
#include "core/Sound.h"
#include "engine/ui/Text.h"
#include "names/PoolNames.h"
#include "names/SoundNames.h"

namespace peaks {

namespace {
constexpr int kOpenLastFrame = 35;
constexpr SoundName kOpenSound = sfx::browser_accessiblequickly_fil_personal;
constexpr SoundName kCloseSound = sfx::browser_accessiblequickly_bol_cough;

}  // namespace

bool LayerNoticePopup::init() {
    if (!PopupScreen::init()) return false;
    playEffect(kOpenSound);
    return true;
}

bool LayerNoticePopup::init(const std::string& layoutFile, int titleId, int textId, int buttonTextId, int lines) {
    if (!openPopupFile(layoutFile, kOpenLastFrame)) return false;

    engine::Node* panel = child({pool::panel_frame, pool::panel});
    // The buttons carry the press look themselves (0.9 and grey while held).
    onButton(panel, {pool::close_button}, [this] { closeNotice(); });
    auto* actionButton = onButton(panel, {pool::action_button}, [this] { closeNotice(); });
    buttonLabel_ = textChild(actionButton);
    titleLabel_ = textChild(child(panel, {pool::title_picture}));
    textLabel_ = child<engine::ui::Text>(panel, {pool::text_label});

    // A label the layout lacks is null here, which setLabelText ignores, so the other labels are
    // still filled.
    setLabelText(titleLabel_, titleId);
    // A count of 1, 0 or less takes the setter without line breaking.
    if (lines >= 2) setLabelText(textLabel_, textId, lines);
    else setLabelText(textLabel_, textId);
    setLabelText(buttonLabel_, buttonTextId);
    return true;
}

void LayerNoticePopup::closeNotice() {
    // The sound depends on close() returning true, so a press for which it returns false stays
    // silent.
    if (close()) playEffect(kCloseSound);
}

}  // namespace peaks
