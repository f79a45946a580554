/*
 * Builds a scrolling list with one button per language and keeps a mark on the current one. init
 * binds button b to choose(b), and languageOfButton translates the list position into the language
 * number that setLanguage takes. A choice is set first and then announced, so listeners redraw in
 * the new language.
 */
#include "core/settings/LayerLanguages.h"

#include <string>

#include "core/LabelText.h"
#include "core/Language.h"
#include "core/Notices.h"
#include "core/PoolNodes.h"
#include "core/Sound.h"
#include "core/StringPool.h"
#include "engine/layout/ComExtensionData.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "names/NoticeNames.h"
#include "names/PoolNames.h"
#include "names/SoundNames.h"

namespace peaks {

namespace {

constexpr int kTitleId = 30, kOkId = 31;
// Language of list buttons 1 to 29; button 0 is language 0.
constexpr int kLanguageButtonTable[LayerLanguages::kButtons - 1] = {2,  1,  4,  3,  5,  6,  7,  8,  9,  10,
                                                                    21, 13, 17, 22, 26, 20, 24, 25, 27, 14,
                                                                    16, 12, 18, 11, 23, 19, 15, 28, 29};

}  // namespace

int LayerLanguages::languageOfButton(int b) {
    // Button 11 reads entry 10, language 21. The table holds 1 to 29 once each, which an edit must
    // keep, or a language would lose its button. Numbers out of range give language 0, like button
    // 0.
    if (b < 1 || b >= kButtons) return 0;
    return kLanguageButtonTable[b - 1];
}

bool LayerLanguages::init() {
    if (!ui::PopupScreen::init() || !openPopup(pool::language_selection_csb, 20)) return false;
    playEffect(sfx::browser_accessiblequickly_fil_personal);
    engine::Node* panel = child({pool::panel_frame});
    engine::Node* header = child(panel, {pool::panel});
    onButton(panel, {pool::close_button}, [this] { closeList(); });
    onButton(header, {pool::node_2971x}, [this] { closeList(); });
    auto* list = child<engine::ui::ScrollView>(panel, {pool::scroll_view});
    engine::Node* inner = list != nullptr ? list->getInnerContainer() : nullptr;
    mark = poolChild(inner, pool::language_mark);
    for (int b = 0; b < kButtons; ++b) {
        // The nodes count from 1, so button 0 is the one whose name ends in 1.
        engine::Node* found = inner != nullptr
                                  ? inner->getChildByName(getPoolString(pool::node_1833_) + std::to_string(b + 1))
                                  : nullptr;
        // Null when the node is missing or is no Button, which is why the code that places the
        // mark tests the entry first.
        buttons[b] = dynamic_cast<engine::ui::Button*>(found);
        bindButton(buttons[b], [this, b] { choose(b); });
        // Each language's name is written in its own script, so in its own font.
        if (auto* name = found != nullptr ? found->getChildByName<engine::ui::Text*>("name") : nullptr) {
            // The font comes before the measuring, because the label's size depends on it.
            name->setFontName(getLanguageFontFile(name->getString(), languageOfButton(b)));
            float boxWidth = 0, boxHeight = 0;
            if (parseLabelBox(engine::getCustomProperty(name), boxWidth, boxHeight))
                name->setScale(fitLabelScale(name->getContentSize().width, name->getContentSize().height, boxWidth,
                                             boxHeight, languageOfButton(b), false));
        }
    }
    // getLanguageListPos() serves as a button number here, not as a language number.
    if (mark != nullptr && buttons[getLanguageListPos()] != nullptr) mark->setPosition(buttons[getLanguageListPos()]->getPosition());
    return true;
}

void LayerLanguages::refreshView() {
    engine::Node* header = child({pool::panel_frame, pool::panel});
    setLabelText(textChild(child(header, {pool::title_picture})), kTitleId);
    setLabelText(textChild(child(header, {pool::node_2971x})), kOkId);
}

void LayerLanguages::choose(int b) {
    playEffect(sfx::browser_accessiblequickly_rva_minkowski);
    setLanguage(languageOfButton(b));
    if (mark != nullptr && buttons[b] != nullptr) mark->setPosition(buttons[b]->getPosition());
    postNotice(notice::lang_changed);
    // Redraws this popup's own title and button text in the new language.
    refreshView();
}

void LayerLanguages::closeList() {
    if (close()) playEffect(sfx::browser_accessiblequickly_bol_cough);
}

}  // namespace peaks
