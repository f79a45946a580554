#pragma once
#include <string>
#include <vector>

namespace levelgen {

// Card size and the area card centres may take, in the card table's coordinates (the table sits at
// the centre of the 1280x720 surface, scaled 1.13). The stock and waste row lies below at y -247,
// the HUD above the top edge, so cards keep clear of both.
constexpr float kCardW = 89.0f;
constexpr float kCardH = 135.0f;
constexpr float kMinX = -470.0f;
constexpr float kMaxX = 470.0f;
constexpr float kMinY = -95.0f;
constexpr float kMaxY = 180.0f;

// A card place; a card of a higher layer lies on the overlapping cards of lower layers.
struct Slot {
    float x = 0.0f;
    float y = 0.0f;
    int layer = 0;
};

struct Layout {
    std::string family;
    // Sorted bottom layer first, then left to right: the deal order.
    std::vector<Slot> slots;
    // For each slot, the slots lying on it.
    std::vector<std::vector<int>> coveredBy;
    int freeCount = 0;
    double coveredFraction = 0.0;
};

// Every layout the generator chooses from, fitted to the table area, 20 to 60 cards each.
std::vector<Layout> buildCatalog();

}  // namespace levelgen
