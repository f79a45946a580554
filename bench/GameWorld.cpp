/*
 * Starts and tears down the engine around a temporary data directory, and finds or makes levels
 * with enough cards for the benches. Level searches load one file after another into the shared
 * LevelData and count its cards. When a level has to be changed, its file is decoded to JSON,
 * edited by a callback, encoded again and written under the temporary directory, which then joins
 * the search paths. The built files stay as they are, and the copies go with the object. A world
 * must be alive before any search, since its constructor sets the asset root.
 */
#include "GameWorld.h"

#include <stdlib.h>

#include <benchmark/benchmark.h>
#include <cjson/cJSON.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <memory>

#include "app/GameApplication.h"
#include "cardgame/LevelData.h"
#include "cardgame/LevelFileFormat.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/MutedAudioBackend.h"
#include "engine/base/Engine.h"
#include "engine/base/RandomSource.h"
#include "engine/director/Director.h"
#include "engine/director/GLView.h"
#include "engine/platform/FileUtils.h"
#include "engine/storage/UserDefault.h"
#include "names/KeyNames.h"

GameWorld::GameWorld() {
    engine::resetEngine();
    std::string templ = (std::filesystem::temp_directory_path() / "peaks-bench-XXXXXX").string();
    // mkdtemp fills in the X's in place; data_ is set only on success, and the destructor deletes
    // nothing while it is empty.
    if (mkdtemp(templ.data())) data_ = templ;
    engine::UserDefault::setDataDirectory(data_.string());
    engine::FileUtils::getInstance()->setAssetRoot(PEAKS_ASSET_DIR);
    engine::Director* d = engine::Director::getInstance();
    engine::GLView* view = engine::GLView::createWithFrameSize("bench", engine::Size(1280, 720));
    view->setDesignResolutionSize(1280, 720, engine::ResolutionPolicy::EXACT_FIT);
    d->setOpenGLView(view);
    peaks::app::GameApplication::setUpAssets();
    // A returning player's store, read from disk: it holds a coin balance.
    engine::UserDefault::getInstance()->setIntegerForKey(keys::gold_count.text, 5000);
    engine::UserDefault::commitOpenStore();
    engine::UserDefault::destroyInstance();
    // A fixed seed gives each world the same random sequence, so runs can be compared.
    engine::RandomSource::get().fixSeed(7);
    // As the headless run plays: no record of each sound played.
    engine::AudioEngine::setBackend(std::make_unique<engine::MutedAudioBackend>());
}

// The engine is reset before its directory is removed, and the error_code overload keeps a failed
// removal from throwing out of a destructor.
GameWorld::~GameWorld() {
    engine::resetEngine();
    engine::UserDefault::destroyInstance();
    std::error_code ec;
    if (!data_.empty()) std::filesystem::remove_all(data_, ec);
}

// Leaves the level it returns loaded in the shared model, or the last one tried when it returns 0.
int GameWorld::findLevel(int cards) {
    auto& model = peaks::cardgame::LevelData::get();
    for (int level = 1; level <= peaks::cardgame::kLevelFileCount; ++level) {
        model.cards.clear();
        model.loadLevel(level);
        if (static_cast<int>(model.cards.size()) >= cards) return level;
    }
    return 0;
}

int GameWorld::levelWithCards(int cards, benchmark::State& state) {
    const int level = levelWithCards(cards);
    // SkipWithError does not leave the bench function, so callers must still return on 0.
    if (level == 0) state.SkipWithError("no such level");
    return level;
}

