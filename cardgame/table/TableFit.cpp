#include "cardgame/table/TableFit.h"

#include <algorithm>
#include <cmath>

namespace peaks::cardgame::tablefit {

namespace {

constexpr float kCardW = 89.0f;
constexpr float kCardH = 135.0f;
// A hair between neighbours, so their rims do not touch either.
constexpr float kGap = 2.0f;

bool covers(const CardData& on, const CardData& under) {
    return std::find(under.coverIds.begin(), under.coverIds.end(), on.id) != under.coverIds.end();
}

}  // namespace

float spreadFor(const std::vector<std::vector<CardData>>& desks) {
    float spread = 1.0f;
    for (const auto& desk : desks) {
        for (size_t a = 0; a < desk.size(); ++a) {
            for (size_t b = a + 1; b < desk.size(); ++b) {
                const CardData& p = desk[a];
                const CardData& q = desk[b];
                const float dx = std::fabs(p.x - q.x), dy = std::fabs(p.y - q.y);
                // Cards far apart, or one lying on the other (its cover is meant), are fine.
                if (dx < 1.0f || dx >= kCardW || dy >= kCardH || covers(p, q) || covers(q, p)) continue;
                spread = std::max(spread, (kCardW + kGap) / dx);
            }
        }
    }
    return spread;
}

float scaleFor(const std::vector<std::vector<CardData>>& desks, float spread, float base, float halfWidth) {
    float widest = 0.0f;
    for (const auto& desk : desks)
        for (const CardData& d : desk) widest = std::max(widest, std::fabs(d.x) * spread + kCardW / 2.0f);
    if (widest <= 0.0f || widest * base <= halfWidth) return base;
    return std::max(halfWidth / widest, 0.5f * base);
}

}  // namespace peaks::cardgame::tablefit
