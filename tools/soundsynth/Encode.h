#pragma once
#include <string>
#include <vector>

namespace soundsynth {

// Writes mono samples in -1..1 as Ogg Vorbis; false with a message on failure.
bool writeOgg(const std::string& path, const std::vector<float>& samples, int rate, std::string& error);

// Writes mono samples in -1..1 as MP3 (the music file the scenes name ends in ".mp3").
bool writeMp3(const std::string& path, const std::vector<float>& samples, int rate, std::string& error);

}  // namespace soundsynth
