#include "engine/audio/MutedAudioBackend.h"

namespace engine {

int MutedAudioBackend::play(const std::string&, bool, float) {
    states_.push_back(State::Playing);
    return static_cast<int>(states_.size());
}

void MutedAudioBackend::stop(int id) {
    if (id >= 1 && id <= static_cast<int>(states_.size())) states_[id - 1] = State::Stopped;
}

void MutedAudioBackend::stopAll() {
    for (State& s : states_) s = State::Stopped;
}

void MutedAudioBackend::pauseAll() {
    for (State& s : states_)
        if (s == State::Playing) s = State::Paused;
}

void MutedAudioBackend::resumeAll() {
    for (State& s : states_)
        if (s == State::Paused) s = State::Playing;
}

bool MutedAudioBackend::isPlaying(int id) const {
    return id >= 1 && id <= static_cast<int>(states_.size()) && states_[id - 1] == State::Playing;
}

}  // namespace engine
