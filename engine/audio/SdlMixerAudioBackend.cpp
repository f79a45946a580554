/*
 * Plays effects on SDL_mixer channels and music on its separate stream, with ids for both from one
 * counter. play and playMusic resolve the path, open the device if needed, load and start the
 * sound, and only then take an id. stop and isPlaying compare an id with musicId_ first and
 * otherwise look it up in idOnChannel_, where a later sound on the same channel overwrites it.
 * Until the device is open, the stop, pause and resume calls return at once.
 */
#include "engine/audio/SdlMixerAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstdio>

#include "engine/platform/FileUtils.h"

namespace engine {

namespace {
constexpr int kChannels = 32;

const std::string& resolve(const std::string& path) { return FileUtils::getInstance()->fullPathForFilename(path); }

int mixerVolume(float volume) {
    // Adding 0.5 makes the cast round to nearest: with a maximum of 128, 0.7 gives 90.1 and so 90,
    // not 89.
    return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f);
}
}  // namespace

SdlMixerAudioBackend::~SdlMixerAudioBackend() {
    if (!opened_) return;
    // Playback ends before the sound data is freed, and the data goes before the mixer closes.
    Mix_HaltChannel(-1);
    freeMusic();
    for (auto& [path, chunk] : chunks_) Mix_FreeChunk(chunk);
    chunks_.clear();
    Mix_CloseAudio();
    Mix_Quit();
    if (ownsSdlAudio_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlMixerAudioBackend::ensureOpen() {
    if (opened_) return true;
    if (openFailed_) return false;
    if (SDL_WasInit(SDL_INIT_AUDIO) == 0) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            std::fprintf(stderr, "audio: no audio device (%s); playing silently\n", SDL_GetError());
            // Remembered so that later plays fail at once instead of trying the device and
            // printing the message again.
            openFailed_ = true;
            return false;
        }
        // Only an audio subsystem started here is shut down here; one that was already running is
        // left alone.
        ownsSdlAudio_ = true;
    }
    Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        std::fprintf(stderr, "audio: cannot open the mixer (%s); playing silently\n", Mix_GetError());
        Mix_Quit();
        if (ownsSdlAudio_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        ownsSdlAudio_ = false;
        openFailed_ = true;
        return false;
    }
    int channels = Mix_AllocateChannels(kChannels);
    idOnChannel_.assign(static_cast<size_t>(std::max(channels, 0)), -1);
    opened_ = true;
    return true;
}

Mix_Chunk* SdlMixerAudioBackend::chunkFor(const std::string& fullPath) {
    auto it = chunks_.find(fullPath);
    if (it != chunks_.end()) return it->second;
    Mix_Chunk* chunk = Mix_LoadWAV(fullPath.c_str());
    if (!chunk) {
        std::fprintf(stderr, "audio: cannot load %s: %s\n", fullPath.c_str(), Mix_GetError());
        return nullptr;
    }
    // Loaded effects stay cached by full path until the destructor, while a failed load is not
    // stored and is tried again on the next play.
    chunks_.emplace(fullPath, chunk);
    return chunk;
}

int SdlMixerAudioBackend::play(const std::string& path, bool loop, float volume) {
    const std::string& full = resolve(path);
    if (full.empty() || !ensureOpen()) return AudioEngine::INVALID_AUDIO_ID;
    Mix_Chunk* chunk = chunkFor(full);
    if (!chunk) return AudioEngine::INVALID_AUDIO_ID;
    // Channel -1 asks for any free one; when all are busy the call returns -1 and the sound is
    // dropped without using up an id.
    int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0 || channel >= static_cast<int>(idOnChannel_.size())) return AudioEngine::INVALID_AUDIO_ID;
    // The volume belongs to the channel and outlasts the sound, so each play sets it again for the
    // channel it was given.
    Mix_Volume(channel, mixerVolume(volume));
    int id = nextId_++;
    idOnChannel_[channel] = id;
    return id;
}

void SdlMixerAudioBackend::freeMusic() {
    if (!music_) return;
    Mix_HaltMusic();
    Mix_FreeMusic(music_);
    music_ = nullptr;
    musicId_ = -1;
}

int SdlMixerAudioBackend::playMusic(const std::string& path, bool loop) {
    const std::string& full = resolve(path);
    if (full.empty() || !ensureOpen()) return AudioEngine::INVALID_AUDIO_ID;
    // From here the old track is gone whether or not the new one loads; the return above leaves it
    // playing.
    freeMusic();
    music_ = Mix_LoadMUS(full.c_str());
    if (!music_) {
        std::fprintf(stderr, "audio: cannot load %s: %s\n", full.c_str(), Mix_GetError());
        return AudioEngine::INVALID_AUDIO_ID;
    }
    if (Mix_PlayMusic(music_, loop ? -1 : 0) != 0) {
        Mix_FreeMusic(music_);
        music_ = nullptr;
        return AudioEngine::INVALID_AUDIO_ID;
    }
    Mix_VolumeMusic(MIX_MAX_VOLUME);
    musicId_ = nextId_++;
    return musicId_;
}

void SdlMixerAudioBackend::stop(int id) {
    // Negative ids are turned away first, since -1 would match musicId_ when there is no music.
    if (!opened_ || id < 0) return;
    if (id == musicId_) {
        freeMusic();
        return;
    }
    // Not found when its channel has finished and been reused by a later sound.
    const int channel = channelOf(id);
    if (channel < 0) return;
    Mix_HaltChannel(channel);
    idOnChannel_[channel] = -1;
}

void SdlMixerAudioBackend::stopAll() {
    if (!opened_) return;
    Mix_HaltChannel(-1);
    freeMusic();
    std::fill(idOnChannel_.begin(), idOnChannel_.end(), -1);
}

void SdlMixerAudioBackend::pauseAll() {
    if (!opened_) return;
    Mix_Pause(-1);
    Mix_PauseMusic();
}

void SdlMixerAudioBackend::resumeAll() {
    if (!opened_) return;
    Mix_Resume(-1);
    Mix_ResumeMusic();
}

bool SdlMixerAudioBackend::isPlaying(int id) const {
    if (!opened_ || id < 0) return false;
    if (id == musicId_) return music_ && Mix_PlayingMusic() && !Mix_PausedMusic();
    const int channel = channelOf(id);
    // A finished effect keeps its id in the table until the channel is reused, so the mixer has to
    // confirm it; Mix_Playing also counts paused channels, hence the second check.
    return channel >= 0 && Mix_Playing(channel) && !Mix_Paused(channel);
}

// The channel the id last started on, while no later sound took it; -1 otherwise. A search of
// the few channels: a map by id would allocate on every play.
int SdlMixerAudioBackend::channelOf(int id) const {
    auto it = std::find(idOnChannel_.begin(), idOnChannel_.end(), id);
    return it == idOnChannel_.end() ? -1 : static_cast<int>(it - idOnChannel_.begin());
}

}  // namespace engine
