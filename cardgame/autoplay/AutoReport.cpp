/*
 * Groups auto-play results by level band and formats one line of figures for each band that
 * occurs.
 */
#include "cardgame/autoplay/AutoReport.h"

#include <cstdio>
#include <map>

namespace peaks::cardgame::autoreport {

// The upper limits are exclusive: 99 is in band 0, 100 in band 1 and 1000 in band 2.
int bandOf(int level) { return level < 100 ? 0 : (level < 1000 ? 1 : 2); }

std::vector<std::string> bandLines(const std::vector<AutoPlayResult>& results, int maxTries) {
    struct Band {
        int first = 0, last = 0, played = 0, firstTry = 0, won = 0, triesToWin = 0, stuck = 0;
    };
    std::map<int, Band> bands;
    for (const AutoPlayResult& r : results) {
        auto [it, fresh] = bands.try_emplace(bandOf(r.level));
        Band& b = it->second;
        // First and last follow the order of the results, so they give the lowest and highest
        // level when results ascend.
        if (fresh) b.first = r.level;
        b.last = r.level;
        b.played += 1;
        if (r.end == AutoPlayResult::End::Won) {
            b.won += 1;
            // Only wins add tries: wins on tries 1 and 3 give a mean of 4 / 2 = 2.00.
            b.triesToWin += r.tries;
            if (r.tries == 1) b.firstTry += 1;
        }
        if (r.end == AutoPlayResult::End::Stuck) b.stuck += 1;
    }
    std::vector<std::string> lines;
    for (const auto& [band, b] : bands) {
        char line[200];
        // A band exists only once a result has reached it, so played is at least 1; won can be 0
        // and needs the guard.
        std::snprintf(line, sizeof line,
                      "levels %d-%d: first try won %d of %d (%.1f%%), within %d tries %d, mean tries to win %.2f, stuck %d",
                      b.first, b.last, b.firstTry, b.played, 100.0 * b.firstTry / b.played, maxTries, b.won,
                      b.won > 0 ? static_cast<double>(b.triesToWin) / b.won : 0.0, b.stuck);
        lines.push_back(line);
    }
    return lines;
}

}  // namespace peaks::cardgame::autoreport
