// A store file of any bytes, opened, read, written and committed; a damaged one must be set
// aside and the store start empty.
#include <cstddef>
#include <cstdint>
#include <filesystem>

#include "FuzzScratch.h"
#include "engine/storage/UserDefault.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto dir = fuzzscratch::dir() / "store";
    std::filesystem::remove_all(dir);
    fuzzscratch::write(dir / "userdefault.sqlite", data, size);
    engine::UserDefault::setDataDirectory(dir.string());
    engine::UserDefault* store = engine::UserDefault::getInstance();
    (void)store->getIntegerForKey("gold_count", 0);
    (void)store->getStringForKey("level", "");
    store->setIntegerForKey("gold_count", 5);
    store->commit();
    engine::UserDefault::destroyInstance();
    return 0;
}
