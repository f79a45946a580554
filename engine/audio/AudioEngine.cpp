/*
 * Forwards static audio calls to one replaceable backend, kept in shared state beside the current
 * music's id. The backend is made on first use, a silent one unless another was set. An engine
 * reset drops both, and the next use starts afresh.
 */
#include "engine/audio/AudioEngine.h"

#include "engine/audio/SilentAudioBackend.h"
#include "engine/base/Engine.h"

namespace engine {

namespace {

struct AudioState {
    std::unique_ptr<AudioBackend> backend;
    int musicId = AudioEngine::INVALID_AUDIO_ID;
    bool hooked = false;
};

AudioState& audio() {
    static AudioState s;
    return s;
}

void hookReset() {
    auto& a = audio();
    if (a.hooked) return;
    a.hooked = true;
    onEngineReset([] {
        auto& s = audio();
        s.backend.reset();
        s.musicId = AudioEngine::INVALID_AUDIO_ID;
        // Lets the next backend made or set register a reset callback again.
        s.hooked = false;
    });
}

}  // namespace

AudioBackend* AudioEngine::getBackend() {
    auto& a = audio();
    if (!a.backend) {
        a.backend = std::make_unique<SilentAudioBackend>();
        hookReset();
    }
    return a.backend.get();
}

void AudioEngine::setBackend(std::unique_ptr<AudioBackend> backend) {
    auto& a = audio();
    // Null is accepted: the next getBackend() call then makes a silent backend.
    a.backend = std::move(backend);
    // The id came from the replaced backend and could match an unrelated sound in the new one.
    a.musicId = INVALID_AUDIO_ID;
    hookReset();
}

int AudioEngine::play2d(const std::string& path, bool loop, float volume) {
    return getBackend()->play(path, loop, volume);
}

void AudioEngine::stop(int id) {
    if (id == INVALID_AUDIO_ID) return;
    // Music stopped by its plain id is forgotten too, so isBackgroundMusicPlaying() then answers
    // false.
    if (id == audio().musicId) audio().musicId = INVALID_AUDIO_ID;
    getBackend()->stop(id);
}

void AudioEngine::stopAll() {
    audio().musicId = INVALID_AUDIO_ID;
    getBackend()->stopAll();
}

void AudioEngine::pauseAll() { getBackend()->pauseAll(); }

void AudioEngine::resumeAll() { getBackend()->resumeAll(); }

// The id test comes first, so asking about no sound does not create a backend.
bool AudioEngine::isPlaying(int id) { return id != INVALID_AUDIO_ID && getBackend()->isPlaying(id); }

int AudioEngine::playBackgroundMusic(const std::string& path, bool loop) {
    stopBackgroundMusic();
    int id = getBackend()->playMusic(path, loop);
    audio().musicId = id;
    return id;
}

void AudioEngine::stopBackgroundMusic() {
    int id = audio().musicId;
    if (id == INVALID_AUDIO_ID) return;
    audio().musicId = INVALID_AUDIO_ID;
    getBackend()->stop(id);
}

bool AudioEngine::isBackgroundMusicPlaying() { return isPlaying(audio().musicId); }

int AudioEngine::getBackgroundMusicId() { return audio().musicId; }

}  // namespace engine
