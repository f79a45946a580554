#pragma once
#include <initializer_list>
#include <string>
#include <vector>

#include "core/ui/TextWarmUp.h"

namespace engine {
class Node;
}
namespace engine::ui {
class Text;
}

namespace peaks::store {

// The feature tables of the calendar offers.
inline constexpr const char* kTreasureWheelTable = "loudspeaker_treasure_wheel.csv";
inline constexpr const char* kSalesTextTable = "loudspeaker_sales.csv";
inline constexpr const char* kExpressTextTable = "loudspeaker_treasure_express.csv";

// The label's text from a row of a feature table, broken into that many lines (0: as it is).
void setTableText(engine::ui::Text* label, const char* table, int row, int lines = 0);

// What an offer screen built from `layout` shows, for its icon's warm-up: the rows of its feature
// table and the characters of its counts and prices, in every size of the layout's labels.
void addTableTexts(std::vector<ui::ScreenText>& texts, PoolSlot layout, const char* table, std::initializer_list<int> rows);

}  // namespace peaks::store
