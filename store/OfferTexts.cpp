/*
 * Fetches texts by row from a feature table, either to set one on a label or to collect those a
 * screen will need.
 */
#include "store/OfferTexts.h"

#include "core/LabelText.h"
#include "core/Language.h"
#include "engine/ui/Text.h"

namespace peaks::store {

void setTableText(engine::ui::Text* label, const char* table, int row, int lines) {
    if (label == nullptr) return;
    const std::string text = LangTables::getString(table, row);
    // Only a positive count asks for line breaking; zero or less takes the plain call.
    if (lines > 0) setLabelText(label, text, lines);
    else setLabelText(label, text);
}

// Appends to the list and leaves entries from other screens in place.
void addTableTexts(std::vector<ui::ScreenText>& texts, PoolSlot layout, const char* table, std::initializer_list<int> rows) {
    // Counts ("x8", "0/2", "+60%"), prices ("$4.99") and clocks ("01:02:03").
    texts.push_back({layout, {}, "0123456789,.$:/+%xX"});
    for (int row : rows) texts.push_back({layout, {}, LangTables::getString(table, row)});
}

}  // namespace peaks::store
