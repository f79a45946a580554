/*
 * Asks for confirmation before a level is left and sends the answer on as a notice. Quitting
 * splits on hasPlayed: a played level goes to the lose popup through show_lose, an untouched one
 * goes straight out through go_to_level. Nothing is booked here, so the cost of a loss stays with
 * the lose popup. Each answer takes effect only if close() returns true.
 */
#include "cardgame/layers/LayerQuitLevel.h"

#include "cardgame/LevelSession.h"
#include "core/LabelText.h"
#include "core/Notices.h"
#include "core/SceneRouter.h"
#include "core/Sound.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "names/NoticeNames.h"
#include "names/PoolNames.h"
#include "names/SoundNames.h"

namespace peaks::cardgame {

namespace {
constexpr int kOpenLastFrame = 20;
constexpr int kTitleRow = 85, kTextRow = 86, kQuitRow = 87, kStayRow = 88;
constexpr int kTextLines = 2;
}  // namespace

void LayerQuitLevel::addScreenTexts(std::vector<ui::ScreenText>& texts) {
    // Must list the same four rows that init sets, whatever their order.
    ui::addLayoutTexts(texts, pool::quit_csb, {kTitleRow, kTextRow, kQuitRow, kStayRow});
}

bool LayerQuitLevel::init() {
    if (!PopupScreen::init()) return false;
    playEffect(sfx::browser_accessiblequickly_fil_personal);
    openPopup(pool::quit_csb, kOpenLastFrame);

    engine::Node* panel = child({pool::panel_frame, pool::panel});
    // The close button shares the handler of the stay button, so dismissing the popup never counts
    // as quitting.
    closeButton = onButton(panel, {pool::close_button}, [this] { onStay(); });
    quitButton = onButton(panel, {pool::quit_level_button}, [this] { onQuit(); });
    stayButton = onButton(panel, {pool::keep_playing_button}, [this] { onStay(); });
    setLabelText(child<engine::ui::Text>(panel, {pool::caption}), kTextRow, kTextLines);
    setLabelText(textChild(quitButton), kQuitRow);
    setLabelText(textChild(stayButton), kStayRow);
    setLabelText(textChild(child(panel, {pool::title_picture})), kTitleRow);
    return true;
}

void LayerQuitLevel::onQuit() {
    if (!close()) return;
    if (LevelSession::get().hasPlayed) {
        playEffect(sfx::browser_accessiblequickly_rva_minkowski);
        postNotice(notice::show_lose);
        return;
    }
    // The entry is set first, so a listener that changes the scene on the notice finds it ready.
    // The played branch above sets no entry, because the lose popup does that when it is quit.
    SceneRouter::get().setEntry(kEnterAfterLeavingLevel);
    postNotice(notice::go_to_level);
}

void LayerQuitLevel::onStay() {
    if (close()) playEffect(sfx::browser_accessiblequickly_bol_cough);
}

}  // namespace peaks::cardgame
