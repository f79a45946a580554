#pragma once
#include <cstdint>

#include "engine/base/Types.h"

namespace engine {

// Source-over mixing of runs of RGBA pixels into a row, whole blocks at a time where the
// processor has vector registers; every path gives the bytes `blendPixel` gives one by one.

// One colour over one pixel: straight over an opaque pixel in whole numbers, else in floats.
void blendPixel(uint8_t* d, Color4B s);
// `n` pixels of one colour.
void fillRun(uint8_t* d, int n, Color4B c);
// `n` texels over `n` pixels; with `tinted`, each channel is first scaled by `tint`'s (rounded down).
void blendRun(uint8_t* d, const uint8_t* texels, int n, Color4B tint, bool tinted);

}  // namespace engine
