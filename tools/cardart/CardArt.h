#pragma once
#include <vector>

#include "Sheet.h"
#include "Text.h"

namespace cardart {

// Card size in design pixels; the card layouts centre their overlays at (44.5, 67.5).
constexpr int kCardW = 89;
constexpr int kCardH = 135;

// Every picture the card nodes and card layouts take from the sprite sheet, in a fixed order.
std::vector<Frame> drawCardFrames(const TextPainter& text);

}  // namespace cardart
