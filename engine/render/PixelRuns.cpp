/*
 * Blends runs of straight-alpha pixels, four at a time under SSE2, with a one-pixel loop for the
 * remainder. The texel functions differ mainly in how they fetch their source; they then share the
 * tinting and blending helpers, which take shortcuts for opaque and clear texels. Whole-number
 * mixing is used only over opaque pixels, and a group with a translucent pixel under it falls back
 * to single pixels. Vector and scalar arithmetic must round alike, or a pixel's colour would
 * depend on its position in the run.
 */
#include "engine/render/PixelRuns.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/base/FloatCast.h"
#include "engine/render/PixelMath.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {

void blendPixel(uint8_t* d, Color4B s) {
    if (s.a == 255) {
        d[0] = s.r, d[1] = s.g, d[2] = s.b, d[3] = 255;
        return;
    }
    // With s 200, a 128 and d 100 the sum is 25600 + 12700 + 127 = 38427, which gives 150. Alpha
    // is already 255 and is not written.
    if (d[3] == 255) {
        // Over an opaque pixel, as most of a screen is: the same mix in whole numbers.
        d[0] = mixOverOpaque(s.r, d[0], s.a);
        d[1] = mixOverOpaque(s.g, d[1], s.a);
        d[2] = mixOverOpaque(s.b, d[2], s.a);
        return;
    }
    float sa = s.a / 255.0f, da = d[3] / 255.0f;
    float oa = sa + da * (1 - sa);
    // Both alphas are zero here, and the mix below would divide by zero.
    if (oa <= 0) {
        d[0] = d[1] = d[2] = d[3] = 0;
        return;
    }
    // Each colour is weighted by its alpha's share of the result, so over a clear pixel (da 0) the
    // source colour comes out unchanged.
    auto mix = [&](uint8_t sc, uint8_t dc) {
        return static_cast<uint8_t>(std::lround((sc * sa + dc * da * (1 - sa)) / oa));
    };
    d[0] = mix(s.r, d[0]);
    d[1] = mix(s.g, d[1]);
    d[2] = mix(s.b, d[2]);
    d[3] = static_cast<uint8_t>(std::lround(oa * 255));
}

namespace {

// Integer division rounds down, as tintLanes does: 200 under a tint of 128 gives 25600 / 255 =
// 100.
Color4B scaledBy(const uint8_t* q, Color4B t) {
    return Color4B(static_cast<uint8_t>(q[0] * t.r / 255), static_cast<uint8_t>(q[1] * t.g / 255),
                   static_cast<uint8_t>(q[2] * t.b / 255), static_cast<uint8_t>(q[3] * t.a / 255));
}

// A clear texel is skipped, not blended, because blendPixel would zero the colour bytes of a fully
// clear destination. The copy relies on Color4B being four bytes in r, g, b, a order.
void texelOver(uint8_t* d, Color4B c) {
    if (c.a == 255) std::memcpy(d, &c, 4);
    else if (c.a) blendPixel(d, c);
}

#if defined(__SSE2__)
// Four pixels at a time, two to a register half of 16-bit lanes.
__m128i alphaLanes() { return _mm_set1_epi32(static_cast<int>(0xff000000u)); }

// The high product already drops 16 bits, so 7 more make the 23 of div255. The factor exceeds a
// signed short, but the unsigned multiply reads the same bits as 32897.
__m128i div255Lanes(__m128i x) { return _mm_srli_epi16(_mm_mulhi_epu16(x, _mm_set1_epi16(static_cast<short>(32897))), 7); }

bool allOpaque(__m128i px) {
    const __m128i alpha = alphaLanes();
    // The mask has one bit per byte, so 0xffff means that all four pixels compared equal.
    return _mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(px, alpha), alpha)) == 0xffff;
}

// Each channel times the tint's, over 255 rounded down.
__m128i tintLanes(__m128i px, __m128i tint16) {
    // Widening to 16 bits leaves room for the largest product, 255 * 255 = 65025, so the low
    // product loses nothing.
    const __m128i zero = _mm_setzero_si128();
    const __m128i lo = div255Lanes(_mm_mullo_epi16(_mm_unpacklo_epi8(px, zero), tint16));
    const __m128i hi = div255Lanes(_mm_mullo_epi16(_mm_unpackhi_epi8(px, zero), tint16));
    return _mm_packus_epi16(lo, hi);
}

// Half a register of texels over opaque pixels: s * a + d * (255 - a) + 127, over 255.
__m128i mixHalf(__m128i s16, __m128i d16) {
    // Copies lane 3, the alpha, over all four lanes of each pixel. The sum below peaks at 65025 +
    // 127 = 65152, which still fits an unsigned lane.
    __m128i a16 = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s16, 0xff), 0xff);
    __m128i rest = _mm_sub_epi16(_mm_set1_epi16(255), a16);
    __m128i x = _mm_add_epi16(_mm_add_epi16(_mm_mullo_epi16(s16, a16), _mm_mullo_epi16(d16, rest)), _mm_set1_epi16(127));
    return div255Lanes(x);
}

