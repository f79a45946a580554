/*
 * Adds the events' shared sprite sheet to the frame cache unless it is already loaded, so repeated
 * calls cost little.
 */
#include "minigames/events/MiniGamePictures.h"

#include "engine/sprites/SpriteFrameCache.h"

namespace peaks::minigames {

void loadMiniGamePictures() {
    static constexpr const char* kSheet = "mini_game_pictures.plist";
    auto* frames = engine::SpriteFrameCache::getInstance();
    if (!frames->isSpriteFramesWithFileLoaded(kSheet)) frames->addSpriteFramesWithFile(kSheet);
}

}  // namespace peaks::minigames
