/*
 * Checks the game's sounds from both ends. One test plays a level to a win or a loss against a
 * silent backend that records the paths asked for, then looks for each path in the asset tree; the
 * other decodes the files of one folder with SDL_mixer and measures their samples. The backend
 * must be in place before the level starts, or its first sounds would be missed.
 */
#include <SDL_mixer.h>
#include <algorithm>
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "cardgame/cards/NodeCard.h"
#include "cardgame/layers/LayerWin.h"
#include "core/Language.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/base/NotificationCenter.h"
#include "host/PlatformHost.h"
#include "host/TestHost.h"
#include "support/GameNamespaces.h"
#include "support/TableFixture.h"

namespace {

// Free cards that chain 4-5-6-7 onto the waste, then a covered pair, so a game both matches and draws.
const char* kDesk =
    "[{\"id\":1,\"t\":0,\"special\":{\"num\":4},\"x\":-200,\"y\":-60,\"z\":2},"
    "{\"id\":2,\"t\":2,\"special\":{\"num\":5},\"x\":0,\"y\":-60,\"z\":2},"
    "{\"id\":3,\"t\":1,\"special\":{\"num\":6},\"x\":200,\"y\":-60,\"z\":2},"
    "{\"id\":4,\"t\":3,\"o\":[1,2],\"x\":-100,\"y\":40,\"z\":1},"
    "{\"id\":5,\"t\":5,\"o\":[2,3],\"x\":100,\"y\":40,\"z\":1}]";

class PlayedSounds : public TableTest {
protected:
    void SetUp() override {
        TableTest::SetUp();
        loadLanguageTable();
        host::setCurrentHost(&host_);
        auto backend = std::make_unique<engine::SilentAudioBackend>();
        // The engine owns the backend after the move, so this pointer is borrowed and serves
        // asked() only while that backend stays set.
        audio_ = backend.get();
        engine::AudioEngine::setBackend(std::move(backend));
    }
    void TearDown() override {
        // The host is a member of the fixture, so the global pointer is cleared before the fixture
        // goes and leaves it dangling.
        host::setCurrentHost(nullptr);
        TableTest::TearDown();
    }
    // Plays as a player would: a matching table card when there is one, else a stock draw.
    void play(LayerCardTable* t) {
        // The cap of 200 steps ends the loop even if a tap changes nothing.
        for (int step = 0; step < 200 && !tableNodes(t).empty(); ++step) {
            NodeCard* pick = nullptr;
            for (NodeCard* c : tableNodes(t))
                if (t->canPlay(c)) pick = c;
            // No match and no stock means the game is stuck; it returns with cards still on the
            // table.
            if (pick == nullptr && stockNodes(t).empty()) return;
            t->onCardTapped(pick ? pick : stockNodes(t).front());
            settle(t);
        }
    }
    // Repeats collapse, so a flip heard ten times counts as one path.
    std::set<std::string> asked() const {
        std::set<std::string> paths;
        for (const auto& s : audio_->sounds()) paths.insert(s.path);
        return paths;
    }

    engine::SilentAudioBackend* audio_ = nullptr;
    host::TestHost host_;
};

TEST_F(PlayedSounds, EverySoundOfAPlayedLevelIsInTheAssetTree) {
    writeLevel(30, levelJson(kDesk, 6));
    LayerCardTable* t = start(30);
    ASSERT_NE(t, nullptr);
    play(t);
    seconds(12.0f);
    // A won level goes on through its continue button; otherwise the losing end is posted by hand,
    // so either way the run includes an ending.
    if (auto* won = dynamic_cast<LayerWin*>(scene_->gameLayer->getChildByName(LayerWin::nodeName())))
        tap(won->continueButton);
    else
        engine::NotificationCenter::getInstance()->postNotification("show_lose");
    seconds(2.0f);
    const auto paths = asked();
    // Without this floor, an empty record would pass the loop below unchecked.
    ASSERT_GE(paths.size(), 5u) << "deal, flips, matches, draws and the end";
    for (const auto& p : paths) {
        const auto file = std::filesystem::path(PEAKS_ASSET_DIR) / p;
        EXPECT_TRUE(std::filesystem::is_regular_file(file)) << p;
    }
}

// Every file the recipes make decodes, and none is silent.
TEST(SoundFiles, DecodeAndAreNotSilent) {
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);  // decoding only; no sound card needed
    // Signed 16-bit mono at 22050 Hz. Mix_LoadWAV converts each chunk to the opened format, and
    // the sample arithmetic below depends on that.
    ASSERT_EQ(Mix_OpenAudio(22050, AUDIO_S16SYS, 1, 1024), 0) << Mix_GetError();
    int effects = 0;
    for (const auto& e : std::filesystem::directory_iterator(std::filesystem::path(PEAKS_ASSET_DIR) / "computational")) {
        const std::string path = e.path().string();
        // Music is only test-loaded; it is neither measured nor counted in effects.
        if (e.path().extension() == ".mp3") {
            Mix_Music* music = Mix_LoadMUS(path.c_str());
            EXPECT_NE(music, nullptr) << path << ": " << Mix_GetError();
            if (music) Mix_FreeMusic(music);
            continue;
        }
        Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
        ASSERT_NE(chunk, nullptr) << path << ": " << Mix_GetError();
        ++effects;
        int peak = 0;
        const auto* samples = reinterpret_cast<const Sint16*>(chunk->abuf);
        // alen is in bytes, two to a sample. Widening to int lets -32768 become 32768.
        for (Uint32 i = 0; i < chunk->alen / 2; ++i) peak = std::max(peak, std::abs(static_cast<int>(samples[i])));
        // About a quarter of the 16-bit full scale of 32768.
        EXPECT_GT(peak, 8000) << path;
        // 22050 * 2 / 50 is 882 bytes, or 441 samples.
        EXPECT_GT(chunk->alen, 22050u * 2 / 50) << path << " lasts at least 20 ms";
        Mix_FreeChunk(chunk);
    }
    EXPECT_GE(effects, 40);
    Mix_CloseAudio();
}

}  // namespace
