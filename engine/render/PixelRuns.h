#pragma once
#include <cstdint>

#include "engine/base/Types.h"

namespace engine {

// Source-over mixing of runs of RGBA pixels into a row, whole blocks at a time where the
// processor has vector registers; every path gives the bytes `blendPixel` gives one by one.

// One colour over one pixel: straight over an opaque pixel in whole numbers, else in floats.
void blendPixel(uint8_t* d, Color4B s);
// `n` pixels set to one colour, whatever its alpha.
void fillWords(uint8_t* d, int n, Color4B c);
// `n` pixels of one colour mixed over; `opaqueUnder` says every pixel under is opaque, so none is
// looked at for it.
void fillRun(uint8_t* d, int n, Color4B c, bool opaqueUnder);
// `n` texels over `n` pixels; with `tinted`, each channel is first scaled by `tint`'s (rounded down).
void blendRun(uint8_t* d, const uint8_t* texels, int n, Color4B tint, bool tinted, bool opaqueUnder);

// The same for texels of one picture row at columns u >> 16, u stepping by `step` (16.16 fixed
// point), every column inside the row.
void blendStepped(uint8_t* d, const uint8_t* texRow, int64_t u, int64_t step, int n, Color4B tint, bool tinted,
                  bool opaqueUnder);
// The same for texels at (u0 + du * k, v0 + dv * k) for the k-th pixel, rounded down and held to
// the picture's `w` x `h` texels, `pitch` bytes a row.
void blendSampled(uint8_t* d, const uint8_t* texels, int pitch, int w, int h, float u0, float v0, float du,
                  float dv, int n, Color4B tint, bool tinted, bool opaqueUnder);

}  // namespace engine