int GameWorld::levelWithCards(int cards) {
    if (const int level = findLevel(cards)) return level;
    // The generator keeps tables smaller; the frames are judged on a table this full.
    auto& model = peaks::cardgame::LevelData::get();
    int largest = 0;
    size_t most = 0;
    for (int level = 1; level <= peaks::cardgame::kLevelFileCount; ++level) {
        model.cards.clear();
        model.loadLevel(level);
        // The strict comparison keeps the first of equally large levels; largest stays 0 if every
        // level is empty.
        if (model.cards.size() > most) most = model.cards.size(), largest = level;
    }
    if (largest == 0) return 0;
    shadowLevel(largest, [cards](cJSON* root) {
        cJSON* desk = cJSON_GetObjectItemCaseSensitive(root, "desk");
        const int n = cJSON_GetArraySize(desk);
        int nextId = 0;
        cJSON* card = nullptr;
        cJSON_ArrayForEach(card, desk) {
            // Ends one above the highest id: ids 3, 8, 5 give 9.
            if (const cJSON* id = cJSON_GetObjectItemCaseSensitive(card, "id"); cJSON_IsNumber(id))
                nextId = std::max(nextId, id->valueint + 1);
        }
        // Copies lie a little aside of their originals and on nothing, so each is free.
        for (int k = 0; n > 0 && cJSON_GetArraySize(desk) < cards; ++k) {
            // n is the count before any copy, so only originals are copied: with n = 40 and 60
            // wanted, k runs from 0 to 19.
            cJSON* copy = cJSON_Duplicate(cJSON_GetArrayItem(desk, k % n), true);
            cJSON_DeleteItemFromObjectCaseSensitive(copy, "o");
            // cJSON appends a key without replacing one of the same name, and lookups return the
            // first, so the old id must go before the new one is added.
            cJSON_DeleteItemFromObjectCaseSensitive(copy, "id");
            cJSON_AddNumberToObject(copy, "id", nextId++);
            if (cJSON* x = cJSON_GetObjectItemCaseSensitive(copy, "x"); cJSON_IsNumber(x)) cJSON_SetNumberValue(x, x->valuedouble + 12);
            cJSON_AddItemToArray(desk, copy);
        }
    });
    model.cards.clear();
    model.loadLevel(largest);
    // Counted again after the reload, because shadowLevel returns silently when the file does not
    // parse.
    return static_cast<int>(model.cards.size()) >= cards ? largest : 0;
}

void GameWorld::shadowWithSpecialCards(int level) {
    shadowLevel(level, [](cJSON* root) {
        // Wild, add-number, dice, magnet, add-3 and the two coloured wilds.
        constexpr std::array<int, 7> kTypes = {5, 6, 7, 9, 10, 24, 25};
        int i = 0;
        cJSON* card = nullptr;
        cJSON_ArrayForEach(card, cJSON_GetObjectItemCaseSensitive(root, "desk")) {
            if (i % 4 == 0) {
                cJSON_DeleteItemFromObjectCaseSensitive(card, "t");
                // Card 0 gets type 5, card 4 type 6, card 24 type 25, and card 28 starts over with
                // 5.
                cJSON_AddNumberToObject(card, "t", kTypes[(i / 4) % kTypes.size()]);
            }
            ++i;
        }
    });
}

void GameWorld::shadowLevel(int level, const std::function<void(cJSON* root)>& edit) {
    using namespace peaks::cardgame;
    auto* files = engine::FileUtils::getInstance();
    std::vector<unsigned char> bytes = files->getDataFromFile(files->fullPathForFilename(levelFilePath(level)));
    // The same call decodes here and encodes before writing, so it has to be its own inverse.
    scrambleLevelBytes(bytes);
    cJSON* root = cJSON_ParseWithLength(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    if (root == nullptr) return;
    edit(root);
    char* text = cJSON_PrintUnformatted(root);
    cJSON_Delete(root);
    if (text == nullptr) return;
    std::string out(text);
    cJSON_free(text);
    scrambleLevelBytes(out);
    const std::filesystem::path dir = data_ / "assets";
    std::filesystem::create_directories(dir / "exactly");
    // The temporary stream closes at the end of this statement, so the file is complete before its
    // directory is searched.
    std::ofstream(dir / levelFilePath(level), std::ios::binary | std::ios::trunc) << out;
    files->addSearchPath(dir.string());
}
