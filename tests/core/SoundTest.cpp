/*
 * Plays effects through a recording backend and checks what reached it: the path built from the
 * name, the loop flag, the volume, or nothing when sound is off. The engine takes the backend over
 * and the fixture keeps a raw pointer for reading the records. Each case installs a new backend,
 * so its list starts empty.
 */
#include <memory>
#include <string>

#include "core/Sound.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/SilentAudioBackend.h"
#include "names/SoundNames.h"
#include "support/CoreFixture.h"
#include "support/GameNamespaces.h"

namespace {

class SoundTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        SetUpAudio();
    }
    void SetUpAudio() {  // a fresh recorder
        auto backend = std::make_unique<engine::SilentAudioBackend>();
        audio_ = backend.get();
        engine::AudioEngine::setBackend(std::move(backend));
    }
    const std::vector<engine::SilentAudioBackend::Sound>& played() { return audio_->sounds(); }
    engine::SilentAudioBackend* audio_ = nullptr;
};

TEST_F(SoundTest, EffectPlaysOnceFromTheSoundFolderWhileSoundIsOn) {
    struct Case {
        bool setKey;
        int sound;
        bool plays;
    };
    // The stored number acts as a mute flag: 0 plays, 1 and 5 do not. The case without a key must
    // come first, as later ones leave their value in the store.
    for (auto c : {Case{false, 0, true}, Case{true, 0, true}, Case{true, 1, false}, Case{true, 5, false}}) {
        SetUpAudio();
        if (c.setKey) store()->setIntegerForKey("sound", c.sound);
        EXPECT_EQ(isSoundOn(), c.plays);
        int id = playEffect(sfx::browser_accessiblequickly_fil_personal);
        if (!c.plays) {
            EXPECT_EQ(id, -1);
            EXPECT_TRUE(played().empty());
            continue;
        }
        ASSERT_EQ(played().size(), 1u);
        EXPECT_EQ(played()[0].path, "computational/browser_accessiblequickly_fil_personal.ogg");
        EXPECT_FALSE(played()[0].loop);
        EXPECT_FLOAT_EQ(played()[0].volume, 1.0f);
        EXPECT_NE(id, -1);
    }
}

TEST_F(SoundTest, LongNameKeepsItsWholePath) {
    // Folder and extension add 18 characters, so the paths are 63, 64 and 218 long. The first two
    // fall on either side of what 64 bytes hold with a terminator.
    for (size_t len : {45u, 46u, 200u}) {
        SetUpAudio();
        std::string name(len, 'x');
        playEffect(SoundName{name.c_str()});
        ASSERT_EQ(played().size(), 1u);
        EXPECT_EQ(played()[0].path, "computational/" + name + ".ogg");
    }
}

}  // namespace
