#pragma once
#include <string>
#include <vector>

#include "engine/audio/AudioEngine.h"

namespace engine {

// Makes no sound; remembers every call and the state of every id, so tests can check
// what the game asked to hear. Sounds never finish on their own.
class SilentAudioBackend : public AudioBackend {
public:
    enum class Op { Play, PlayMusic, Stop, StopAll, PauseAll, ResumeAll };
    enum class State { Playing, Paused, Stopped };

    struct Call {
        Op op;
        std::string path;  // Play / PlayMusic
        bool loop = false;
        float volume = 0.0f;
        int id = -1;  // the id given (Play / PlayMusic) or asked for (Stop)
    };
    struct Sound {
        int id;
        std::string path;
        bool loop;
        float volume;
        bool music;
        State state;
    };

    int play(const std::string& path, bool loop, float volume) override;
    int playMusic(const std::string& path, bool loop) override;
    void stop(int id) override;
    void stopAll() override;
    void pauseAll() override;
    void resumeAll() override;
    bool isPlaying(int id) const override;

    const std::vector<Call>& calls() const { return calls_; }
    // Every sound started, in order.
    const std::vector<Sound>& sounds() const { return sounds_; }
    // nullptr for an id never given.
    const Sound* sound(int id) const;

private:
    int start(const std::string& path, bool loop, float volume, bool music);
    Sound* find(int id);

    std::vector<Call> calls_;
    std::vector<Sound> sounds_;
    int nextId_ = 1;
};

}  // namespace engine
