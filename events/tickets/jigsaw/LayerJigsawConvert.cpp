/*
 * Shows a one-button notice and sends coins across the scene as it closes. init loads the jigsaw
 * sheet before opening the layout, fills the texts from the table and ties the button to onOk.
 * onOk closes the notice, has the 3D die shown again through the close callback and starts the
 * coin flight on the parent scene.
 */
#include "events/tickets/jigsaw/LayerJigsawConvert.h"

#include "core/ItemCoinsCount.h"
#include "core/LabelText.h"
#include "core/Language.h"
#include "core/Sound.h"
#include "core/Utils.h"
#include "engine/ui/Text.h"
#include "eventkit/EventSounds.h"
#include "events/tickets/jigsaw/Jigsaw.h"
#include "events/tickets/jigsaw/LayerJigsaw.h"
#include "names/PoolNames.h"

namespace peaks::tickets {

namespace {
constexpr const char* kTable = "loudspeaker_flower_sale.csv";
constexpr int kTitleRow = 6, kTextRow = 20, kButtonRow = 19;
}  // namespace

bool LayerJigsawConvert::init() {
    if (!PopupScreen::init()) return false;
    loadJigsawPictures();
    playEffect(eventkit::kPopupOpenSound);
    if (!openPopup(pool::jigsaw_convert_csb, 20)) return false;
    engine::Node* frame = child({pool::panel_frame});
    setLabelText(child<engine::ui::Text>(frame, {pool::title_picture, pool::title_text}), LangTables::getString(kTable, kTitleRow));
    setLabelText(child<engine::ui::Text>(frame, {pool::description_text}), LangTables::getString(kTable, kTextRow), 2);
    ok_ = onButton(frame, {pool::close_button}, [this] { onOk(); });
    setLabelText(textChild(ok_), LangTables::getString(kTable, kButtonRow));
    return true;
}

void LayerJigsawConvert::onOk() {
    // The parent is read before close, since the coins fly over the scene and not over this
    // notice.
    engine::Node* scene = getParent();
    // A close that is refused ends here, so that touch starts no second sound or coin flight.
    if (!close([] { Jigsaw::show3dDice(); })) return;
    playEffect(eventkit::kPopupCloseSound);
    // The coins are credited as they arrive.
    if (scene != nullptr)
        ItemCoinsCount::showCoinsEffect(scene, {isWideScreen() ? 720.0f : 640.0f, 360.0f}, ItemCoinsCount::state().endPos, Jigsaw::kCoins);
}

}  // namespace peaks::tickets
