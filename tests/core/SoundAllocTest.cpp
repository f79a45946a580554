/*
 * Counts heap allocations while effects are played and pool strings are looked up, and expects
 * none. A test first makes the calls that may set things up, then zeroes the shared counter and
 * turns counting on around the loop it measures. Counting goes off again before the expectations,
 * whose own strings would otherwise be counted. A probe backend stands in for real audio, so the
 * path that reached it can be read afterwards.
 */
#include <iterator>
#include <memory>
#include <string>

#include "core/Sound.h"
#include "core/StringPool.h"
#include "engine/audio/AudioEngine.h"
#include "names/PoolNames.h"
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
        // Keeps the address, since copying the text could allocate and spoil the count. Reading it
        // later relies on the caller's string outliving the call.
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
    // Both effects play once uncounted. With the 200 repeats that makes 202 plays, and the last
    // index, 199, is odd, so the second name is the path expected at the end.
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

TEST_F(SoundAlloc, ASoundPlayedForTheFirstTimeAfterAnotherBuildsNoPath) {
    auto probe = std::make_unique<PathProbe>();
    PathProbe* audio = probe.get();
    engine::AudioEngine::setBackend(std::move(probe));
    // One play before counting leaves out whatever the first one sets up, while the loop still
    // reaches names not played before.
    playEffect(sfx::browser_accessiblequickly_fil_personal);
    allocations = 0;
    counting = true;
    for (SoundName n : sfx::kAll) playEffect(n);
    counting = false;
    EXPECT_EQ(allocations, 0);
    ASSERT_NE(audio->last, nullptr);
    EXPECT_EQ(*audio->last, "computational/" + std::string(std::end(sfx::kAll)[-1].text) + ".ogg");
}

TEST_F(SoundAlloc, LookingUpPoolNamesTakesNoMemory) {
    decipherStringPool();
    const PoolSlot slots[] = {pool::magnet_catch_csb, pool::boosters_video_rewards_csb, kNoSlot, PoolSlot{-1}};
    for (PoolSlot s : slots) getPoolString(s);
    size_t total = 0;
    allocations = 0;
    counting = true;
    for (int i = 0; i < 100; ++i)
        for (PoolSlot s : slots) total += getPoolString(s).size();
    counting = false;
    EXPECT_EQ(allocations, 0);
    // Long names (past a short string's own room) come whole, and a slot outside the pool is empty.
    const std::string& name = getPoolString(pool::boosters_video_rewards_csb);
    EXPECT_GT(name.size(), 15u);
    EXPECT_EQ(name, std::string(reinterpret_cast<const char*>(kStringPool[pool::boosters_video_rewards_csb.index])));
    // The same address twice shows that the lookup returns a stored string, not a fresh copy.
    EXPECT_EQ(&name, &getPoolString(pool::boosters_video_rewards_csb));
    EXPECT_TRUE(getPoolString(kNoSlot).empty());
    EXPECT_TRUE(getPoolString(PoolSlot{-1}).empty());
    EXPECT_EQ(total, 100 * (getPoolString(pool::magnet_catch_csb).size() + name.size()));
}

}  // namespace
