/*
 * Builds a help page from its HelpLook on top of the popup base. init opens the layout first, then
 * finds the dim layer, close button and labels inside it. If it returns false, made() deletes the
 * page.
 */
#include "eventkit/LayerEventHelp.h"

#include "core/LabelText.h"
#include "core/Language.h"
#include "core/Sound.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "eventkit/EventSounds.h"
#include "names/PoolNames.h"

namespace peaks::eventkit {

namespace {
// Named apart from the screen base's own close frames, which a member function would see first.
constexpr int kHelpOpenTo = 108, kHelpCloseFrom = 120, kHelpCloseTo = 140;
// Opacity runs from 0 to 255, so 200 covers about 78 percent.
constexpr uint8_t kDim = 200;
// The order matters: entry i takes look_.paragraphs[i] and look_.lines[i].
constexpr std::array<PoolSlot, 3> kParagraphs = {pool::paragraph_one, pool::paragraph_two, pool::paragraph_three};

void setText(engine::ui::Text* label, const std::string& text, int lines) {
    // A limit of 0 goes to the overload without a line count, leaving the text unrestricted by
    // this page.
    if (lines > 0) setLabelText(label, text, lines);
    else setLabelText(label, text);
}
}  // namespace

bool LayerEventHelp::init() {
    if (!PopupScreen::init()) return false;
    if (look_.loadPictures) look_.loadPictures();
    playEffect(look_.openSound);
    if (!openPopup(look_.layout, kHelpOpenTo)) return false;
    setCloseFrames(kHelpCloseFrom, kHelpCloseTo);
    // The help dims more than other popups.
    if (engine::Node* holder = child({kDimHolderSlot}))
        for (engine::Node* c : holder->getChildren())
            if (auto* dim = dynamic_cast<engine::LayerColor*>(c)) dim->setOpacity(kDim);
    engine::Node* panel = child({pool::panel_frame});
    closeButton_ = onButton(panel, {pool::close_button}, [this] {
        // The sound depends on close returning true, so a press it turns down stays silent. A look
        // without its own closeSound gets the shared popup one.
        if (close(look_.onClosed)) playEffect(look_.closeSound.text != nullptr ? look_.closeSound : kPopupCloseSound);
    });
    for (size_t i = 0; i < kParagraphs.size(); ++i)
        setText(child<engine::ui::Text>(panel, {kParagraphs[i]}), look_.paragraphs[i], look_.lines[i]);
    setText(child<engine::ui::Text>(panel, {pool::title_text}), look_.title, look_.titleLines);
    return true;
}

}  // namespace peaks::eventkit
