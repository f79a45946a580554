#pragma once
#include "names/SoundNames.h"

namespace peaks::store {

// Sounds every store screen plays.
inline constexpr SoundName kPopupOpenSound = sfx::browser_accessiblequickly_fil_personal;
inline constexpr SoundName kPopupCloseSound = sfx::browser_accessiblequickly_bol_cough;
inline constexpr SoundName kButtonSound = sfx::browser_accessiblequickly_rva_minkowski;

}  // namespace peaks::store
