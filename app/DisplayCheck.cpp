/*
 * Treats a non-empty value in one of three environment variables as enough to show a window, and
 * returns a printable explanation otherwise.
 */
#include "app/DisplayCheck.h"

#include <cstdlib>

namespace peaks::app {

namespace {

bool isSet(const char* name) {
    const char* v = std::getenv(name);
    // A variable set to the empty string counts as unset.
    return v && *v;
}

}  // namespace

std::string missingDisplayMessage() {
    if (isSet("DISPLAY") || isSet("WAYLAND_DISPLAY") || isSet("SDL_VIDEODRIVER")) return {};
    return "peaks: no display to show the window on ($DISPLAY and $WAYLAND_DISPLAY are unset).\n"
           "  Play on a virtual display:  xvfb-run scripts/play   (scripts/setup installs xvfb)\n"
           "  or take a picture instead:  scripts/play --screenshot table.png\n";
}

}  // namespace peaks::app
