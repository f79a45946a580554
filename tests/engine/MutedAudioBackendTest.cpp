#include <gtest/gtest.h>

#include <random>
#include <string>

#include "engine/audio/MutedAudioBackend.h"
#include "engine/audio/SilentAudioBackend.h"

using namespace engine;

namespace {

// The muted backend answers as the silent one does, whatever the game asks of them: the same ids,
// and after every call the same sounds playing (unknown ids, stops, pauses and resumes included).
TEST(MutedAudioBackend, AnswersAsTheSilentBackend) {
    SilentAudioBackend silent;
    MutedAudioBackend muted;
    std::mt19937 rng(11);
    int played = 0;
    for (int call = 0; call < 2000; ++call) {
        SCOPED_TRACE(call);
        const int op = std::uniform_int_distribution<int>(0, 9)(rng);
        const int id = std::uniform_int_distribution<int>(-1, played + 2)(rng);
        if (op < 4) {
            ASSERT_EQ(muted.play("a.ogg", op == 0, 0.5f), silent.play("a.ogg", op == 0, 0.5f));
            ++played;
        } else if (op == 4) {
            ASSERT_EQ(muted.playMusic("m.ogg", true), silent.playMusic("m.ogg", true));
            ++played;
        } else if (op < 7) {
            muted.stop(id);
            silent.stop(id);
        } else if (op == 7) {
            muted.pauseAll();
            silent.pauseAll();
        } else if (op == 8) {
            muted.resumeAll();
            silent.resumeAll();
        } else if (call % 5 == 0) {
            muted.stopAll();
            silent.stopAll();
        }
        for (int i = -1; i <= played + 1; ++i) ASSERT_EQ(muted.isPlaying(i), silent.isPlaying(i)) << "id " << i;
    }
    EXPECT_GT(played, 500);
}

}  // namespace
