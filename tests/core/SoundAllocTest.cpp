#include <memory>
#include <string>

#include "core/Sound.h"
#include "engine/audio/AudioEngine.h"
#include "names/SoundNames.h"
#include "support/CoreFixture.h"
#include "support/CountingNew.h"
#include "support/GameNamespaces.h"

using allocationcount::allocations;
using allocationcount::counting;

namespace {

// Keeps the last path asked for, as a backend that only looks a file up would.
class PathProbe : public engine::AudioBackend {
public:
    int play(const std::string& path, bool, float) override {
        last = &path;
        return ++plays;
    }
    void stop(int) override {}
    void stopAll() override {}
    void pauseAll() override {}
    void resumeAll() override {}
    bool isPlaying(int) const override { return false; }

    const std::string* last = nullptr;
    int plays = 0;
};

using SoundAlloc = CoreTest;

TEST_F(SoundAlloc, PlayingANamedEffectAgainBuildsNoPath) {
    auto probe = std::make_unique<PathProbe>();
    PathProbe* audio = probe.get();
    engine::AudioEngine::setBackend(std::move(probe));
    const SoundName names[] = {sfx::browser_accessiblequickly_fil_personal, sfx::browser_accessiblequickly_acc_canon};
    for (SoundName n : names) playEffect(n);
    allocations = 0;
    counting = true;
    for (int i = 0; i < 200; ++i) playEffect(names[i % 2]);
    counting = false;
    EXPECT_EQ(allocations, 0);
    EXPECT_EQ(audio->plays, 202);
    ASSERT_NE(audio->last, nullptr);
    EXPECT_EQ(*audio->last, "computational/browser_accessiblequickly_acc_canon.ogg");
}

}  // namespace
