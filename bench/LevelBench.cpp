// Loading a level file into the model against a bare cJSON parse of the same text, and every
// level file loaded once.
#include <benchmark/benchmark.h>
#include <cjson/cJSON.h>

#include <vector>

#include "GameWorld.h"
#include "cardgame/LevelData.h"
#include "cardgame/LevelFileFormat.h"
#include "engine/platform/FileUtils.h"

namespace {

using peaks::cardgame::LevelData;

constexpr int kLevel = 1000;

// The model is a shared object that every iteration reloads with the same level, so each pass
// after the first replaces an already loaded level.
void BM_LevelLoad(benchmark::State& state) {
    GameWorld world;
    LevelData& model = LevelData::get();
    for (auto _ : state) {
        model.loadLevel(kLevel);
        benchmark::DoNotOptimize(model.cards.data());
    }
}

void BM_LevelParse(benchmark::State& state) {
    GameWorld world;
    auto* files = engine::FileUtils::getInstance();
    std::vector<unsigned char> text = files->getDataFromFile(files->fullPathForFilename(peaks::cardgame::levelFilePath(kLevel)));
    // Changes the bytes in place and must run once, before the loop: the timed part is then only
    // the parse and the freeing of its tree.
    peaks::cardgame::scrambleLevelBytes(text);
    for (auto _ : state) {
        // The length is passed because the vector holds raw file bytes with no terminating zero.
        cJSON* root = cJSON_ParseWithLength(reinterpret_cast<const char*>(text.data()), text.size());
        benchmark::DoNotOptimize(root);
        cJSON_Delete(root);
    }
}

void BM_AllLevels(benchmark::State& state) {
    GameWorld world;
    LevelData& model = LevelData::get();
    for (auto _ : state) {
        // Level numbers start at 1 and include the last, so one iteration's time covers the whole
        // set, not one level.
        for (int level = 1; level <= peaks::cardgame::kLevelFileCount; ++level) model.loadLevel(level);
        benchmark::DoNotOptimize(model.cards.data());
    }
}

BENCHMARK(BM_LevelLoad)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LevelParse)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AllLevels)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
