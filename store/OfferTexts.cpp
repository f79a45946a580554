#include "store/OfferTexts.h"

#include "core/LabelText.h"
#include "core/Language.h"
#include "engine/ui/Text.h"

namespace peaks::store {

void showTitlePair(engine::Node* picture, engine::ui::Text* label, const std::string& text) {
    const bool drawn = getLanguage() == 0;
    if (picture != nullptr) picture->setVisible(drawn);
    if (label == nullptr) return;
    label->setVisible(!drawn);
    setLabelText(label, text);
}

void setTableText(engine::ui::Text* label, const char* table, int row, int lines) {
    if (label == nullptr) return;
    const std::string text = LangTables::getString(table, row);
    if (lines > 0) setLabelText(label, text, lines);
    else setLabelText(label, text);
}

}  // namespace peaks::store
