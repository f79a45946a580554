#pragma once

namespace peaks::merge {

// The merge game's type among the events on their own clock.
constexpr int kMergeEventType = 0;

// Declares the merge season on the event kit: its home icon, queue entry, card tickets, HUD
// counter and won panel. It keeps its own clock, so it has no calendar entry.
void installMerge();

}  // namespace peaks::merge