// Over pixels some of which are not opaque: one by one.
[[gnu::noinline]] void fourOverAnyPixels(uint8_t* d, __m128i src) {
    // The aligned store below needs a 16-byte boundary.
    alignas(16) uint8_t texels[16];
    _mm_store_si128(reinterpret_cast<__m128i*>(texels), src);
    for (int i = 0; i < 4; ++i)
        texelOver(d + i * 4, Color4B(texels[i * 4], texels[i * 4 + 1], texels[i * 4 + 2], texels[i * 4 + 3]));
}

// Called for every four pixels of a run, so kept inside the run's loop.
[[gnu::always_inline]] inline void fourOver(uint8_t* d, __m128i src, bool opaqueUnder) {
    // An opaque group is stored without reading the destination, and a clear one leaves it
    // untouched. A group of mixed alphas needs no splitting over opaque pixels: alpha 0 gives (255
    // * d + 127) / 255 = d, and alpha 255 gives s.
    const __m128i kAlpha = alphaLanes();
    const __m128i sa = _mm_and_si128(src, kAlpha);
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(sa, kAlpha)) == 0xffff) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d), src);
        return;
    }
    const __m128i zero = _mm_setzero_si128();
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(sa, zero)) == 0xffff) return;
    const __m128i dst = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d));
    if (!opaqueUnder && !allOpaque(dst)) {
        fourOverAnyPixels(d, src);
        return;
    }
    const __m128i lo = mixHalf(_mm_unpacklo_epi8(src, zero), _mm_unpacklo_epi8(dst, zero));
    const __m128i hi = mixHalf(_mm_unpackhi_epi8(src, zero), _mm_unpackhi_epi8(dst, zero));
    // The pixels under were opaque and stay so.
    _mm_storeu_si128(reinterpret_cast<__m128i*>(d), _mm_or_si128(_mm_packus_epi16(lo, hi), kAlpha));
}
#endif

}  // namespace

void fillWords(uint8_t* d, int n, Color4B c) {
    int i = 0;
#if defined(__SSE2__)
    // The colour's bytes are copied into one word and repeated in four lanes. For n = 10 the
    // vector loop writes 8 pixels and the last loop the other 2.
    uint32_t word;
    std::memcpy(&word, &c, 4);
    const __m128i four = _mm_set1_epi32(static_cast<int>(word));
    for (; i + 4 <= n; i += 4) _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i * 4), four);
#endif
    for (; i < n; ++i) std::memcpy(d + i * 4, &c, 4);
}

void fillRun(uint8_t* d, int n, Color4B c, bool opaqueUnder) {
    if (c.a == 0 || n <= 0) return;
    if (c.a == 255) {
        fillWords(d, n, c);
        return;
    }
    int i = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    // s * a + 127 for each channel; the alpha lane is set after.
    const __m128i add16 = _mm_setr_epi16(c.r * c.a + 127, c.g * c.a + 127, c.b * c.a + 127, 0, c.r * c.a + 127,
                                         c.g * c.a + 127, c.b * c.a + 127, 0);
    // Values in add16 above 32767 wrap as signed shorts but keep their bits, and the full sum is
    // at most 65152. With c.r 200 and alpha 128 the constant is 25727; a destination of 100 adds
    // 12700, and 38427 gives 150, the same as blendPixel.
    const __m128i rest = _mm_set1_epi16(static_cast<short>(255 - c.a));
    for (; i + 4 <= n; i += 4) {
        uint8_t* p = d + i * 4;
        const __m128i dst = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        // The destination's alpha is inspected only when the caller has not promised opacity; one
        // translucent pixel sends the whole group to blendPixel.
        if (!opaqueUnder && !allOpaque(dst)) {
            for (int k = 0; k < 4; ++k) blendPixel(p + k * 4, c);
            continue;
        }
        const __m128i lo = div255Lanes(_mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(dst, zero), rest), add16));
        const __m128i hi = div255Lanes(_mm_add_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(dst, zero), rest), add16));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(p), _mm_or_si128(_mm_packus_epi16(lo, hi), alphaLanes()));
    }
#endif
    for (; i < n; ++i) blendPixel(d + i * 4, c);
}

void blendRun(uint8_t* d, const uint8_t* texels, int n, Color4B tint, bool tinted, bool opaqueUnder) {
    int i = 0;
#if defined(__SSE2__)
    // The tint appears twice because each register half is widened to two pixels of four lanes.
    const __m128i tint16 = _mm_setr_epi16(tint.r, tint.g, tint.b, tint.a, tint.r, tint.g, tint.b, tint.a);
    for (; i + 4 <= n; i += 4) {
        __m128i src = _mm_loadu_si128(reinterpret_cast<const __m128i*>(texels + i * 4));
        if (tinted) src = tintLanes(src, tint16);
        fourOver(d + i * 4, src, opaqueUnder);
    }
#endif
    for (; i < n; ++i) {
        const uint8_t* q = texels + i * 4;
        texelOver(d + i * 4, tinted ? scaledBy(q, tint) : Color4B(q[0], q[1], q[2], q[3]));
    }
}

