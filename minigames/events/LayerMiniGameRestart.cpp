/*
 * Opens the restart popup and carries out the restart. Both buttons lead to restart, which closes
 * the popup, resets the event's path and then redraws the start popup if it is present.
 */
#include "minigames/events/LayerMiniGameRestart.h"

#include "core/LabelText.h"
#include "core/Sound.h"
#include "core/StringPool.h"
#include "engine/ui/Text.h"
#include "minigames/events/MiniGamePictures.h"
#include "names/PoolNames.h"
#include "names/SoundNames.h"

namespace peaks::minigames {

bool LayerMiniGameRestart::init() {
    // restart uses the event without a check, so a popup with no event must not open.
    if (look_.event == nullptr) return false;
    loadMiniGamePictures();
    playEffect(sfx::browser_accessiblequickly_fil_personal);
    if (!openPopup(pool::layer_monkey_run_restart_csb, kOpenTo)) return false;
    engine::Node* panel = child({pool::panel_frame, pool::panel});
    onButton(panel, {pool::close_button}, [this] { restart(); });
    button_ = onButton(panel, {pool::action_button}, [this] { restart(); });
    setLabelText(textChild(button_), look_.buttonText);
    setLabelText(child<engine::ui::Text>(panel, {pool::text_label}), look_.text, kTextLines);
    setLabelText(textChild(child(panel, {pool::title_picture})), look_.titleText);
    return true;
}

void LayerMiniGameRestart::restart() {
    if (!close()) return;
    playEffect(sfx::browser_accessiblequickly_bol_cough);
    // The path is reset before the start popup is redrawn, or it would show the old stage.
    look_.event->restartPath();
    engine::Node* parent = getParent();
    // The start popup is looked up as a sibling by its pooled name; if it is missing or not a
    // Screen, the redraw is skipped.
    auto* start = parent != nullptr ? dynamic_cast<ui::Screen*>(parent->getChildByName(getPoolString(look_.startPopupName))) : nullptr;
    if (start != nullptr) start->refreshView();
}

}  // namespace peaks::minigames
