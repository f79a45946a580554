#pragma once

// The shared colours of the generated art (docs/art-style.md lists the whole palette).
namespace cardart {

inline constexpr const char* kRed = "#cc1824";
inline constexpr const char* kInk = "#1e1e26";
inline constexpr const char* kRim = "#9696a2";
inline constexpr const char* kGold = "#ffce3a";
inline constexpr const char* kShadow = "#28180c";
inline constexpr const char* kBackBase = "#1c3e96";
inline constexpr const char* kBackLine = "#5688e0";

}  // namespace cardart