namespace {
// What a texel's place comes to, as each path rounds it: down, then held inside [0, last].
int heldTexel(float place, int last) { return clampToInt(std::floor(place), 0, last); }

// Copying the bytes puts no alignment demand on the texel pointer.
uint32_t texelWord(const uint8_t* q) {
    uint32_t w;
    std::memcpy(&w, q, 4);
    return w;
}
}  // namespace

// Nothing is clamped, so the caller must keep u >> 16 inside the row for all n pixels. From u 0
// with a step of 32768 (half a texel) the columns run 0, 0, 1, 1; a negative step walks the row
// backwards.
void blendStepped(uint8_t* d, const uint8_t* texRow, int64_t u, int64_t step, int n, Color4B tint, bool tinted,
                  bool opaqueUnder) {
    int i = 0;
#if defined(__SSE2__)
    const __m128i tint16 = _mm_setr_epi16(tint.r, tint.g, tint.b, tint.a, tint.r, tint.g, tint.b, tint.a);
    for (; i + 4 <= n; i += 4, u += 4 * step) {
        // The lanes use u to u + 3 * step, the same places four turns of the scalar loop would
        // reach.
        __m128i src = _mm_setr_epi32(static_cast<int>(texelWord(texRow + (u >> 16) * 4)),
                                     static_cast<int>(texelWord(texRow + ((u + step) >> 16) * 4)),
                                     static_cast<int>(texelWord(texRow + ((u + 2 * step) >> 16) * 4)),
                                     static_cast<int>(texelWord(texRow + ((u + 3 * step) >> 16) * 4)));
        if (tinted) src = tintLanes(src, tint16);
        fourOver(d + i * 4, src, opaqueUnder);
    }
#endif
    for (; i < n; ++i, u += step) {
        const uint8_t* q = texRow + (u >> 16) * 4;
        texelOver(d + i * 4, tinted ? scaledBy(q, tint) : Color4B(q[0], q[1], q[2], q[3]));
    }
}

void blendSampled(uint8_t* d, const uint8_t* texels, int pitch, int w, int h, float u0, float v0, float du,
                  float dv, int n, Color4B tint, bool tinted, bool opaqueUnder) {
    // The row offset is computed in size_t, so a large picture does not overflow int. Both w and h
    // must be at least 1, since the last valid index is one less.
    auto at = [&](int tx, int ty) { return texels + static_cast<size_t>(ty) * pitch + tx * 4; };
    int i = 0;
#if defined(__SSE2__)
    const __m128i tint16 = _mm_setr_epi16(tint.r, tint.g, tint.b, tint.a, tint.r, tint.g, tint.b, tint.a);
    // The same float steps as one pixel's; a place held to [0, last] and cut is one rounded down
    // and held, NaN going to 0 as max gives its second operand for it.
    const __m128 zero = _mm_setzero_ps(), lastU = _mm_set1_ps(static_cast<float>(w - 1)),
                 lastV = _mm_set1_ps(static_cast<float>(h - 1));
    const __m128 u0s = _mm_set1_ps(u0), v0s = _mm_set1_ps(v0), dus = _mm_set1_ps(du), dvs = _mm_set1_ps(dv);
    for (; i + 4 <= n; i += 4) {
        // Each place is multiplied out from the pixel index, not accumulated, so rounding error
        // does not build up along the run and both loops derive it the same way.
        const __m128 k = _mm_setr_ps(static_cast<float>(i), static_cast<float>(i + 1), static_cast<float>(i + 2),
                                     static_cast<float>(i + 3));
        const __m128 u = _mm_add_ps(u0s, _mm_mul_ps(dus, k)), v = _mm_add_ps(v0s, _mm_mul_ps(dvs, k));
        alignas(16) int32_t tx[4], ty[4];
        // Clamping comes first because the conversion cuts toward zero, which equals rounding down
        // only from 0 up; it also keeps huge values inside the int range. With w 4, a place of
        // -0.3 gives 0 and 7.5 gives 3.
        _mm_store_si128(reinterpret_cast<__m128i*>(tx), _mm_cvttps_epi32(_mm_min_ps(_mm_max_ps(u, zero), lastU)));
        _mm_store_si128(reinterpret_cast<__m128i*>(ty), _mm_cvttps_epi32(_mm_min_ps(_mm_max_ps(v, zero), lastV)));
        __m128i src = _mm_setr_epi32(static_cast<int>(texelWord(at(tx[0], ty[0]))), static_cast<int>(texelWord(at(tx[1], ty[1]))),
                                     static_cast<int>(texelWord(at(tx[2], ty[2]))), static_cast<int>(texelWord(at(tx[3], ty[3]))));
        if (tinted) src = tintLanes(src, tint16);
        fourOver(d + i * 4, src, opaqueUnder);
    }
#endif
    for (; i < n; ++i) {
        const float k = static_cast<float>(i);
        const uint8_t* q = at(heldTexel(u0 + du * k, w - 1), heldTexel(v0 + dv * k, h - 1));
        texelOver(d + i * 4, tinted ? scaledBy(q, tint) : Color4B(q[0], q[1], q[2], q[3]));
    }
}

}  // namespace engine
