#pragma once
#include <string>
#include <vector>

#include "engine/audio/AudioEngine.h"

namespace engine {

// Makes no sound and keeps only what tells each id's state, as the silent backend answers it
// (sounds never finish on their own), in room that does not grow with the sounds played (a long
// headless run plays over a million): only a sound stopped while an older one plays takes an entry.
class MutedAudioBackend : public AudioBackend {
public:
    MutedAudioBackend();
    int play(const std::string& path, bool loop, float volume) override;
    void stop(int id) override;
    void stopAll() override;
    void pauseAll() override;
    void resumeAll() override;
    bool isPlaying(int id) const override;

private:
    bool known(int id) const { return id >= 1 && id <= played_; }
    // Ids given so far, from 1.
    int played_ = 0;
    // Every id up to this one is stopped; of those above, the ones in `stopped_`, in order. A
    // vector with room ahead, so that a stop in a running frame allocates nothing.
    int stoppedUpTo_ = 0;
    std::vector<int> stopped_;
    // Every id up to this one that is not stopped is paused; those above play.
    int pausedUpTo_ = 0;
};

}  // namespace engine
