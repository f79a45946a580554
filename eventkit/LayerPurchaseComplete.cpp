/*
 * Opens a popup with the items it was handed, as a centred or left-based row of icons or through
 * the look's own layItems. The look supplies pictures, texts and positions, and init puts them
 * together in one pass. The button closes the popup and passes its parent on to onClosed.
 */
#include "eventkit/LayerPurchaseComplete.h"

#include "core/LabelText.h"
#include "core/PoolNodes.h"
#include "core/Sound.h"
#include "engine/ui/Button.h"
#include "eventkit/EventSounds.h"
#include "eventkit/PaperIcons.h"
#include "names/PoolNames.h"

namespace peaks::eventkit {

bool LayerPurchaseComplete::init() {
    if (!PopupScreen::init()) return false;
    if (look_.loadPictures) look_.loadPictures();
    playEffect(kPopupOpenSound);
    if (!openPopup(look_.layout, look_.openTo)) return false;
    engine::Node* panel = child({pool::panel_frame, pool::panel});
    okButton_ = onButton(panel, {pool::action_button}, [this] {
        // A refused close ends here, without the closing sound.
        if (!close([this] {
                if (look_.onClosed && getParent() != nullptr) look_.onClosed(getParent());
            }))
            return;
        playEffect(kPopupCloseSound);
    });
    setLabelText(textChild(okButton_), look_.okText);
    if (look_.texts) look_.texts(panel);
    if (look_.layItems) {
        look_.layItems(panel, credited_);
        return true;
    }
    // With rowMiddle 300, stepX 100 and three items the row starts at 200 and the icons stand at
    // 200, 300 and 400. A single item sits right on the middle.
    const float firstX = look_.rowMiddle > 0 ? look_.rowMiddle - look_.stepX * (static_cast<float>(credited_.size()) - 1) / 2 : look_.firstX;
    for (size_t i = 0; i < credited_.size() && panel != nullptr; ++i) {
        engine::Node* icon = paperItemIcon(credited_[i].kind, credited_[i].count, look_.amountShift);
        // The position comes from i, so an item without an icon leaves its place in the row empty.
        if (icon == nullptr) continue;
        icon->setPosition(firstX + look_.stepX * static_cast<float>(i), look_.iconY);
        icon->setScale(look_.iconScale);
        panel->addChild(icon);
    }
    return true;
}

}  // namespace peaks::eventkit
