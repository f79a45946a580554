#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <cmath>
#include <string>
#include <vector>

#include "support/GameNamespaces.h"

namespace {

struct Look {
    double r = 0, g = 0, b = 0;  // mean colour
    double spread = 0;           // mean distance of a pixel from its right-hand neighbour: the pattern
};

// Null when the picture is missing; otherwise its size and its look.
bool measure(const std::string& name, int& w, int& h, Look& look) {
    SDL_Surface* raw = IMG_Load((std::string(PEAKS_ASSET_DIR) + "/add_in/" + name).c_str());
    if (!raw) return false;
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(raw);
    w = s->w;
    h = s->h;
    double n = 0;
    for (int y = 0; y < s->h; y += 3) {
        const Uint8* row = static_cast<const Uint8*>(s->pixels) + y * s->pitch;
        for (int x = 0; x + 1 < s->w; x += 3) {
            const Uint8* p = row + x * 4;
            look.r += p[0];
            look.g += p[1];
            look.b += p[2];
            look.spread += std::abs(p[0] - p[4]) + std::abs(p[1] - p[5]) + std::abs(p[2] - p[6]);
            n += 1;
        }
    }
    look.r /= n;
    look.g /= n;
    look.b /= n;
    look.spread /= n;
    SDL_FreeSurface(s);
    return true;
}

double distance(const Look& a, const Look& b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

// Every band of ten levels gets a felt table of the drawn size; green or blue ones, no two
// neighbouring bands alike, and the second test group's table stands apart from all of them.
TEST(Backgrounds, NineteenFeltTablesAndTheSecondGroupsTable) {
    std::vector<Look> looks;
    for (int i = 0; i < 19; ++i) {
        int w = 0, h = 0;
        Look look;
        ASSERT_TRUE(measure("most" + std::to_string(i) + ".jpg", w, h, look)) << i;
        EXPECT_EQ(w, 1356);
        EXPECT_EQ(h, 768);
        EXPECT_GT(std::max(look.g, look.b), look.r + 20) << "felt green or blue: " << i;
        EXPECT_GT(look.spread, 1.0) << "a pattern and grain: " << i;
        looks.push_back(look);
    }
    for (int i = 0; i < 19; ++i) EXPECT_GT(distance(looks[i], looks[(i + 1) % 19]), 12.0) << i;

    int w = 0, h = 0;
    Look second;
    ASSERT_TRUE(measure("most_group2.jpg", w, h, second));
    EXPECT_EQ(w, 1356);
    EXPECT_EQ(h, 768);
    for (int i = 0; i < 19; ++i) EXPECT_GT(distance(second, looks[i]), 40.0) << i;
}

}  // namespace
