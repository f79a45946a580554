#include "engine/audio/MutedAudioBackend.h"

namespace engine {

int MutedAudioBackend::play(const std::string&, bool, float) { return ++played_; }

void MutedAudioBackend::stop(int id) {
    if (!known(id) || id <= stoppedUpTo_) return;
    stopped_.insert(id);
    // Stops that join the stopped run need no entry of their own.
    while (!stopped_.empty() && *stopped_.begin() == stoppedUpTo_ + 1) {
        stopped_.erase(stopped_.begin());
        ++stoppedUpTo_;
    }
}

void MutedAudioBackend::stopAll() {
    stoppedUpTo_ = played_;
    stopped_.clear();
}

void MutedAudioBackend::pauseAll() { pausedUpTo_ = played_; }

void MutedAudioBackend::resumeAll() { pausedUpTo_ = 0; }

bool MutedAudioBackend::isPlaying(int id) const {
    return known(id) && id > stoppedUpTo_ && id > pausedUpTo_ && stopped_.count(id) == 0;
}

}  // namespace engine
