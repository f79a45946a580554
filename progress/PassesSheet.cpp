/*
 * Adds the pictures' plist to the shared frame cache unless the cache reports that file as loaded,
 * so repeated calls cost one lookup.
 */
#include "progress/PassesSheet.h"

#include "engine/sprites/SpriteFrameCache.h"

namespace peaks::progress {

void loadPassesSheet() {
    static const char* const kSheet = "passes_pictures.plist";
    auto* frames = engine::SpriteFrameCache::getInstance();
    if (!frames->isSpriteFramesWithFileLoaded(kSheet)) frames->addSpriteFramesWithFile(kSheet);
}

}  // namespace peaks::progress
