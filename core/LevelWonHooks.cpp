/*
 * Holds one shared set of hooks, built on first call.
 */
#include "core/LevelWonHooks.h"

namespace peaks {

LevelWonHooks& levelWonHooks() {
    static LevelWonHooks hooks;
    return hooks;
}

}  // namespace peaks
