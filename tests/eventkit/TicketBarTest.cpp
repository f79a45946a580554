/*
 * Checks the arithmetic behind the ticket bar without building any node: the plan of a fill, the
 * marker's place, the counting text and the newest ticket's timed fill. Most of it is static
 * functions of counts and percentages; only NewestTicketFill holds state, moved on by one step a
 * frame.
 */
#include <gtest/gtest.h>

#include "eventkit/TicketBar.h"

namespace {

using peaks::eventkit::TicketBar;

struct BarCase {
    const char* name;
    // Ticket counts around the gain, and how many tickets fill the bar once.
    int before, after, gained, perFill;
    float from, to;
    bool wraps;
    // Seconds spent on each part of a wrapping fill; both are 0 when it does not wrap.
    float toFull, fromEmpty;
};

// The bar the won panels share: fills, wraps through full, and lands exactly on the new share.
TEST(TicketBar, ABankingFillsWrapsAndLandsOnTheNewShare) {
    // From 7 to 12 of 10 the bar runs 30 percent up to full and 20 from empty. The time is shared
    // by distance, 30/50 and 20/50, giving 0.6 and 0.4 s.
    const BarCase cases[] = {
        {"fills", 3, 7, 4, 10, 30, 70, false, 0, 0},
        {"fills to just below full", 0, 9, 9, 10, 0, 90, false, 0, 0},
        {"lands exactly on full: wraps to empty", 6, 10, 4, 10, 60, 0, true, 1, 0},
        {"wraps", 7, 12, 5, 10, 70, 20, true, 0.6f, 0.4f},
        {"a whole fill wraps even onto the same share", 3, 13, 10, 10, 30, 30, true, 0.7f, 0.3f},
        {"twelve to a fill", 6, 15, 9, 12, 50, 25, true, 50.0f / 75.0f, 25.0f / 75.0f},
        {"twelve to a fill, no wrap", 0, 3, 3, 12, 0, 25, false, 0, 0},
        {"five to a fill", 1, 4, 3, 5, 20, 80, false, 0, 0},
    };
    for (const auto& c : cases) {
        const TicketBar::Plan p = TicketBar::plan(c.before, c.after, c.gained, c.perFill);
        EXPECT_FLOAT_EQ(p.from, c.from) << c.name;
        EXPECT_FLOAT_EQ(p.to, c.to) << c.name;
        EXPECT_EQ(p.wraps, c.wraps) << c.name;
        EXPECT_FLOAT_EQ(p.toFull, c.toFull) << c.name;
        EXPECT_FLOAT_EQ(p.fromEmpty, c.fromEmpty) << c.name;
        if (p.wraps) { EXPECT_FLOAT_EQ(p.toFull + p.fromEmpty, TicketBar::kFillSeconds) << c.name; }
    }
}

TEST(TicketBar, TheMarkerRunsOverTheBarsWidth) {
    EXPECT_FLOAT_EQ(TicketBar::markerX(0), 0);
    EXPECT_FLOAT_EQ(TicketBar::markerX(50), 111);
    EXPECT_FLOAT_EQ(TicketBar::markerX(100), 222);
}

TEST(TicketBar, ADamagedCountStandsTheBarAtEmpty) {
    EXPECT_FLOAT_EQ(TicketBar::percentOf(-3, 10), 0);
    EXPECT_FLOAT_EQ(TicketBar::percentOf(5, 0), 0);
    // Only the rest after whole fills counts: 2147483647 leaves 7 of 10, so 70.
    EXPECT_FLOAT_EQ(TicketBar::percentOf(2147483647, 10), 70);
}

TEST(TicketBar, TheTextCountsUpInTwentyStepsOfItsDivisor) {
    // Step 10 of 20 is halfway from 50 to 100 percent, and 75 percent of 12 is 9.
    EXPECT_EQ(TicketBar::stepText(50, 100, 10, 12), "9/12");
    EXPECT_EQ(TicketBar::stepText(50, 100, 20, 12), "12/12");
    EXPECT_EQ(TicketBar::stepText(0, 60, 20, 5), "3/5");
    // Twenty steps of 1/21 s end just before the bar's one-second fill does.
    EXPECT_FLOAT_EQ(TicketBar::kTextStep * TicketBar::kTextSteps, 20.0f / 21.0f);
    EXPECT_FLOAT_EQ(TicketBar::kStartDelay, 0.78333333f);
}

struct FillCase {
    float after;  // seconds of frames
    int shown;
    float percent;
    bool running;
};

// The newest ticket's fill: two seconds to the next count, which shows only at the end.
TEST(TicketBar, TheNewestTicketFillsInTwoSecondsAndCountsAtTheEnd) {
    // 3 of 5 is 60 percent and 4 of 5 is 80, so the bar gains 10 percent a second: 65 after half a
    // second.
    const FillCase cases[] = {
        {0.5f, 3, 65, true}, {1.0f, 3, 70, true}, {1.9f, 3, 79, true}, {2.05f, 4, 80, false}, {3.0f, 4, 80, false},
    };
    for (const auto& c : cases) {
        // Steps add up inside the fill, so each case needs a new one.
        peaks::eventkit::NewestTicketFill fill;
        bool running = true;
        // Adding 0.5 rounds to the nearest frame, so 2.05 s is 123 frames even if the product
        // falls just short.
        for (int f = 0; f < static_cast<int>(c.after * 60 + 0.5f); ++f) running = fill.step(1.0f / 60);
        EXPECT_EQ(fill.shownCount(3), c.shown) << c.after;
        EXPECT_NEAR(fill.percent(3, 5), c.percent, 0.01f) << c.after;
        EXPECT_NEAR(fill.markerX(3, 5), c.percent / 100 * 222, 0.05f) << c.after;
        EXPECT_EQ(running, c.running) << c.after;
    }
}

}  // namespace
