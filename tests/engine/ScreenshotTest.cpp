#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <cstdlib>
#include <string>

#include "engine/storage/UserDefault.h"
#include "support/TempDir.h"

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

SDL_Surface* loadRgba(const std::string& png) {
    SDL_Surface* loaded = IMG_Load(png.c_str());
    if (!loaded) return nullptr;
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    return s;
}

// Past level 1 start-up opens the home scene: the villa's first room, wall above and floor below,
// with the level card in the middle.
TEST(Screenshot, ProgramWritesThePictureOfTheHomeScene) {
    struct Case {
        const char* extra;
        int width;
    };
    for (const Case& c : {Case{"", 1280}, Case{" --wide", 1440}}) {
        SCOPED_TRACE(c.width);
        TempDir dir;
        std::string png = dir.file("shot.png");
        // A saved level above 1 (not --level, which starts in the level itself).
        engine::UserDefault::setDataDirectory(dir.path());
        engine::UserDefault::getInstance()->setIntegerForKey("card_level", 37);
        engine::UserDefault::destroyInstance();
        ASSERT_EQ(run("--screenshot " + png + " --frames 3 --data-dir " + dir.path() + c.extra), 0);
        SDL_Surface* s = loadRgba(png);
        ASSERT_NE(s, nullptr) << IMG_GetError();
        EXPECT_EQ(s->w, c.width);
        EXPECT_EQ(s->h, 720);
        // A light wall at the top, the wooden floor at the bottom right.
        const Pixel wall = pixelAt(s, 300, 5), floor = pixelAt(s, c.width - 10, 710);
        EXPECT_GT(wall.r, 200);
        EXPECT_GT(wall.g, 170);
        EXPECT_GT(floor.r, floor.g + 20);
        EXPECT_GT(floor.g, floor.b + 20);
        // The play button sits in the right panel, which wide screens move 160 right.
        const int cardX = c.width == 1440 ? 800 : 640;
        int light = 0;
        for (int y = 510; y < 630; ++y)
            for (int x = cardX - 50; x < cardX + 50; ++x) {
                Pixel p = pixelAt(s, x, y);
                if (p.r > 200 && p.g > 200 && p.b > 200) ++light;
            }
        EXPECT_GT(light, 5000);
        // No picture is missing: a missing one is drawn as a magenta stand-in.
        int standIn = 0;
        for (int y = 0; y < 720; ++y)
            for (int x = 0; x < c.width; ++x) {
                Pixel p = pixelAt(s, x, y);
                standIn += p.r > 180 && p.g < 110 && p.b > 180;
            }
        EXPECT_EQ(standIn, 0);
        SDL_FreeSurface(s);
    }
}

TEST(Screenshot, HeadlessRunsWithoutAWindowAndBadOptionsFail) {
    TempDir dir;
    EXPECT_EQ(run("--headless --frames 5 --data-dir " + dir.path()), 0);
    EXPECT_NE(run("--frames many"), 0);
    EXPECT_NE(run("--no-such-option"), 0);
}

}  // namespace
