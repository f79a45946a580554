// A whole save, edited: each line "key=value" is one stored value (a whole number stored as an
// integer, another number as a double, anything else as text). The game launches on it, as a
// player would start it, and plays on for a few seconds of frames; nothing may crash or overflow.
#include <stdlib.h>

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "FuzzScratch.h"
#include "app/GameApplication.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/base/Engine.h"
#include "engine/director/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/LocalTime.h"
#include "engine/storage/UserDefault.h"

namespace {

void storeLine(engine::UserDefault* store, std::string_view line) {
    const size_t eq = line.find('=');
    if (eq == std::string_view::npos || eq == 0) return;
    const std::string key(line.substr(0, eq));
    const std::string_view value = line.substr(eq + 1);
    const char* end = value.data() + value.size();
    long long i = 0;
    if (auto r = std::from_chars(value.data(), end, i); r.ec == std::errc() && r.ptr == end && !value.empty()) {
        store->setInteger64ForKey(key.c_str(), i);
        return;
    }
    double d = 0;
    if (auto r = std::from_chars(value.data(), end, d); r.ec == std::errc() && r.ptr == end && !value.empty()) {
        store->setDoubleForKey(key.c_str(), d);
        return;
    }
    store->setStringForKey(key.c_str(), std::string(value));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("TZ", "UTC", 1);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto dir = fuzzscratch::dir() / "save";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    engine::resetEngine();
    engine::UserDefault::destroyInstance();
    engine::UserDefault::setDataDirectory(dir.string());
    engine::FileUtils::getInstance()->setAssetRoot(PEAKS_ASSET_DIR);
    engine::AudioEngine::setBackend(std::make_unique<engine::SilentAudioBackend>());
    engine::LocalTime::setLocal(2026, 3, 10, 12, 0, 0);
    std::string_view save(reinterpret_cast<const char*>(data), size);
    auto* store = engine::UserDefault::getInstance();
    while (!save.empty()) {
        const size_t nl = save.find('\n');
        storeLine(store, save.substr(0, nl));
        if (nl == std::string_view::npos) break;
        save.remove_prefix(nl + 1);
    }
    store->commit();
    {
        peaks::app::GameApplication application;
        if (application.applicationDidFinishLaunching())
            for (int frame = 0; frame < 240; ++frame) engine::Director::getInstance()->step(1.0f / 60.0f);
    }
    engine::resetEngine();
    engine::UserDefault::destroyInstance();
    return 0;
}
