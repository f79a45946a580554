/*
 * Answers isPlaying from three counters and a short sorted list, so play, pauseAll and resumeAll
 * touch one integer each.
 */
#include "engine/audio/MutedAudioBackend.h"

#include <algorithm>

namespace engine {

MutedAudioBackend::MutedAudioBackend() { stopped_.reserve(1024); }

int MutedAudioBackend::play(const std::string&, bool, float) { return ++played_; }

void MutedAudioBackend::stop(int id) {
    if (!known(id) || id <= stoppedUpTo_) return;
    const auto at = std::lower_bound(stopped_.begin(), stopped_.end(), id);
    if (at != stopped_.end() && *at == id) return;
    stopped_.insert(at, id);
    // Stops that join the stopped run need no entry of their own.
    auto joined = stopped_.begin();
    while (joined != stopped_.end() && *joined == stoppedUpTo_ + 1) ++joined, ++stoppedUpTo_;
    // With 1 to 3 playing, stop(2) stores 2; stop(1) then inserts 1, the loop carries stoppedUpTo_
    // to 2, and both entries go.
    stopped_.erase(stopped_.begin(), joined);
}

void MutedAudioBackend::stopAll() {
    stoppedUpTo_ = played_;
    stopped_.clear();
}

void MutedAudioBackend::pauseAll() { pausedUpTo_ = played_; }

// Zero lies below every id, so nothing counts as paused; stopped ids stay stopped.
void MutedAudioBackend::resumeAll() { pausedUpTo_ = 0; }

bool MutedAudioBackend::isPlaying(int id) const {
    return known(id) && id > stoppedUpTo_ && id > pausedUpTo_ &&
           !std::binary_search(stopped_.begin(), stopped_.end(), id);
}

}  // namespace engine
