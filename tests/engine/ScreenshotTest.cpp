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

// Past level 1 start-up opens the home scene: its drawn background (sky above, grass below, over
// the whole width), with the level number in the middle.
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
        for (int x : {5, c.width - 10}) {
            const Pixel sky = pixelAt(s, x, 5), grass = pixelAt(s, x, 710);
            EXPECT_GT(sky.b, sky.r + 60) << x;
            EXPECT_GT(grass.g, grass.r + 30) << x;
            EXPECT_GT(grass.g, grass.b + 30) << x;
        }
        int light = 0;
        for (int y = 310; y < 410; ++y)
            for (int x = c.width / 2 - 80; x < c.width / 2 + 80; ++x) {
                Pixel p = pixelAt(s, x, y);
                if (p.r > 200 && p.g > 200 && p.b > 200) ++light;
            }
        EXPECT_GT(light, 500);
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
