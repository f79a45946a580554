#pragma once

namespace peaks::store {

// Sounds every store screen plays.
inline constexpr const char* kPopupOpenSound = "browser_accessiblequickly_fil_personal";
inline constexpr const char* kPopupCloseSound = "browser_accessiblequickly_bol_cough";
inline constexpr const char* kButtonSound = "browser_accessiblequickly_rva_minkowski";

}  // namespace peaks::store
