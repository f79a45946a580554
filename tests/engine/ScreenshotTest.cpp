#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "TempDir.h"

namespace {

struct Pixel {
    int r, g, b;
};

Pixel pixelAt(SDL_Surface* s, int x, int y) {
    const auto* p = static_cast<const uint8_t*>(s->pixels) + y * s->pitch + x * 4;
    return {p[0], p[1], p[2]};
}

int run(const std::string& args) {
    std::string cmd = "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy " + std::string(PEAKS_BINARY_DIR) + "/peaks " + args + " >/dev/null 2>&1";
    return std::system(cmd.c_str());
}

TEST(Screenshot, ProgramWritesThePictureOfTheSampleScene) {
    TempDir dir;
    std::string png = dir.file("shot.png");
    ASSERT_EQ(run("--screenshot " + png + " --frames 3 --data-dir " + dir.path()), 0);
    SDL_Surface* loaded = IMG_Load(png.c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->w, 1280);
    EXPECT_EQ(s->h, 720);
    // The coloured layer in the corners.
    for (auto [x, y] : {std::pair{5, 5}, std::pair{1270, 710}}) {
        Pixel p = pixelAt(s, x, y);
        EXPECT_EQ(p.r, 30);
        EXPECT_EQ(p.g, 110);
        EXPECT_EQ(p.b, 60);
    }
    // The card face in the middle: light, and not the magenta of a placeholder.
    Pixel c = pixelAt(s, 640, 360);
    EXPECT_GT(c.g, 180);
    EXPECT_GT(c.r, 180);
    SDL_FreeSurface(s);
}

TEST(Screenshot, HeadlessRunsWithoutAWindowAndBadOptionsFail) {
    TempDir dir;
    EXPECT_EQ(run("--headless --frames 5 --data-dir " + dir.path()), 0);
    EXPECT_NE(run("--frames many"), 0);
    EXPECT_NE(run("--no-such-option"), 0);
}

}  // namespace
