#pragma once
#include <string>

namespace peaks::eventkit {

// The bar the won-layer ticket panels share: after a short delay it fills from the stored
// tickets' share of one fill to the new share in one second, wrapping through full when the
// level's tickets complete a fill, while the text counts up in twenty steps of 1/21 s and a
// marker follows the bar's end.
struct TicketBar {
    static constexpr float kStartDelay = 47.0f / 60.0f;
    static constexpr float kWidth = 222;
    static constexpr int kTextSteps = 20;
    static constexpr float kTextStep = 1.0f / 21.0f;
    static constexpr float kFillSeconds = 1;

    // Where the bar stands for a count of tickets: the share of one fill, in percent.
    static float percentOf(int tickets, int perFill);
    static float markerX(float percent) { return percent / 100 * kWidth; }

    // One banking's run of the bar: the stored tickets before and after it, and the level's.
    struct Plan {
        float from = 0, to = 0;
        bool wraps = false;
        // With a wrap: the seconds up to full, then from empty to the new share.
        float toFull = 0, fromEmpty = 0;
    };
    static Plan plan(int before, int after, int gained, int perFill);

    // The progress text at step k of 20 while the bar moves from `from` towards `to` percent.
    static std::string stepText(float from, float to, int k, int perFill);
};

// The panels that fill only the newest ticket, frame by frame: the bar runs from the tickets
// before it to one more in two seconds, and the count steps up at the end.
struct NewestTicketFill {
    static constexpr float kSeconds = 2;
    float progress = 0;

    // Advances by a frame's time; false once it stands at 1 (the panel stops its updates then).
    bool step(float dt);
    // The count shown, the bar's percent and the marker's x over `before` tickets of perFill.
    int shownCount(int before) const { return before + static_cast<int>(progress); }
    float percent(int before, int perFill) const;
    float markerX(int before, int perFill) const { return TicketBar::markerX(percent(before, perFill)); }
};

}  // namespace peaks::eventkit
