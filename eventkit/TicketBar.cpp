/*
 * Holds the arithmetic behind the ticket bars, without touching any node: shares of a fill, the
 * timing of a wrap and the numbers shown on the way.
 */
#include "eventkit/TicketBar.h"

namespace peaks::eventkit {

float TicketBar::percentOf(int tickets, int perFill) {
    // This guard also keeps the remainder below from dividing by zero.
    if (perFill <= 0 || tickets < 0) return 0;
    return static_cast<float>(tickets % perFill) * 100.0f / static_cast<float>(perFill);
}

TicketBar::Plan TicketBar::plan(int before, int after, int gained, int perFill) {
    Plan p;
    p.from = percentOf(before, perFill);
    p.to = percentOf(after, perFill);
    // Gaining a whole fill can leave the share unchanged, so gained is tested as well. From 7 to
    // 12 of 10 the bar goes from 70 to 20 percent: the span is 50, giving 0.6 s to full and 0.4 s
    // from empty.
    p.wraps = gained >= perFill || p.to < p.from;
    if (p.wraps) {
        const float span = 100 - p.from + p.to;
        p.toFull = (100 - p.from) / span;
        p.fromEmpty = p.to / span;
    }
    return p;
}

std::string TicketBar::stepText(float from, float to, int k, int perFill) {
    const float at = from / 100 + (to - from) / 100 * static_cast<float>(k) / kTextSteps;
    // The cast cuts off fractions: halfway from 20 to 50 percent of 10 is 3.5 and shows "3/10".
    return std::to_string(static_cast<int>(at * static_cast<float>(perFill))) + "/" + std::to_string(perFill);
}

bool NewestTicketFill::step(float dt) {
    if (progress >= 1) return false;
    progress += dt / kSeconds;
    // Stopping at exactly 1 makes shownCount rise by one ticket, at the end.
    if (progress > 1) progress = 1;
    return progress < 1;
}

float NewestTicketFill::percent(int before, int perFill) const {
    if (perFill <= 0) return 0;
    // With 4 tickets before, progress 0.5 and 10 a fill, this gives 45 percent.
    return (static_cast<float>(before) + progress) / static_cast<float>(perFill) * 100.0f;
}

}  // namespace peaks::eventkit
