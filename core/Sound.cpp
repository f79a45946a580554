#include "core/Sound.h"

#include "core/KeyValue.h"
#include "engine/audio/AudioEngine.h"

namespace peaks {

bool isSoundOn() { return getIntValue("sound", 0) == 0; }

int playEffect(const std::string& name) {
    if (!isSoundOn()) return -1;
    // Built as a string so that a long name cannot overrun a fixed buffer.
    return engine::AudioEngine::play2d("computational/" + name + ".ogg", false, 1.0f);
}

}  // namespace peaks
