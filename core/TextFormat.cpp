/*
 * Turns text into lists and seconds into clock strings, without touching any shared state.
 */
#include "core/TextFormat.h"

#include <cstdio>

namespace peaks {

std::vector<std::string> splitString(std::string text, std::string separators, bool skipEmpty) {
    std::vector<std::string> out;
    if (separators.empty()) {
        if (!(skipEmpty && text.empty())) out.push_back(text);
        return out;
    }
    const char sep = separators[0];
    // Every separator is rewritten to the first one, so the loop below looks for a single
    // character: "a,b*" cut at "*," becomes "a*b*" and gives "a", "b" and an empty last piece.
    for (char& c : text)
        if (separators.find(c) != std::string::npos) c = sep;
    size_t start = 0;
    while (true) {
        size_t pos = text.find(sep, start);
        std::string piece = text.substr(start, pos == std::string::npos ? std::string::npos : pos - start);
        if (!(skipEmpty && piece.empty())) out.push_back(std::move(piece));
        if (pos == std::string::npos) break;
        start = pos + 1;
    }
    return out;
}

std::string formatCountdown(int secs) {
    int s = secs % 86400;
    char buf[48];
    // 90061 seconds leave 3661 after the whole day and print "01:01:01"; 3599 prints "59:59".
    if (s < 3600)
        std::snprintf(buf, sizeof buf, "%02d:%02d", secs % 3600 / 60, secs % 60);
    else
        std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", s / 3600, secs % 3600 / 60, secs % 60);
    return buf;
}

std::string formatDaysTime(int secs) {
    int s = secs % 86400;
    char buf[64];
    // The day count is not padded: 90061 gives "1d 01:01:01".
    if (secs >= 86400)
        std::snprintf(buf, sizeof buf, "%dd %02d:%02d:%02d", secs / 86400, s / 3600, secs % 3600 / 60,
                      secs % 60);
    else
        std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", s / 3600, secs % 3600 / 60, secs % 60);
    return buf;
}

}  // namespace peaks
