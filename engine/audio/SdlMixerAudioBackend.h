#pragma once
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioEngine.h"

struct Mix_Chunk;
struct _Mix_Music;

namespace engine {

// Real sound through SDL2_mixer: effects as Mix_Chunk on mixer channels, background music as
// Mix_Music. The audio device is opened on the first play; when it cannot be opened, or a file
// is missing or unreadable, play returns -1 and nothing else happens. Paths go through FileUtils.
class SdlMixerAudioBackend : public AudioBackend {
public:
    SdlMixerAudioBackend() = default;
    ~SdlMixerAudioBackend() override;
    SdlMixerAudioBackend(const SdlMixerAudioBackend&) = delete;
    SdlMixerAudioBackend& operator=(const SdlMixerAudioBackend&) = delete;

    int play(const std::string& path, bool loop, float volume) override;
    int playMusic(const std::string& path, bool loop) override;
    void stop(int id) override;
    void stopAll() override;
    void pauseAll() override;
    void resumeAll() override;
    bool isPlaying(int id) const override;

private:
    bool ensureOpen();
    Mix_Chunk* chunkFor(const std::string& fullPath);
    void freeMusic();

    bool opened_ = false;
    bool openFailed_ = false;
    bool ownsSdlAudio_ = false;
    int nextId_ = 1;
    std::unordered_map<std::string, Mix_Chunk*> chunks_;
    int channelOf(int id) const;
    std::vector<int> idOnChannel_;  // which id last started on each channel
    _Mix_Music* music_ = nullptr;
    int musicId_ = -1;
};

}  // namespace engine
