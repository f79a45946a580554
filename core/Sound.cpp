#include "core/Sound.h"

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "core/KeyValue.h"
#include "engine/audio/AudioEngine.h"
#include "names/KeyNames.h"

namespace peaks {

namespace {

// Looked up by the name's text without making a string of it.
struct TextHash {
    using is_transparent = void;
    size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
};

// The file of each sound, built (as a string, so no name overruns a buffer) the first time it
// plays and kept: playing it again builds nothing.
const std::string& effectPath(SoundName name) {
    static auto* paths = new std::unordered_map<std::string, std::string, TextHash, std::equal_to<>>();
    const std::string_view text(name.text);
    auto it = paths->find(text);
    if (it == paths->end()) it = paths->emplace(text, "computational/" + std::string(text) + ".ogg").first;
    return it->second;
}

}  // namespace

bool isSoundOn() { return getIntValue(keys::sound, 0) == 0; }

int playEffect(SoundName name) {
    if (!isSoundOn() || name.text == nullptr) return -1;
    return engine::AudioEngine::play2d(effectPath(name), false, 1.0f);
}

}  // namespace peaks
