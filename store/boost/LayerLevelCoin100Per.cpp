/*
 * Opens an information popup, fills its title, text and button from the text table and offers two
 * ways to close it.
 */
#include "store/boost/LayerLevelCoin100Per.h"

#include "core/LabelText.h"
#include "core/Sound.h"
#include "engine/ui/Text.h"
#include "names/PoolNames.h"
#include "store/StoreNames.h"

namespace peaks::store {

namespace {
constexpr int kOpenTo = 20, kOkText = 3, kTitleText = 41, kInfoText = 42;
}

bool LayerLevelCoin100Per::init() {
    if (!PopupScreen::init()) return false;
    playEffect(kPopupOpenSound);
    if (!openPopup(pool::boost_information_popup_csb, kOpenTo)) return false;
    engine::Node* panel = child({pool::panel_frame, pool::panel});
    // Both buttons share this handler. The sound depends on close() returning true, so a tap that
    // closes nothing makes none.
    auto shut = [this] {
        if (close()) playEffect(kPopupCloseSound);
    };
    closeButton_ = onButton(panel, {pool::close_button}, shut);
    okButton_ = onButton(panel, {pool::action_button}, shut);
    // The last argument breaks the explanation into two lines.
    setLabelText(child<engine::ui::Text>(panel, {pool::text_label}), kInfoText, 2);
    setLabelText(textChild(okButton_), kOkText);
    setLabelText(textChild(child(panel, {pool::title_picture})), kTitleText);
    return true;
}

}  // namespace peaks::store
