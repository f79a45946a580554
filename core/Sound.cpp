#include "core/Sound.h"

#include <functional>
#include <iterator>
#include <string>
#include <string_view>
#include <unordered_map>

#include "core/KeyValue.h"
#include "engine/audio/AudioEngine.h"
#include "names/KeyNames.h"
#include "names/SoundNames.h"

namespace peaks {

namespace {

// Looked up by the name's text without making a string of it.
struct TextHash {
    using is_transparent = void;
    size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
};

using Paths = std::unordered_map<std::string, std::string, TextHash, std::equal_to<>>;

Paths::iterator addPath(Paths& paths, std::string_view text) {
    return paths.emplace(text, "computational/" + std::string(text) + ".ogg").first;
}

// The file of each sound (built as a string, so no name overruns a buffer), all of them made
// the first time one plays: no later sound builds its path in the frame it plays.
const std::string& effectPath(SoundName name) {
    static Paths* paths = [] {
        auto* made = new Paths();
        made->reserve(std::size(sfx::kAll));
        for (SoundName n : sfx::kAll) addPath(*made, n.text);
        return made;
    }();
    const std::string_view text(name.text);
    auto it = paths->find(text);
    if (it == paths->end()) it = addPath(*paths, text);
    return it->second;
}

}  // namespace

bool isSoundOn() { return getIntValue(keys::sound, 0) == 0; }

int playEffect(SoundName name) {
    if (!isSoundOn() || name.text == nullptr) return -1;
    return engine::AudioEngine::play2d(effectPath(name), false, 1.0f);
}

}  // namespace peaks
