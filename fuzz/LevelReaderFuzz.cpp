// A level file of any bytes, read into the model as a level is.
#include <cstddef>
#include <cstdint>

#include "FuzzScratch.h"
#include "cardgame/LevelData.h"
#include "cardgame/LevelFileFormat.h"
#include "engine/base/Engine.h"
#include "engine/platform/FileUtils.h"

// Writes the input as level 1 in the scratch directory, loads it through the shared level model,
// then queries its tables and two further lookups.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace peaks::cardgame;
    // Set once for the run, before the first load, so level paths resolve inside the scratch
    // directory.
    static const bool ready = [] {
        engine::FileUtils::getInstance()->setAssetRoot(fuzzscratch::dir().string());
        return true;
    }();
    (void)ready;
    fuzzscratch::write(fuzzscratch::dir() / levelFilePath(1), data, size);
    LevelData& model = LevelData::get();
    model.loadLevel(1);
    // An empty table is asked for card -1.
    for (int t = 0; t < model.getTableCount(); ++t) (void)model.tableCard(t, model.getTableCardCount(t) - 1);
    (void)model.getAdd5Cost(3);
    (void)model.continuousCoinsAt(99);
    return 0;
}
