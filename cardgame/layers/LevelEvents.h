#pragma once

namespace peaks::cardgame {

// A level's analytics event: the key carries the level's band of 50, the value "%03d@%d".
void sendLevelEvent(const char* name, int level, int figure);
// Seconds on the game clock since `start`; a clock moved back reads 0, never a negative time.
int secondsPlayedSince(int start);

}  // namespace peaks::cardgame
