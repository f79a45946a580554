/*
 * Puts the dream dash's two sprite sheets into the shared frame cache; a sheet already there is
 * skipped, so repeated calls are cheap.
 */
#include "events/dreamjackpot/dreamdash/DreamDashPictures.h"

#include "engine/sprites/SpriteFrameCache.h"

namespace peaks::dreamdash {

void loadDreamDashPictures() {
    auto* frames = engine::SpriteFrameCache::getInstance();
    for (const char* sheet : {"dream_dash_pictures.plist", "dream_dash_backdrops.plist"})
        if (!frames->isSpriteFramesWithFileLoaded(sheet)) frames->addSpriteFramesWithFile(sheet);
}

}  // namespace peaks::dreamdash
