#pragma once
#include <string>

namespace peaks::app {

// Why a window cannot be shown here and what to run instead, or empty when it can: with no
// display (and no video driver chosen) the window would open unseen on an offscreen driver.
std::string missingDisplayMessage();

}  // namespace peaks::app
