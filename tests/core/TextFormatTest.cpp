/*
 * Runs tables of inputs through the two time formats and the string splitter, and compares each
 * result with the exact text or pieces expected.
 */
#include <gtest/gtest.h>

#include "core/TextFormat.h"
#include "support/GameNamespaces.h"

namespace {

struct TimeText {
    int secs;
    const char* text;
};

TEST(TextFormat, Countdown) {
    // Hours show from 3600 on, and whole days are dropped: 86400 + 59 reads 00:59, just as 59
    // does.
    const TimeText cases[] = {
        {0, "00:00"},          {59, "00:59"},
        {3599, "59:59"},       {3600, "01:00:00"},
        {86399, "23:59:59"},   {86400 + 3600 + 60 + 1, "01:01:01"},
        {86400 + 59, "00:59"}, {3 * 86400 + 10 * 3600 + 5, "10:00:05"},
    };
    for (const auto& c : cases) EXPECT_EQ(formatCountdown(c.secs), c.text) << c.secs;
}

TEST(TextFormat, DaysTime) {
    // Hours are shown even at 0 here, and the day prefix comes in at 86400.
    const TimeText cases[] = {
        {0, "00:00:00"},
        {59, "00:00:59"},
        {86399, "23:59:59"},
        {86400, "1d 00:00:00"},
        {2 * 86400 + 5 * 3600 + 7 * 60 + 9, "2d 05:07:09"},
        {12 * 86400 + 86399, "12d 23:59:59"},
    };
    for (const auto& c : cases) EXPECT_EQ(formatDaysTime(c.secs), c.text) << c.secs;
}

struct SplitCase {
    const char* text;
    const char* separators;
    bool skipEmpty;
    std::vector<std::string> pieces;
};

TEST(TextFormat, SplitString) {
    // Each character of the separators cuts by itself, so "*, " splits at a star, a comma or a
    // space. Unless empties are skipped, n cuts give n + 1 pieces: "1*2*" has two and ends with an
    // empty third.
    const SplitCase cases[] = {
        {"", "*", false, {""}},
        {"", "*", true, {}},
        {"1*2*", "*", false, {"1", "2", ""}},
        {"1*2*", "*", true, {"1", "2"}},
        {"1**2", "*", true, {"1", "2"}},
        {"1**2", "*", false, {"1", "", "2"}},
        {"*", "*", false, {"", ""}},
        {"12*-3*40", "*", false, {"12", "-3", "40"}},
        {"a,b*c d", "*, ", false, {"a", "b", "c", "d"}},
        {"plain", "*", false, {"plain"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(splitString(c.text, c.separators, c.skipEmpty), c.pieces)
            << '"' << c.text << "\" skip=" << c.skipEmpty;
}

}  // namespace
