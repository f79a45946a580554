#pragma once
#include <string>

namespace peaks {

// The settings' sound-effects switch.
bool isSoundOn();

// Plays "computational/<name>.ogg" once; returns the audio id, or -1 when sound is off.
int playEffect(const std::string& name);

}  // namespace peaks
