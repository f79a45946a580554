/*
 * Opens a popup with one prompt text and one button that closes it; it neither reads nor changes
 * the wheel's tickets or bonus.
 */
#include "events/tickets/wishwheel/LayerWishWheelKeepSpining.h"

#include "core/LabelText.h"
#include "core/Language.h"
#include "core/Sound.h"
#include "engine/ui/Text.h"
#include "eventkit/EventSounds.h"
#include "events/tickets/wishwheel/WishWheelViews.h"

namespace peaks::tickets {

namespace {
// kPromptRow is a row of the sales table, while kOkId goes straight to setLabelText() as a text
// id, so the two are not interchangeable.
constexpr int kOpenTo = 20, kPromptRow = 19, kPromptLines = 3, kOkId = 3;
}

bool LayerWishWheelKeepSpining::init() {
    if (!PopupScreen::init()) return false;
    loadWishWheelPictures();
    playEffect(eventkit::kPopupOpenSound);
    if (!openPopup(pool::wish_wheel_keep_spinning_csb, kOpenTo)) return false;
    engine::Node* panel = child({pool::panel_frame, pool::panel});
    setLabelText(child<engine::ui::Text>(panel, {pool::description_text}), LangTables::getString(kSalesTable, kPromptRow), kPromptLines);
    auto* ok = onButton(panel, {pool::close_button}, [this] {
        if (close()) playEffect(eventkit::kPopupCloseSound);
    });
    setLabelText(textChild(ok), kOkId);
    return true;
}

}  // namespace peaks::tickets
