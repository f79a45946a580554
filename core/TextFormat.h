#pragma once
#include <string>
#include <vector>

namespace peaks {

// Cuts text at every character found in separators. An empty piece is dropped only when
// skipEmpty is set; an empty text gives one empty piece.
std::vector<std::string> splitString(std::string text, std::string separators, bool skipEmpty);

// "mm:ss" below one hour, else "hh:mm:ss"; whole days are dropped.
std::string formatCountdown(int secs);
// "hh:mm:ss", preceded by "<days>d " from one day on.
std::string formatDaysTime(int secs);

}  // namespace peaks
