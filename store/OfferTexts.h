#pragma once
#include <string>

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

}  // namespace peaks::store
