#pragma once
#include "core/names/Names.h"

namespace peaks {

// The settings' sound-effects switch.
bool isSoundOn();

// Plays "computational/<name>.ogg" once; returns the audio id, or -1 when sound is off.
// Names come from names/SoundNames.h.
int playEffect(SoundName name);

}  // namespace peaks
