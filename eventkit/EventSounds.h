#pragma once
#include "names/SoundNames.h"

namespace peaks::eventkit {

// Sounds every event screen and icon plays.
inline constexpr SoundName kPopupOpenSound = sfx::browser_accessiblequickly_fil_personal;
inline constexpr SoundName kPopupCloseSound = sfx::browser_accessiblequickly_bol_cough;
inline constexpr SoundName kButtonSound = sfx::browser_accessiblequickly_rva_minkowski;

}  // namespace peaks::eventkit
