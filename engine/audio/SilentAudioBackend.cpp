/*
 * Keeps two growing records: a log of the calls that change playback, and one entry per sound with
 * its current state. Both play calls go through start, which writes to the two together, while
 * stop, pause and resume log first and then update states. isPlaying only reads and adds no log
 * entry.
 */
#include "engine/audio/SilentAudioBackend.h"

namespace engine {

int SilentAudioBackend::start(const std::string& path, bool loop, float volume, bool music) {
    int id = nextId_++;
    calls_.push_back({music ? Op::PlayMusic : Op::Play, path, loop, volume, id});
    sounds_.push_back({id, path, loop, volume, music, State::Playing});
    return id;
}

int SilentAudioBackend::play(const std::string& path, bool loop, float volume) {
    return start(path, loop, volume, false);
}

int SilentAudioBackend::playMusic(const std::string& path, bool loop) { return start(path, loop, 1.0f, true); }

SilentAudioBackend::Sound* SilentAudioBackend::find(int id) {
    // Ids are handed out in order from 1, so the id is the index plus one.
    if (id < 1 || id > static_cast<int>(sounds_.size())) return nullptr;
    // Id 3 is at index 2. The pointer holds only until the next start, since push_back may move
    // the entries.
    return &sounds_[id - 1];
}

const SilentAudioBackend::Sound* SilentAudioBackend::sound(int id) const {
    return const_cast<SilentAudioBackend*>(this)->find(id);
}

void SilentAudioBackend::stop(int id) {
    calls_.push_back({Op::Stop, "", false, 0.0f, id});
    // A stop for an unknown id is still logged but changes no sound.
    if (Sound* s = find(id)) s->state = State::Stopped;
}

void SilentAudioBackend::stopAll() {
    calls_.push_back({Op::StopAll, "", false, 0.0f, -1});
    for (auto& s : sounds_) s.state = State::Stopped;
}

void SilentAudioBackend::pauseAll() {
    calls_.push_back({Op::PauseAll, "", false, 0.0f, -1});
    // Stopped sounds are skipped, so a later resumeAll cannot bring them back.
    for (auto& s : sounds_)
        if (s.state == State::Playing) s.state = State::Paused;
}

void SilentAudioBackend::resumeAll() {
    calls_.push_back({Op::ResumeAll, "", false, 0.0f, -1});
    for (auto& s : sounds_)
        if (s.state == State::Paused) s.state = State::Playing;
}

bool SilentAudioBackend::isPlaying(int id) const {
    const Sound* s = sound(id);
    return s && s->state == State::Playing;
}

}  // namespace engine
