#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/AudioEngine.h"

namespace engine {

// Makes no sound and keeps only the state of each id, as the silent backend answers it (sounds
// never finish on their own), without its record of every call: a long headless run plays tens of
// thousands of sounds.
class MutedAudioBackend : public AudioBackend {
public:
    // Room for the sounds of many levels, so playing one seldom allocates.
    MutedAudioBackend() { states_.reserve(4096); }
    int play(const std::string& path, bool loop, float volume) override;
    void stop(int id) override;
    void stopAll() override;
    void pauseAll() override;
    void resumeAll() override;
    bool isPlaying(int id) const override;

private:
    enum class State : std::uint8_t { Playing, Paused, Stopped };
    // By id, from 1.
    std::vector<State> states_;
};

}  // namespace engine
