#include "core/Sound.h"

#include <string>

#include "core/KeyValue.h"
#include "engine/audio/AudioEngine.h"
#include "names/KeyNames.h"

namespace peaks {

bool isSoundOn() { return getIntValue(keys::sound, 0) == 0; }

int playEffect(SoundName name) {
    if (!isSoundOn()) return -1;
    // Built as a string so that a long name cannot overrun a fixed buffer.
    return engine::AudioEngine::play2d("computational/" + std::string(name.text) + ".ogg", false, 1.0f);
}

}  // namespace peaks
