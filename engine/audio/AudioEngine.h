#pragma once
#include <memory>
#include <string>
#include <vector>

namespace engine {

// What actually makes sound. The silent backend records every call for tests.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual int play(const std::string& path, bool loop, float volume) = 0;
    virtual void stop(int id) = 0;
    virtual void stopAll() = 0;
    virtual void pauseAll() = 0;
    virtual void resumeAll() = 0;
    // Playing and not paused; false for an unknown, stopped or finished id.
    virtual bool isPlaying(int id) const = 0;
    // Background music; a backend with a separate music stream overrides this.
    virtual int playMusic(const std::string& path, bool loop) { return play(path, loop, 1.0f); }
};

class AudioEngine {
public:
    static constexpr int INVALID_AUDIO_ID = -1;

    // Effects: one play by path, returns an id.
    static int play2d(const std::string& path, bool loop = false, float volume = 1.0f);
    static void stop(int id);
    static void stopAll();
    static void pauseAll();
    static void resumeAll();
    static bool isPlaying(int id);

    // Background music: one looped track at a time.
    static int playBackgroundMusic(const std::string& path, bool loop = true);
    static void stopBackgroundMusic();
    static bool isBackgroundMusicPlaying();
    static int getBackgroundMusicId();

    // Replaces the backend (default: silent). Takes ownership.
    static void setBackend(std::unique_ptr<AudioBackend> backend);
    static AudioBackend* getBackend();
};

}  // namespace engine
