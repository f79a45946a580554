#include "store/OfferTexts.h"

#include "core/LabelText.h"
#include "core/Language.h"
#include "engine/ui/Text.h"

namespace peaks::store {

void setTableText(engine::ui::Text* label, const char* table, int row, int lines) {
    if (label == nullptr) return;
    const std::string text = LangTables::getString(table, row);
    if (lines > 0) setLabelText(label, text, lines);
    else setLabelText(label, text);
}

}  // namespace peaks::store
