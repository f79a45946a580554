/*
 * Tries the PNG layout, then the JPEG one, on raw bytes, checking offsets against the buffer
 * length before reading. Both parsers hand their sides to one range check that writes the outputs
 * only on success, so a failed call leaves them untouched.
 */
#include "engine/render/ImageSize.h"

#include <cstdint>
#include <cstring>

namespace engine {

namespace {

constexpr uint32_t kLargestSide = 16384;

uint32_t bigEndian(const unsigned char* p, int bytes) {
    uint32_t v = 0;
    for (int i = 0; i < bytes; ++i) v = (v << 8) | p[i];
    return v;
}

// Sides are compared while unsigned, so a PNG side above the int range is refused before the cast
// could change it.
bool accept(uint32_t w, uint32_t h, int& width, int& height) {
    if (w == 0 || h == 0 || w > kLargestSide || h > kLargestSide) return false;
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

bool pngSize(const unsigned char* d, size_t n, int& width, int& height) {
    static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // 24 bytes cover the signature (8), chunk length (4), chunk type (4), width (4) and height
    // (4).
    if (n < 24 || std::memcmp(d, kSignature, 8) != 0 || std::memcmp(d + 12, "IHDR", 4) != 0) return false;
    return accept(bigEndian(d + 16, 4), bigEndian(d + 20, 4), width, height);
}

bool isFrameStart(unsigned char marker) {
    // Every start-of-frame marker but the ones that are not frames (DHT, JPG, DAC).
    return marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
}

bool jpegSize(const unsigned char* d, size_t n, int& width, int& height) {
    if (n < 4 || d[0] != 0xff || d[1] != 0xd8) return false;
    size_t at = 2;
    while (at + 4 <= n) {
        if (d[at] != 0xff) return false;
        const unsigned char marker = d[at + 1];
        if (marker == 0xff) {  // fill byte
            ++at;
            continue;
        }
        if (marker == 0x01 || (marker >= 0xd0 && marker <= 0xd7)) {  // no length follows
            at += 2;
            continue;
        }
        if (marker == 0xd9 || marker == 0xda) return false;  // image data before any frame
        const size_t length = bigEndian(d + at + 2, 2);
        if (length < 2) return false;
        if (isFrameStart(marker)) {
            // A frame needs 9 bytes from its marker: marker 2, length 2, precision 1, height 2,
            // width 2. Height comes first, so width is read at offset 7.
            if (length < 7 || at + 9 > n) return false;
            return accept(bigEndian(d + at + 7, 2), bigEndian(d + at + 5, 2), width, height);
        }
        // The length counts its own two bytes but not the marker, so a length of 16 moves on by
        // 18.
        at += 2 + length;
    }
    return false;
}

}  // namespace

bool readImageSize(const unsigned char* data, size_t size, int& width, int& height) {
    if (!data) return false;
    return pngSize(data, size, width, height) || jpegSize(data, size, width, height);
}

}  // namespace engine
