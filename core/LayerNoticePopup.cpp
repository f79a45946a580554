#include "core/LayerNoticePopup.h"

#include "core/LabelText.h"
#include "core/Sound.h"
#include "engine/ui/Text.h"
#include "names/PoolNames.h"
#include "names/SoundNames.h"

namespace peaks {

namespace {
constexpr PoolSlot kSlotPanelFrame = pool::panel_frame, kSlotPanel = pool::panel, kSlotCloseButton = pool::close_button,
                   kSlotActionButton = pool::action_button, kSlotTitle = pool::title_picture,
                   kSlotText = pool::text_label;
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
