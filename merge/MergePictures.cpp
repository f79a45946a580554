/*
 * Adds the merge sheets to the shared sprite frame cache, skipping those already loaded, so each
 * screen can call it.
 */
#include "merge/MergePictures.h"

#include "engine/sprites/SpriteFrameCache.h"

namespace peaks::merge {

void loadMergePictures() {
    auto* frames = engine::SpriteFrameCache::getInstance();
    for (const char* sheet : {"merge_pictures.plist", "merge_items.plist"})
        if (!frames->isSpriteFramesWithFileLoaded(sheet)) frames->addSpriteFramesWithFile(sheet);
}

}  // namespace peaks::merge
