/*
 * Provides the two overlays of the pair board: a win animation that removes itself and a dialog
 * for leaving the stage. The dialog finds the board by name among its own parent's children, so
 * the two must be added to the same node.
 */
#include "minigames/magicpair/MagicPairPopups.h"

#include "core/LabelText.h"
#include "core/Sound.h"
#include "core/StringPool.h"
#include "core/ui/Delay.h"
#include "engine/ui/Text.h"
#include "minigames/events/LayerMiniGameStart.h"
#include "minigames/events/MiniGamePictures.h"
#include "names/PoolNames.h"
#include "names/SoundNames.h"

namespace peaks::minigames {

namespace {
constexpr int kText = 512, kTextLines = 2, kKeepText = 88, kQuitText = 513, kTitleText = 250;
}

bool LayerMagicPairWin::init() {
    if (!ui::Screen::init()) return false;
    loadMiniGamePictures();
    playEffect(sfx::browser_accessiblequickly_vis_cryptography);
    if (!loadLayout(pool::magic_pair_win_csb)) return false;
    layout_.play(0, kLastFrame);
    ui::afterDelay(this, kShowSeconds, [this] { removeFromParent(); });
    return true;
}

bool LayerMagicPairQuit::init() {
    loadMiniGamePictures();
    playEffect(sfx::browser_accessiblequickly_fil_personal);
    if (!openPopup(pool::mini_game_quit_csb, kOpenTo)) return false;
    engine::Node* panel = child({pool::panel_frame, pool::panel});
    // Closing the dialog counts as playing on; only the quit button passes true.
    onButton(panel, {pool::close_button}, [this] { leave(false); });
    setLabelText(child<engine::ui::Text>(panel, {pool::caption}), kText, kTextLines);
    keep_ = onButton(panel, {pool::keep_playing_button}, [this] { leave(false); });
    setLabelText(textChild(keep_), kKeepText);
    quit_ = onButton(panel, {pool::quit_level_button}, [this] { leave(true); });
    setLabelText(textChild(quit_), kQuitText);
    setLabelText(textChild(child(panel, {pool::title_picture})), kTitleText);
    return true;
}

// The parent is read before closing and captured, so the callback does not need this popup to be
// still attached. If close() returns false nothing else happens: no sound, and the board stays.
// Otherwise a quit removes the board here, while the start popup is added by the callback.
void LayerMagicPairQuit::leave(bool quit) {
    engine::Node* parent = getParent();
    if (!close([parent, quit] {
            if (!quit || parent == nullptr) return;
            if (auto* start = LayerMagicPairStart::create()) parent->addChild(start, 0, getPoolString(pool::start_popup));
        }))
        return;
    playEffect(sfx::browser_accessiblequickly_bol_cough);
    // The board goes at once; the tickets of the stage stay spent.
    if (quit && parent != nullptr)
        if (engine::Node* board = parent->getChildByName(getPoolString(pool::magic_pair_board_layer))) board->removeFromParent();
}

}  // namespace peaks::minigames
