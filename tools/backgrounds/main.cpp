// Draws the card-table backgrounds as JPEG files.
// Usage: backgrounds <output dir>
// Writes most0.jpg .. most18.jpg, the table of each band of ten levels, and most_group2.jpg, the
// table that players of the second background test group ("a_test_bg" = 2) see on levels 1 to 9.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <string>

#include "Felt.h"

namespace {

bool writeJpeg(const backgrounds::FeltStyle& style, const std::string& path) {
    std::vector<uint8_t> pixels = backgrounds::drawFelt(style);
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), backgrounds::kWidth, backgrounds::kHeight, 24,
                                                        backgrounds::kWidth * 3, SDL_PIXELFORMAT_RGB24);
    if (!s) return false;
    const bool ok = IMG_SaveJPG(s, path.c_str(), 90) == 0;
    SDL_FreeSurface(s);
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output dir>\n", argv[0]);
        return 2;
    }
    const std::string dir = argv[1];
    if (SDL_Init(0) != 0) {
        std::fprintf(stderr, "backgrounds: SDL start failed: %s\n", SDL_GetError());
        return 1;
    }
    IMG_Init(IMG_INIT_JPG);
    int rc = 0;
    for (int i = 0; i < backgrounds::kTableCount && rc == 0; ++i) {
        const std::string path = dir + "/most" + std::to_string(i) + ".jpg";
        if (!writeJpeg(backgrounds::tableStyle(i), path)) {
            std::fprintf(stderr, "backgrounds: cannot write %s: %s\n", path.c_str(), SDL_GetError());
            rc = 1;
        }
    }
    if (rc == 0 && !writeJpeg(backgrounds::secondGroupStyle(), dir + "/most_group2.jpg")) {
        std::fprintf(stderr, "backgrounds: cannot write most_group2.jpg: %s\n", SDL_GetError());
        rc = 1;
    }
    IMG_Quit();
    SDL_Quit();
    return rc;
}
