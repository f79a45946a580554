#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "support/GameNamespaces.h"
#include "support/ProgramRun.h"
#include "support/TempDir.h"

namespace {

struct Rgb {
    int r, g, b;
};

Rgb pixel(SDL_Surface* s, int x, int y) {
    const Uint8* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4;
    return {p[0], p[1], p[2]};
}

// Both pictures in RGBA byte order, whatever their files hold.
SDL_Surface* loadRgba(const std::string& path) {
    SDL_Surface* raw = IMG_Load(path.c_str());
    if (!raw) return nullptr;
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(raw);
    return s;
}

bool near(const Rgb& a, const Rgb& b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

// Level 5 dealt offscreen: once the deal has landed (about 5.5 s of table time on this level),
// the bottom row and the waste card show their white faces, the rest their blue backs, all on
// the level's felt.
TEST(DealtTableScreenshot, ShowsFacesBacksAndTheLevelsFelt) {
    TempDir dir;
    const std::string png = dir.path() + "/table.png";
    ASSERT_EQ(runProgram("--screenshot " + png + " --frames 420 --level 5 --data-dir " + dir.file("data")).status, 0);
    SDL_Surface* shot = loadRgba(png);
    ASSERT_NE(shot, nullptr) << IMG_GetError();
    ASSERT_EQ(shot->w, 1280);
    ASSERT_EQ(shot->h, 720);

    // The table area: above the stock tray at the bottom of the screen.
    int white = 0, blue = 0;
    for (int y = 0; y < 540; ++y) {
        for (int x = 0; x < shot->w; ++x) {
            const Rgb c = pixel(shot, x, y);
            white += c.r >= 245 && c.g >= 245 && c.b >= 245;
            blue += c.b > c.r + 80 && c.b > c.g + 40;
        }
    }
    EXPECT_GT(white, 50000) << "face-up cards";
    EXPECT_GT(blue, 20000) << "card backs";

    // The corner is the felt of level 5's table picture (band 0, or the second test group's), drawn
    // unscaled and centred: screen (0, 0) is picture (38, 24).
    const Rgb corner = pixel(shot, 0, 0);
    bool matches = false;
    for (const char* file : {"most0.jpg", "most_group2.jpg"}) {
        SDL_Surface* felt = loadRgba(std::string(PEAKS_ASSET_DIR) + "/add_in/" + file);
        ASSERT_NE(felt, nullptr) << file;
        matches = matches || near(corner, pixel(felt, 38, 24), 4);
        SDL_FreeSurface(felt);
    }
    EXPECT_TRUE(matches) << corner.r << "," << corner.g << "," << corner.b;
    SDL_FreeSurface(shot);
}

// Without --frames the picture is taken once the deal has landed: with the same seed it is the
// picture of a table left to settle for 7 s. Both start from one store made by a first launch,
// since a first launch picks the felt test group by the minute it runs in.
TEST(DealtTableScreenshot, WaitsUntilTheDealtTableIsIdle) {
    TempDir dir;
    ASSERT_EQ(runProgram("--headless --frames 1 --data-dir " + dir.file("launched")).status, 0);
    auto shoot = [&dir](const std::string& name, const std::string& frames) {
        const std::string png = dir.file(name + ".png"), store = dir.file(name);
        std::filesystem::copy(dir.file("launched"), store, std::filesystem::copy_options::recursive);
        const ProgramRun run = runProgram("--screenshot " + png + frames + " --level 5 --seed 3 --data-dir " + store);
        EXPECT_EQ(run.status, 0) << run.err;
        return loadRgba(png);
    };
    SDL_Surface* idle = shoot("idle", "");
    SDL_Surface* settled = shoot("settled", " --frames 420");
    ASSERT_NE(idle, nullptr) << IMG_GetError();
    ASSERT_NE(settled, nullptr) << IMG_GetError();
    ASSERT_EQ(idle->h * idle->pitch, settled->h * settled->pitch);
    // Where they differ, to tell which part of the table moved on.
    int left = idle->w, top = idle->h, right = -1, bottom = -1;
    for (int y = 0; y < idle->h; ++y)
        for (int x = 0; x < idle->w; ++x)
            if (std::memcmp(static_cast<const Uint8*>(idle->pixels) + y * idle->pitch + x * 4,
                            static_cast<const Uint8*>(settled->pixels) + y * settled->pitch + x * 4, 4) != 0) {
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
    EXPECT_LT(right, 0) << "pixels differ in x " << left << "-" << right << ", y " << top << "-" << bottom;
    SDL_FreeSurface(idle);
    SDL_FreeSurface(settled);
}

}  // namespace
