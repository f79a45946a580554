/*
 * Exercises the static audio interface against two backends: a silent one, whose call log and
 * sound states are read back, and the SDL mixer one, fed files from a temporary directory. The
 * tests act through AudioEngine and then look for the effect in the ids, the playing state or the
 * backend's records. Because that interface is static, its state is shared between tests, so the
 * fixture resets the engine around each of them. The SDL test prepares the driver, files and asset
 * root before it installs its own backend.
 */
#include <gtest/gtest.h>
#include <stdlib.h>
#include <cstdint>
#include <string>

#include "engine/audio/AudioEngine.h"
#include "engine/audio/SdlMixerAudioBackend.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/base/Engine.h"
#include "engine/platform/FileUtils.h"
#include "support/TempDir.h"

using namespace engine;

namespace {

class AudioEngineTest : public ::testing::Test {
protected:
    void SetUp() override { resetEngine(); }
    void TearDown() override { resetEngine(); }
    // Looks the backend up on each call, so it stays right after a reset replaces the backend. The
    // cast gives null when a different kind of backend is installed.
    SilentAudioBackend* silent() { return dynamic_cast<SilentAudioBackend*>(AudioEngine::getBackend()); }
};

TEST_F(AudioEngineTest, SilentBackendIsTheDefaultAndRecordsEachPlay) {
    ASSERT_NE(silent(), nullptr);
    int a = AudioEngine::play2d("computational/click.ogg");
    int b = AudioEngine::play2d("computational/loop.ogg", true, 0.5f);
    EXPECT_GT(a, 0);
    EXPECT_GT(b, a);
    ASSERT_EQ(silent()->calls().size(), 2u);
    const auto& second = silent()->calls()[1];
    EXPECT_EQ(second.op, SilentAudioBackend::Op::Play);
    EXPECT_EQ(second.path, "computational/loop.ogg");
    EXPECT_TRUE(second.loop);
    EXPECT_FLOAT_EQ(second.volume, 0.5f);
    EXPECT_EQ(second.id, b);
    // The first call passed neither loop nor volume, so its record shows the defaults: no loop,
    // and volume 1.0.
    EXPECT_FALSE(silent()->calls()[0].loop);
    EXPECT_FLOAT_EQ(silent()->calls()[0].volume, 1.0f);
    EXPECT_TRUE(AudioEngine::isPlaying(a));
    EXPECT_FALSE(AudioEngine::isPlaying(AudioEngine::INVALID_AUDIO_ID));
    EXPECT_FALSE(AudioEngine::isPlaying(999));
}

TEST_F(AudioEngineTest, StopPauseAndResumeChangeTheState) {
    using State = SilentAudioBackend::State;
    int a = AudioEngine::play2d("a.ogg");
    int b = AudioEngine::play2d("b.ogg");
    // Stopping a before the pause leaves one stopped and one paused sound, so the resume has to
    // tell them apart.
    AudioEngine::stop(a);
    EXPECT_EQ(silent()->sound(a)->state, State::Stopped);
    AudioEngine::pauseAll();
    EXPECT_EQ(silent()->sound(b)->state, State::Paused);
    EXPECT_FALSE(AudioEngine::isPlaying(b));
    AudioEngine::resumeAll();
    EXPECT_EQ(silent()->sound(a)->state, State::Stopped);  // a stopped sound is not resumed
    EXPECT_TRUE(AudioEngine::isPlaying(b));
    AudioEngine::stopAll();
    EXPECT_FALSE(AudioEngine::isPlaying(b));
    EXPECT_EQ(silent()->calls().back().op, SilentAudioBackend::Op::StopAll);
}

TEST_F(AudioEngineTest, BackgroundMusicIsOneTrackAtATime) {
    int first = AudioEngine::playBackgroundMusic("computational/song.mp3");
    EXPECT_EQ(AudioEngine::getBackgroundMusicId(), first);
    EXPECT_TRUE(AudioEngine::isBackgroundMusicPlaying());
    // No loop argument was passed: music loops by default, whereas play2d does not.
    EXPECT_TRUE(silent()->sound(first)->music);
    EXPECT_TRUE(silent()->sound(first)->loop);

    int second = AudioEngine::playBackgroundMusic("computational/other.mp3", false);
    EXPECT_NE(second, first);
    EXPECT_FALSE(AudioEngine::isPlaying(first));
    EXPECT_TRUE(AudioEngine::isBackgroundMusicPlaying());

    AudioEngine::stopBackgroundMusic();
    EXPECT_FALSE(AudioEngine::isBackgroundMusicPlaying());
    EXPECT_EQ(AudioEngine::getBackgroundMusicId(), AudioEngine::INVALID_AUDIO_ID);

    // stopAll has to clear the music id as well, or the engine would go on naming a track that has
    // ended.
    AudioEngine::playBackgroundMusic("computational/song.mp3");
    AudioEngine::stopAll();
    EXPECT_EQ(AudioEngine::getBackgroundMusicId(), AudioEngine::INVALID_AUDIO_ID);
}

TEST_F(AudioEngineTest, EngineResetGivesAFreshSilentBackend) {
    AudioEngine::play2d("a.ogg");
    resetEngine();
    ASSERT_NE(silent(), nullptr);
    EXPECT_TRUE(silent()->calls().empty());
}

// A short mono 16-bit WAV of silence.
std::string wavBytes(int samples) {
    // WAV numbers are little-endian, so the low byte comes first: 22050 is 0x5622 and becomes 22
    // 56 00 00.
    auto u32 = [](uint32_t v) { return std::string{char(v), char(v >> 8), char(v >> 16), char(v >> 24)}; };
    auto u16 = [](uint16_t v) { return std::string{char(v), char(v >> 8)}; };
    // Each sample takes two bytes, so 22050 samples make 44100 bytes, which is one second at this
    // rate.
    const uint32_t rate = 22050, dataLen = static_cast<uint32_t>(samples) * 2;
    // The RIFF size leaves out its own 8-byte header: 4 for "WAVE", 24 for the fmt chunk and 8 for
    // the data header give 36, plus the samples.
    return "RIFF" + u32(36 + dataLen) + "WAVE" + "fmt " + u32(16) + u16(1) + u16(1) + u32(rate) + u32(rate * 2) +
           u16(2) + u16(16) + "data" + u32(dataLen) + std::string(dataLen, '\0');
}

TEST_F(AudioEngineTest, SdlBackendPlaysFilesAndRefusesMissingOnes) {
    // SDL reads this variable when it opens audio, so it is set before the backend exists. The
    // dummy driver needs no sound device.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    TempDir assets;
    assets.write("computational/tone.wav", wavBytes(22050));
    assets.write("computational/broken.ogg", "not audio at all");
    FileUtils::getInstance()->setAssetRoot(assets.path());
    AudioEngine::setBackend(std::make_unique<SdlMixerAudioBackend>());

    EXPECT_EQ(AudioEngine::play2d("computational/missing.ogg"), AudioEngine::INVALID_AUDIO_ID);
    // This file exists but cannot be decoded, and gives the same invalid id as a missing one.
    EXPECT_EQ(AudioEngine::play2d("computational/broken.ogg"), AudioEngine::INVALID_AUDIO_ID);
    EXPECT_EQ(AudioEngine::playBackgroundMusic("computational/missing.mp3"), AudioEngine::INVALID_AUDIO_ID);
    EXPECT_FALSE(AudioEngine::isBackgroundMusicPlaying());

    int effect = AudioEngine::play2d("computational/tone.wav", true, 0.3f);
    ASSERT_GE(effect, 0);
    int again = AudioEngine::play2d("computational/tone.wav");
    EXPECT_GT(again, effect);
    EXPECT_TRUE(AudioEngine::isPlaying(effect));
    AudioEngine::pauseAll();
    EXPECT_FALSE(AudioEngine::isPlaying(effect));
    AudioEngine::resumeAll();
    EXPECT_TRUE(AudioEngine::isPlaying(effect));
    AudioEngine::stop(effect);
    EXPECT_FALSE(AudioEngine::isPlaying(effect));

    int music = AudioEngine::playBackgroundMusic("computational/tone.wav");
    ASSERT_GE(music, 0);
    EXPECT_TRUE(AudioEngine::isBackgroundMusicPlaying());
    AudioEngine::stopBackgroundMusic();
    EXPECT_FALSE(AudioEngine::isPlaying(music));
    AudioEngine::stopAll();
}

}  // namespace
