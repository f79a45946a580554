/*
 * Arranges finished canvases on one sheet, writes the sheet as a PNG and describes it in a
 * property list. Packing must come first: the image and the list both read the placements it
 * produces. Placements are indexed by the position of a frame in the input vector, so all three
 * steps need the same frames in the same order; sorting is done on separate index lists and leaves
 * the frames untouched.
 */
#include "Sheet.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <sstream>

namespace cardart {

namespace {
constexpr int kGap = 2;

// Powers of two stay as they are (64 gives 64), others go up (65 gives 128), and anything below 2
// gives 1.
int nextPow2(int v) {
    int p = 1;
    while (p < v) p <<= 1;
    return p;
}

// Fills rows from left to right. At width 64, frames 20 wide start at x 2 and 24; a third at 46
// would need 46 + 20 + 2 = 68, so it opens a new shelf. The height is not limited here, the caller
// checks it, and after a false return the layout is only partly filled.
bool tryPack(const std::vector<Frame>& frames, const std::vector<size_t>& order, int width, SheetLayout& out) {
    out.places.assign(frames.size(), Placement{0, 0, 0, 0});
    int x = kGap, y = kGap, shelf = 0;
    for (size_t i : order) {
        int w = frames[i].picture.width(), h = frames[i].picture.height();
        if (w + 2 * kGap > width) return false;
        if (x + w + kGap > width) {
            y += shelf + kGap;
            x = kGap;
            shelf = 0;
        }
        out.places[i] = {x, y, w, h};
        x += w + kGap;
        // Tracks the tallest frame of the row, which sets how far the next shelf moves down.
        shelf = std::max(shelf, h);
    }
    out.width = width;
    out.height = nextPow2(y + shelf + kGap);
    return true;
}
}  // namespace

bool packFrames(const std::vector<Frame>& frames, int maxSide, SheetLayout& out) {
    std::vector<size_t> order(frames.size());
    std::iota(order.begin(), order.end(), 0);
    // Equal heights are ordered by name, so frames with distinct names pack the same way whatever
    // their input order.
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        const auto &pa = frames[a].picture, &pb = frames[b].picture;
        if (pa.height() != pb.height()) return pa.height() > pb.height();
        return frames[a].name < frames[b].name;
    });
    // The narrowest square-ish sheet that holds everything.
    for (int width = 64; width <= maxSide; width <<= 1) {
        if (tryPack(frames, order, width, out) && out.height <= width) return true;
    }
    // Tries maxSide itself, which the loop does not reach when it is below 64.
    return tryPack(frames, order, maxSide, out) && out.height <= maxSide;
}

bool writeSheetPng(const std::vector<Frame>& frames, const SheetLayout& layout, const std::string& path) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, layout.width, layout.height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return false;
    // Clears the gaps and unused areas to transparent.
    SDL_memset(s->pixels, 0, static_cast<size_t>(s->pitch) * s->h);
    auto* bytes = static_cast<Uint8*>(s->pixels);
    for (size_t i = 0; i < frames.size(); ++i) {
        const Canvas& c = frames[i].picture;
        const Placement& p = layout.places[i];
        const auto& px = c.pixels();
        for (int y = 0; y < c.height(); ++y)
            for (int x = 0; x < c.width(); ++x) {
                const float* q = &px[(static_cast<size_t>(y) * c.width() + x) * 4];
                // Rows are stepped by pitch, as SDL may pad them beyond width * 4 bytes.
                Uint8* d = bytes + (p.y + y) * s->pitch + (p.x + x) * 4;
                float a = q[3];
                // The sheet stores straight alpha, as image files do.
                for (int k = 0; k < 3; ++k) {
                    // Undoes the premultiplication, with zero alpha kept away from the division.
                    // Half-covered white is stored as 0.5 with alpha 0.5 and is written as 255
                    // with alpha 128.
                    float v = a > 0.0f ? q[k] / a : 0.0f;
                    d[k] = static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
                }
                d[3] = static_cast<Uint8>(std::lround(std::clamp(a, 0.0f, 1.0f) * 255.0f));
            }
    }
    bool ok = IMG_SavePNG(s, path.c_str()) == 0;
    // Freed whether or not saving worked, hence the result is kept in ok first.
    SDL_FreeSurface(s);
    return ok;
}

// Entries are listed by name, yet each index still refers to the original frame and its placement.
std::string sheetPlist(const std::vector<Frame>& frames, const SheetLayout& layout, const std::string& textureName) {
    std::vector<size_t> order(frames.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return frames[a].name < frames[b].name; });

    std::ostringstream o;
    o << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      << "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
      << "<plist version=\"1.0\">\n<dict>\n    <key>frames</key>\n    <dict>\n";
    for (size_t i : order) {
        const Placement& p = layout.places[i];
        // Frames are packed untrimmed and unturned, so the offset is zero and the source size
        // equals the packed size.
        o << "        <key>" << frames[i].name << "</key>\n        <dict>\n"
          << "            <key>frame</key>\n            <string>{{" << p.x << "," << p.y << "},{" << p.w << ","
          << p.h << "}}</string>\n"
          << "            <key>offset</key>\n            <string>{0,0}</string>\n"
          << "            <key>rotated</key>\n            <false/>\n"
          << "            <key>sourceColorRect</key>\n            <string>{{0,0},{" << p.w << "," << p.h
          << "}}</string>\n"
          << "            <key>sourceSize</key>\n            <string>{" << p.w << "," << p.h << "}</string>\n"
          << "        </dict>\n";
    }
    o << "    </dict>\n    <key>metadata</key>\n    <dict>\n"
      << "        <key>format</key>\n        <integer>2</integer>\n"
      << "        <key>realTextureFileName</key>\n        <string>" << textureName << "</string>\n"
      << "        <key>size</key>\n        <string>{" << layout.width << "," << layout.height << "}</string>\n"
      << "        <key>textureFileName</key>\n        <string>" << textureName << "</string>\n"
      << "    </dict>\n</dict>\n</plist>\n";
    return o.str();
}

}  // namespace cardart
